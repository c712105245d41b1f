#!/usr/bin/env python3
"""Draws the world pictures of the plants and seeds as PNG files.

Plain Python with zlib only (the PNG writer and colour helpers of make_art.py): every picture is
computed texel by texel from discs, polygons and strokes with a dark rim, in the flat look of the
toolbar icons, so running the script again gives the same files byte for byte.

    tools/make_plant_art.py            # writes into resources/Sprites/DotElements/Plants/
    tools/make_plant_art.py --out DIR  # somewhere else (to compare)
"""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import canvas, hexc, mix, noise, shade, write_png  # noqa: E402

RIM = hexc("#2a2e35")
PLANT_PPU = 100  # trees, grass and flowers: one texel is a hundredth of a world unit
FLOWER_PPU = 75  # flowers are drawn a little larger, so a bloom reads at a glance

# ---------------------------------------------------------------- drawing


def put(img, x, y, c):
    if 0 <= y < len(img) and 0 <= x < len(img[0]) and c[3] > 0:
        img[y][x] = c


def disc(img, cx, cy, r, color, light=0.18, seed=0):
    """A filled disc lit from the upper left; cy counts from the top."""
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            if d > r:
                continue
            f = 1 + light * (-(dx + dy) / (r * 1.4)) + 0.06 * (noise(x, y, seed) - 0.5)
            put(img, x, y, shade(color, f))


def polygon(img, pts, color, light=0.0, seed=0):
    """A filled polygon (points as (x, y) with y from the top)."""
    ys = [p[1] for p in pts]
    xs = [p[0] for p in pts]
    x0, x1 = int(min(xs)), int(max(xs)) + 1
    for y in range(int(min(ys)), int(max(ys)) + 1):
        py = y + 0.5
        for x in range(x0, x1 + 1):
            px = x + 0.5
            inside = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    inside = not inside
                j = i
            if inside:
                f = 1 + light * ((x1 - px) / max(1, x1 - x0) - 0.5) + 0.05 * (noise(x, y, seed) - 0.5)
                put(img, x, y, shade(color, f))


def stroke(img, x0, y0, x1, y1, r, color):
    """A capsule from (x0, y0) to (x1, y1) of radius r."""
    lx, ly = x1 - x0, y1 - y0
    ll = lx * lx + ly * ly or 1
    for y in range(int(min(y0, y1) - r) - 1, int(max(y0, y1) + r) + 2):
        for x in range(int(min(x0, x1) - r) - 1, int(max(x0, x1) + r) + 2):
            px, py = x + 0.5, y + 0.5
            t = max(0, min(1, ((px - x0) * lx + (py - y0) * ly) / ll))
            d = math.hypot(px - (x0 + t * lx), py - (y0 + t * ly))
            if d <= r:
                side = ((px - x0) * ly - (py - y0) * lx) / math.sqrt(ll) / max(r, 0.5)
                put(img, x, y, shade(color, 1 + 0.15 * side))


def outline(img, col=RIM):
    """A one-texel dark rim around everything drawn."""
    h, w = len(img), len(img[0])
    out = [row[:] for row in img]
    for y in range(h):
        for x in range(w):
            if img[y][x][3]:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                xx, yy = x + dx, y + dy
                if 0 <= xx < w and 0 <= yy < h and img[yy][xx][3] > 100:
                    out[y][x] = col
                    break
    return out


def spots(img, cx, cy, r, color, seed, count=3):
    """Pale dabs on a crown, as on the toolbar icons."""
    for k in range(count):
        a = 2.4 + k * 0.9 + noise(k, 0, seed) * 0.5
        rr = r * (0.35 + 0.2 * noise(k, 1, seed))
        sx, sy = cx + math.cos(a) * rr, cy - abs(math.sin(a)) * rr
        disc(img, sx, sy, max(1.2, r * 0.17), shade(color, 1.22), light=0)


