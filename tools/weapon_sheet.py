#!/usr/bin/env python3
"""A contact sheet of the weapon, explosive, machine and effect pictures, for looking at them.

Every picture from the folders' art.json lists, at 1x and 2x (--zoom), on a light and on a dark
ground, its named points marked on the larger copy (a cross; the "grip" also gets a ring the width
of a humanoid's hand). Writes one sheet per folder next to --out (sheet-Weapons.png, ...). With
--scene also: each weapon in a figure's hand with its shot or blade, a grenade's, a bomb's and a
nuclear blast, and the machines of several pictures put together by their points. Not a resource.

    tools/weapon_sheet.py --out /work/shots/weaponart/sheet.png [--root resources/Sprites] [--only Pistol ...]
    tools/weapon_sheet.py --out ... --scene   # also -scene, -blasts and -machines, at game size
"""
import argparse
import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import write_png  # noqa: E402
from make_weapon_art import FOLDERS, PPU  # noqa: E402

LIGHT = (222, 230, 238)
DARKBG = (27, 34, 51)
LABEL = (90, 96, 110)
HAND = 0.11 * PPU  # a humanoid's hand, texels across
MARKS = {"grip": (40, 200, 90), "muzzle": (255, 60, 60), "tip": (255, 60, 60), "barrel": (255, 60, 60),
         "gun": (255, 60, 60), "bomb": (60, 140, 255), "pivot": (230, 80, 230)}
OTHER_MARK = (255, 200, 40)

# 3x5 capitals and digits, one row of three bits per line
GLYPHS = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100111101111", "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
    " ": "000000000000000",
}


def read_png(p):
    """RGBA rows of an 8-bit RGBA PNG (any filter)."""
    data = open(p, "rb").read()
    i, idat = 8, b""
    while i < len(data):
        n, = struct.unpack(">I", data[i:i + 4])
        kind, body = data[i + 4:i + 8], data[i + 8:i + 8 + n]
        i += 12 + n
        if kind == b"IHDR":
            w, h = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride, rows, prev, p = w * 4, [], bytearray(w * 4), 0
    for _ in range(h):
        f, line = raw[p], bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(w)])
        prev = line
    return w, h, rows


