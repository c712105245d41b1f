#!/usr/bin/env python3
"""Draws the scenery behind the world: the sky, the hills on the horizon, the ground under the floor
and the rock of the side walls, as PNG files with their pixels-per-unit and pivots.

A calm daytime look: a soft blue sky that pales towards the horizon, low hazy hills, grass and
earth. The gameplay scene puts the sky and the hills on the floor wall, behind everything, so they
follow the floor wherever the toolbar puts it; the ground and the rock are the walls' own art.

Every picture is shaped for the software rasteriser of the headless backend, which mis-maps (and
may read outside) a texture when a triangle's size in pixels times its texture width passes 2^31:
the sky and the ground vary only with height, so they are one texel wide and stretched by their
object's scale, and so is the rock of the side walls; the hills are cut into pieces a few units
wide, each its own picture at its own size. That holds up to about 500 screen pixels per world unit, well past the
closest zoom of a 720 x 1600 screen.

Plain Python with zlib only and a deterministic noise, so a second run writes the same bytes.

    tools/make_backdrop.py            # writes into resources/Sprites/World/
    tools/make_backdrop.py --out DIR  # somewhere else (to compare)
"""
import argparse
import json
import math
import os

from make_art import hexc, mix, noise, smooth_noise, write_png

# Heights are world units above the floor line (the top of the floor wall's collider).
SKY_BELOW, SKY_ABOVE, SKY_PPU = 0.5, 13.5, 32
HILLS_WIDTH, HILLS_BELOW, HILLS_ABOVE, HILLS_PPU, HILLS_PIECES = 36.0, 0.2, 1.6, 64, 9
GROUND_DEPTH, GROUND_PPU = 4.0, 24
ROCK_HEIGHT, ROCK_PPU = 24.0, 16

# Sky colours from the horizon up; pale near the ground, so the hills fade into it.
SKY_STOPS = [
    (0.0, hexc("#dcecee")),
    (1.2, hexc("#cbe4ef")),
    (3.5, hexc("#acd3ec")),
    (7.5, hexc("#86bce4")),
    (13.5, hexc("#6aa8dc")),
]


def sky_colour(h):
    if h <= SKY_STOPS[0][0]:
        return SKY_STOPS[0][1]
    for (h0, c0), (h1, c1) in zip(SKY_STOPS, SKY_STOPS[1:]):
        if h <= h1:
            t = (h - h0) / (h1 - h0)
            return mix(c0, c1, t * t * (3 - 2 * t))
    return SKY_STOPS[-1][1]


def sky():
    """One texel per row; the scene stretches it as wide as the world."""
    h = int((SKY_BELOW + SKY_ABOVE) * SKY_PPU)
    return [[sky_colour(SKY_ABOVE - (y + 0.5) / SKY_PPU)] for y in range(h)]


def ridge(u, waves, base):
    """Height of a hill line at world x = u from a few long sine waves."""
    return base + sum(a * math.sin(u * f + p) for (a, f, p) in waves)


def over(dst, src, a):
    """src at alpha a (0..255) over dst (straight alpha)."""
    sa, da = a / 255.0, dst[3] / 255.0
    oa = sa + da * (1 - sa)
    if oa <= 0:
        return (0, 0, 0, 0)
    return tuple((src[i] * sa + dst[i] * da * (1 - sa)) / oa for i in range(3)) + (oa * 255,)