def halo(img, cx, cy, rx):
    """The golden ring of the self-renewing plants."""
    gold, deep = hexc("#ffd54a"), hexc("#c9931a")
    ry = max(1.5, rx * 0.32)
    for y in range(int(cy - ry) - 2, int(cy + ry) + 3):
        for x in range(int(cx - rx) - 2, int(cx + rx) + 3):
            d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
            if 0.45 <= d <= 1.0:
                put(img, x, y, gold if y + 0.5 < cy else deep)


def sparkle(img, cx, cy, r, col=hexc("#fff3b0")):
    for y in range(int(cy - r), int(cy + r) + 1):
        for x in range(int(cx - r), int(cx + r) + 1):
            dx, dy = abs(x + 0.5 - cx), abs(y + 0.5 - cy)
            if dx * dy <= r * 0.18 and dx + dy <= r:
                put(img, x, y, col)


# ---------------------------------------------------------------- trees

BARK = hexc("#7a4e2d")
LEAF = hexc("#4cae4f")
PINE = hexc("#2f8a55")
BIRCH_LEAF = hexc("#8cc63f")
BIRCH_BARK = hexc("#eeeae0")
DEAD = hexc("#6e6259")


def tree_picture(kind, stage):
    """One growth stage of a tree kind: a sapling, a young tree, a grown tree."""
    size = (32, 60, 100)[stage]
    w = h = size
    img = canvas(w, h)
    cx = w / 2
    ground = h - 1.5
    immortal = kind == "treeAutoRespawn"
    base = "tree" if immortal else kind
    if stage == 0:
        # A sapling: a thin stem with a few leaves (a bare twig for the dead tree).
        stem_col = DEAD if base == "deadTree" else (BIRCH_BARK if base == "birchTree" else BARK)
        stroke(img, cx, ground, cx, h * 0.35, 1.6, stem_col)
        if base == "deadTree":
            stroke(img, cx, h * 0.55, cx - 6, h * 0.35, 1.1, DEAD)
            stroke(img, cx, h * 0.5, cx + 6, h * 0.3, 1.1, DEAD)
        elif base == "pineTree":
            polygon(img, [(cx, h * 0.12), (cx - 8, h * 0.55), (cx + 8, h * 0.55)], PINE, 0.3, 11)
            polygon(img, [(cx, h * 0.35), (cx - 10, h * 0.78), (cx + 10, h * 0.78)], PINE, 0.3, 12)
        else:
            leaf = BIRCH_LEAF if base == "birchTree" else LEAF
            disc(img, cx - 5, h * 0.42, 4.6, leaf, seed=13)
            disc(img, cx + 5, h * 0.36, 4.6, leaf, seed=14)
            disc(img, cx, h * 0.25, 5.2, leaf, seed=15)
    else:
        s = size / 100.0
        trunk_top = h * (0.45 if base != "pineTree" else 0.7)
        tw = (3.2 if base != "birchTree" else 2.6) * s * 2.2
        if base == "birchTree":
            stroke(img, cx, ground, cx, trunk_top, tw, BIRCH_BARK)
            for k in range(int(h * 0.55 / (7 * s)) + 1):
                y = ground - 5 * s - k * 7 * s
                if y > trunk_top:
                    stroke(img, cx - tw * 0.6 + (k % 2) * tw * 0.4, y, cx + (k % 2) * tw * 0.3, y, 0.7, RIM)
        elif base == "deadTree":
            stroke(img, cx, ground, cx, h * 0.3, tw * 1.1, DEAD)
            for (x0, y0, x1, y1, r) in ((0, 0.62, -0.28, 0.36, 0.55), (0, 0.5, 0.3, 0.24, 0.55),
                                        (-0.2, 0.43, -0.33, 0.14, 0.4), (0.22, 0.32, 0.36, 0.1, 0.35),
                                        (0, 0.34, -0.08, 0.06, 0.45), (-0.15, 0.47, -0.02, 0.2, 0.3)):
                stroke(img, cx + x0 * w, y0 * h, cx + x1 * w, y1 * h, max(1.0, tw * r), DEAD)
            # A knot hole.
            disc(img, cx + tw * 0.2, h * 0.72, max(1.2, 2.2 * s), shade(DEAD, 0.45), light=0)
        else:
            stroke(img, cx, ground, cx, trunk_top, tw, BARK)
        if base == "pineTree":
            for k, (top, bottom, half) in enumerate(((0.04, 0.38, 0.22), (0.2, 0.58, 0.32), (0.38, 0.8, 0.42))):
                polygon(img, [(cx, h * top), (cx - w * half, h * bottom), (cx + w * half, h * bottom)], PINE, 0.45,
                        20 + k)
                # A lit edge on the right of each tier.
                stroke(img, cx + 1, h * top + 3 * s, cx + w * half * 0.8, h * bottom - 2 * s, max(0.6, 1.1 * s),
                       shade(PINE, 1.25))
        elif base in ("tree", "birchTree"):
            leaf = BIRCH_LEAF if base == "birchTree" else LEAF
            # Kept inside the picture, so no crown is cut flat at the top.
            crown = [(-0.2, 0.42, 0.22), (0.2, 0.4, 0.22), (0, 0.3, 0.27), (-0.14, 0.23, 0.2),
                     (0.16, 0.23, 0.2)]
            if base == "birchTree":
                crown = [(-0.16, 0.35, 0.2), (0.16, 0.35, 0.2), (0, 0.27, 0.25)]
            for k, (dx, cy, r) in enumerate(crown):
                disc(img, cx + dx * w, cy * h, r * w, leaf, light=0.22, seed=30 + k)
            spots(img, cx, h * 0.31, w * 0.25, leaf, 40 + stage, 4 if stage == 2 else 2)
    img = outline(img)
    if immortal:
        top = {0: h * 0.12, 1: h * 0.06, 2: h * 0.05}[stage]
        halo(img, cx, top + 1, w * (0.18 if stage else 0.28))
        if stage:
            sparkle(img, w * 0.86, h * 0.2, 4 * size / 60)
            sparkle(img, w * 0.14, h * 0.34, 3 * size / 60)
    return img