class Sheet:
    def __init__(self, w, h, bg=(245, 245, 245)):
        self.w, self.h = w, h
        self.px = [[bg for _ in range(w)] for _ in range(h)]

    def put(self, x, y, c, a=1.0):
        if 0 <= x < self.w and 0 <= y < self.h:
            d = self.px[y][x]
            self.px[y][x] = tuple(d[i] + (c[i] - d[i]) * a for i in range(3))

    def box(self, x0, y0, w, h, c):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                self.put(x, y, c)

    def blit(self, rows, x0, y0, zoom):
        for y, row in enumerate(rows):
            for x, (r, g, b, a) in enumerate(row):
                if a:
                    for dy in range(zoom):
                        for dx in range(zoom):
                            self.put(x0 + x * zoom + dx, y0 + y * zoom + dy, (r, g, b), a / 255.0)

    def text(self, x0, y0, s, c=LABEL):
        for k, ch in enumerate(s.upper()):
            g = GLYPHS.get(ch, GLYPHS[" "])
            for i, bit in enumerate(g):
                if bit == "1":
                    self.put(x0 + k * 4 + i % 3, y0 + i // 3, c)

    def cross(self, x, y, c):
        for d in range(-4, 5):
            self.put(x + d, y, c)
            self.put(x, y + d, c)

    def circle(self, cx, cy, r, c):
        for k in range(int(8 * r) + 8):
            t = 2 * math.pi * k / (int(8 * r) + 8)
            self.put(int(round(cx + r * math.cos(t))), int(round(cy + r * math.sin(t))), c)


def sheet_for(root, folder, only, width=1800, zoom=2):
    book = json.load(open(os.path.join(root, FOLDERS[folder], "art.json")))["pictures"]
    names = [n for n in book if not only or n in only]
    if not names:
        return None
    cells = []
    for n in names:
        w, h, rows = read_png(os.path.join(root, FOLDERS[folder], n + ".png"))
        cells.append((n, w, h, rows, book[n]["points"]))
    pad = 8
    x = y = pad
    row_h = 0
    placed = []
    for n, w, h, rows, pts in cells:
        half = (1 + zoom) * w + 3 * pad  # 1x and zoomed on one ground
        cw, ch = 2 * half, zoom * h + 2 * pad + 8
        if x + cw > width:
            x, y, row_h = pad, y + row_h + pad, 0
        placed.append((x, y, n, w, h, rows, pts, half))
        x += cw + pad
        row_h = max(row_h, ch)
    sh = Sheet(width, y + row_h + pad)
    for x, y, n, w, h, rows, pts, half in placed:
        for k, bg in enumerate((LIGHT, DARKBG)):
            gx = x + k * half
            sh.box(gx, y + 8, half, zoom * h + 2 * pad, bg)
            sh.blit(rows, gx + pad, y + 8 + pad, 1)
            ox, oy = gx + 2 * pad + w, y + 8 + pad
            sh.blit(rows, ox, oy, zoom)
            for pn, (px, py) in pts.items():
                c = MARKS.get(pn, OTHER_MARK)
                sh.cross(int(ox + px * zoom), int(oy + py * zoom), c)
                if pn == "grip":
                    sh.circle(ox + px * zoom, oy + py * zoom, HAND * zoom / 2, c)
        sh.text(x, y + 1, n)
    return sh


# ---------------------------------------------------------------- a scene: weapons in hand, at game size

SKY_TOP, SKY_BOTTOM, GROUND = (154, 200, 232), (203, 228, 239), (152, 190, 163)
MANNEQUIN = (120, 128, 142)
BLADES = {"LightSaber": "Blue", "GreenLightSaber": "Green", "YellowLightSaber": "Yellow",
          "PurpleLightSaber": "Purple", "RedLightSaber": "Red", "TwinLightSaber": "Orange"}


# what each gun puts out, for the scene: (picture, its anchor point, offset from the muzzle)
_BULLETS = (("tracer", "head", 80, 0), ("bullet", "centre", 130, 0))
SHOTS = {
    "Pistol": _BULLETS, "MachineGun": _BULLETS + (("bullet", "centre", 160, 0),), "Riffle": _BULLETS,
    "GatlingGun": _BULLETS + (("tracer", "head", 150, 0),),
    "ShotGun": tuple(("pellet", "centre", 40 + 9 * k, (k - 2) * 3) for k in range(5)),
    "SniperRifle": (("sniperTracer", "head", 150, 0),),
    "Crossbow": (("bolt", "tip", 90, 0),), "FlareGun": (("flare", "centre", 70, -6),),
    "RocketGun": (("rocket", "nose", 110, 0), ("rocketFlame", "nozzle", 110 - 36, 0)),
    "LazeGun": (("laserBeam", "centre", 0, 0),), "MrToots": (("laserBeam", "centre", 0, 0),),
    "MagicWand": tuple(("magicSpark", "centre", 14 + 16 * k, (-1) ** k * 3) for k in range(5)),
    "GravityGun": (("gravityOrb", "centre", 60, 0),), "SoundGun": (("soundWave", "centre", 36, 0),),
    "ExaggerationGun": (("resizeGrow", "origin", 0, 0),), "MinimizeGun": (("resizeShrink", "origin", 0, 0),),
    "FlameGun": tuple(("flameJet", "centre", 12 + 20 * k, -k * 2) for k in range(4)),
}
NO_FLASH = {"LazeGun", "MrToots", "MagicWand", "ExaggerationGun", "MinimizeGun", "FlameGun", "SoundGun", "Crossbow"}


def load(root, folder, name):
    w, h, rows = read_png(os.path.join(root, FOLDERS[folder], name + ".png"))
    book = json.load(open(os.path.join(root, FOLDERS[folder], "art.json")))["pictures"]
    return rows, book[name]["points"]


def mirrored(rows):
    return [list(reversed(r)) for r in rows]


def blit_at(sh, rows, pts, point, x, y, flip=False):
    """Draws rows so that its named point lands on (x, y)."""
    px, py = pts[point]
    if flip:
        rows, px = mirrored(rows), len(rows[0]) - px
    sh.blit(rows, int(round(x - px)), int(round(y - py)), 1)


def mannequin(sh, x, foot):
    """A plain figure 1.6 units tall facing right, its arm held out; returns the hand's centre."""
    u = PPU
    head_r, top = 0.12 * u, foot - 1.6 * u
    for yy in range(int(top), int(top + 2 * head_r)):
        for xx in range(int(x - head_r), int(x + head_r) + 1):
            if (xx - x) ** 2 + (yy - top - head_r) ** 2 <= head_r ** 2:
                sh.put(xx, yy, MANNEQUIN)
    sh.box(int(x - 0.11 * u), int(top + 2 * head_r + 4), int(0.22 * u), int(0.6 * u), MANNEQUIN)
    for dx in (-0.08, 0.03):
        sh.box(int(x + dx * u), int(top + 2 * head_r + 4 + 0.6 * u), int(0.07 * u), int(foot - top - 2 * head_r - 4
                                                                                         - 0.6 * u), MANNEQUIN)
    sy = int(top + 2 * head_r + 14)
    sh.box(int(x), sy, int(0.3 * u), int(0.07 * u), darker(MANNEQUIN))
    hx, hy = x + 0.3 * u + HAND / 2, sy + 0.035 * u
    return hx, hy


HUMAN = os.path.join("DotElements", "Humanoid", "Human1")


def turned_forward(rows):
    """A limb picture that hangs down, turned a quarter round so it points right."""
    h, w = len(rows), len(rows[0])
    return [[rows[x][w - 1 - y] for x in range(h)] for y in range(w)]


def human_figure(sh, root, x, foot):
    """The first humanoid's pictures stacked as a figure facing right, without its front arm; returns a
    function that draws that arm held out, its hand's centre on the given point. None without the art."""
    folder = os.path.join(root, HUMAN)
    if not os.path.exists(os.path.join(folder, "HandFront.png")):
        return None

    def part(name):
        return read_png(os.path.join(folder, name + ".png"))[2]

    legs_top = foot - 12 - 36 - 38
    for side in ("Back", "Front"):
        dx = -4 if side == "Back" else 4
        sh.blit(part("UpperLeg" + side), int(x - 10 + dx), int(legs_top), 1)
        sh.blit(part("LowerLeg" + side), int(x - 9 + dx), int(legs_top + 36), 1)
        sh.blit(part("Foot" + side), int(x - 10 + dx), int(foot - 12), 1)
    sh.blit(part("LowerBody"), int(x - 21), int(legs_top - 22), 1)
    body_top = legs_top - 22 - 50
    sh.blit(part("UpperBody"), int(x - 24), int(body_top), 1)
    sh.blit(part("Head"), int(x - 30), int(body_top - 56), 1)
    upper, fore = turned_forward(part("UpperArmFront")), turned_forward(part("HandFront"))

    def arm(hx, hy):
        # the forearm's hand centre sits 35 texels down its 42 (8 across); the upper arm meets it there
        fx, fy = int(hx - 35), int(hy - 7)
        sh.blit(upper, fx - 34, fy, 1)
        sh.blit(fore, fx, fy, 1)

    return arm, (x + 4 + 34 + 35, body_top + 14 + 7)


def darker(c):
    return tuple(int(v * 0.8) for v in c)


def hand_over(sh, hx, hy):
    r = HAND / 2
    for yy in range(int(hy - r), int(hy + r) + 1):
        for xx in range(int(hx - r), int(hx + r) + 1):
            if (xx - hx) ** 2 + (yy - hy) ** 2 <= r * r:
                sh.put(xx, yy, darker(MANNEQUIN), 0.85)


def scene(root, names):
    book = json.load(open(os.path.join(root, FOLDERS["Weapons"], "art.json")))["pictures"]
    names = [n for n in (names or book) if n in book and "grip" in book[n]["points"]]
    col_w, row_h, per_row = 300, 260, 6
    rows_n = (len(names) + per_row - 1) // per_row
    sh = Sheet(col_w * per_row, row_h * rows_n + 20)
    for y in range(sh.h):
        t = y % row_h / row_h
        c = tuple(SKY_TOP[i] + (SKY_BOTTOM[i] - SKY_TOP[i]) * t for i in range(3))
        if y % row_h > row_h - 22:
            c = GROUND
        for x in range(sh.w):
            sh.px[y][x] = c
    flash, fpts = load(root, "Effects", "muzzleFlash1")
    for k, n in enumerate(names):
        cx, foot = (k % per_row) * col_w + 60, (k // per_row) * row_h + row_h - 22
        human = human_figure(sh, root, cx, foot)
        if human:
            arm, (hx, hy) = human
        else:
            hx, hy = mannequin(sh, cx, foot)
        rows, pts = load(root, "Weapons", n)
        gx, gy = pts["grip"]
        blit_at(sh, rows, pts, "grip", hx, hy)
        if n in BLADES:
            blade, bpts = load(root, "Weapons", "SaberBlade" + BLADES[n])
            bx, by = pts["blade"]
            blit_at(sh, blade, bpts, "base", hx - gx + bx, hy - gy + by)
            if "blade2" in pts:
                b2x, b2y = pts["blade2"]
                blit_at(sh, blade, bpts, "base", hx - gx + b2x, hy - gy + b2y, flip=True)
        elif "muzzle" in pts:
            mx, my = pts["muzzle"]
            mx, my = hx - gx + mx, hy - gy + my
            for shot, anchor, dx, dy in SHOTS.get(n, ()):
                srows, spts = load(root, "Effects", shot)
                if shot == "laserBeam":  # tiles along the beam
                    for t in range(0, 190, len(srows[0])):
                        blit_at(sh, srows, spts, anchor, mx + dx + t, my + dy)
                    continue
                blit_at(sh, srows, spts, anchor, mx + dx, my + dy)
            if n not in NO_FLASH:
                blit_at(sh, flash, fpts, "origin", mx, my)
        if human:
            arm(hx, hy)
        else:
            hand_over(sh, hx, hy)
        sh.text(cx - 40, foot + 8, n)
    return sh



def blit_scaled(sh, rows, cx, cy, size, alpha=1.0, tint=None):
    """Draws rows scaled (bilinear) so its width is `size` texels, centred on (cx, cy)."""
    h0, w0 = len(rows), len(rows[0])
    k = size / w0
    w1, h1 = max(1, int(w0 * k)), max(1, int(h0 * k))
    x0, y0 = int(cx - w1 / 2), int(cy - h1 / 2)
    for y in range(h1):
        fy = min(h0 - 1.0, max(0.0, (y + 0.5) / k - 0.5))
        iy = int(fy)
        ty = fy - iy
        iy1 = min(h0 - 1, iy + 1)
        for x in range(w1):
            fx = min(w0 - 1.0, max(0.0, (x + 0.5) / k - 0.5))
            ix = int(fx)
            tx = fx - ix
            ix1 = min(w0 - 1, ix + 1)
            acc = [0.0] * 4
            for (yy, xx, wgt) in ((iy, ix, (1 - tx) * (1 - ty)), (iy, ix1, tx * (1 - ty)), (iy1, ix, (1 - tx) * ty),
                                  (iy1, ix1, tx * ty)):
                r, g, b, a = rows[yy][xx]
                acc[0] += r * a * wgt
                acc[1] += g * a * wgt
                acc[2] += b * a * wgt
                acc[3] += a * wgt
            if acc[3] <= 0.5:
                continue
            c = (acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3])
            if tint:
                c = tuple(c[i] * tint[i] / 255.0 for i in range(3))
            sh.put(x0 + x, y0 + y, c, acc[3] / 255.0 * alpha)


def blasts(root):
    """A grenade's, a bomb's and a nuclear bomb's blast laid out from their pictures at game size (128
    texels a unit) beside a figure: fire, flash, shock ring, smoke, chips and sparks in proportion to the
    blast radius."""
    pic = {n: load(root, "Effects", n)[0] for n in ("explosionFlash", "fireball", "shockRing", "smoke1", "smoke2",
                                                    "smoke3", "debris1", "debris2", "debris3", "debris4",
                                                    "fireworkSparkGold", "nuclearFireball", "mushroomCloud")}
    sh = Sheet(1800, 1400)
    for y in range(sh.h):
        t = y / sh.h
        c = tuple(SKY_TOP[i] + (SKY_BOTTOM[i] - SKY_TOP[i]) * t for i in range(3))
        for x in range(sh.w):
            sh.px[y][x] = c if y < sh.h - 40 else GROUND
    ground = sh.h - 40
    u = PPU
    for cx, radius, name in ((330, 1.05, "grenade"), (800, 1.2, "bomb")):
        cy = ground - 1.0 * u
        mannequin(sh, cx - 1.6 * u, ground)
        for k, (dx, dy) in enumerate(((-0.5, -0.3), (0.45, -0.45), (0.05, -0.8))):
            blit_scaled(sh, pic["smoke%d" % (k + 1)], cx + dx * radius * u, cy + dy * radius * u, 1.0 * radius * u, 0.9)
        blit_scaled(sh, pic["fireball"], cx, cy, 1.3 * radius * u)
        blit_scaled(sh, pic["explosionFlash"], cx, cy, 2.0 * radius * u, 0.85)
        blit_scaled(sh, pic["shockRing"], cx, cy, 2.2 * radius * u, 0.9)
        for k in range(10):
            ang = k * 0.63
            d = (0.55 + 0.04 * k) * radius * u
            blit_scaled(sh, pic["debris%d" % (k % 4 + 1)], cx + d * math.cos(ang), cy + d * math.sin(ang), 10,
                        tint=(110, 96, 84))
            blit_scaled(sh, pic["fireworkSparkGold"], cx + 0.8 * d * math.cos(ang + 0.3),
                        cy + 0.8 * d * math.sin(ang + 0.3), 12)
        sh.text(cx - 20, ground + 14, name)
    cx, radius = 1420, 5.0
    mannequin(sh, cx - 3.2 * u, ground)
    blit_scaled(sh, pic["mushroomCloud"], cx, ground - 4.9 * u, 8.0 * u)
    blit_scaled(sh, pic["nuclearFireball"], cx, ground - 0.9 * u, 2.6 * u)
    blit_scaled(sh, pic["shockRing"], cx, ground - 0.9 * u, 5.0 * u, 0.7)
    sh.text(cx - 30, ground + 14, "nuclear bomb")
    return sh



def assemblies(root):
    """The machines of several pictures put together by their points: rotors on their hubs, the cannon's
    barrel and wheel, the turret's barrel, and each wreck laid back together from its pieces."""
    sh = Sheet(1800, 560)
    for y in range(sh.h):
        for x in range(sh.w):
            sh.px[y][x] = SKY_TOP if y < 280 else SKY_BOTTOM

    def at(folder, name, x, y, point=None):
        rows, pts = load(root, folder, name)
        if point:
            blit_at(sh, rows, pts, point, x, y)
        else:
            sh.blit(rows, int(x), int(y), 1)
        return pts

    def part(folder, name, point, body_pts, body_xy, body_point):
        bx, by = body_xy
        px, py = body_pts[body_point]
        at(folder, name, bx + px, by + py, point)

    x = 20
    for body, parts in (("Helicopter", (("HelicopterRotor1", "hub", "rotor"), ("HelicopterTailRotor1", "hub",
                                                                             "tailRotor"))),
                        ("BombDrone", (("DroneRotor1", "hub", "rotorL"), ("DroneRotor2", "hub", "rotorR"))),
                        ("MolotovDrone", (("DroneRotor3", "hub", "rotorL"), ("DroneRotor1", "hub", "rotorR"))),
                        ("Turret", (("TurretBarrel", "pivot", "pivot"),)),
                        ("Cannon", (("CannonBarrel", "pivot", "pivot"), ("CannonWheel", "centre", "wheel")))):
        y = 60
        rows, pts = load(root, "Machines", body)
        if body == "Cannon":  # the barrel goes behind the carriage, the wheel in front
            part("Machines", "CannonBarrel", "pivot", pts, (x, y), "pivot")
            sh.blit(rows, x, y, 1)
            part("Machines", "CannonWheel", "centre", pts, (x, y), "wheel")
        else:
            sh.blit(rows, x, y, 1)
            for name, point, body_point in parts:
                part("Machines", name, point, pts, (x, y), body_point)
        sh.text(x, 30, body)
        x += len(rows[0]) + 40
    x = 20
    for body in ("AirPlane", "Helicopter", "BombDrone", "MolotovDrone"):
        rows, _ = load(root, "Machines", body)
        y = 320
        for k in (1, 2, 3):
            prow, ppts = load(root, "Machines", "%sPiece%d" % (body, k))
            ox, oy = ppts["origin"]
            sh.blit(prow, int(x - ox), int(y - oy), 1)
        sh.text(x, 300, body + " pieces")
        x += len(rows[0]) + 40
    return sh


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", required=True)
    parser.add_argument("--root", default=os.path.join(here, "..", "resources", "Sprites"))
    parser.add_argument("--only", nargs="*")
    parser.add_argument("--width", type=int, default=1800, help="sheet width in texels")
    parser.add_argument("--zoom", type=int, default=2, help="size of the marked copy")
    parser.add_argument("--scene", action="store_true",
                        help="also the weapons in a figure's hand, three blasts and the machines put together")
    args = parser.parse_args()
    stem, ext = os.path.splitext(args.out)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    for folder in FOLDERS:
        if not os.path.exists(os.path.join(args.root, FOLDERS[folder], "art.json")):
            continue
        sh = sheet_for(args.root, folder, args.only, args.width, args.zoom)
        if sh is None:
            continue
        out = stem + "-" + folder + (ext or ".png")
        write_png(out, sh.w, sh.h, [[c + (255,) for c in row] for row in sh.px])
        print("wrote", out)
    if args.scene:
        sh = scene(args.root, args.only)
        out = stem + "-scene" + (ext or ".png")
        write_png(out, sh.w, sh.h, [[c + (255,) for c in row] for row in sh.px])
        print("wrote", out)
        for part, make in (("blasts", blasts), ("machines", assemblies)):
            sh = make(args.root)
            out = stem + "-" + part + (ext or ".png")
            write_png(out, sh.w, sh.h, [[c + (255,) for c in row] for row in sh.px])
            print("wrote", out)


if __name__ == "__main__":
    main()
