#!/usr/bin/env python3
"""Draws the game's material, block, world and palette pictures as PNG files.

Plain Python with zlib only: every picture is computed texel by texel from a few shapes, a bevel
and a deterministic noise, so running the script again gives the same files byte for byte.

    tools/make_art.py            # writes into resources/Sprites/
    tools/make_art.py --out DIR  # somewhere else (to compare)
"""
import argparse
import json
import math
import os
import struct
import zlib

# ---------------------------------------------------------------- PNG and colours


def write_png(path, width, height, pixels):
    """pixels: rows top first, each a list of (r, g, b, a) with 0..255 channels."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((clamp8(r), clamp8(g), clamp8(b), clamp8(a)))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def clamp8(v):
    return max(0, min(255, int(round(v))))


def hexc(s, a=255):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), a)


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


def shade(c, f):
    """f > 1 lightens towards white, f < 1 darkens towards black; alpha kept."""
    if f >= 1:
        return mix(c, (255, 255, 255, c[3]), min(1.0, f - 1))
    return (c[0] * f, c[1] * f, c[2] * f, c[3])


def noise(x, y, seed):
    """Deterministic value noise in [0, 1) for integer texels."""
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def over(dst, src):
    """src drawn over dst (both straight alpha)."""
    sa = src[3] / 255.0
    da = dst[3] / 255.0
    oa = sa + da * (1 - sa)
    if oa <= 0:
        return (0, 0, 0, 0)
    return tuple((src[i] * sa + dst[i] * da * (1 - sa)) / oa for i in range(3)) + (oa * 255,)


def canvas(w, h, c=(0, 0, 0, 0)):
    return [[c for _ in range(w)] for _ in range(h)]


# ---------------------------------------------------------------- grains (16 x 16, round, soft edge)

GRAIN = 16


def grain(base, seed, gloss=0.0, speckle=0.0, speck_dark=None, speck_light=None, roundness=1.0):
    """A round grain: rim darker, a light from the top left, optional gloss spot and speckles.
    roundness < 1 squares the outline a little (sand, soil)."""
    img = canvas(GRAIN, GRAIN)
    c = (GRAIN - 1) / 2.0
    radius = GRAIN / 2.0 - 0.6
    for y in range(GRAIN):
        for x in range(GRAIN):
            dx, dy = (x - c) / radius, (y - c) / radius
            p = 2.0 + (1.0 - roundness) * 4.0  # superellipse exponent
            wobble = 1.0 + (noise(x // 3, y // 3, seed) - 0.5) * 0.12 * (1.0 - roundness + 0.3)
            d = (abs(dx) ** p + abs(dy) ** p) ** (1.0 / p) * wobble
            if d > 1.0:
                continue
            edge = min(1.0, (1.0 - d) * radius * 1.3)  # anti-aliased rim
            light = 1.0 + 0.35 * (-dx * 0.7 - dy * 0.7) * 0.5  # from the top left
            col = shade(base, light)
            col = mix(col, shade(base, 0.62), max(0.0, d - 0.62) / 0.38 * 0.8)  # darker rim
            if speckle > 0:
                n = noise(x, y, seed + 7)
                if n < speckle * 0.5 and speck_dark:
                    col = mix(col, speck_dark, 0.75)
                elif n > 1 - speckle * 0.5 and speck_light:
                    col = mix(col, speck_light, 0.75)
            if gloss > 0:
                gx, gy = (x - (c - radius * 0.38)) / (radius * 0.34), (y - (c - radius * 0.42)) / (radius * 0.26)
                g = max(0.0, 1.0 - (gx * gx + gy * gy))
                col = mix(col, (255, 255, 255, col[3]), g * gloss)
            img[y][x] = (col[0], col[1], col[2], col[3] * edge)
    return img


def spark():
    """A white-hot glow; the spark tints it orange to yellow."""
    n = 16
    img = canvas(n, n)
    c = (n - 1) / 2.0
    for y in range(n):
        for x in range(n):
            d = math.hypot(x - c, y - c) / (n / 2.0)
            if d >= 1:
                continue
            core = max(0.0, 1.0 - d / 0.35)
            glow = (1.0 - d) ** 1.6
            v = 200 + 55 * core
            img[y][x] = (255, v, v * 0.85 + 30 * core, 255 * min(1.0, glow * 1.25))
    return img


# ---------------------------------------------------------------- tiles (16 x 16, opaque, bevelled)

TILE = 16


def bevel(img, light, dark, width=1):
    """Light top and left edges, dark bottom and right edges."""
    n = len(img)
    for y in range(n):
        for x in range(n):
            col = img[y][x]
            if y < width or x < width:
                if not (x >= n - width and y < width):  # the top right corner stays neutral
                    col = mix(col, shade(col, light), 0.85)
            if y >= n - width or x >= n - width:
                col = mix(col, shade(col, dark), 0.85)
            img[y][x] = col
    return img


def stone():
    base = hexc("#8d929b")
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            n = noise(x // 2, y // 2, 11) * 0.6 + noise(x, y, 12) * 0.4
            col = shade(base, 0.86 + n * 0.26)
            img[y][x] = col
    # a few darker cracks between rough cobbles
    for (x, y) in [(4, 3), (5, 4), (5, 5), (6, 6), (10, 9), (11, 10), (11, 11), (3, 11), (2, 12), (12, 3), (13, 4)]:
        img[y][x] = shade(base, 0.62)
    return bevel(img, 1.35, 0.55)


def brick():
    """Two courses of bricks per tile, the lower one shifted by half a brick, so tiles run on."""
    body = hexc("#b5563b")
    mortar = hexc("#d9cbb3")
    img = canvas(TILE, TILE)
    for y in range(TILE):
        row = y // 8
        joint_x = 7 if row == 0 else 15
        for x in range(TILE):
            if y % 8 == 7 or x == joint_x:
                img[y][x] = shade(mortar, 0.9 + noise(x, y, 3) * 0.15)
                continue
            brick_id = (x > joint_x) + row * 2
            tone = 0.9 + noise(brick_id, row, 5) * 0.2
            col = shade(body, tone + (noise(x, y, 21) - 0.5) * 0.14)
            if y % 8 == 0:  # each brick is lit along its top
                col = shade(col, 1.22)
            elif y % 8 == 6:
                col = shade(col, 0.8)
            img[y][x] = col
    return img


def steel():
    base = hexc("#8fa1b5")
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            streak = noise(0, y, 31) * 0.12 + noise(x // 4, y, 32) * 0.06
            img[y][x] = shade(base, 0.95 + streak)
    for (x, y) in [(3, 3), (12, 3), (3, 12), (12, 12)]:  # rivets
        img[y][x] = shade(base, 1.45)
        img[y + 1][x + 1] = shade(base, 0.55)
        img[y][x + 1] = shade(base, 1.1)
        img[y + 1][x] = shade(base, 0.8)
    return bevel(img, 1.4, 0.5)


def gold():
    base = hexc("#e6b43a")
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            t = (x + y) / 30.0
            band = math.sin((x - y) * 0.45) * 0.08
            col = shade(base, 0.92 + band + noise(x, y, 41) * 0.06)
            if 9 <= (x + y) <= 11:  # a bright shine across the ingot
                col = mix(col, hexc("#fff4c2"), 0.7)
            if 15 <= (x + y) <= 15:
                col = mix(col, hexc("#fff4c2"), 0.35)
            img[y][x] = mix(col, shade(base, 0.8), t * 0.2)
    return bevel(img, 1.5, 0.6)


def glass():
    base = hexc("#bfe9f5", 120)
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            col = base
            if 3 <= x - y + 6 <= 4 or 8 <= x - y + 6 <= 8:  # two diagonal glints
                col = (255, 255, 255, 190)
            img[y][x] = col
    for i in range(TILE):  # a crisp rim
        for (x, y) in [(i, 0), (0, i)]:
            img[y][x] = (235, 252, 255, 230)
        for (x, y) in [(i, TILE - 1), (TILE - 1, i)]:
            img[y][x] = (120, 175, 200, 230)
    return img


def diamond():
    light, mid, deep = hexc("#e9fcff"), hexc("#8fe3f4"), hexc("#3fb4d6")
    img = canvas(TILE, TILE)
    c = (TILE - 1) / 2.0
    for y in range(TILE):
        for x in range(TILE):
            dx, dy = x - c, y - c
            # facets around the centre: the quadrant picks the tone
            if abs(dx) + abs(dy) < 4.2:
                col = light
            elif dx < 0 and dy < 0:
                col = mix(light, mid, 0.35)
            elif dx >= 0 and dy < 0:
                col = mid
            elif dx < 0 <= dy:
                col = mix(mid, deep, 0.45)
            else:
                col = deep
            if abs(abs(dx) - abs(dy)) < 0.6:  # the facet edges
                col = mix(col, (255, 255, 255, 255), 0.45)
            img[y][x] = col
    return bevel(img, 1.35, 0.65)


def titanium():
    base = hexc("#a7a4bb")
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            # a fine diagonal weave
            weave = 0.06 if ((x + 2 * y) // 3) % 2 else -0.04
            img[y][x] = shade(base, 0.95 + weave + noise(x, y, 61) * 0.05)
    for i in range(3, 13):
        img[i][i] = shade(base, 1.25)
    return bevel(img, 1.45, 0.5)


def aerogel():
    base = hexc("#dfeaff", 110)
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            cloud = noise(x // 3, y // 3, 71) * 0.6 + noise(x // 2, y // 2, 72) * 0.4
            a = 85 + cloud * 70
            img[y][x] = (214 + cloud * 30, 226 + cloud * 20, 255, a)
    for i in range(TILE):
        for (x, y) in [(i, 0), (0, i), (i, TILE - 1), (TILE - 1, i)]:
            img[y][x] = (240, 246, 255, 200)
    return img


def unbreakable():
    base = hexc("#2c2f38")
    stripe = hexc("#d9a62b")
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            inner = 2 <= x <= 13 and 2 <= y <= 13
            if inner:
                col = shade(base, 0.95 + noise(x, y, 81) * 0.1)
            else:
                col = stripe if ((x + y) // 3) % 2 == 0 else shade(base, 0.8)
            img[y][x] = col
    for (x, y) in [(5, 5), (10, 5), (5, 10), (10, 10)]:  # bolts
        img[y][x] = shade(base, 1.9)
    return bevel(img, 1.3, 0.6)


# ---------------------------------------------------------------- world and palette


def eraser_icon():
    n = 32
    img = canvas(n, n)
    body, band = hexc("#f28ca4"), hexc("#5b7bd6")
    for y in range(n):
        for x in range(n):
            # a block tilted 45 degrees
            u = (x - y) / math.sqrt(2)
            v = (x + y - n) / math.sqrt(2)
            if abs(u) <= 7 and abs(v) <= 12:
                col = band if v < -3 else body
                if abs(u) > 5.8 or abs(v) > 10.8:
                    col = shade(col, 0.7)
                elif u < -4:
                    col = shade(col, 1.25)
                img[y][x] = col
    return img


def clear_icon():
    """A burst of sweeps: the world wiped clean."""
    n = 32
    img = canvas(n, n)
    c = (n - 1) / 2.0
    ring = hexc("#e6ecf5")
    for y in range(n):
        for x in range(n):
            d = math.hypot(x - c, y - c)
            a = math.atan2(y - c, x - c)
            if 10.5 <= d <= 13.5 and not (-0.9 < a < -0.1):
                img[y][x] = ring
            # an arrow head at the gap of the ring
    for i in range(6):
        for j in range(-i, i + 1):
            x, y = int(c + 12 + j * 0.5), int(c - 8 + i)
            if 0 <= x < n and 0 <= y < n:
                img[y][x] = ring
    # a cross in the middle
    for t in range(-5, 6):
        for w in (-1, 0, 1):
            for (x, y) in [(c + t + w, c + t), (c + t + w, c - t)]:
                img[int(y)][int(x)] = hexc("#ff7a6b")
    return img


# ---------------------------------------------------------------- the list of pictures

GRAIN_PPU = 16 / 0.12  # a grain is drawn a little larger than its collider, so a pile looks closed
TILE_PPU = 16 / 0.104  # a tile covers its grid cell, a hair over, so no seam shows between tiles


def pictures():
    g = GRAIN_PPU
    return [
        ("DotElements/water", grain(hexc("#3b8fe3"), 1, gloss=0.85), g),
        ("DotElements/acid", grain(hexc("#b6de2f"), 2, gloss=0.7), g),
        ("DotElements/toxic", grain(hexc("#33b84a"), 3, gloss=0.55, speckle=0.12, speck_dark=hexc("#1f7a2e")), g),
        ("DotElements/sand", grain(hexc("#e3b96b"), 4, speckle=0.35, speck_dark=hexc("#b98a45"),
                                   speck_light=hexc("#f6dc9e"), roundness=0.55), g),
        ("DotElements/soil", grain(hexc("#7b5331"), 5, speckle=0.4, speck_dark=hexc("#4e3320"),
                                   speck_light=hexc("#9c7048"), roundness=0.5), g),
        ("DotElements/gunpowder", grain(hexc("#50535c"), 6, speckle=0.45, speck_dark=hexc("#26272d"),
                                        speck_light=hexc("#9a9eab"), roundness=0.6), g),
        ("DotElements/ash", grain(hexc("#c9c8c2"), 7, speckle=0.25, speck_dark=hexc("#a3a29c"), roundness=0.7), g),
        ("DotElements/spark", spark(), 16 / 0.08),
        ("DotElements/stone", stone(), TILE_PPU),
        ("DotElements/brick", brick(), TILE_PPU),
        ("DotElements/steel", steel(), TILE_PPU),
        ("DotElements/gold", gold(), TILE_PPU),
        ("DotElements/glass", glass(), TILE_PPU),
        ("DotElements/diamond", diamond(), TILE_PPU),
        ("DotElements/titanium", titanium(), TILE_PPU),
        ("DotElements/aerogel", aerogel(), TILE_PPU),
        ("DotElements/unbreakableWall", unbreakable(), TILE_PPU),
        ("UI/eraser", eraser_icon(), 32),
        ("UI/clear", clear_icon(), 32),
    ]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Sprites"))
    args = parser.parse_args()
    for name, img, ppu in pictures():
        base = os.path.join(args.out, name)
        write_png(base + ".png", len(img[0]), len(img), img)
        with open(base + ".meta.json", "w") as f:
            json.dump({"pixelsPerUnit": round(ppu, 4)}, f)
            f.write("\n")
        print("wrote", os.path.relpath(base + ".png", args.out))


if __name__ == "__main__":
    main()