# ---------------------------------------------------------------- grass and flowers


def grass_picture(variant):
    """A tuft of blades on a dark root line, 32 x 26 texels."""
    w, h = 32, 26
    img = canvas(w, h)
    greens = [hexc("#58b84a"), hexc("#3f9c3c"), hexc("#6cc653")]
    blades = [(-11, 15, -3), (-7, 22, -1), (-3, 18, 1), (1, 24, 0), (5, 19, 2), (9, 22, 3), (12, 14, 4)]
    if variant == 1:
        blades = [(-12, 12, -4), (-8, 18, -2), (-4, 23, -1), (0, 16, 1), (4, 22, 1), (8, 17, 3), (12, 13, 4)]
    if variant == 2:
        blades = [(-10, 17, -2), (-5, 13, -3), (-1, 21, 0), (3, 25, 1), (7, 15, 3), (11, 19, 2)]
    for k, (x, length, lean) in enumerate(blades):
        bx = w / 2 + x
        tip = (bx + lean * 1.5, h - 2 - length)
        polygon(img, [(bx - 2.2, h - 2), (bx + 2.2, h - 2), tip], greens[(k + variant) % 3], 0.4, 50 + k)
    for x in range(3, w - 3):
        put(img, x, h - 2, hexc("#5b3b22"))
    return outline(img)


