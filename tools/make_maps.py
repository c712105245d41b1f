#!/usr/bin/env python3
"""Writes the built-in map documents that are drawn in code rather than painted in the game.

    tools/make_maps.py            # writes resources/MapData/Datas/Map 2.json ("Platform")

A document lists every item as {"elementType": n, "position": {x, y, z}, "rotation": {x, y, z}},
in the order the game creates them. Blocks sit on the 0.1 grid; loose grains start on it too and
settle when the map loads. Everything stays inside the part of the world a phone shows at rest
(x within 2.7 of the centre, above the toolbar of a landscape screen), so the map reads at a glance.
"""
import argparse
import json
import os

# Catalog numbers (saved maps store these).
WATER, STONE, ASH, GUNPOWDER, ACID, TOXIC = 0, 2, 8, 13, 27, 28
DIAMOND, GLASS, SOIL, SAND = 42, 43, 45, 46
STEEL, GOLD, TITANIUM, AEROGEL = 71, 72, 73, 75
UNBREAKABLE, BRICK = 122, 124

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


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "MapData", "Datas"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    m = platform()
    path = os.path.join(args.out, "Map 2.json")
    with open(path, "w") as f:
        f.write(m.text())
    print("wrote", path, len(m.items), "items")


if __name__ == "__main__":
    main()
