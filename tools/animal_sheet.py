#!/usr/bin/env python3
"""Lays out the animals' frames for looking at the art: one row per species with its toolbar icon,
every animation's frames at 1x and enlarged (2x unless told) with the named points marked (mouth
red, attack orange, feet green, belly blue, body black), then a strip of the moving cycle stepping
across the ground as it would in the world. Or, with --lineup, every species side by side on one
ground line next to a humanoid's height. Reads the checked-in PNG files and art.json, so it shows
exactly what the game gets.

    tools/animal_sheet.py --out /work/shots/animalart/sheet.png [--only Dog1 Shark] [--zoom 6]
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from humanoid_sheet import Sheet, read_png  # noqa: E402
from make_art import write_png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "resources", "Sprites")
MARKS = {"mouth": (0.9, 0.15, 0.15, 1.0), "attack": (1.0, 0.55, 0.0, 1.0), "feet": (0.1, 0.7, 0.2, 1.0),
         "belly": (0.15, 0.35, 0.95, 1.0)}
GAP = 8


def mark(sheet, x, y, c):
    for d in range(-3, 4):
        for px, py in ((x + d, y), (x, y + d)):
            if 0 <= px < sheet.w and 0 <= py < sheet.h:
                sheet.px[py][px] = c


def blit(sheet, img, x0, y0, s):
    sheet.draw(img, x0 + len(img[0]) * s / 2, y0 + len(img) * s / 2, 0.0, s)


def lineup(args, folder, art, keys):
    human = int(1.6 * 128)
    width = GAP + 12 + sum(art[k]["size"][0] + GAP for k in keys)
    ground = human + 2 * GAP
    sheet = Sheet(width, ground + 3 * GAP, (0.82, 0.88, 0.93, 1.0))
    for y in range(ground - human, ground):
        for x in range(GAP, GAP + 6):
            sheet.px[y][x] = (0.3, 0.3, 0.4, 1.0)
    for x in range(width):
        for y in range(ground, ground + 3):
            sheet.px[y][x] = (0.45, 0.38, 0.3, 1.0)
    x = GAP + 12
    for k in keys:
        sp = art[k]
        first = next(iter(sp["animations"].values()))[0]
        img = read_png(os.path.join(folder, first + ".png"))
        base = sp["points"].get("feet", [0, sp["size"][1]])[1]
        blit(sheet, img, x, ground - base, 1)
        x += sp["size"][0] + GAP
    write_png(args.out, sheet.w, sheet.h, sheet.rows())
    print("wrote", args.out)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--out", required=True)
    p.add_argument("--only", nargs="*")
    p.add_argument("--root", default=ROOT)
    p.add_argument("--zoom", type=float, default=2.0, help="scale of the second row")
    p.add_argument("--lineup", action="store_true", help="instead: every species at 1x on one ground line, "
                   "next to a bar as tall as a humanoid")
    args = p.parse_args()
    folder = os.path.join(args.root, "DotElements", "Animals")
    art = json.load(open(os.path.join(folder, "art.json")))["species"]
    keys = args.only or list(art)
    z = args.zoom
    if args.lineup:
        return lineup(args, folder, art, keys)
    rows = []
    for key in keys:
        sp = art[key]
        w, h = sp["size"]
        frames = [(anim, n) for anim, names in sp["animations"].items() for n in names]
        width1 = len(frames) * (w + GAP)
        width2 = len(frames) * int(z * w + GAP)
        moving = next((a for a in ("walk", "swim", "fly") if a in sp["animations"]), None)
        strip = 10 * (w // 2 + GAP) + w if moving else 0
        rows.append((key, sp, frames, max(72 + width1, width2, strip) + 2 * GAP, int((2 + z) * h) + 4 * GAP + 16))
    sw = max(r[3] for r in rows)
    sh = sum(r[4] for r in rows)
    sheet = Sheet(sw, sh, (0.82, 0.88, 0.93, 1.0))
    y = 0
    pics = {}

    def pic(name):
        if name not in pics:
            pics[name] = read_png(os.path.join(folder, name + ".png"))
        return pics[name]

    for key, sp, frames, _, rh in rows:
        w, h = sp["size"]
        for x in range(sw):
            sheet.px[y][x] = (0.4, 0.5, 0.6, 1.0)
        icon = os.path.join(args.root, "UI", "Items", sp["type"] + ".png")
        if os.path.exists(icon):
            blit(sheet, read_png(icon), GAP, y + GAP, 0.45)
        x = 72
        for anim, name in frames:
            blit(sheet, pic(name), x, y + GAP, 1)
            x += w + GAP
        x = GAP
        y2 = y + h + 2 * GAP
        for anim, name in frames:
            blit(sheet, pic(name), x, y2, z)
            for pname, (px, py) in sp["points"].items():
                mark(sheet, int(x + px * z), int(y2 + py * z), MARKS.get(pname, (0, 0, 0, 1)))
            x += int(z * w + GAP)
        moving = next((a for a in ("walk", "swim", "fly") if a in sp["animations"]), None)
        if moving:
            cycle = sp["animations"][moving]
            y3 = int(y2 + z * h + 2 * GAP)
            ground = y3 + sp["points"].get("feet", [0, h])[1]
            for gx in range(sw):
                for gy in range(ground, min(ground + 3, sh)):
                    sheet.px[gy][gx] = (0.45, 0.38, 0.3, 1.0)
            for k in range(10):
                blit(sheet, pic(cycle[k % len(cycle)]), sw - w - GAP - k * (w // 2 + GAP), y3, 1)
        y += rh
    write_png(args.out, sheet.w, sheet.h, sheet.rows())
    print("wrote", args.out)


if __name__ == "__main__":
    main()