def stem_picture(variant):
    """A flower's stem with two leaves, 14 x 30 texels, its foot at the bottom."""
    w, h = 14, 30
    img = canvas(w, h)
    green = hexc("#3f9c3c") if variant == 0 else hexc("#4cae4f")
    stroke(img, w / 2, h - 1.5, w / 2 + (1 if variant else -1), 3, 1.2, green)
    leaf = hexc("#5fbf4f")
    ly = (h * 0.62, h * 0.5) if variant == 0 else (h * 0.7, h * 0.42)
    polygon(img, [(w / 2, ly[0]), (1, ly[0] - 5), (3, ly[0] - 1)], leaf, 0.3, 60)
    polygon(img, [(w / 2, ly[1]), (w - 1, ly[1] - 5), (w - 3, ly[1] - 1)], leaf, 0.3, 61)
    return outline(img)


def bloom_picture(petal, heart):
    """A round bloom of six petals around its heart, 22 x 22 texels, centred."""
    w = h = 22
    img = canvas(w, h)
    c = w / 2
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        disc(img, c + math.cos(a) * 5.6, c + math.sin(a) * 5.6, 4.3, petal, light=0.2, seed=70 + k)
    disc(img, c, c, 3.6, heart, light=0.3, seed=77)
    return outline(img)


def halo_picture():
    """The ring and sparkle that float over a self-renewing tuft or flower, 20 x 12 texels."""
    img = canvas(20, 12)
    halo(img, 10, 6, 7)
    sparkle(img, 17.5, 3, 2.5)
    return img


# ---------------------------------------------------------------- seeds


def seed_picture(kind):
    """A seed a little bigger than a grain, 14 x 14 texels."""
    w = h = 14
    img = canvas(w, h)
    c = w / 2
    if kind == "seedtree":  # an acorn
        disc(img, c, c + 1.5, 4.6, hexc("#b9783a"), light=0.3, seed=80)
        polygon(img, [(c - 5, c - 1), (c + 5, c - 1), (c + 4, c - 4), (c - 4, c - 4)], hexc("#6b4424"), 0.2, 81)
        stroke(img, c, c - 4, c + 1, c - 6, 0.8, hexc("#6b4424"))
    elif kind == "seedgrass":  # a pale oat grain
        polygon(img, [(c, 1.5), (c + 3.6, c), (c, h - 1.5), (c - 3.6, c)], hexc("#dcc27a"), 0.4, 82)
        stroke(img, c, 3.5, c, h - 3.5, 0.5, hexc("#b39250"))
    elif kind == "flowerSeed":  # a striped seed
        polygon(img, [(c, 1.5), (c + 4, c + 1), (c + 2, h - 1.5), (c - 2, h - 1.5), (c - 4, c + 1)],
                hexc("#40424a"), 0.3, 83)
        for dx in (-1.6, 1.6):
            stroke(img, c + dx * 0.4, 3.5, c + dx, h - 3, 0.5, hexc("#d8d6cc"))
    else:  # lianaSeed: a green bean with a sprout
        disc(img, c - 1.2, c + 1.2, 3.8, hexc("#7a9a3a"), light=0.3, seed=84)
        disc(img, c + 1.6, c + 0.4, 3.4, hexc("#7a9a3a"), light=0.3, seed=85)
        stroke(img, c + 2, c - 2.5, c + 3.5, 2, 0.8, hexc("#5fbf4f"))
    return outline(img)


# ---------------------------------------------------------------- lianas


def vine_tile(respawning):
    """A stretch of twisted vine filling its cell and a little over, its corners rounded, so tiles in
    any of the eight directions run together into one stem; 18 x 18 texels."""
    w = h = 18
    img = canvas(w, h)
    green = hexc("#4f9a3a") if not respawning else hexc("#3aa27a")
    c = w / 2
    r = 8.4
    for y in range(h):
        for x in range(w):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            d = (abs(dx) ** 3 + abs(dy) ** 3) ** (1 / 3)
            if d > r:
                continue
            # Strands wound round each other: light and dark bands across the stem.
            band = math.sin((dx - dy) * 0.75 + 1.3) * 0.5 + 0.5
            f = 1.08 - 0.22 * band - 0.1 * (dx + dy) / 9 + 0.07 * (noise(x, y, 90) - 0.5)
            put(img, x, y, shade(green, f))
    if respawning:
        for k in range(3):
            put(img, int(c - 3 + 3 * k), int(c + 2 - 2 * k), hexc("#ffd54a"))
    return img


