#!/usr/bin/env python3
"""Writes the built-in map documents that are drawn in code rather than painted in the game.

    tools/make_maps.py            # writes resources/MapData/Datas/Map 1.json ("Forest"),
                                  # Map 2.json ("Platform") and Map 3.json ("Ice")

A document lists every item as {"elementType": n, "position": {x, y, z}, "rotation": {x, y, z}},
in the order the game creates them. Blocks sit on the 0.1 grid; loose grains start on it too and
settle when the map loads. Everything stays inside the part of the world a phone shows at rest
(x within 2.7 of the centre, above the toolbar of a landscape screen), so the map reads at a glance.
"""
import argparse
import json
import os

# Catalog numbers (saved maps store these).
WATER, STONE, ASH, GUNPOWDER, ACID, TOXIC, WOOD = 0, 2, 8, 13, 27, 28, 29
COAL, DIAMOND, GLASS, SOIL, SAND, SAWDUST = 41, 42, 43, 45, 46, 47
STEEL, GOLD, TITANIUM, AEROGEL, LAVA = 71, 72, 73, 75, 90
ICE, UNBREAKABLE, BRICK, SNOW = 118, 122, 124, 125
SEED_TREE, SEED_GRASS, FLOWER_SEED, LIANA_SEED = 11, 16, 18, 31

CELL = 0.1


class Map:
    def __init__(self):
        self.items = []

    def put(self, kind, i, j):
        """One item at cell (i, j)."""
        self.items.append({
            "elementType": kind,
            "position": {"x": round(i * CELL, 4), "y": round(j * CELL, 4), "z": 0.0},
            "rotation": {"x": 0.0, "y": 0.0, "z": 0.0},
        })

    def row(self, kind, i0, i1, j):
        for i in range(i0, i1 + 1):
            self.put(kind, i, j)

    def box(self, kind, i0, i1, j0, j1):
        for j in range(j0, j1 + 1):
            self.row(kind, i0, i1, j)

    def pile(self, kind, i0, i1, j0, height):
        """A heap that narrows by one cell each side per row."""
        for h in range(height):
            if i0 + h > i1 - h:
                break
            self.row(kind, i0 + h, i1 - h, j0 + h)

    def text(self):
        return json.dumps({"listElement": self.items}, separators=(",", ":"))


def platform():
    m = Map()
    # A basin of brick on the upper left, full of water.
    m.row(BRICK, -26, -6, 18)
    m.row(BRICK, -26, -6, 17)
    m.box(BRICK, -26, -25, 19, 22)
    m.box(BRICK, -7, -6, 19, 22)
    m.box(WATER, -24, -8, 19, 21)
    # A stone ledge on the right with a heap of sand.
    m.row(STONE, 4, 26, 8)
    m.row(STONE, 5, 25, 7)
    m.pile(SAND, 6, 24, 9, 7)
    # A steel beam on the lower left carrying a row of gold and a heap of gunpowder.
    m.row(STEEL, -25, 0, -6)
    m.row(GOLD, -24, -18, -5)
    m.pile(GUNPOWDER, -14, -2, -5, 4)
    # A glass shelf high on the right with diamonds, held by titanium posts.
    m.row(GLASS, 8, 26, 36)
    m.box(TITANIUM, 8, 8, 30, 35)
    m.box(TITANIUM, 26, 26, 30, 35)
    m.row(DIAMOND, 12, 22, 37)
    # An unbreakable step in the middle, with aerogel stacked beside it.
    m.box(UNBREAKABLE, -3, 2, -16, -15)
    m.box(AEROGEL, 3, 5, -16, -13)
    # Soil along the bottom left, ready for seeds.
    m.box(SOIL, -26, -10, -18, -17)
    return m


def tree(m, i, base, height, branches):
    """A bare tree of wood: a trunk two cells wide and branches (side, row from the base, length)."""
    m.box(WOOD, i, i + 1, base, base + height - 1)
    for side, j, length in branches:
        if side < 0:
            m.row(WOOD, i - length, i - 1, base + j)
            m.put(WOOD, i - length, base + j + 1)
        else:
            m.row(WOOD, i + 2, i + 1 + length, base + j)
            m.put(WOOD, i + 1 + length, base + j + 1)


def forest():
    m = Map()
    # The forest floor: soil from the left edge to the pond, sawdust heaped between the trees.
    m.box(SOIL, -26, 9, -18, -16)
    m.pile(SAWDUST, -21, -18, -15, 2)
    m.pile(SAWDUST, -13, -10, -15, 2)
    # Three bare trees.
    tree(m, -24, -15, 24, [(1, 8, 4), (-1, 13, 2), (1, 18, 3)])
    tree(m, -16, -15, 30, [(-1, 10, 4), (1, 15, 4), (-1, 22, 3)])
    tree(m, -8, -15, 20, [(1, 7, 3), (-1, 12, 3)])
    # A log cabin on a coal footing, with a glass window and a pitched roof.
    m.row(COAL, -2, 8, -15)
    m.box(WOOD, -1, 0, -14, -7)
    m.box(WOOD, 6, 7, -14, -7)
    m.box(GLASS, 2, 4, -11, -9)
    m.row(WOOD, -1, 7, -6)
    m.pile(WOOD, -2, 8, -5, 6)
    # A stone-lined pond on the right, full of water.
    m.row(STONE, 10, 25, -18)
    m.box(STONE, 10, 11, -17, -13)
    m.box(STONE, 24, 25, -17, -13)
    m.box(WATER, 12, 23, -17, -14)
    # Seeds on the bare soil: they sprout a few seconds after the map opens; the liana seed lies at
    # the foot of the smallest tree and climbs it.
    for kind, cells in ((SEED_GRASS, (-26, -22, -14)), (FLOWER_SEED, (-25, -17, -5, -3)), (SEED_TREE, (-4,)),
                        (LIANA_SEED, (-9,))):
        for i in cells:
            m.put(kind, i, -15)
    return m


def ice():
    m = Map()
    # Snow clouds over the world.
    for i, j in ((-18, 36), (0, 40), (17, 35)):
        m.put(SNOW, i, j)
    # A lake in a glass basin on the left; ice over it freezes the water when the map opens.
    m.row(GLASS, -26, -2, -18)
    m.box(GLASS, -26, -25, -17, -11)
    m.box(GLASS, -3, -2, -17, -11)
    m.box(WATER, -24, -4, -17, -12)
    for i in (-20, -14, -8):
        m.put(ICE, i, -9)
    # Stone ground on the right with icy blocks of aerogel and a heap of diamonds.
    m.box(STONE, -1, 26, -18, -17)
    m.pile(AEROGEL, 2, 12, -16, 4)
    m.pile(DIAMOND, 16, 25, -16, 4)
    # Steel ledges stepping up, each with a frozen cap of titanium.
    for k, (i0, i1, j) in enumerate(((-24, -12, 2), (-6, 6, 10), (12, 25, 18))):
        m.row(STEEL, i0, i1, j)
        m.row(TITANIUM, i0 + 2, i1 - 2, j + 1)
    # An ice emitter on the high ledge.
    m.put(ICE, 18, 21)
    return m


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "MapData", "Datas"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for number, build in ((1, forest), (2, platform), (3, ice)):
        m = build()
        path = os.path.join(args.out, "Map %d.json" % number)
        with open(path, "w") as f:
            f.write(m.text())
        print("wrote", path, len(m.items), "items")


if __name__ == "__main__":
    main()