def hills():
    """Two low ridges: a far bluish one and a nearer green one, both hazier towards their foot."""
    w, h = int(HILLS_WIDTH * HILLS_PPU), int((HILLS_BELOW + HILLS_ABOVE) * HILLS_PPU)
    ridges = [  # base height, waves (amplitude, frequency, phase), colour at the top and the foot
        (0.85, [(0.34, 0.55, 0.4), (0.14, 1.3, 2.1), (0.04, 3.7, 0.7)], hexc("#a6c4cf"), hexc("#b8d3da"), 171),
        (0.3, [(0.1, 0.9, 2.6), (0.06, 2.1, 4.0), (0.02, 4.9, 2.2)], hexc("#93ba9f"), hexc("#a6c8ad"), 172),
    ]
    aa = 2.0 / HILLS_PPU  # soft edge, world units
    img = []
    for y in range(h):
        height = HILLS_ABOVE - (y + 0.5) / HILLS_PPU
        row = []
        for x in range(w):
            u = (x + 0.5) / HILLS_PPU - HILLS_WIDTH / 2
            col = sky_colour(height)[:3] + (0,)
            for base, waves, top, foot, seed in ridges:
                line = ridge(u, waves, base)
                cover = max(0.0, min(1.0, (line - height) / aa + 0.5))
                if cover <= 0:
                    continue
                t = max(0.0, min(1.0, height / max(line, 0.05)))
                c = mix(foot, top, t ** 0.7)
                # a faint broad mottling, like far woods and fields
                n = smooth_noise(x, y, 40, seed)
                c = tuple(v * (0.98 + n * 0.03) for v in c[:3]) + (255,)
                col = over(col, c, cover * 255)
            row.append(col)
        img.append(row)
    return img


def hill_pieces():
    """The hills cut into equal pieces, each pivoted so that all of them sit at the floor's origin."""
    img = hills()
    w = len(img[0]) // HILLS_PIECES
    pieces = []
    for i in range(HILLS_PIECES):
        left = -HILLS_WIDTH / 2 + i * w / HILLS_PPU  # world x of the piece's left edge
        pivot = [-left / (w / HILLS_PPU), HILLS_BELOW / (HILLS_BELOW + HILLS_ABOVE)]
        pieces.append(("World/hills_%d" % i, [row[i * w:(i + 1) * w] for row in img], HILLS_PPU, pivot))
    return pieces


def ground():
    """Earth under the floor, one texel wide: grass at the top, topsoil, a darker band, deep earth."""
    h = int(GROUND_DEPTH * GROUND_PPU)
    grass, roots, top, band, deep = hexc("#74b052"), hexc("#4f7a36"), hexc("#8a6543"), hexc("#6b4d33"), hexc("#5a422d")
    rows = []
    for y in range(h):
        depth = (y + 0.5) / GROUND_PPU
        if depth < 0.05:
            c = grass
        elif depth < 0.1:
            c = roots
        elif depth < 1.0:
            c = mix(top, band, (depth - 0.1) / 0.9 * 0.5)
        elif depth < 1.12:
            c = band
        else:
            c = mix(band, deep, min(1.0, (depth - 1.12) / 1.5))
        rows.append([c])
    return rows


def rock():
    """The side walls: a column of stacked stone slabs, one texel wide (the walls' rim lights their
    inner face)."""
    h = int(ROCK_HEIGHT * ROCK_PPU)
    base = hexc("#8c8478")
    rows, y, slab = [], 0, 0
    while y < h:
        height = int((0.5 + noise(slab, 0, 191) * 0.7) * ROCK_PPU)  # 0.5 to 1.2 units
        tone = 0.9 + noise(slab, 1, 192) * 0.14
        for i in range(min(height, h - y)):
            f = tone * (1.04 - 0.08 * i / height)  # each slab a little lighter at its top
            if i == height - 1:
                f *= 0.7  # the joint under it
            rows.append([tuple(v * f for v in base[:3]) + (255,)])
        y += height
        slab += 1
    return rows


def pictures():
    return [
        ("World/sky", sky(), SKY_PPU, [0.5, SKY_BELOW / (SKY_BELOW + SKY_ABOVE)]),
        *hill_pieces(),
        ("World/ground", ground(), GROUND_PPU, None),
        ("World/rock", rock(), ROCK_PPU, None),
    ]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Sprites"))
    args = parser.parse_args()
    for name, img, ppu, pivot in pictures():
        base = os.path.join(args.out, name)
        write_png(base + ".png", len(img[0]), len(img), img)
        meta = {"pixelsPerUnit": ppu}
        if pivot:
            meta["pivot"] = [round(pivot[0], 6), round(pivot[1], 6)]
        with open(base + ".meta.json", "w") as f:
            json.dump(meta, f)
            f.write("\n")
        print("wrote", os.path.relpath(base + ".png", args.out))


if __name__ == "__main__":
    main()