def leaf_picture(respawning):
    """A liana leaf pointing right from its stalk, 28 x 16 texels."""
    w, h = 28, 16
    img = canvas(w, h)
    green = hexc("#5fbf4f") if not respawning else hexc("#4cc39a")
    pts = []
    for k in range(25):
        t = k / 24
        pts.append((2 + t * (w - 4), h / 2 - math.sin(t * math.pi) * (h / 2 - 1.5) * (1.1 - t * 0.4)))
    for k in range(24, -1, -1):
        t = k / 24
        pts.append((2 + t * (w - 4), h / 2 + math.sin(t * math.pi) * (h / 2 - 1.5) * (1.1 - t * 0.4)))
    polygon(img, pts, green, 0.35, 95)
    stroke(img, 2, h / 2, w - 5, h / 2 - 0.5, 0.5, shade(green, 0.7))
    for k in range(3):
        x = 8 + k * 5
        stroke(img, x, h / 2, x + 3, h / 2 - 3.5, 0.4, shade(green, 0.75))
        stroke(img, x, h / 2, x + 3, h / 2 + 3.5, 0.4, shade(green, 0.75))
    if respawning:
        stroke(img, 2, h / 2, w - 5, h / 2 - 0.5, 0.4, hexc("#ffd54a"))
    return outline(img)


# ---------------------------------------------------------------- all pictures

BOTTOM = [0.5, 0.0]


def pictures():
    out = []
    for kind in ("tree", "treeAutoRespawn", "pineTree", "birchTree", "deadTree"):
        for stage in range(3):
            out.append(("%s_%d" % (kind, stage), tree_picture(kind, stage), PLANT_PPU, BOTTOM))
    for v in range(3):
        out.append(("grass_%d" % v, grass_picture(v), PLANT_PPU, BOTTOM))
    for v in range(2):
        out.append(("stem_%d" % v, stem_picture(v), FLOWER_PPU, BOTTOM))
    blooms = [("red", "#e8453c", "#ffd23f"), ("yellow", "#ffc928", "#b5651d"), ("violet", "#9b6ce0", "#ffe066"),
              ("pink", "#f27fb2", "#ffe066")]
    for name, petal, heart in blooms:
        out.append(("bloom_" + name, bloom_picture(hexc(petal), hexc(heart)), FLOWER_PPU, None))
    out.append(("halo", halo_picture(), PLANT_PPU, None))
    for kind in ("seedtree", "seedgrass", "flowerSeed", "lianaSeed"):
        out.append((kind, seed_picture(kind), 14 / 0.085, None))
    out.append(("vine", vine_tile(False), 18 / 0.135, None))
    out.append(("vineAutoRespawn", vine_tile(True), 18 / 0.135, None))
    # A leaf shows at a scale of 15 (a bud) to about 44 (grown): 28 texels are 0.22 units grown.
    out.append(("leaf", leaf_picture(False), 28 / (0.22 / 44), [0.0, 0.5]))
    out.append(("leafAutoRespawn", leaf_picture(True), 28 / (0.22 / 44), [0.0, 0.5]))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Sprites", "DotElements", "Plants"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, img, ppu, pivot in pictures():
        base = os.path.join(args.out, name)
        write_png(base + ".png", len(img[0]), len(img), img)
        meta = {"pixelsPerUnit": round(ppu, 4)}
        if pivot:
            meta["pivot"] = pivot
        with open(base + ".meta.json", "w") as f:
            json.dump(meta, f)
            f.write("\n")
        print("wrote", os.path.relpath(base + ".png", args.out))


if __name__ == "__main__":
    main()
