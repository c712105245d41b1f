#!/usr/bin/env python3
"""Draws the game's material, block, effect, world and palette pictures as PNG files.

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


def grain(base, seed, gloss=0.0, speckle=0.0, speck_dark=None, speck_light=None, roundness=1.0, rim=0.62):
    """A round grain: rim darker, a light from the top left, optional gloss spot and speckles.
    roundness < 1 squares the outline a little (sand, soil); a lower rim darkens the edge more, which
    pale grains need to read against the sky."""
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
            col = mix(col, shade(base, rim), max(0.0, d - 0.62) / 0.38 * 0.8)  # darker rim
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


def frame(img, col, strength=0.8):
    """Darkens the outermost ring of texels: a seam between tiles that also parts a pale tile from a
    pale sky."""
    n = len(img)
    for y in range(n):
        for x in range(n):
            if x in (0, n - 1) or y in (0, n - 1):
                img[y][x] = mix(img[y][x], col[:3] + (max(img[y][x][3], col[3]),), strength)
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
    return frame(bevel(img, 1.4, 0.5, width=2), hexc("#3f4b5a"), 0.75)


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
    base = hexc("#b3e2f2", 135)
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            col = base
            if 3 <= x - y + 6 <= 4 or 8 <= x - y + 6 <= 8:  # two diagonal glints
                col = (255, 255, 255, 190)
            img[y][x] = col
    for i in range(1, TILE - 1):  # a crisp rim inside the frame
        for (x, y) in [(i, 1), (1, i)]:
            img[y][x] = (235, 252, 255, 230)
        for (x, y) in [(i, TILE - 2), (TILE - 2, i)]:
            img[y][x] = (120, 175, 200, 230)
    return frame(img, hexc("#3a718a", 235), 1.0)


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
    return frame(bevel(img, 1.35, 0.65, width=2), hexc("#166a8c"), 0.85)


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
    return frame(bevel(img, 1.45, 0.5, width=2), hexc("#4a465e"), 0.75)


def aerogel():
    base = hexc("#dfeaff", 110)
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            cloud = noise(x // 3, y // 3, 71) * 0.6 + noise(x // 2, y // 2, 72) * 0.4
            a = 85 + cloud * 70
            img[y][x] = (214 + cloud * 30, 226 + cloud * 20, 255, a)
    for i in range(1, TILE - 1):
        for (x, y) in [(i, 1), (1, i), (i, TILE - 2), (TILE - 2, i)]:
            img[y][x] = (240, 246, 255, 200)
    return frame(img, hexc("#56668f", 225), 1.0)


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


# ---------------------------------------------------------------- fire, cold and wet


def wood():
    """Two warm planks with a running grain and a knot; the seams line up from tile to tile."""
    base = hexc("#b57b45")
    img = canvas(TILE, TILE)
    for y in range(TILE):
        plank = y // 8
        for x in range(TILE):
            yy = y % 8
            grain_line = math.sin((x + plank * 5) * 0.55 + yy * 1.7 + noise(x // 4, plank, 91) * 2.0)
            tone = 0.93 + 0.09 * grain_line + (noise(x, y, 92) - 0.5) * 0.06
            col = shade(base, tone + (0.04 if plank == 0 else -0.03))
            if yy == 0:
                col = shade(col, 1.18)  # each plank is lit along its top
            elif yy == 7:
                col = shade(hexc("#6e4424"), 0.95)  # the seam
            img[y][x] = col
    for (x, y, r) in [(11, 3, 1.6)]:  # a knot in the upper plank
        for yy in range(TILE):
            for xx in range(TILE):
                d = math.hypot(xx - x, (yy - y) * 1.4)
                if d < r:
                    img[yy][xx] = shade(hexc("#7a4a26"), 0.9 + d * 0.1)
                elif d < r + 1.0:
                    img[yy][xx] = mix(img[yy][xx], hexc("#8a5630"), 0.6)
    return bevel(img, 1.15, 0.7)


def coal():
    """Dark lumps with a cold sheen."""
    base = hexc("#2a2a30")
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            lump = noise(x // 3, y // 3, 101)
            facet = noise(x // 2 + 7, y // 2, 102)
            col = shade(base, 0.8 + lump * 0.45)
            if facet > 0.86:  # glints on the facets
                col = mix(col, hexc("#8a92a8"), 0.55)
            img[y][x] = col
    return bevel(img, 1.5, 0.5)


def coal_glow():
    """The embers that show through the cracks of burning coal (drawn over the coal)."""
    img = canvas(TILE, TILE)
    hot, warm = hexc("#ffd54a"), hexc("#ff5a14")
    for y in range(TILE):
        for x in range(TILE):
            # cracks where the lumps of the coal picture meet
            edge = (x % 3 == 0) != (noise(x // 3, y // 3, 101) > 0.5) and noise(x, y // 2, 103) > 0.35
            seam = (y % 3 == 0) and noise(x // 2, y, 104) > 0.45
            if edge or seam:
                heat = noise(x, y, 105)
                img[y][x] = mix(warm, hot, heat)[:3] + (170 + heat * 85,)
            else:
                img[y][x] = warm[:3] + (40,)  # a faint red warmth all over
    return img


def lava():
    """Molten rock: glowing orange flows between dark crust, bright veins."""
    crust, red, orange, yellow = hexc("#4a1208"), hexc("#c22a0c"), hexc("#ff6a1a"), hexc("#ffd94a")
    img = canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            v = noise(x // 3, y // 3, 111) * 0.55 + noise(x // 2, y // 2, 112) * 0.3 + noise(x, y, 113) * 0.15
            flow = 0.5 + 0.5 * math.sin(x * 0.7 + y * 0.35 + v * 3.0)
            t = v * 0.6 + flow * 0.4
            if t < 0.32:
                col = mix(crust, red, t / 0.32)
            elif t < 0.62:
                col = mix(red, orange, (t - 0.32) / 0.3)
            else:
                col = mix(orange, yellow, min(1.0, (t - 0.62) / 0.3))
            img[y][x] = col
    return img


def soft_disc(n, color, alpha=255, falloff=1.6):
    """A round glow of one colour: opaque in the middle, fading to nothing at the edge."""
    img = canvas(n, n)
    c = (n - 1) / 2.0
    for y in range(n):
        for x in range(n):
            d = math.hypot(x - c, y - c) / (n / 2.0)
            if d < 1:
                img[y][x] = color[:3] + (alpha * (1 - d) ** falloff,)
    return img


def puff(w, h, top, bottom, seed, alpha=235, edge=None):
    """A soft cloud of overlapping round blobs, lighter on top; with an edge colour its outline is
    drawn in it, so a white cloud still reads against a pale sky."""
    img = canvas(w, h)
    blobs = [(0.32, 0.58, 0.27), (0.55, 0.42, 0.33), (0.75, 0.6, 0.24), (0.5, 0.66, 0.28)]
    for y in range(h):
        for x in range(w):
            u, v = (x + 0.5) / w, (y + 0.5) / h
            dens = 0.0
            for (bx, by, br) in blobs:
                d = math.hypot((u - bx) * w / h * 0.9, v - by) / br
                dens = max(dens, 1 - d)
            if dens <= 0:
                continue
            dens *= 0.9 + noise(x // 2, y // 2, seed) * 0.2
            col = mix(top, bottom, v)
            if edge:
                a = alpha * min(1.0, dens / 0.05)
                col = mix(col, edge, max(0.0, min(1.0, 1.0 - (dens - 0.08) / 0.1)))
            else:
                a = alpha * min(1.0, dens * 2.2) ** 1.3
            img[y][x] = col[:3] + (a,)
    return img


def ice():
    """A pale cyan crystal with bright facets."""
    light, mid, deep = hexc("#f2fdff"), hexc("#b8ecfa"), hexc("#6fcbe8")
    img = canvas(GRAIN, GRAIN)
    c = (GRAIN - 1) / 2.0
    for y in range(GRAIN):
        for x in range(GRAIN):
            dx, dy = x - c, y - c
            # a hexagon standing on a point
            q = max(abs(dx) * 0.866 + abs(dy) * 0.5, abs(dy))
            if q > 7.2:
                continue
            if q > 6.4:
                col = shade(deep, 0.55)
            elif q > 5.6:
                col = deep
            elif dx < 0 and dy < 0:
                col = light
            elif dx >= 0 > dy:
                col = mid
            elif dx < 0 <= dy:
                col = mix(mid, deep, 0.35)
            else:
                col = mix(mid, deep, 0.6)
            if abs(dx) < 0.6 or abs(abs(dx) * 0.577 - abs(dy)) < 0.45:  # facet edges
                col = mix(col, (255, 255, 255, 255), 0.5)
            img[y][x] = col[:3] + (235,)
    return img


def smooth_noise(x, y, cell, seed):
    """Value noise blended between the corners of `cell`-sized squares: soft blotches, no blocks."""
    gx, gy = x / cell, y / cell
    x0, y0 = int(math.floor(gx)), int(math.floor(gy))
    tx, ty = gx - x0, gy - y0
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    top = noise(x0, y0, seed) * (1 - tx) + noise(x0 + 1, y0, seed) * tx
    bottom = noise(x0, y0 + 1, seed) * (1 - tx) + noise(x0 + 1, y0 + 1, seed) * tx
    return top * (1 - ty) + bottom * ty


def freeze_zone():
    """A translucent frosty disc: soft frost, a faint six-armed flake and a crisp rim."""
    n = 64
    img = canvas(n, n)
    c = (n - 1) / 2.0
    for y in range(n):
        for x in range(n):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            d = r / (n / 2.0)
            if d >= 1:
                continue
            frost = smooth_noise(x, y, 7, 121) * 0.65 + smooth_noise(x, y, 3, 122) * 0.35
            a = 60 + 80 * d ** 3 + 60 * max(0.0, frost - 0.4)  # clearer in the middle, frostier to the rim
            col = mix((185, 232, 252, 255), (240, 252, 255, 255), frost)[:3]
            ang = math.atan2(dy, dx)
            arm = abs(math.sin(3 * ang)) * r  # texels from the nearest arm of the flake
            if arm < 1.9 and d < 0.78:
                k = (1 - arm / 1.9) * (1 - d / 0.78)
                a += 90 * k
                col = mix(col + (255,), (245, 253, 255, 255), k)[:3]
            if d > 0.9:
                a = 170 * (1 - (d - 0.9) / 0.1) + 50  # the rim, anti-aliased outwards
                col = (225, 248, 255)
            img[y][x] = tuple(col) + (a,)
    return img


def brazier():
    """The fire pit of an inferno fire: a dark iron bowl full of glowing coals."""
    w, h = 24, 12
    img = canvas(w, h)
    iron, rim = hexc("#3a3a44"), hexc("#6a6a78")
    for y in range(h):
        for x in range(w):
            u = (x + 0.5) / w * 2 - 1  # -1 .. 1 across
            if y < 4:  # coals heaped above the rim
                top = 4 - 3.2 * (1 - u * u)
                if y >= top and abs(u) < 0.92:
                    heat = noise(x // 2, y, 131)
                    img[y][x] = mix(hexc("#c22a0c"), hexc("#ffd54a"), heat * (1 - y / 5))
            elif y == 4:
                if abs(u) < 1.0:
                    img[y][x] = rim
            else:
                half = 1.0 - (y - 4) / (h - 4) * 0.45
                if abs(u) < half:
                    col = shade(iron, 1.1 - abs(u) * 0.3)
                    if y == h - 1:
                        col = shade(iron, 0.7)
                    img[y][x] = col
    return img


def flame_particle():
    """White soft tongue, rounder at the bottom; the particle colours make it fire. Larger than the flames
    are drawn at most zooms: a tinted particle drawn texel for pixel is copied, which breaks the batch."""
    n = 64
    img = canvas(n, n)
    c = (n - 1) / 2.0
    for y in range(n):
        for x in range(n):
            dx = (x - c) / (n / 2.0)
            dy = (y - c) / (n / 2.0)
            # narrower towards the top (y = 0 is the top row)
            width = 0.55 + 0.4 * (dy + 1) / 2
            d = math.hypot(dx / width, dy * 0.9)
            if d < 1:
                img[y][x] = (255, 255, 255, 255 * (1 - d) ** 1.3)
    return img


def smoke_particle():
    """A grey puff, 64 texels for the same reason as the flame's."""
    n = 64
    img = canvas(n, n)
    c = (n - 1) / 2.0
    for y in range(n):
        for x in range(n):
            d = math.hypot(x - c, y - c) / (n / 2.0)
            d += (noise(x // 6, y // 6, 141) - 0.5) * 0.3
            if d < 1:
                img[y][x] = (255, 255, 255, 240 * (1 - d) ** 1.3)  # dense enough to show on a pale sky
    return img


def frost_particle():
    """A four-pointed glint with a small bright core."""
    n = 16
    img = canvas(n, n)
    c = (n - 1) / 2.0
    for y in range(n):
        for x in range(n):
            dx, dy = abs(x - c), abs(y - c)
            ray = max(0.0, 1 - dx / 7.5) * max(0.0, 1 - dy / 1.1) + max(0.0, 1 - dy / 7.5) * max(0.0, 1 - dx / 1.1)
            core = max(0.0, 1 - math.hypot(dx, dy) / 3.2)
            a = min(1.0, ray + core)
            if a > 0:
                img[y][x] = (255, 255, 255, 255 * a)
    return img


def snowflake_particle():
    """A six-armed flake with a pair of twigs on each arm."""
    n = 16
    img = canvas(n, n)
    c = (n - 1) / 2.0

    def segment_distance(px, py, ax, ay, bx, by):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - ax - vx * t, py - ay - vy * t)

    strokes = []
    for k in range(6):
        a = k * math.pi / 3
        ex, ey = c + 6.8 * math.cos(a), c + 6.8 * math.sin(a)
        strokes.append((c, c, ex, ey))
        mx, my = c + 4.0 * math.cos(a), c + 4.0 * math.sin(a)
        for side in (-1, 1):
            b = a + side * 0.75
            strokes.append((mx, my, mx + 2.2 * math.cos(b), my + 2.2 * math.sin(b)))
    for y in range(n):
        for x in range(n):
            d = min(segment_distance(x, y, *st) for st in strokes)
            a = max(0.0, 1 - d / 0.9)
            if a > 0:
                img[y][x] = (255, 255, 255, 255 * a)
    return img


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


def pet_food():
    """A red bowl heaped with brown kibble, 48 x 28 pixels (0.42 x 0.245 units)."""
    w, h = 48, 28
    img = canvas(w, h)
    rim, bottom = 14, 27
    red, dark, light = hexc("#d8463f"), hexc("#8f2622"), hexc("#f08a6e")
    for y in range(rim, bottom + 1):
        t = (y - rim) / (bottom - rim)
        half = 22 - 5 * t
        for x in range(w):
            d = abs(x + 0.5 - w / 2)
            if d > half:
                continue
            edge = half - d
            c = mix(red, dark, 0.55 * t + (0.35 if edge < 1.2 else 0.0))
            if y <= rim + 1:
                c = light if edge > 1.2 else red
            img[y][x] = c
    # Kibble: overlapping round bits, darker at their lower rim, in a mound above the bowl.
    bits = [(8, 12), (13, 10), (18, 8), (24, 7), (30, 8), (35, 10), (40, 12), (11, 14), (17, 12),
            (22, 11), (27, 11), (32, 12), (38, 14), (20, 5), (26, 4), (15, 6), (33, 6), (24, 13)]
    browns = [hexc("#9a5b2c"), hexc("#b4743a"), hexc("#7d4620")]
    for i, (cx, cy) in enumerate(bits):
        base = browns[i % 3]
        for y in range(cy - 3, cy + 4):
            for x in range(cx - 3, cx + 4):
                if not (0 <= x < w and 0 <= y < h):
                    continue
                r = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if r > 3.2 or (y >= rim and img[y][x][3]):
                    continue
                c = shade(base, 1.25 - 0.18 * (y - cy + 3))
                if r > 2.4:
                    c = shade(base, 0.55)
                img[y][x] = c
    return img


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
        ("DotElements/ash", grain(hexc("#c9c8c2"), 7, speckle=0.25, speck_dark=hexc("#a3a29c"), roundness=0.7,
                                  rim=0.42), g),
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
        ("DotElements/Animals/petFood", pet_food(), 48 / 0.42),
        ("UI/eraser", eraser_icon(), 32),
        ("UI/clear", clear_icon(), 32),
        ("DotElements/wood", wood(), TILE_PPU),
        ("DotElements/coal", coal(), TILE_PPU),
        ("DotElements/coalGlow", coal_glow(), TILE_PPU),
        ("DotElements/lava", lava(), TILE_PPU),
        ("DotElements/sawdust", grain(hexc("#e8cf9c"), 8, speckle=0.4, speck_dark=hexc("#c4a066"),
                                      speck_light=hexc("#f8ecd0"), roundness=0.45), g),
        ("DotElements/vapor", puff(24, 18, hexc("#ffffff"), hexc("#c9d4e3"), 151, edge=hexc("#7a8aa3")), 24 / 0.26),
        ("DotElements/snow", puff(32, 20, hexc("#f4f7fb"), hexc("#aeb9c9"), 152, edge=hexc("#718099")), 32 / 0.5),
        ("DotElements/ice", ice(), g),
        ("DotElements/freezeZone", freeze_zone(), 64 / 1.2),
        ("DotElements/infernoFire", brazier(), 24 / 0.3),
        ("DotElements/fire", soft_disc(16, hexc("#ffb347"), 230, 1.2), 16 / 0.1),
        ("Effects/flame", flame_particle(), 64),
        ("Effects/glow", soft_disc(32, hexc("#ffffff"), 255, 2.2), 32),
        ("Effects/smoke", smoke_particle(), 64),
        ("Effects/frost", frost_particle(), 16),
        ("Effects/snowflake", snowflake_particle(), 16),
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
