#!/usr/bin/env python3
"""Puts each humanoid's limb pictures together as little people, for looking at the art.

For every type: its toolbar icon, the figure standing as the game assembles it, and the figure in
mid stride with bent elbows and knees, all scaled up. Reads the PNG files under resources/, so it
shows exactly what is checked in.

    tools/humanoid_sheet.py --out /work/shots/humanart/sheet.png [--only Orc ELF] [--scale 2]
"""
import argparse
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import write_png  # noqa: E402

PPU = 128
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "resources", "Sprites")
TYPES = ("Human1 Human2 Human3 Human4 Orc ELF WereWolf Minotaur Skeleton Robot Devil SnowLord BatMan "
         "SpiderMan Hacker Spy SwatMan Terrorist SquidGameSolider CameraMan SpeakerMan TVMan ChainSawMan "
         "HuggyBlue TeddyBear Venom").split()


def read_png(p):
    """8-bit RGBA or RGB, not interlaced: rows of premultiplied float (r, g, b, a) in 0..1."""
    data = open(p, "rb").read()
    at, idat, w, h, ctype = 8, b"", 0, 0, 6
    while at < len(data):
        n = struct.unpack(">I", data[at:at + 4])[0]
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise ValueError("%s: only 8-bit RGB(A) pictures" % p)
        elif kind == b"IDAT":
            idat += body
        at += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    prev = bytearray(stride)
    rows = []
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        row = []
        for x in range(w):
            px = line[x * bpp:(x + 1) * bpp]
            al = px[3] / 255.0 if bpp == 4 else 1.0
            row.append((px[0] / 255.0 * al, px[1] / 255.0 * al, px[2] / 255.0 * al, al))
        rows.append(row)
    return rows


class Sheet:
    def __init__(self, w, h, bg):
        self.w, self.h = w, h
        self.px = [[bg for _ in range(w)] for _ in range(h)]

    def draw(self, img, cx, cy, ang, s):
        """img centred at sheet point (cx, cy), turned counter-clockwise by ang radians, scaled by s;
        sampled bilinearly."""
        ih, iw = len(img), len(img[0])
        c, sn = math.cos(ang), math.sin(ang)
        ext = math.hypot(iw, ih) * s / 2 + 2
        for y in range(max(0, int(cy - ext)), min(self.h, int(cy + ext) + 1)):
            for x in range(max(0, int(cx - ext)), min(self.w, int(cx + ext) + 1)):
                dx, dy = (x + 0.5 - cx) / s, (y + 0.5 - cy) / s
                # screen y is down: a counter-clockwise turn on screen
                u = c * dx - sn * dy + iw / 2 - 0.5
                v = sn * dx + c * dy + ih / 2 - 0.5
                if u < -1 or v < -1 or u > iw or v > ih:
                    continue
                x0, y0 = math.floor(u), math.floor(v)
                fx, fy = u - x0, v - y0
                acc = [0.0, 0.0, 0.0, 0.0]
                for yy, wy in ((y0, 1 - fy), (y0 + 1, fy)):
                    for xx, wx in ((x0, 1 - fx), (x0 + 1, fx)):
                        if 0 <= xx < iw and 0 <= yy < ih and wx * wy > 0:
                            p = img[yy][xx]
                            for k in range(4):
                                acc[k] += p[k] * wx * wy
                if acc[3] <= 0:
                    continue
                d = self.px[y][x]
                keep = 1 - acc[3]
                self.px[y][x] = tuple(acc[k] + d[k] * keep for k in range(4))

    def rows(self):
        out = []
        for row in self.px:
            out.append([(r / a * 255, g / a * 255, b / a * 255, a * 255) if a > 0 else (0, 0, 0, 0)
                        for r, g, b, a in row])
        return out


