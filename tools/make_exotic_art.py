#!/usr/bin/env python3
"""Draws the pictures of the special items: the two holes, lightning bolts, the plasma ball and its
sparks, uranium, the virus and the poison-gas puff.

Plain Python with zlib only, sharing the PNG writer and the noise of make_art.py, so running it again
gives the same files byte for byte.

    tools/make_exotic_art.py            # writes into resources/Sprites/
    tools/make_exotic_art.py --out DIR  # somewhere else (to compare)
"""
import argparse
import json
import math
import os

from make_art import canvas, clamp8, hexc, mix, noise, over, write_png


def rgba(c, a):
    return (c[0], c[1], c[2], a)


# ---------------------------------------------------------------- holes


def hole(n, core, rim_inner, rim_outer, seed, bright_core=False):
    """A round hole: a core, then a rim of spiral arms that wind towards the middle, fading outwards.
    The black hole's core is dark and its arms glow around it; the white hole's core is a bright
    disc that the same arms leave."""
    img = canvas(n, n)
    c = (n - 1) / 2.0
    r_core = n * 0.17
    r_out = n / 2.0 - 0.5
    for y in range(n):
        for x in range(n):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            if r > r_out:
                continue
            a = math.atan2(dy, dx)
            t = (r - r_core) / (r_out - r_core)  # 0 at the core's edge, 1 outside
            if r <= r_core:
                k = r / r_core
                if bright_core:
                    col = mix(hexc("#ffffff"), core, k ** 2)
                else:
                    col = mix(core, shade_to(core, rim_inner, 0.25), k ** 4)
                img[y][x] = rgba(col, 255)
                continue
            # four arms, logarithmic so they wind tighter near the core
            arm = math.cos(4 * (a + 2.6 * math.log(1 + 3 * t)) + noise(x // 4, y // 4, seed) * 0.8)
            arm = max(0.0, arm) ** 1.6
            col = mix(rim_inner, rim_outer, min(1.0, t * 1.2))
            glow = (1 - t) ** 1.4
            alpha = 255 * min(1.0, glow * (0.35 + 0.9 * arm) + (0.6 if t < 0.08 else 0) * (1 - t / 0.08))
            col = mix(col, hexc("#ffffff"), arm * glow * (0.55 if bright_core else 0.35))
            img[y][x] = rgba(col, alpha)
            # the core's rim: a thin bright ring where the arms fall in
            ring = max(0.0, 1 - abs(r - r_core - 1.0) / 1.6)
            if ring > 0:
                img[y][x] = over(img[y][x], rgba(mix(rim_inner, hexc("#ffffff"), 0.6), 255 * ring))
    return img


def shade_to(c1, c2, t):
    return mix(c1, c2, t)


# ---------------------------------------------------------------- lightning


def bolt(w, h, seed):
    """A jagged bolt from the top edge down to the bottom centre, with a forked branch: a white core,
    a blue-violet glow around it. The pivot is a tenth of the way up, so the bolt strikes a little
    below the point where it is placed."""
    img = canvas(w, h)
    # the main path, top (row 0) to bottom (row h-1), as points
    pts = []
    x = w / 2.0 + (noise(1, 0, seed) - 0.5) * w * 0.3
    step = h / 12.0
    for i in range(13):
        y = i * step
        pts.append((x, y))
        x += (noise(i, 3, seed) - 0.5) * w * 0.45
        x = min(w * 0.8, max(w * 0.2, x))
    pts[-1] = (w / 2.0, h - 1.0)
    # a branch leaving from the upper third
    b0 = pts[4]
    branch = [b0]
    bx = b0[0]
    for i in range(1, 5):
        bx += (0.6 if noise(i, 9, seed) > 0.5 else -0.6) * w * 0.18
        bx = min(w - 3.0, max(2.0, bx))
        branch.append((bx, b0[1] + i * step * 0.8))

    def seg_dist(px, py, a, b):
        vx, vy = b[0] - a[0], b[1] - a[1]
        t = max(0.0, min(1.0, ((px - a[0]) * vx + (py - a[1]) * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - a[0] - vx * t, py - a[1] - vy * t)

    glow = hexc("#8fb4ff")
    for yy in range(h):
        for xx in range(w):
            d_main = min(seg_dist(xx, yy, pts[i], pts[i + 1]) for i in range(len(pts) - 1))
            d_branch = min(seg_dist(xx, yy, branch[i], branch[i + 1]) for i in range(len(branch) - 1))
            d = min(d_main, d_branch * 1.6)
            core = min(1.0, max(0.0, 1.6 - d / 2.2))
            halo = max(0.0, 1 - d / (w * 0.3)) ** 2
            if core <= 0 and halo <= 0:
                continue
            col = mix(glow, hexc("#ffffff"), core)
            img[yy][xx] = rgba(col, 255 * min(1.0, core + halo * 0.7))
    return img


# ---------------------------------------------------------------- plasma


def plasma_ball(n, seed):
    """A glowing ball: a hot white-pink centre, violet swirls and a soft halo."""
    img = canvas(n, n)
    c = (n - 1) / 2.0
    rb = n * 0.3
    for y in range(n):
        for x in range(n):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            if r < rb:
                k = r / rb
                swirl = 0.5 + 0.5 * math.sin(3 * a + 6 * k + noise(x // 3, y // 3, seed) * 2)
                col = mix(hexc("#ffffff"), hexc("#e070ff"), k ** 1.5)
                col = mix(col, hexc("#ffb8ff"), swirl * k * 0.5)
                img[y][x] = rgba(col, 255)
            else:
                halo = max(0.0, 1 - (r - rb) / (n / 2.0 - rb)) ** 2
                if halo > 0:
                    img[y][x] = rgba(hexc("#c050ff"), 255 * halo * 0.8)
    return img


def spark_dot(n, colour):
    """A small round spark with a white centre."""
    img = canvas(n, n)
    c = (n - 1) / 2.0
    for y in range(n):
        for x in range(n):
            d = math.hypot(x - c, y - c) / (n / 2.0)
            if d < 1:
                img[y][x] = rgba(mix(hexc("#ffffff"), colour, d), 255 * (1 - d) ** 1.2)
    return img


# ---------------------------------------------------------------- uranium


def uranium(n, seed):
    """A block of uranium ore: glowing green crystals in a dark stone, a bright green edge. Cut into
    4 x 4 crumbs by the game, so the texture is worth looking at in every corner."""
    img = canvas(n, n)
    for y in range(n):
        for x in range(n):
            edge = min(x, y, n - 1 - x, n - 1 - y)
            v = noise(x // 2, y // 2, seed)
            base = mix(hexc("#1d3a1a"), hexc("#2f5a22"), v)
            crystal = noise(x, y, seed + 3)
            if crystal > 0.72:
                base = mix(hexc("#7dff3a"), hexc("#d9ff9a"), (crystal - 0.72) / 0.28)
            elif crystal > 0.5:
                base = mix(base, hexc("#52c12a"), 0.6)
            if edge == 0:
                base = hexc("#9dff5a")
            elif edge == 1:
                base = mix(base, hexc("#6fe034"), 0.5)
            img[y][x] = rgba(base, 255)
    return img


def soft_glow(n, colour, power):
    img = canvas(n, n)
    c = (n - 1) / 2.0
    for y in range(n):
        for x in range(n):
            d = math.hypot(x - c, y - c) / (n / 2.0)
            if d < 1:
                img[y][x] = rgba(colour, 255 * (1 - d) ** power)
    return img


# ---------------------------------------------------------------- virus


def virus(n, seed):
    """A small creature: a round purple-green body with a crown of knobbed spikes and two eyes."""
    img = canvas(n, n)
    c = (n - 1) / 2.0
    rb = n * 0.3
    spikes = 9
    for y in range(n):
        for x in range(n):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            # spikes: thin stalks with a knob at the end
            k = (a / (2 * math.pi) * spikes) % 1.0
            off = min(k, 1 - k)
            stalk = r < n * 0.44 and off * r < 0.7 and r > rb - 1
            knob_r = n * 0.42
            knob_a = (round(a / (2 * math.pi) * spikes - 0.0) / spikes) * 2 * math.pi
            kx, ky = c + math.cos(knob_a) * knob_r, c + math.sin(knob_a) * knob_r
            knob = math.hypot(x - kx, y - ky) < n * 0.07
            if r < rb:
                t = r / rb
                spot = noise(x // 2, y // 2, seed) > 0.78
                col = mix(hexc("#9be05a"), hexc("#4f9a2c"), t ** 1.5)
                if spot:
                    col = mix(col, hexc("#c9f59a"), 0.6)
                if t > 0.85:
                    col = mix(col, hexc("#2e5e1b"), (t - 0.85) / 0.15)
                img[y][x] = rgba(col, 255)
            elif knob:
                img[y][x] = rgba(hexc("#d45ad8"), 255)
            elif stalk:
                img[y][x] = rgba(hexc("#6a8f3a"), 255)
    # two eyes looking the same way
    for ex in (-0.12, 0.12):
        cx, cy = c + ex * n, c - 0.04 * n
        for y in range(n):
            for x in range(n):
                d = math.hypot(x - cx, y - cy)
                if d < n * 0.085:
                    img[y][x] = (255, 255, 255, 255)
                if math.hypot(x - cx - n * 0.025, y - cy) < n * 0.045:
                    img[y][x] = (20, 24, 30, 255)
    return img


# ---------------------------------------------------------------- poison gas


def gas_puff(n, seed):
    """A soft lumpy puff; the particle colours make it a green cloud."""
    img = canvas(n, n)
    c = (n - 1) / 2.0
    for y in range(n):
        for x in range(n):
            d = math.hypot(x - c, y - c) / (n / 2.0)
            d += (noise(x // 4, y // 4, seed) - 0.5) * 0.35
            if d < 1:
                img[y][x] = (255, 255, 255, clamp8(255 * (1 - d) ** 1.5))
    return img


def pictures():
    return [
        ("DotElements/blackHole", hole(96, hexc("#050208"), hexc("#b36bff"), hexc("#2a1060"), 301), 96 / 0.3, None),
        ("DotElements/whiteHole", hole(96, hexc("#fff6d8"), hexc("#fff1b0"), hexc("#58c8ff"), 302, True),
         96 / 0.3, None),
        ("DotElements/thunder0", bolt(56, 320, 311), 100, (0.5, 0.1)),
        ("DotElements/thunder1", bolt(56, 320, 312), 100, (0.5, 0.1)),
        ("DotElements/thunder2", bolt(56, 320, 313), 100, (0.5, 0.1)),
        ("DotElements/plasma", plasma_ball(64, 321), 64 / 0.42, None),
        ("Effects/plasmaSpark", spark_dot(16, hexc("#d070ff")), 16 / 0.06, None),
        ("DotElements/uranium", uranium(16, 331), 16 / 0.4, None),
        ("DotElements/uraniumGlow", soft_glow(64, hexc("#7dff3a"), 2.0), 64 / 1.1, None),
        ("DotElements/virus", virus(32, 341), 32 / 0.16, None),
        ("Effects/gasPuff", gas_puff(32, 351), 32, None),
    ]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Sprites"))
    args = parser.parse_args()
    for name, img, ppu, pivot in pictures():
        base = os.path.join(args.out, name)
        write_png(base + ".png", len(img[0]), len(img), img)
        meta = {"pixelsPerUnit": round(ppu, 4)}
        if pivot:
            meta["pivot"] = list(pivot)
        with open(base + ".meta.json", "w") as f:
            json.dump(meta, f)
            f.write("\n")
        print("wrote", os.path.relpath(base + ".png", args.out))


if __name__ == "__main__":
    main()