def pose_parts(stride):
    """(limb, centre x, centre y, angle) in world units for a standing (stride 0) or striding figure.
    Limbs turn about the joint above them; angles are counter-clockwise."""
    def limb_chain(side, sx, angles, arm):
        if arm:
            pieces = [("UpperArm", (sx * 0.05, 1.02), (sx * 0.05, 0.89)),
                      ("Hand", (sx * 0.05, 0.74), (None, None))]
            joints = [(sx * 0.05, 1.13), (sx * 0.05, 0.89)]
        else:
            pieces = [("UpperLeg", (sx * 0.06, 0.48), (sx * 0.06, 0.34)),
                      ("LowerLeg", (sx * 0.06, 0.20), (sx * 0.06, 0.07)),
                      ("Foot", (sx * 0.06 + 0.04, 0.04), (None, None))]
            joints = [(sx * 0.06, 0.60), (sx * 0.06, 0.34), (sx * 0.06, 0.07)]
        out = []
        px, py = joints[0]
        total = 0.0
        for i, ((name, (cx, cy), _), a) in enumerate(zip(pieces, angles)):
            total += a
            c, s = math.cos(total), math.sin(total)
            jx, jy = joints[i]
            rx, ry = cx - jx, cy - jy
            out.append((name + side, px + c * rx - s * ry, py + s * rx + c * ry, total))
            if i + 1 < len(joints):
                nx, ny = joints[i + 1][0] - jx, joints[i + 1][1] - jy
                px, py = px + c * nx - s * ny, py + s * nx + c * ny
        return out

    r = math.radians
    if stride:
        front_leg, back_leg = (r(38), r(-55), r(10)), (r(-22), r(-8), r(0))
        front_arm, back_arm = (r(28), r(35)), (r(-25), r(20))
        lift = -0.03
    else:
        front_leg = back_leg = (0, 0, 0)
        front_arm = back_arm = (0, 0)
        lift = 0
    body = [("Head", 0.02, 1.38 + lift, 0.0), ("UpperBody", 0.0, 1.0 + lift, 0.0),
            ("LowerBody", 0.0, 0.72 + lift, 0.0)]
    back = limb_chain("Back", -1, back_arm, True) + limb_chain("Back", -1, back_leg, False)
    front = limb_chain("Front", 1, front_leg, False) + limb_chain("Front", 1, front_arm, True)
    if lift:
        back = [(n, x, y + lift, a) for n, x, y, a in back]
        front = [(n, x, y + lift, a) for n, x, y, a in front]
    # far limbs under the body, the head over it, near limbs on top
    order = [back[2], back[3], back[4], back[0], back[1], body[2], body[1], body[0]] + front
    return order


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--out", required=True)
    p.add_argument("--only", nargs="*")
    p.add_argument("--scale", type=float, default=2.0)
    p.add_argument("--columns", type=int, default=6)
    p.add_argument("--root", default=ROOT)
    args = p.parse_args()
    kinds = args.only or list(TYPES)
    s = args.scale
    unit = PPU * s
    cell_w, cell_h = int(64 + 1.5 * unit) + 24, int(1.75 * unit)
    cols = min(args.columns, len(kinds))
    nrows = (len(kinds) + cols - 1) // cols
    sky = (0.78, 0.89, 0.96, 1.0)
    sheet = Sheet(cols * cell_w, nrows * cell_h, sky)
    for i, kind in enumerate(kinds):
        ox, oy = (i % cols) * cell_w, (i // cols) * cell_h
        ground = oy + cell_h - int(0.1 * unit)
        for y in range(ground, oy + cell_h):
            for x in range(ox, ox + cell_w):
                sheet.px[y][x] = (0.55, 0.45, 0.33, 1.0) if y > ground + 2 else (0.3, 0.25, 0.2, 1.0)
        for x in range(ox, ox + cell_w):
            sheet.px[oy][x] = (0.5, 0.6, 0.7, 1.0)
        icon = os.path.join(args.root, "UI", "Items", kind + ".png")
        if os.path.exists(icon):
            sheet.draw(read_png(icon), ox + 36, oy + 40, 0.0, 0.5)
        folder = os.path.join(args.root, "DotElements", "Humanoid", kind)
        pics = {}
        for n, fx in ((0, 0.5), (1, 1.1)):
            for limb, x, y, ang in pose_parts(n):
                if limb not in pics:
                    pics[limb] = read_png(os.path.join(folder, limb + ".png"))
                sheet.draw(pics[limb], ox + 64 + fx * unit - 0.2 * unit + x * unit, ground - y * unit, ang, s)
    write_png(args.out, sheet.w, sheet.h, sheet.rows())
    print("wrote", args.out)


if __name__ == "__main__":
    main()
