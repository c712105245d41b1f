#!/usr/bin/env python3
"""Draws the world pictures of the weapons, explosives, machines and their shots and effects.

Plain Python with zlib only, on the shape kit of make_ui_art.py, so the world pictures share the
toolbar icons' colours and look: bold shapes with a soft top-to-bottom shade, a 1 texel dark outline
round the silhouette and antialiased edges. Every picture is drawn at 128 texels per world unit in
design units of a quarter texel (the icons' outline of 4 units is one texel here). Guns and melee
weapons point right and are held at their "grip" point. Each folder gets an art.json that lists
every picture's size and its named points, in texels from the top left. Every picture is cropped to
what shows with one clear texel round it, except the beam segments, which tile along x.

Points: guns "grip", "muzzle"; melee "grip", "tip" (and "head" on axes and hammers, "tip2" on the
twin blade); saber hilts "grip", "blade" where the blade starts and "tip" where it ends when on (the
twin saber also "blade2", "tip2"), each SaberBlade<Colour> "base", "tip"; aircraft "gun", "bomb"
(the aeroplane also "exhaust", the helicopter "rotor", "tailRotor", drones "rotorL", "rotorR"),
rotor frames "hub"; Cannon "pivot", "wheel"; CannonBarrel and TurretBarrel "pivot", "barrel";
Turret "pivot"; <Machine>Piece<N> "origin", where the whole machine's top left corner lies;
explosives where their spark or flame sits ("fuse", "pin", "timer", "trigger", "wick", "burst",
"valve"); shots and effects their "centre", "head", "tip", "nose" or the "origin" they grow from. The
Rocket item points up (the game turns it half round, so it falls nose first) and the NuclearBomb
points down (it never turns). The debris chips are light grey for the game to tint.
Running the script again gives the same files byte for byte.

    tools/make_weapon_art.py            # writes into resources/Sprites/
    tools/make_weapon_art.py --out DIR  # somewhere else (to compare)
    tools/make_weapon_art.py --only Pistol bullet
"""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import noise, write_png  # noqa: E402
from make_ui_art import (INK, OUTLINE_ALPHA, WHITE, Art, Canvas, Grad, Radial, Vol, arc, bezier,  # noqa: E402
                         box, circle, col, cut, darken, ellipse, grow, inter, lighten, move, path, poly, rect,
                         ring, seg, smooth, star, turn, union)

PPU = 128         # texels per world unit
S = 4.0           # design units per texel
FOLDERS = {
    "Weapons": "DotElements/Weapons",
    "Explosives": "DotElements/Explosives",
    "Machines": "DotElements/Machines",
    "Effects": "Effects/Weapons",
}

# The icons' palette (tools/make_ui_art.py), so a weapon in the world matches its toolbar button.
GUNMETAL = "#4a5060"
BLACK = "#2c2f38"
DARK = "#3a3d46"
SILVER = "#a9b0be"
LIGHT_STEEL = "#c8ccd6"
STEEL = "#c8d0dc"
WOOD = "#a0683a"
DARK_WOOD = "#5a3a22"
GOLD = "#f2c22b"
RED = "#e8382c"
BLUE = "#3f7fd8"
CYAN = "#7af0ff"
ORANGE = "#f07a1e"
OLIVE = "#6b7a3a"
FIRE_HI = "#ffe27a"
FIRE_LO = "#ff6a1e"


MARGIN = 24      # texels of room round a picture's frame while drawing; it is then cropped to what shows
TILES = set()    # pictures that tile along x keep their frame exactly


class Shifted:
    """A paint laid out for the frame, used on a canvas whose frame starts d design units in."""

    def __init__(self, paint, d):
        self.paint, self.d = paint, d

    def bind(self, shape):
        d = self.d
        inner = self.paint.bind(move(shape, -d, -d))
        return lambda x, y, dist: inner(x - d, y - d, dist)


class Pic(Art):
    """A world picture laid out in a frame of w x h texels, drawn in design units (S per texel), with
    named points."""

    def __init__(self, w, h):
        super().__init__(w * S)
        self.w, self.h = w, h
        self.outline = 4.0
        self.points = {}

    def pt(self, name, x, y):
        """A named point given in design units."""
        self.points[name] = [x / S, y / S]

    def canvas(self, margin):
        """Everything drawn on a canvas `margin` texels larger than the frame on every side."""
        d = margin * S
        cv = Canvas(self.w + 2 * margin, self.h + 2 * margin, 1.0 / S)

        def shift(op):
            kind, shape = op[0], move(op[1], d, d) if d else op[1]
            if kind in ("part", "fill") and d and hasattr(op[2], "bind"):
                return (kind, shape, Shifted(op[2], d)) + op[3:]
            return (kind, shape) + op[2:]

        for op in self.under:
            self._do(cv, shift(op))
        if self.sil and self.outline > 0:
            grown = [grow(move(s, d, d) if d else s, self.outline) for s in self.sil]
            cv.paint_cover(cv.cover(grown), self.ink, OUTLINE_ALPHA)
        for op in self.ops:
            self._do(cv, shift(op))
        return cv


def content_box(cv, alpha=None):
    """The smallest box holding every texel that shows, grown by one clear texel on each side."""
    a = cv.a if alpha is None else alpha
    w, h = cv.w, cv.h
    xs = [i % w for i in range(w * h) if a[i] * 255.0 >= 0.5]
    ys = [i // w for i in range(w * h) if a[i] * 255.0 >= 0.5]
    return min(xs) - 1, min(ys) - 1, max(xs) + 2, max(ys) + 2


def cropped(rows, x0, y0, x1, y1):
    """rows cut to the box; texels outside the canvas come out clear."""
    h, w = len(rows), len(rows[0])
    return [[rows[y][x] if 0 <= x < w and 0 <= y < h else (0, 0, 0, 0) for x in range(x0, x1)] for y in range(y0, y1)]


def finish(name, a):
    """(w, h, rows, points) of a drawn picture: cropped to what shows unless it tiles."""
    if name in TILES:
        cv = a.canvas(0)
        pts = {k: [round(v[0], 2), round(v[1], 2)] for k, v in a.points.items()}
        return a.w, a.h, cv.rows(), pts
    cv = a.canvas(MARGIN)
    x0, y0, x1, y1 = content_box(cv)
    pts = {k: [round(v[0] + MARGIN - x0, 2), round(v[1] + MARGIN - y0, 2)] for k, v in a.points.items()}
    return x1 - x0, y1 - y0, cropped(cv.rows(), x0, y0, x1, y1), pts


PICS = {}  # name -> (folder, w, h, draw)


def pic(folder, name, w, h):
    def reg(fn):
        PICS[name] = (folder, w, h, fn)
        return fn

    return reg


def metal(c, top=0.3, bottom=0.3):
    return Vol(c, top, bottom)


def blade_paint(y0, y1, c=STEEL):
    """A blade lit from above: a bright upper bevel, a darker lower one, split along the spine."""
    c = col(c)
    return Grad((0, y0), (0, y1), [(0, lighten(c, 0.6)), (0.48, lighten(c, 0.1)), (0.52, darken(c, 0.1)),
                                   (1, darken(c, 0.35))])


def grip(a, x, y, w, h, lean, c=BLACK):
    s = poly([(x, y), (x + w, y), (x + w - lean, y + h), (x - lean, y + h)], 4)
    a.part(s, Vol(c, 0.2, 0.25))
    return s


def trigger(a, x, y, r=9):
    a.part(arc(x, y, r, 3.5, 0, 180), col(GUNMETAL), line=2)
    a.add(seg(x - 1, y - 1, x - 3, y + r * 0.7, 1.8), INK)


def muzzle_ring(a, x, y, hh, c=BLACK):
    a.part(rect(x - 6, y - hh, x, y + hh, 2), Vol(c, 0.3, 0.2))


# ---------------------------------------------------------------- guns (muzzle to the right)


@pic("Weapons", "Pistol", 44, 28)
def pistol(a):
    trigger(a, 74, 58, 10)
    grip(a, 28, 46, 34, 60, 12)
    a.add(rect(22, 88, 46, 92, 1), col("#5a606e"))
    a.part(rect(140, 26, 168, 46, 3), Vol(GUNMETAL, 0.2, 0.2))
    slide = a.part(rect(8, 18, 148, 50, 6), metal(SILVER))
    for x in (22, 30, 38):
        a.add(rect(x, 24, x + 3.5, 44), darken(col(SILVER), 0.35))
    a.add(rect(60, 42, 130, 45, 1), darken(col(SILVER), 0.25))
    a.part(rect(134, 10, 142, 18, 1), col(GUNMETAL), line=2)
    a.part(rect(14, 11, 24, 18, 1), col(GUNMETAL), line=2)
    a.shine(slide, 0.55)
    a.pt("grip", 42, 74)
    a.pt("muzzle", 168, 36)


@pic("Weapons", "MachineGun", 72, 38)
def machine_gun(a):
    a.part(path([(66, 58), (14, 58), (14, 96), (58, 84)], 5), col(GUNMETAL))
    a.part(poly([(164, 78), (188, 78), (204, 146), (180, 150)], 4), Vol(BLACK, 0.2, 0.2))
    trigger(a, 130, 86, 10)
    grip(a, 84, 74, 24, 50, 12)
    a.part(rect(216, 56, 280, 70, 3), Vol(BLACK, 0.2, 0.2))
    muzzle_ring(a, 284, 63, 10)
    body = a.part(rect(60, 42, 222, 82, 6), metal(GUNMETAL))
    a.add(rect(80, 50, 190, 55, 2), WHITE, 0.25)
    for x in (150, 160, 170):
        a.add(rect(x, 64, x + 4, 76, 1), darken(col(GUNMETAL), 0.4))
    a.part(rect(196, 28, 208, 42, 2), col(BLACK), line=2)
    a.part(rect(76, 32, 90, 42, 2), col(BLACK), line=2)
    a.shine(body, 0.4)
    a.pt("grip", 98, 100)
    a.pt("muzzle", 284, 63)


@pic("Weapons", "Riffle", 104, 38)
def rifle(a):
    a.part(poly([(6, 54), (112, 54), (118, 84), (18, 124), (6, 122)], 5), Vol(WOOD, 0.3, 0.25))
    a.part(path(bezier((214, 82), (222, 118), (252, 140)), 10, 8), Vol(BLACK, 0.2, 0.2))
    trigger(a, 176, 88, 10)
    grip(a, 134, 78, 22, 46, 12, WOOD)
    a.part(rect(318, 60, 400, 70, 2), Vol(BLACK, 0.2, 0.2))
    muzzle_ring(a, 410, 65, 9)
    a.part(rect(380, 40, 388, 60, 1), col(BLACK), line=2)
    body = a.part(rect(106, 50, 262, 84, 4), metal(BLACK))
    fore = a.part(rect(258, 54, 340, 80, 5), Vol(WOOD, 0.3, 0.25))
    a.add(rect(270, 64, 330, 67, 1), darken(col(WOOD), 0.3))
    a.part(rect(150, 36, 224, 50, 3), metal(GUNMETAL, 0.3, 0.2))
    a.add(rect(120, 58, 240, 61, 1), WHITE, 0.2)
    a.shine(body, 0.35)
    a.shine(fore, 0.35)
    a.pt("grip", 150, 100)
    a.pt("muzzle", 410, 65)


@pic("Weapons", "SniperRifle", 132, 44)
def sniper(a):
    green = col("#5a6e48")
    for sx in (-1, 1):
        a.part(seg(372, 84, 372 + sx * 18, 166, 3.2), col(BLACK), line=2)
    a.part(poly([(6, 78), (118, 70), (128, 96), (100, 104), (20, 132), (6, 130)], 5), Vol(green, 0.3, 0.25))
    a.add(rect(24, 100, 70, 104, 1), darken(green, 0.3))
    trigger(a, 170, 100, 10)
    grip(a, 130, 90, 20, 40, 10, green)
    a.part(rect(300, 74, 512, 84, 2.5), Vol(BLACK, 0.2, 0.2))
    muzzle_ring(a, 524, 79, 9)
    body = a.part(rect(114, 68, 312, 96, 4), metal(green))
    a.part(rect(168, 52, 176, 68, 1), col(BLACK), line=2)
    a.part(rect(250, 52, 258, 68, 1), col(BLACK), line=2)
    scope = a.part(rect(140, 32, 292, 54, 10), Vol(BLACK, 0.4, 0.2))
    a.part(rect(276, 26, 302, 60, 5), Vol(BLACK, 0.4, 0.2))
    a.part(rect(132, 30, 150, 56, 5), Vol(BLACK, 0.4, 0.2))
    a.add(ellipse(300, 43, 2.5, 12), col(CYAN), 0.95)
    a.shine(scope, 0.5)
    a.shine(body, 0.3)
    a.pt("grip", 144, 112)
    a.pt("muzzle", 524, 79)


@pic("Weapons", "ShotGun", 98, 32)
def shotgun(a):
    a.part(poly([(6, 58), (108, 50), (114, 78), (16, 112), (6, 110)], 5), Vol(WOOD, 0.3, 0.25))
    trigger(a, 140, 80, 10)
    grip(a, 120, 70, 18, 30, 8, WOOD)
    a.part(rect(160, 36, 386, 52, 4), metal("#5a606e", 0.3, 0.2))
    a.part(rect(160, 52, 370, 66, 4), metal("#5a606e", 0.2, 0.3))
    body = a.part(rect(104, 38, 168, 76, 6), metal(GUNMETAL))
    pump = a.part(rect(228, 48, 320, 76, 7), Vol(WOOD, 0.3, 0.25))
    for x in (242, 258, 274, 290, 306):
        a.add(rect(x, 54, x + 4, 72, 1), darken(col(WOOD), 0.3))
    a.add(circle(380, 44, 3), col(BLACK))
    a.shine(body, 0.4)
    a.shine(pump, 0.3)
    a.pt("grip", 128, 88)
    a.pt("muzzle", 388, 44)


@pic("Weapons", "GatlingGun", 104, 48)
def gatling(a):
    a.part(path([(70, 110), (80, 150), (120, 170), (170, 172)], 7), Vol("#c8a040", 0.3, 0.2))
    for x in range(84, 170, 12):
        a.add(rect(x, 162, x + 6, 182, 2), col(GOLD))
    a.part(path([(40, 70), (20, 60), (20, 40)], 5), col(BLACK))
    a.part(circle(20, 36, 7), col(RED), line=2)
    for i, y in enumerate((62, 76, 90, 104)):
        a.part(rect(120, y - 6, 400, y + 6, 4), metal("#8a93a8" if i % 2 else SILVER, 0.3, 0.2), line=2.5)
    for x in (180, 300, 380):
        a.part(rect(x, 50, x + 12, 116, 4), metal(BLACK, 0.3, 0.2))
    housing = a.part(rect(34, 46, 132, 124, 12), metal(GUNMETAL))
    a.part(poly([(70, 122), (96, 122), (88, 158), (62, 158)], 4), Vol(BLACK, 0.2, 0.2))
    a.add(rect(48, 60, 118, 64, 2), WHITE, 0.2)
    a.shine(housing, 0.4)
    a.pt("grip", 80, 140)
    a.pt("muzzle", 402, 83)


@pic("Weapons", "RocketGun", 116, 40)
def rocket_gun(a):
    olive = col(OLIVE)
    a.part(poly([(150, 96), (174, 96), (166, 148), (140, 148)], 4), Vol(BLACK, 0.2, 0.2))
    a.part(poly([(230, 96), (254, 96), (246, 134), (222, 134)], 4), Vol(BLACK, 0.2, 0.2))
    tube = a.part(rect(14, 56, 404, 100, 10), metal(olive))
    a.part(rect(4, 50, 26, 106, 5), metal(BLACK, 0.3, 0.2))
    a.part(rect(396, 50, 420, 106, 5), metal(BLACK, 0.3, 0.2))
    a.part(poly([(420, 62), (446, 62), (460, 78), (446, 94), (420, 94)], 3), Vol(RED, 0.3, 0.3))
    a.part(rect(166, 30, 210, 56, 4), metal(BLACK, 0.3, 0.2))
    a.add(ellipse(204, 43, 2, 7), col(CYAN), 0.9)
    for x in (70, 340):
        a.add(rect(x, 56, x + 8, 100), darken(olive, 0.3))
    a.shine(tube, 0.4)
    a.pt("grip", 158, 120)
    a.pt("muzzle", 460, 78)


@pic("Weapons", "FlameGun", 92, 44)
def flame_gun(a):
    a.part(path([(56, 110), (26, 86), (40, 56)], 4.5), col(BLACK), line=2)
    tank = a.part(rect(30, 102, 210, 150, 22), Vol("#e8443a", 0.3, 0.3))
    a.add(rect(60, 102, 66, 150), darken(col("#e8443a"), 0.3))
    a.add(rect(176, 102, 182, 150), darken(col("#e8443a"), 0.3))
    grip(a, 124, 82, 22, 34, 8)
    trigger(a, 170, 86, 9)
    a.part(rect(270, 56, 352, 74, 3), metal(SILVER, 0.3, 0.2))
    a.part(rect(344, 50, 364, 80, 4), metal(GUNMETAL, 0.3, 0.2))
    body = a.part(rect(40, 50, 276, 86, 6), metal(GUNMETAL))
    a.glow(circle(364, 65, 3), "#7ab8ff", 8, 0.9)
    a.add(circle(364, 65, 3), col("#dff0ff"))
    a.shine(tank, 0.45)
    a.shine(body, 0.3)
    a.pt("grip", 134, 98)
    a.pt("muzzle", 366, 65)


@pic("Weapons", "FlareGun", 48, 32)
def flare_gun(a):
    orange = col(ORANGE)
    trigger(a, 88, 70, 10)
    grip(a, 38, 58, 36, 58, 14, orange)
    a.add(rect(34, 98, 56, 104, 2), darken(orange, 0.35))
    body = a.part(rect(20, 32, 118, 66, 7), metal(orange))
    barrel = a.part(rect(110, 20, 180, 70, 10), metal(orange))
    a.part(rect(174, 22, 190, 68, 6), metal(darken(orange, 0.2), 0.3, 0.2))
    a.add(ellipse(186, 45, 3, 16), INK)
    a.add(ellipse(185, 45, 1.6, 9), col("#ff5a4a"))
    a.part(rect(40, 22, 54, 32, 2), metal(GUNMETAL, 0.3, 0.2), line=2)
    a.shine(body, 0.4)
    a.shine(barrel, 0.45)
    a.pt("grip", 54, 82)
    a.pt("muzzle", 190, 45)


def sci_body(a, c, x1=170, y0=46, y1=84):
    """The shared shell of the ray guns: a rounded body, a glowing window and a grip."""
    trigger(a, 98, 90, 10)
    grip(a, 52, 80, 30, 48, 12, darken(col(c), 0.35))
    body = a.part(smooth(rect(12, y0 + 6, x1, y1, 12), circle(54, (y0 + y1) / 2 - 4, (y1 - y0) / 2 + 4), 6),
                  metal(c))
    a.part(rect(34, 58, 120, 68, 4), col(CYAN), line=2, sil=False)
    a.add(rect(38, 60, 70, 63, 1.5), WHITE, 0.8)
    a.shine(body, 0.45)
    return body


@pic("Weapons", "LazeGun", 66, 34)
def laze_gun(a):
    a.glow(rect(206, 62, 262, 70), "#ff3a3a", 12, 0.8)
    a.part(rect(200, 60, 262, 72, 5), Grad((200, 0), (262, 0), [(0, "#ffffff"), (1, "#ff5a4a")]), line=2)
    trigger(a, 104, 94, 10)
    grip(a, 54, 84, 32, 46, 12, DARK)
    body = a.part(poly([(12, 42), (160, 42), (204, 56), (204, 76), (160, 90), (12, 90)], 6), Vol("#e8ecf2", 0.1, 0.3))
    for x in (120, 136, 152):
        a.part(rect(x, 30, x + 8, 42, 2), Vol(RED, 0.3, 0.2), line=2)
    a.add(rect(28, 62, 110, 70, 3.5), col(RED))
    a.add(rect(32, 63, 60, 65, 1), WHITE, 0.7)
    a.shine(body, 0.5)
    a.pt("grip", 66, 104)
    a.pt("muzzle", 262, 66)


@pic("Weapons", "ExaggerationGun", 68, 40)
def exaggeration_gun(a):
    sci_body(a, BLUE, 170, 50, 90)
    a.part(poly([(160, 60), (218, 30), (236, 30), (236, 128), (218, 128), (160, 90)], 4), metal("#7a8aa8"))
    a.glow(ellipse(240, 79, 6, 40), CYAN, 16, 0.7)
    a.part(ellipse(240, 79, 9, 42), Radial(240, 79, 42, [(0, "#ffffff"), (1, CYAN)]), line=2.5)
    a.part(union(seg(186, 14, 206, 14, 3.5), seg(196, 4, 196, 24, 3.5)), col("#7aff8a"), line=2, sil=False)
    a.pt("grip", 70, 110)
    a.pt("muzzle", 249, 79)


@pic("Weapons", "MinimizeGun", 66, 36)
def minimize_gun(a):
    sci_body(a, "#d8489a", 170, 46, 86)
    a.part(poly([(160, 50), (230, 62), (230, 80), (160, 92)], 4), metal("#7a8aa8"))
    a.glow(circle(238, 71, 7), "#ff9cf3", 16, 0.85)
    a.part(circle(238, 71, 7), Radial(236, 69, 8, [(0, "#ffffff"), (1, "#ffc8f0")]), line=2)
    a.part(seg(184, 24, 208, 24, 3.5), col("#ff7ab8"), line=2, sil=False)
    a.pt("grip", 70, 106)
    a.pt("muzzle", 245, 71)


@pic("Weapons", "MagicWand", 56, 28)
def magic_wand(a):
    a.part(seg(14, 60, 160, 56, 6, 4.5), Vol("#5a3a7a", 0.3, 0.2))
    a.part(seg(10, 60, 56, 59, 7.5), Vol(GOLD, 0.35, 0.2))
    for x in (22, 40):
        a.add(rect(x, 52, x + 3, 68), darken(col(GOLD), 0.35))
    a.glow(circle(186, 54, 18), FIRE_HI, 12, 0.7)
    st = a.part(star(186, 54, 34, 14, 5, -90, 2.5), Radial(184, 52, 34, [(0, "#ffffff"), (0.5, FIRE_HI),
                                                                      (1, "#f2a02b")]))
    a.shine(st, 0.5, 3, 3, 2)
    a.add(circle(196, 20, 3), col("#ff9cf3"))
    a.add(circle(212, 88, 2.5), col(CYAN))
    a.pt("grip", 32, 60)
    a.pt("muzzle", 186, 54)


@pic("Weapons", "GravityGun", 80, 40)
def gravity_gun(a):
    orange = col(ORANGE)
    a.glow(circle(286, 74, 12), "#b04fff", 20, 0.85)
    trigger(a, 94, 104, 10)
    grip(a, 52, 94, 30, 50, 12, BLACK)
    for ang in (-38, 0, 38):
        prong = turn(path([(210, 74), (248, 74), (262, 74)], 6, 4), ang, 212, 74)
        a.part(prong, metal(SILVER, 0.3, 0.2))
    body = a.part(rect(14, 50, 220, 98, 12), metal(orange))
    a.add(rect(14, 70, 220, 80), col(BLACK), 0.75)
    a.add(rect(40, 72, 180, 74), col("#d88cff"), 0.9)
    a.part(circle(284, 74, 12), Radial(281, 71, 13, [(0, "#ffffff"), (0.5, "#d88cff"), (1, "#7a2fb0")]), line=2.5)
    a.shine(body, 0.4)
    a.pt("grip", 66, 118)
    a.pt("muzzle", 296, 74)


@pic("Weapons", "SoundGun", 66, 40)
def sound_gun(a):
    trigger(a, 84, 100, 10)
    grip(a, 40, 92, 30, 50, 12, BLACK)
    body = a.part(rect(12, 60, 130, 98, 10), metal("#5a606e"))
    horn = a.part(poly([(124, 66), (214, 20), (226, 20), (226, 140), (214, 140), (124, 92)], 5), metal(GOLD))
    a.part(ellipse(226, 80, 10, 56), Radial(226, 80, 56, [(0, DARK), (1, "#1a1c22")]), line=2.5)
    for k in (1, 2):
        a.add(arc(222, 80, 10 + k * 12, 4, -50, 50), col(CYAN), 0.9)
    a.add(rect(26, 70, 110, 74, 2), WHITE, 0.2)
    for x in (34, 48, 62):
        a.add(circle(x, 84, 3.5), darken(col("#5a606e"), 0.45))
    a.shine(body, 0.4)
    a.shine(horn, 0.4)
    a.pt("grip", 54, 116)
    a.pt("muzzle", 234, 80)


@pic("Weapons", "Crossbow", 80, 48)
def crossbow(a):
    a.part(arc(196, 96, 88, 8, -66, 66), Vol(DARK_WOOD, 0.3, 0.2))
    a.ink_line(seg(232, 16, 110, 90, 1.6))
    a.ink_line(seg(232, 176, 110, 102, 1.6))
    grip(a, 96, 100, 22, 42, 12, "#7a5232")
    stock = a.part(poly([(8, 86), (270, 86), (280, 96), (270, 106), (8, 110)], 4), Vol(WOOD, 0.3, 0.3))
    a.part(rect(104, 74, 292, 84, 3), metal(LIGHT_STEEL, 0.3, 0.2))
    a.part(poly([(286, 68), (314, 79), (286, 90)], 1.5), metal(SILVER, 0.3, 0.2))
    a.part(poly([(98, 68), (118, 79), (98, 90)], 1.5), col(RED))
    a.shine(stock, 0.4)
    a.pt("grip", 104, 120)
    a.pt("muzzle", 314, 79)


def toots(a, step):
    """A pink squeeze-toy gun on two stubby feet, with a nozzle and a pair of eyes; step 0 stands,
    1 and 2 are the two strides of its walk."""
    pink = col("#ff8ab8")
    legs = {0: ((96, 0), (150, 0)), 1: ((84, -8), (162, 4)), 2: ((108, 4), (138, -8))}[step]
    for x, lift in legs:
        a.part(seg(x, 110, x + (x - 123) * 0.2, 134 + lift, 5), col("#7a3fb0"))
        a.part(ellipse(x + (x - 123) * 0.2 + 8, 138 + lift, 13, 6), Vol("#7a3fb0", 0.3, 0.2))
    body = a.part(ellipse(120, 78, 80, 42), Vol(pink, 0.3, 0.3))
    a.part(poly([(188, 64), (222, 52), (232, 62), (232, 84), (222, 94), (188, 90)], 5), Vol(pink, 0.3, 0.3))
    a.part(ellipse(234, 73, 5, 18), metal(GOLD, 0.4, 0.2), line=2)
    a.add(ellipse(104, 62, 34, 9, -8), WHITE, 0.45)
    a.add(arc(120, 84, 26, 3, 20, 160), darken(pink, 0.35))
    for x in (136, 164):
        a.part(circle(x, 56, 11), WHITE, line=2, sil=False)
        a.add(circle(x + 3, 58, 5), INK)
        a.add(circle(x + 1, 55, 1.6), WHITE)
    a.part(circle(40, 78, 9), Vol("#b8e05a", 0.3, 0.2), line=2)
    a.shine(body, 0.4)
    a.pt("grip", 110, 100)
    a.pt("muzzle", 240, 73)


for _i, _n in enumerate(("MrToots", "MrTootsRun1", "MrTootsRun2")):
    PICS[_n] = ("Weapons", 62, 40, (lambda k: lambda a: toots(a, k))(_i))



# ---------------------------------------------------------------- melee weapons (tip to the right)


def handle(a, x0, x1, y, r, c=DARK_WOOD, wraps=True):
    s = a.part(seg(x0, y, x1, y, r), Vol(c, 0.3, 0.2))
    if wraps:
        for x in range(int(x0) + 8, int(x1) - 4, 10):
            a.add(inter(seg(x, y - r, x + 4, y + r, 1.6), s), darken(col(c), 0.45), 0.85)
    return s


def pommel(a, x, y, r, c=GOLD):
    s = a.part(circle(x, y, r), Vol(c, 0.35, 0.2))
    a.spot(x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.22, 0.6)
    return s


def cross_guard(a, x, y, hh, hw=6, c=GOLD):
    s = a.part(box(x, y, hw, hh, 3), Vol(c, 0.35, 0.2))
    a.shine(s, 0.4, 2, 3, 1.5)
    return s


def straight_blade(a, x0, x1, y, hh, point, c=STEEL, fuller=True):
    bl = a.part(poly([(x0, y - hh), (x1 - point, y - hh), (x1, y), (x1 - point, y + hh), (x0, y + hh)], 1.5),
                blade_paint(y - hh, y + hh, c))
    if fuller:
        a.add(rect(x0 + 8, y - 1.6, x1 - point - 10, y + 1.6, 1), darken(col(c), 0.3), 0.8)
    a.add(seg(x0 + 6, y - hh + 3, x1 - point - 4, y - hh + 3, 1.2), WHITE, 0.7)
    return bl


@pic("Weapons", "Knife", 40, 12)
def knife(a):
    handle(a, 8, 56, 24, 8, BLACK, wraps=False)
    for x in (22, 42):
        a.add(circle(x, 24, 2.6), col(LIGHT_STEEL))
    a.part(rect(54, 12, 66, 36, 3), metal("#8a93a8", 0.3, 0.2))
    a.part(poly([(64, 13), (126, 13), (156, 21), (136, 33), (64, 33)], 1.5), blade_paint(13, 33))
    a.add(seg(70, 17, 124, 17, 1.2), WHITE, 0.7)
    a.pt("grip", 32, 24)
    a.pt("tip", 156, 21)


@pic("Weapons", "Sword", 112, 24)
def sword(a):
    handle(a, 22, 100, 48, 7, "#6b3a22")
    pommel(a, 16, 48, 10)
    straight_blade(a, 112, 440, 48, 11, 28)
    cross_guard(a, 108, 48, 34)
    a.pt("grip", 60, 48)
    a.pt("tip", 440, 48)


@pic("Weapons", "Mace", 92, 30)
def mace(a):
    handle(a, 14, 270, 60, 6, "#6b4a3a")
    pommel(a, 10, 60, 8, "#8a93a8")
    spikes = []
    for i in range(10):
        ang = math.radians(i * 36)
        c, s = math.cos(ang), math.sin(ang)
        spikes.append(poly([(300 + 28 * c - 9 * s, 60 + 28 * s + 9 * c), (300 + 28 * c + 9 * s, 60 + 28 * s - 9 * c),
                            (300 + 52 * c, 60 + 52 * s)], 1.5))
    a.part(union(*spikes), Vol("#d8dce4", 0.3, 0.2))
    ball = a.part(circle(300, 60, 32), Radial(288, 48, 40, [(0, LIGHT_STEEL), (0.6, "#6b7385"), (1, DARK)]))
    a.part(rect(240, 50, 262, 70, 3), metal("#8a93a8", 0.3, 0.2))
    a.shine(ball, 0.4)
    a.pt("grip", 70, 60)
    a.pt("tip", 352, 60)


@pic("Weapons", "Scimitar", 104, 28)
def scimitar(a):
    handle(a, 16, 100, 72, 7, DARK)
    pommel(a, 12, 72, 9)
    top = bezier((112, 62), (270, 62), (404, 16), n=24)
    bottom = bezier((400, 26), (330, 104), (112, 84), n=24)
    bl = a.part(poly(top + bottom, 1.5), Grad((0, 20), (0, 100), [(0, lighten(col(STEEL), 0.6)), (0.45, STEEL),
                                                                  (1, darken(col(STEEL), 0.35))]))
    a.add(path(bezier((118, 67), (270, 67), (392, 24), n=16), 1.3), WHITE, 0.7)
    a.shine(bl, 0.3, 2, 3, 1.5)
    cross_guard(a, 108, 72, 26, 6)
    a.pt("grip", 60, 72)
    a.pt("tip", 404, 18)


@pic("Weapons", "Katana", 118, 16)
def katana(a):
    handle(a, 10, 140, 36, 7, BLACK, wraps=False)
    for x in range(22, 134, 14):
        a.add(poly([(x, 30), (x + 6, 36), (x, 42), (x - 6, 36)]), col("#e8e4da"), 0.9)
    a.part(ellipse(148, 36, 6, 17), Vol(GOLD, 0.35, 0.2))
    top = bezier((154, 30), (320, 31), (468, 16), n=24)
    bottom = bezier((466, 22), (320, 42), (154, 42), n=24)
    a.part(poly(top + bottom, 1), Grad((0, 16), (0, 42), [(0, "#ffffff"), (0.5, "#d8e0ea"), (1, "#8a93a8")]))
    a.add(path(bezier((158, 38), (320, 38), (460, 21), n=16), 1.2), WHITE, 0.85)
    a.pt("grip", 76, 36)
    a.pt("tip", 468, 17)


@pic("Weapons", "GreatSword", 144, 30)
def great_sword(a):
    handle(a, 22, 120, 60, 8, "#3a2a5a")
    pommel(a, 16, 60, 12, SILVER)
    straight_blade(a, 132, 568, 60, 16, 44)
    cross_guard(a, 126, 60, 50, 8, SILVER)
    a.part(circle(126, 60, 8), Vol(RED, 0.45, 0.2), line=2, sil=False)
    a.pt("grip", 70, 60)
    a.pt("tip", 568, 60)


@pic("Weapons", "TwinBlade", 156, 20)
def twin_blade(a):
    handle(a, 250, 374, 40, 7, DARK_WOOD)
    for x0, x1 in ((258, 8), (366, 616)):
        sgn = 1 if x1 > x0 else -1
        bl = poly([(x0, 30), (x1 - sgn * 30, 30), (x1, 40), (x1 - sgn * 30, 50), (x0, 50)], 1.5)
        a.part(bl, blade_paint(30, 50))
        a.add(seg(x0 + sgn * 10, 33, x1 - sgn * 34, 33, 1.2), WHITE, 0.7)
    for x in (248, 376):
        cross_guard(a, x, 40, 20, 5, SILVER)
    a.pt("grip", 312, 40)
    a.pt("tip", 616, 40)
    a.pt("tip2", 8, 40)


@pic("Weapons", "GreatAxe", 130, 56)
def great_axe(a):
    handle(a, 10, 474, 112, 6.5, "#7a5232", wraps=False)
    a.part(seg(10, 112, 60, 112, 8), Vol(DARK, 0.3, 0.2))
    for sgn in (-1, 1):
        head = poly([(376, 112), (390, 112 + sgn * 18), (440, 112 + sgn * 100), (330, 112 + sgn * 106),
                     (354, 112 + sgn * 18)], 3)
        a.part(head, Grad((0, 112 + sgn * 106), (0, 112), [(0, "#eef2f6"), (1, "#8a93a8")]))
        a.add(path(bezier((436, 112 + sgn * 94), (390, 112 + sgn * 80), (336, 112 + sgn * 100)), 2.2), WHITE, 0.7)
    a.part(rect(350, 96, 396, 128, 4), metal("#5a606e", 0.3, 0.2))
    a.part(poly([(474, 104), (500, 112), (474, 120)], 1.5), metal(SILVER, 0.3, 0.2))
    a.pt("grip", 90, 112)
    a.pt("tip", 500, 112)
    a.pt("head", 390, 112)


@pic("Weapons", "PoleAxe", 168, 44)
def pole_axe(a):
    handle(a, 10, 600, 88, 5, "#7a5232", wraps=False)
    a.part(poly([(586, 78), (664, 88), (586, 98)], 1.5), blade_paint(78, 98))
    a.part(poly([(512, 84), (556, 84), (552, 12), (492, 26)], 3), Grad((0, 12), (0, 84), [(0, "#eef2f6"),
                                                                                          (1, "#8a93a8")]))
    a.part(poly([(518, 92), (552, 92), (578, 162), (546, 146)], 2.5), blade_paint(92, 162, "#b8c0cc"))
    a.add(seg(500, 28, 548, 18, 1.6), WHITE, 0.7)
    a.part(rect(506, 78, 600, 98, 4), metal("#5a606e", 0.3, 0.2))
    a.pt("grip", 120, 88)
    a.pt("tip", 664, 88)
    a.pt("head", 530, 60)


@pic("Weapons", "Reaper", 168, 72)
def reaper(a):
    a.part(seg(8, 40, 630, 40, 7), Vol("#4a3a2e", 0.3, 0.2))
    a.part(seg(250, 40, 262, 84, 6), Vol("#4a3a2e", 0.3, 0.2))
    outer = bezier((640, 30), (700, 150), (600, 250), (420, 282), n=28)
    inner = bezier((440, 262), (580, 220), (636, 150), (600, 52), n=28)
    bl = a.part(poly(outer + inner, 1.5), Grad((560, 0), (640, 0), [(0, "#8a93a8"), (1, "#e8ecf2")]))
    a.add(path(bezier((650, 60), (668, 160), (600, 236), (456, 272), n=16), 1.6), WHITE, 0.6)
    a.part(rect(602, 24, 640, 56, 4), metal(DARK, 0.3, 0.2))
    a.shine(bl, 0.3, 2, 3, 1.5)
    a.pt("grip", 120, 40)
    a.pt("tip", 426, 280)
    a.pt("head", 640, 120)


@pic("Weapons", "SmelterHammer", 118, 44)
def smelter_hammer(a):
    handle(a, 10, 376, 88, 7, DARK_WOOD)
    a.glow(box(420, 88, 38, 66, 6), "#ff8a1e", 14, 0.6)
    head = a.part(box(420, 88, 40, 72, 8), Grad((0, 160), (0, 16), [(0, DARK), (0.45, "#7a4a3a"), (1, "#ff8a1e")]))
    for y in (36, 136):
        a.add(rect(382, y, 458, y + 6, 2), col(FIRE_HI), 0.9)
    a.add(rect(452, 30, 458, 146, 2), col("#ffd0a0"), 0.8)
    a.shine(head, 0.3)
    a.pt("grip", 100, 88)
    a.pt("tip", 460, 88)
    a.pt("head", 420, 88)


def bolt_shape(x, y, s):
    return poly([(x + 4 * s, y - 12 * s), (x - 4 * s, y + 1 * s), (x + 1 * s, y + 1 * s), (x - 3 * s, y + 12 * s),
                 (x + 6 * s, y - 2 * s), (x + 1 * s, y - 2 * s), (x + 6 * s, y - 12 * s)], 0.5)


@pic("Weapons", "Mjolnir", 66, 40)
def storm_hammer(a):
    handle(a, 14, 168, 80, 8, "#6b4a3a")
    pommel(a, 12, 80, 9, SILVER)
    head = a.part(box(212, 80, 44, 66, 8), metal("#8a93a8", 0.35, 0.3))
    for y in (30, 118):
        a.add(rect(170, y, 254, y + 6, 1), col(LIGHT_STEEL) if y < 80 else col("#5a606e"))
    b = bolt_shape(212, 80, 2.2)
    a.glow(b, "#bff4ff", 12, 0.8, behind=False)
    a.add(b, col("#e8faff"))
    a.shine(head, 0.45)
    a.pt("grip", 80, 80)
    a.pt("tip", 256, 80)
    a.pt("head", 212, 80)


@pic("Weapons", "ExplosionStick", 92, 30)
def explosion_stick(a):
    handle(a, 10, 250, 66, 7, "#8a5a34")
    a.part(path([(338, 60), (352, 40), (344, 20)], 2.5), col("#c8a06a"), line=2)
    for dy in (-18, 0, 18):
        s = a.part(rect(238, 66 + dy - 9, 338, 66 + dy + 9, 4), Vol(RED, 0.3, 0.2), line=2)
        a.add(rect(246, 66 + dy - 6, 330, 66 + dy - 4, 1), WHITE, 0.35)
        del s
    a.part(rect(276, 44, 288, 88, 2), col(BLACK), line=2)
    a.glow(circle(344, 18, 3), "#ffb43a", 8, 0.8)
    a.add(circle(344, 18, 3), col("#ffffff"))
    a.pt("grip", 80, 66)
    a.pt("tip", 338, 66)
    a.pt("fuse", 344, 18)


ICE = "#6fc8ff"


@pic("Weapons", "LingCerberusDevilArm", 52, 22)
def devil_arm(a):
    handle(a, 10, 100, 44, 9, "#2a4a8a")
    a.part(rect(96, 26, 128, 62, 6), Vol(RED, 0.35, 0.25))
    s = a.part(seg(128, 44, 188, 44, 8), Grad((128, 0), (188, 0), [(0, "#2a4a8a"), (1, ICE)]))
    a.part(circle(192, 44, 12), Radial(189, 41, 13, [(0, "#ffffff"), (1, ICE)]), line=2.5)
    a.shine(s, 0.4, 2, 3, 1.5)
    a.pt("grip", 50, 44)
    a.pt("joint", 192, 44)
    a.pt("tip", 204, 44)


@pic("Weapons", "LingCerberusDevilArmLink", 40, 18)
def devil_arm_link(a):
    s = a.part(seg(14, 36, 146, 36, 8), Grad((14, 0), (146, 0), [(0, "#2a4a8a"), (1, ICE)]))
    for x in (14, 146):
        a.part(circle(x, 36, 11), Radial(x - 3, 33, 12, [(0, "#ffffff"), (1, ICE)]), line=2.5)
    a.shine(s, 0.4, 2, 3, 1.5)
    a.pt("pivot", 14, 36)
    a.pt("joint", 146, 36)


@pic("Weapons", "LingCerberusDevilArmHead", 48, 40)
def devil_arm_head(a):
    a.glow(circle(150, 80, 30), "#bfeaff", 14, 0.5)
    for ang in (-40, 0, 40):
        prong = turn(path([(30, 80), (120, 80), (172, 80)], 8, 3), ang, 30, 80)
        a.part(prong, Grad((30, 0), (172, 0), [(0, "#2a4a8a"), (1, ICE)]))
        tx = 30 + 142 * math.cos(math.radians(ang))
        ty = 80 + 142 * math.sin(math.radians(ang))
        a.part(circle(tx, ty, 9), Radial(tx - 2, ty - 2, 10, [(0, "#ffffff"), (1, ICE)]), line=2)
    a.part(circle(30, 80, 16), Vol(RED, 0.35, 0.25))
    a.add(circle(30, 80, 5), col("#ffd23a"))
    a.pt("pivot", 30, 80)
    a.pt("tip", 172, 80)


@pic("Weapons", "Shield", 60, 76)
def shield(a):
    s = poly([(16, 14), (224, 14), (220, 150), (120, 292), (20, 150)], 14)
    a.part(s, metal(SILVER, 0.3, 0.3))
    inner = grow(s, -18)
    a.add(inner, Vol("#3f6fb8", 0.2, 0.3))
    a.add(inter(inner, rect(108, 0, 132, 304)), col(GOLD))
    a.add(inter(inner, rect(0, 96, 240, 120)), col(GOLD))
    a.part(circle(120, 108, 22), Vol("#f2d85a", 0.4, 0.2), line=2.5, sil=False)
    for x, y in ((40, 34), (200, 34), (120, 262), (36, 140), (204, 140)):
        a.add(circle(x, y, 5), col(LIGHT_STEEL))
        a.add(circle(x - 1.5, y - 1.5, 2), WHITE, 0.8)
    a.shine(s, 0.5)
    a.pt("grip", 120, 130)
    a.pt("tip", 120, 292)


@pic("Weapons", "ChainSword", 118, 28)
def chain_sword(a):
    handle(a, 18, 110, 56, 7, BLACK)
    pommel(a, 14, 56, 9, SILVER)
    teeth = union(*[poly([(x, 80), (x + 12, 80), (x + 3, 94)]) for x in range(182, 444, 14)] +
                  [poly([(x, 32), (x + 12, 32), (x + 9, 18)]) for x in range(182, 444, 14)])
    a.part(teeth, Vol(DARK, 0.2, 0.2), line=2)
    bar = a.part(rect(172, 32, 462, 80, 24), blade_paint(32, 80, SILVER))
    a.add(rect(190, 52, 440, 60, 4), col("#5a606e"))
    house = a.part(rect(106, 20, 184, 92, 8), Vol(ORANGE, 0.3, 0.2))
    for y in (36, 50, 64):
        a.add(rect(122, y, 168, y + 5, 2), darken(col(ORANGE), 0.35))
    a.shine(house, 0.4)
    a.shine(bar, 0.3)
    a.pt("grip", 62, 56)
    a.pt("tip", 462, 56)


@pic("Weapons", "ElectricRod", 104, 26)
def electric_rod(a):
    handle(a, 10, 200, 52, 10, BLACK)
    a.part(rect(196, 34, 218, 70, 3), Vol(GOLD, 0.35, 0.2))
    a.part(seg(216, 52, 376, 52, 7), metal("#8a93a8", 0.3, 0.2))
    for x in (250, 300, 350):
        a.part(rect(x - 4, 40, x + 4, 64, 2), Vol(GOLD, 0.35, 0.2), line=2)
    a.part(circle(392, 52, 16), Radial(386, 46, 18, [(0, "#ffffff"), (1, CYAN)]), line=2.5)
    for pts in (((236, 38), (256, 24), (276, 38), (300, 18), (320, 36), (346, 16)),
                ((240, 66), (262, 82), (284, 66), (306, 88), (330, 70), (352, 90))):
        z = path(list(pts), 2.2)
        a.glow(z, CYAN, 10, 0.75, behind=False)
        a.add(z, col("#e8faff"))
    a.pt("grip", 100, 52)
    a.pt("tip", 408, 52)


@pic("Weapons", "NeoSaber", 118, 26)
def neo_saber(a):
    blade = poly([(160, 38), (410, 38), (466, 52), (410, 66), (160, 66)], 2)
    a.glow(blade, "#ff4fd8", 24, 0.75)
    a.part(blade, Grad((160, 0), (466, 0), [(0, CYAN), (1, "#ff7ae8")]))
    a.add(seg(166, 52, 420, 52, 3.2), WHITE, 0.95)
    for sgn in (-1, 1):
        a.part(poly([(138, 52 + sgn * 10), (168, 52 + sgn * 38), (156, 52 + sgn * 12)], 1.5), metal(DARK, 0.3, 0.2))
    h = a.part(rect(10, 38, 156, 66, 8), metal(DARK, 0.35, 0.25))
    for x in (40, 70, 100, 130):
        a.add(rect(x, 41, x + 6, 63, 2), col(CYAN))
    a.shine(h, 0.3, 2, 3, 1.5)
    a.pt("grip", 80, 52)
    a.pt("tip", 466, 52)


# Light sabers: the hilt is the weapon's picture; its blade, a separate picture per colour, is laid
# from the hilt's "blade" point while the saber is switched on.
SABER_COLOURS = {"Blue": "#3fa0ff", "Green": "#3fe05a", "Yellow": "#ffd23a", "Purple": "#b04fff",
                 "Red": "#ff3a3a", "Orange": "#ff8a1e"}
SABER_BLADE = 0.8 * PPU * S  # blade length, design units


def saber_hilt(a, x0, x1, y, ring_c, emit_left=False):
    h = a.part(rect(x0, y - 12, x1, y + 12, 4), metal(LIGHT_STEEL, 0.35, 0.25))
    for x in range(int(x0) + 10, int(x1) - 22, 8):
        a.add(rect(x, y - 10, x + 4, y + 10, 1), col(BLACK), 0.9)
    ends = [(x1, 1)] + ([(x0, -1)] if emit_left else [])
    for x, sgn in ends:
        e = rect(x - 14, y - 15, x + 2, y + 15, 3) if sgn > 0 else rect(x - 2, y - 15, x + 14, y + 15, 3)
        a.part(e, metal("#5a606e", 0.3, 0.2))
        a.add(rect(x - 22, y - 12, x - 16, y + 12) if sgn > 0 else rect(x + 16, y - 12, x + 22, y + 12),
              col(ring_c))
    if not emit_left:
        a.part(rect(x0 - 2, y - 10, x0 + 8, y + 10, 3), metal("#5a606e", 0.3, 0.2))
    a.add(rect(x1 - 44, y - 16, x1 - 34, y - 12, 1), col(RED))
    a.shine(h, 0.45, 2, 3, 1.5)


def saber(colour):
    def draw(a):
        saber_hilt(a, 8, 128, 28, SABER_COLOURS[colour])
        a.pt("grip", 56, 28)
        a.pt("blade", 130, 28)
        a.pt("tip", 130 + SABER_BLADE, 28)

    return draw


for _n, _c in (("LightSaber", "Blue"), ("GreenLightSaber", "Green"), ("YellowLightSaber", "Yellow"),
               ("PurpleLightSaber", "Purple"), ("RedLightSaber", "Red")):
    PICS[_n] = ("Weapons", 34, 14, saber(_c))


@pic("Weapons", "TwinLightSaber", 48, 14)
def twin_saber(a):
    saber_hilt(a, 10, 182, 28, SABER_COLOURS["Orange"], emit_left=True)
    a.pt("grip", 96, 28)
    a.pt("blade", 184, 28)
    a.pt("tip", 184 + SABER_BLADE, 28)
    a.pt("blade2", 8, 28)
    a.pt("tip2", 8 - SABER_BLADE, 28)


def saber_blade(colour):
    """A blade of light lying along x from its "base" at the left: a white core in a shell of its colour
    and a soft glow of the same colour round it."""
    def draw(a):
        c = col(SABER_COLOURS[colour])
        x0, x1, y = 10, 10 + SABER_BLADE, 64
        shell = seg(x0, y, x1, y, 14)
        a.glow(shell, c, 36, 0.85)
        a.add(shell, lighten(c, 0.1))
        a.add(seg(x0, y, x1, y, 9), lighten(c, 0.65), 0.95)
        a.add(seg(x0, y, x1, y, 5), WHITE)
        a.pt("base", x0, y)
        a.pt("tip", x1 + 14, y)

    return draw


for _c in SABER_COLOURS:
    PICS["SaberBlade" + _c] = ("Weapons", 124, 32, saber_blade(_c))



# ---------------------------------------------------------------- explosives


def iron_ball(cx, cy, r):
    return Radial(cx - r * 0.3, cy - r * 0.35, r * 1.3, [(0, "#6a707e"), (0.55, BLACK), (1, "#1a1c22")])


@pic("Explosives", "Bomb", 52, 52)
def bomb(a):
    a.part(path(bezier((140, 66), (156, 40), (182, 36)), 4), col("#c8a06a"), line=2)
    a.part(box(132, 72, 14, 11, 3, 40), metal("#6b7385", 0.3, 0.2))
    ball = a.part(circle(92, 118, 76), iron_ball(92, 118, 76))
    a.spot(66, 88, 18, 10, 0.55)
    a.shine(ball, 0.3)
    a.pt("fuse", 184, 36)


@pic("Explosives", "Grenade", 30, 40)
def grenade(a):
    a.part(ring(88, 22, 12, 4.5), metal(LIGHT_STEEL, 0.3, 0.2), line=2)
    a.part(poly([(68, 28), (100, 38), (98, 66), (88, 64), (86, 44), (68, 38)], 2.5), metal(SILVER, 0.3, 0.2))
    a.part(rect(42, 26, 74, 46, 4), metal("#8a93a8", 0.3, 0.2))
    body = a.part(ellipse(58, 104, 44, 52), Vol(OLIVE, 0.3, 0.3))
    for y in (82, 104, 126):
        a.add(inter(rect(0, y - 2, 120, y + 2), body), INK, 0.6)
    for x in (40, 58, 76):
        a.add(inter(rect(x - 2, 0, x + 2, 160), body), INK, 0.6)
    a.shine(body, 0.4)
    a.pt("pin", 88, 22)


@pic("Explosives", "C4", 48, 30)
def c4(a):
    blk = a.part(rect(8, 36, 184, 112, 10), Vol("#d8c8a0", 0.2, 0.3))
    for x in (66, 126):
        a.add(rect(x - 1.5, 38, x + 1.5, 110), darken(col("#d8c8a0"), 0.3))
    a.add(rect(8, 74, 184, 82), col(DARK))
    a.part(rect(58, 12, 134, 52, 6), metal(DARK, 0.3, 0.2))
    a.add(rect(66, 20, 126, 42, 3), col("#1a1010"))
    for x in (72, 86, 104, 116):
        a.add(rect(x, 25, x + 7, 37, 1), col("#ff3a2a"))
        a.add(rect(x + 2, 27, x + 5, 35), col("#1a1010"))
    a.add(circle(96, 28, 1.5), col("#ff3a2a"))
    a.add(circle(96, 34, 1.5), col("#ff3a2a"))
    a.part(path(bezier((62, 48), (30, 60), (40, 100)), 3), col(RED), line=2)
    a.part(path(bezier((130, 48), (162, 60), (152, 100)), 3), col(BLUE), line=2)
    a.shine(blk, 0.3)
    a.pt("timer", 96, 31)


@pic("Explosives", "LandMine", 56, 22)
def landmine(a):
    a.part(ellipse(112, 72, 104, 14), Vol("#5a606e", 0.2, 0.3))
    dome = a.part(smooth(ellipse(112, 54, 90, 26), rect(22, 54, 202, 76, 6), 6), Vol(OLIVE, 0.3, 0.3))
    for x in (40, 76, 148, 184):
        a.add(circle(x, 64, 3.5), darken(col(OLIVE), 0.4))
    a.part(rect(98, 18, 126, 32, 3), metal(GUNMETAL, 0.3, 0.2))
    a.glow(circle(112, 14, 6), "#ff5a4a", 8, 0.8)
    a.part(ellipse(112, 15, 12, 7), Vol("#ff3a2a", 0.4, 0.2), line=2)
    a.shine(dome, 0.35)
    a.pt("trigger", 112, 12)


@pic("Explosives", "Molotov", 26, 46)
def molotov(a):
    bottle = smooth(ellipse(52, 132, 42, 46), rect(40, 44, 64, 100, 4), 14)
    a.part(rect(38, 30, 66, 46, 3), Vol("#e8e0c8", 0.2, 0.2))
    a.part(path([(52, 32), (58, 18), (70, 12)], 6), Vol("#e8e0c8", 0.2, 0.2), line=2)
    a.part(bottle, Grad((10, 60), (90, 170), [(0, "#8ad86a"), (1, "#2f7a3a")]), alpha=0.95)
    a.add(inter(bottle, rect(0, 130, 104, 184)), col("#ff8a2a"), 0.55)
    a.add(ellipse(38, 120, 7, 22), WHITE, 0.5)
    a.pt("wick", 72, 10)


@pic("Explosives", "CannonBomb", 28, 28)
def cannon_bomb(a):
    ball = a.part(circle(56, 56, 50), iron_ball(56, 56, 50))
    a.spot(40, 38, 12, 7, 0.5)
    a.shine(ball, 0.3)
    a.pt("centre", 56, 56)


@pic("Explosives", "Rocket", 26, 80)
def rocket_item(a):
    """Nose up: the item is turned half a turn in the world, so it falls nose first."""
    fins = union(poly([(30, 250), (12, 300), (12, 318), (38, 296)], 2.5),
                 poly([(74, 250), (92, 300), (92, 318), (66, 296)], 2.5))
    a.part(fins, Vol(RED, 0.3, 0.2))
    body = a.part(smooth(rect(28, 60, 76, 300, 14), poly([(28, 72), (52, 6), (76, 72)]), 8), Vol("#f4f6fa", 0.1, 0.25))
    a.add(inter(rect(0, 0, 104, 70), body), col(RED))
    a.part(rect(40, 298, 64, 314, 3), metal(GUNMETAL, 0.3, 0.2))
    a.part(circle(52, 120, 11), Radial(50, 118, 12, [(0, "#bff4ff"), (1, "#3a8fd8")]), line=2.5, sil=False)
    a.add(rect(28, 200, 76, 208), col(RED))
    a.shine(body, 0.5)
    a.pt("nose", 52, 6)
    a.pt("tail", 52, 316)


@pic("Explosives", "Firework", 22, 72)
def firework(a):
    a.part(seg(44, 150, 44, 280, 4), Vol("#c8a06a", 0.2, 0.2))
    tube = a.part(rect(22, 44, 66, 170, 5), col(RED))
    for y in (70, 104, 138):
        a.add(rect(22, y - 6, 66, y + 6), WHITE, 0.9)
    a.shine(tube, 0.4)
    a.part(poly([(16, 48), (44, 6), (72, 48)], 2.5), Vol(BLUE, 0.3, 0.2))
    a.part(seg(44, 170, 40, 186, 2), col("#c8a06a"), line=1.6)
    for x, y, r, c in ((10, 14, 8, "#ffd23a"), (78, 22, 7, "#ff7ab8")):
        a.part(star(x, y, r, r * 0.3, 4, -90), col(c), line=1.6, sil=False)
    a.pt("burst", 44, 6)
    a.pt("fuse", 40, 186)


@pic("Explosives", "PoisonGasTank", 36, 64)
def gas_tank(a):
    a.part(rect(58, 20, 86, 48, 3), metal(SILVER, 0.3, 0.2))
    a.part(rect(44, 12, 100, 24, 3), Vol(RED, 0.3, 0.2))
    tank = a.part(rect(18, 44, 126, 246, 32), Vol("#4fae3c", 0.3, 0.3))
    a.part(circle(72, 138, 28), col("#f2d82b"), line=2.5, sil=False)
    for i in range(3):
        ang = math.radians(-90 + i * 120)
        a.add(circle(72 + 11 * math.cos(ang), 138 + 11 * math.sin(ang), 9), INK)
    a.add(circle(72, 138, 5), col("#f2d82b"))
    a.add(circle(72, 138, 2.6), INK)
    a.add(rect(18, 212, 126, 220), darken(col("#4fae3c"), 0.3))
    a.shine(tank, 0.45)
    a.pt("valve", 72, 12)


def trefoil(a, cx, cy, r, c=INK):
    for i in range(3):
        ang = math.radians(90 + i * 120)
        sector = poly([(cx, cy), (cx + r * 1.2 * math.cos(ang - 0.52), cy + r * 1.2 * math.sin(ang - 0.52)),
                       (cx + r * 1.2 * math.cos(ang + 0.52), cy + r * 1.2 * math.sin(ang + 0.52))])
        a.add(cut(inter(sector, circle(cx, cy, r)), circle(cx, cy, r * 0.3)), col(c))
    a.add(circle(cx, cy, r * 0.18), col(c))


@pic("Explosives", "NuclearBomb", 56, 104)
def nuclear_bomb(a):
    """Nose down, as it falls: the item never turns."""
    fins = union(poly([(112, 70), (70, 8), (70, 70)], 3), poly([(112, 70), (154, 8), (154, 70)], 3),
                 rect(92, 8, 132, 80, 3))
    a.part(fins, Vol(GUNMETAL, 0.3, 0.2))
    a.part(ring(112, 24, 16, 5), metal(GUNMETAL, 0.3, 0.2), line=2)
    body = a.part(smooth(ellipse(112, 220, 64, 160), circle(112, 318, 60), 12), Vol(GOLD, 0.3, 0.3))
    a.add(inter(rect(0, 104, 224, 122), body), col(GUNMETAL))
    a.add(inter(rect(0, 330, 224, 342), body), col(GUNMETAL))
    a.part(circle(112, 232, 38), col("#ffe27a"), line=2.5, sil=False)
    trefoil(a, 112, 232, 32)
    a.shine(body, 0.45)
    a.pt("nose", 112, 378)


# ---------------------------------------------------------------- machines and traps

HELI_RED = "#e8443a"


@pic("Machines", "Helicopter", 256, 116)
def helicopter(a):
    red = col(HELI_RED)
    a.part(seg(360, 436, 840, 436, 6), metal(GUNMETAL, 0.3, 0.2))
    a.part(path([(840, 436), (868, 420)], 6), metal(GUNMETAL, 0.3, 0.2))
    for x in (480, 720):
        a.part(seg(x + 20, 370, x, 436, 5), metal(GUNMETAL, 0.3, 0.2))
    boom = a.part(poly([(60, 190), (430, 210), (430, 300), (60, 224)], 6), Vol(red, 0.3, 0.2))
    a.part(poly([(24, 96), (66, 96), (100, 214), (54, 222)], 6), Vol(red, 0.3, 0.2))
    a.part(poly([(70, 236), (160, 222), (152, 246), (76, 252)], 4), Vol(darken(red, 0.15), 0.3, 0.2))
    body = a.part(smooth(ellipse(640, 270, 300, 130), rect(440, 190, 860, 380, 30), 24), Vol(red, 0.3, 0.3))
    win = a.part(inter(ellipse(820, 250, 150, 110), grow(body, -6)),
                 Grad((720, 160), (940, 340), [(0, "#d8f4ff"), (1, "#5aaee8")]), line=2.5, sil=False)
    a.add(rect(700, 180, 710, 360), darken(red, 0.3), 0.8)
    a.part(rect(520, 260, 640, 330, 8), Grad((520, 260), (640, 330), [(0, "#d8f4ff"), (1, "#5aaee8")]),
           line=2.5, sil=False)
    a.add(rect(460, 360, 860, 368), darken(red, 0.3))
    a.part(rect(560, 100, 700, 146, 10), metal(GUNMETAL, 0.3, 0.2))
    a.part(rect(612, 58, 644, 104, 6), metal(DARK, 0.3, 0.2))
    a.part(rect(860, 372, 940, 392, 5), metal(DARK, 0.3, 0.2))
    a.part(rect(740, 388, 800, 412, 6), metal(DARK, 0.3, 0.2))
    a.shine(body, 0.4)
    a.shine(boom, 0.3)
    a.shine(win, 0.5, 4, 4, 3)
    a.pt("rotor", 628, 58)
    a.pt("tailRotor", 50, 150)
    a.pt("gun", 944, 382)
    a.pt("bomb", 770, 414)


def main_rotor(frame):
    """The main rotor seen edge on, spinning: the blades foreshorten and a faint disc shows the blur."""
    def draw(a):
        span = (480, 300, 120)[frame]
        cx, cy = 480, 24
        a.glow(ellipse(cx, cy, 470, 5), "#c8ccd6", 4, 0.25)
        a.add(ellipse(cx, cy, 470, 6), col("#c8ccd6"), 0.22)
        a.part(box(cx, cy, span - 6, 5, 4), metal(DARK, 0.3, 0.2), line=1.5)
        a.part(rect(cx - 24, cy - 12, cx + 24, cy + 12, 6), metal(GUNMETAL, 0.3, 0.2))
        a.pt("hub", cx, cy)

    return draw


def tail_rotor(frame):
    def draw(a):
        cx = cy = 72
        a.add(circle(cx, cy, 64), col("#c8ccd6"), 0.18)
        ang = frame * 60
        a.part(turn(box(cx, cy, 62, 7, 6), ang, cx, cy), metal(DARK, 0.3, 0.2), line=1.5)
        a.part(circle(cx, cy, 12), metal(GUNMETAL, 0.3, 0.2))
        a.pt("hub", cx, cy)

    return draw


for _i in range(3):
    PICS["HelicopterRotor%d" % (_i + 1)] = ("Machines", 240, 12, main_rotor(_i))
    PICS["HelicopterTailRotor%d" % (_i + 1)] = ("Machines", 36, 36, tail_rotor(_i))


@pic("Machines", "AirPlane", 284, 92)
def air_plane(a):
    grey = col("#8e9cb0")
    a.part(poly([(70, 176), (24, 34), (80, 34), (200, 176)], 5), Vol(darken(grey, 0.1), 0.3, 0.2))
    a.part(poly([(40, 190), (130, 188), (120, 214), (44, 216)], 4), Vol(darken(grey, 0.2), 0.3, 0.2))
    a.glow(circle(26, 200, 10), "#ffb43a", 14, 0.8)
    body = a.part(smooth(box(520, 196, 480, 38, 30), poly([(900, 166), (1130, 206), (900, 232)]), 20),
                  Vol(grey, 0.3, 0.3))
    a.part(rect(20, 174, 60, 222, 6), col("#ff8a2a"), line=2)
    a.part(ellipse(810, 158, 110, 36), Grad((740, 120), (860, 190), [(0, "#fff1b0"), (1, "#e0a020")]), line=2.5)
    a.add(ellipse(790, 146, 50, 10, -6), WHITE, 0.6)
    a.part(poly([(340, 200), (640, 200), (380, 340), (300, 340)], 4), Vol(darken(grey, 0.25), 0.2, 0.2), line=2.5)
    a.part(rect(420, 246, 540, 268, 8), metal(DARK, 0.3, 0.2), sil=False)
    a.add(rect(100, 196, 880, 200), darken(grey, 0.25))
    a.add(poly([(560, 210), (620, 210), (610, 226), (560, 226)]), col(RED))
    a.shine(body, 0.5, 4, 5, 3)
    a.pt("gun", 1130, 206)
    a.pt("bomb", 480, 272)
    a.pt("exhaust", 18, 198)


def drone_body(a, payload):
    for x in (40, 280):
        a.part(seg(160, 76, x, 54, 6), metal(GUNMETAL, 0.3, 0.2))
        a.part(rect(x - 8, 30, x + 8, 58, 3), metal(GUNMETAL, 0.3, 0.2))
    for sx in (-1, 1):
        a.part(path([(160 + sx * 30, 90), (160 + sx * 50, 124), (160 + sx * 64, 126)], 4), col(GUNMETAL))
    body = a.part(box(160, 80, 56, 22, 14), metal(DARK, 0.3, 0.2))
    a.add(circle(160, 80, 8), col(CYAN))
    a.add(circle(126, 76, 4), col("#ff5a4a"))
    a.add(circle(194, 76, 4), col("#3fe05a"))
    a.part(seg(160, 102, 160, 124, 3), col(LIGHT_STEEL))
    a.shine(body, 0.4, 4, 4, 2)
    payload(a)
    a.pt("rotorL", 40, 28)
    a.pt("rotorR", 280, 28)


@pic("Machines", "BombDrone", 80, 60)
def bomb_drone(a):
    def p(a):
        a.part(rect(148, 122, 172, 140, 3), metal("#6b7385", 0.3, 0.2))
        ball = a.part(circle(160, 180, 42), iron_ball(160, 180, 42))
        a.spot(146, 164, 10, 6, 0.5)
        a.shine(ball, 0.3)
        a.pt("bomb", 160, 180)

    drone_body(a, p)


@pic("Machines", "MolotovDrone", 80, 64)
def molotov_drone(a):
    def p(a):
        a.part(rect(148, 120, 172, 138, 3), Vol("#e8e0c8", 0.2, 0.2))
        b = a.part(smooth(ellipse(160, 204, 34, 40), rect(150, 130, 170, 170, 4), 10),
                   Grad((120, 150), (200, 250), [(0, "#8ad86a"), (1, "#2f7a3a")]))
        a.add(inter(b, rect(100, 210, 220, 256)), col("#ff8a2a"), 0.55)
        a.part(path([(170, 136), (196, 146), (206, 166)], 4), Vol("#e8e0c8", 0.2, 0.2), line=2)
        a.add(ellipse(146, 196, 6, 16), WHITE, 0.5)
        a.pt("bomb", 160, 204)
        a.pt("wick", 206, 168)

    drone_body(a, p)


def drone_rotor(frame):
    def draw(a):
        span = (50, 32, 14)[frame]
        cx, cy = 56, 12
        a.add(ellipse(cx, cy, 54, 4), col("#c8ccd6"), 0.25)
        a.part(box(cx, cy, span, 3.5, 3), metal(DARK, 0.3, 0.2), line=1.5)
        a.part(rect(cx - 7, cy - 7, cx + 7, cy + 7, 3), metal(GUNMETAL, 0.3, 0.2))
        a.pt("hub", cx, cy)

    return draw


for _i in range(3):
    PICS["DroneRotor%d" % (_i + 1)] = ("Machines", 28, 6, drone_rotor(_i))


def bear_trap(shut):
    """Side view: a base bar with a pan in the middle and a spring at each end; open, the two toothed
    jaws lie flat in a shallow bowl, shut they stand up and bite together in a zigzag."""
    def draw(a):
        steel, tooth = col(SILVER), Vol("#e4e8ee", 0.25, 0.2)
        cx, base = 144, (100 if not shut else 168)
        if not shut:
            for sgn in (-1, 1):
                jaw = path([(cx + sgn * 10, base - 4), (cx + sgn * 90, base - 8), (cx + sgn * 128, base - 24)], 5)
                teeth = []
                for k, (tx, ty) in enumerate(((30, -9), (54, -10), (78, -12), (100, -16), (120, -24))):
                    x, y = cx + sgn * tx, base + ty
                    teeth.append(poly([(x - 7, y + 2), (x + 7, y + 2), (x + sgn * 3, y - 20 - (k % 2) * 4)]))
                a.part(union(*teeth), tooth, line=1.8)
                a.part(jaw, metal(steel, 0.35, 0.25))
        else:
            top = base - 128
            for sgn in (-1, 1):
                jaw = path(bezier((cx + sgn * 110, base - 6), (cx + sgn * 116, top + 10), (cx + sgn * 4, top)), 6)
                teeth = []
                for k in range(6):
                    y = top + 18 + k * 16 + (8 if sgn > 0 else 0)
                    if y > base - 40:
                        break
                    teeth.append(poly([(cx + sgn * 14, y - 7), (cx + sgn * 14, y + 7), (cx - sgn * 6, y)]))
                a.part(union(*teeth), tooth, line=1.8)
                a.part(jaw, metal(steel, 0.35, 0.25))
                a.part(seg(cx + sgn * 14, top + 8, cx + sgn * 14, base - 40, 3), metal(steel, 0.35, 0.25), line=1.8)
        for sgn in (-1, 1):
            a.part(rect(cx + sgn * 96 - 30, base - 2, cx + sgn * 96 + 30, base + 14, 6), metal("#6b7385", 0.3, 0.2))
            for k in range(4):
                a.add(seg(cx + sgn * (76 + k * 13), base - 2, cx + sgn * (76 + k * 13), base + 14, 1.6), col(DARK))
        a.part(rect(cx - 132, base + 8, cx + 132, base + 22, 5), metal("#6b7385", 0.3, 0.2))
        pan = a.part(ellipse(cx, base + 2, 26, 9), Vol("#d8a040", 0.35, 0.2), line=2)
        a.add(circle(cx, base + 2, 3.5), col("#8a5a20"))
        a.shine(pan, 0.4, 2, 2, 1.5)
        a.pt("centre", cx, base + 10)

    return draw


PICS["BearTrap"] = ("Machines", 72, 32, bear_trap(False))
PICS["BearTrapShut"] = ("Machines", 72, 48, bear_trap(True))


@pic("Machines", "ThornWheel", 72, 72)
def thorn_wheel(a):
    c = 144
    spikes = []
    for i in range(12):
        ang = math.radians(i * 30 + 15)
        cs, sn = math.cos(ang), math.sin(ang)
        spikes.append(poly([(c + 86 * cs - 16 * sn, c + 86 * sn + 16 * cs), (c + 86 * cs + 16 * sn,
                                                                         c + 86 * sn - 16 * cs),
                            (c + 136 * cs, c + 136 * sn)], 2))
    a.part(union(*spikes), Vol("#d8dce4", 0.3, 0.25))
    wheel = a.part(circle(c, c, 92), Vol("#a0703e", 0.25, 0.25))
    a.add(ring(c, c, 78, 4), darken(col("#a0703e"), 0.35))
    a.add(circle(c, c, 64), darken(col("#a0703e"), 0.2))
    for i in range(6):
        ang = math.radians(i * 60)
        a.part(seg(c, c, c + 64 * math.cos(ang), c + 64 * math.sin(ang), 9), Vol("#c89060", 0.3, 0.2),
               line=2, sil=False)
    a.part(circle(c, c, 20), metal("#8a93a8", 0.3, 0.2), line=2.5, sil=False)
    a.shine(wheel, 0.3)
    a.pt("centre", c, c)


@pic("Machines", "FreezeTrap", 64, 40)
def freeze_trap(a):
    a.glow(ellipse(128, 120, 110, 24), "#9fe4ff", 16, 0.65)
    a.part(ellipse(128, 136, 118, 20), metal("#6b7385", 0.3, 0.2))
    a.part(ellipse(128, 124, 100, 14), metal("#8fa1b5", 0.3, 0.2), line=2.5, sil=False)
    for x, y, w, h, ang in ((78, 82, 22, 48, -22), (180, 86, 20, 42, 24), (128, 66, 26, 62, 0)):
        crystal = turn(poly([(x - w, y + h * 0.6), (x - w, y - h * 0.4), (x, y - h), (x + w, y - h * 0.4),
                             (x + w, y + h * 0.6)], 2), ang, x, y + h * 0.6)
        s = a.part(crystal, Grad((x - w, y), (x + w, y), [(0, "#e8faff"), (0.5, "#9fe4ff"), (1, "#4fb8e8")]))
        a.shine(s, 0.6, 4, 3, 2)
    a.pt("centre", 128, 124)


@pic("Machines", "Cannon", 100, 56)
def cannon_body(a):
    """The carriage: two cheeks of planked wood bound with iron, its trail resting on the ground."""
    wood = col("#a0703e")
    a.part(poly([(8, 196), (40, 168), (150, 150), (150, 190), (30, 214), (8, 214)], 5),
           Vol(darken(wood, 0.1), 0.25, 0.3))
    cheek = a.part(poly([(96, 206), (150, 84), (254, 70), (300, 104), (372, 206)], 8), Vol(wood, 0.25, 0.3))
    for y in (118, 150, 182):
        a.add(inter(rect(0, y - 1.5, 400, y + 1.5), grow(cheek, -2)), darken(wood, 0.35), 0.9)
    a.add(inter(rect(0, 196, 400, 208), cheek), col(DARK))
    a.add(path([(142, 96), (254, 80), (292, 108)], 5), col(DARK))
    for x, y in ((160, 100), (250, 86), (124, 170), (340, 180), (60, 196)):
        a.add(circle(x, y, 4.5), col(GUNMETAL))
        a.add(circle(x - 1.5, y - 1.5, 1.8), WHITE, 0.6)
    a.part(circle(200, 84, 22), metal(DARK, 0.3, 0.2))
    a.add(circle(200, 84, 8), col("#5a606e"))
    a.shine(cheek, 0.3)
    a.pt("pivot", 200, 84)
    a.pt("wheel", 230, 170)


@pic("Machines", "CannonBarrel", 100, 36)
def cannon_barrel(a):
    barrel = a.part(smooth(box(200, 72, 170, 44, 30), circle(54, 72, 50), 14), metal(DARK, 0.35, 0.25))
    a.part(rect(340, 22, 376, 122, 8), metal("#5a606e", 0.3, 0.2))
    a.add(ellipse(376, 72, 6, 30), INK)
    a.add(rect(120, 28, 132, 116), col("#5a606e"))
    a.part(circle(14, 72, 10), metal("#5a606e", 0.3, 0.2))
    a.shine(barrel, 0.35)
    a.pt("pivot", 90, 72)
    a.pt("barrel", 380, 72)


@pic("Machines", "CannonWheel", 46, 46)
def cannon_wheel(a):
    c = 92
    w = a.part(circle(c, c, 84), Vol("#7a5232", 0.25, 0.25))
    a.add(ring(c, c, 74, 6), darken(col("#7a5232"), 0.35))
    for i in range(8):
        ang = math.radians(i * 45)
        a.add(seg(c, c, c + 68 * math.cos(ang), c + 68 * math.sin(ang), 5), col("#c89060"))
    a.part(circle(c, c, 16), metal(DARK, 0.3, 0.2), line=2.5, sil=False)
    a.shine(w, 0.3)
    a.pt("centre", c, c)


@pic("Machines", "Turret", 64, 60)
def turret_base(a):
    for sx in (-1, 1):
        a.part(seg(128, 150, 128 + sx * 104, 226, 8), metal(GUNMETAL, 0.3, 0.2))
        a.part(rect(128 + sx * 104 - 18, 218, 128 + sx * 104 + 18, 234, 4), metal(DARK, 0.3, 0.2))
    a.part(rect(104, 70, 152, 176, 6), metal("#5a606e", 0.3, 0.2))
    a.part(rect(84, 60, 172, 80, 6), metal(GUNMETAL, 0.3, 0.2))
    a.pt("pivot", 128, 52)


@pic("Machines", "TurretBarrel", 80, 40)
def turret_barrel(a):
    a.part(rect(100, 66, 300, 90, 5), metal(DARK, 0.3, 0.2))
    a.part(rect(286, 58, 316, 98, 4), metal(DARK, 0.3, 0.2))
    head = a.part(smooth(circle(90, 72, 58), rect(30, 78, 152, 140, 12), 8), Vol("#7a8a5a", 0.3, 0.3))
    a.part(rect(52, 50, 112, 78, 6), col("#223048"), line=2, sil=False)
    a.glow(circle(68, 64, 5), "#ff5a4a", 6, 0.8)
    a.add(circle(68, 64, 5), col("#ff5a4a"))
    a.shine(head, 0.4)
    a.pt("pivot", 90, 128)
    a.pt("barrel", 316, 78)


def spring(stretch):
    def draw(a):
        h = (140, 300)[stretch]
        top, bottom = 24, 24 + h
        a.part(rect(16, bottom - 4, 176, bottom + 18, 6), metal("#6b7385", 0.3, 0.2))
        n = 5
        step = (bottom - top - 30) / n
        coils = []
        for i in range(n):
            y = bottom - 8 - i * step
            coils.append(seg(40, y, 152, y - step / 2, 8))
            coils.append(seg(152, y - step / 2, 40, y - step, 8))
        a.part(union(*coils), Vol(LIGHT_STEEL, 0.4, 0.2), line=2.5)
        for i in range(n):
            y = bottom - 8 - i * step
            a.add(seg(50, y - 2, 140, y - step / 2 - 1, 2), WHITE, 0.7)
        plate = a.part(rect(8, top - 20, 184, top + 10, 8), Vol(RED, 0.3, 0.2))
        a.shine(plate, 0.5, 3, 3, 2)
        a.pt("top", 96, top - 20)
        a.pt("base", 96, bottom + 18)

    return draw


PICS["Spring"] = ("Machines", 48, 46, spring(0))
PICS["SpringStretched"] = ("Machines", 48, 86, spring(1))


@pic("Machines", "AstronautHat", 44, 44)
def astronaut_hat(a):
    a.part(rect(40, 140, 136, 172, 8), metal(LIGHT_STEEL, 0.3, 0.2))
    shell = a.part(circle(88, 84, 72), Vol("#f4f6fa", 0.05, 0.25))
    visor = a.part(ellipse(100, 88, 50, 42), Grad((60, 50), (140, 130), [(0, "#fff1b0"), (0.45, "#f2b92b"),
                                                                         (1, "#a0641c")]), line=3, sil=False)
    a.add(inter(ellipse(88, 72, 28, 13, -20), visor), WHITE, 0.6)
    a.part(rect(10, 70, 26, 102, 4), metal("#8fa1b5", 0.3, 0.2))
    a.add(circle(40, 40, 4), col("#ff5a4a"))
    a.shine(shell, 0.5)
    a.pt("head", 88, 150)



# ---------------------------------------------------------------- shots (flying to the right)


@pic("Effects", "bullet", 10, 6)
def bullet(a):
    a.part(smooth(rect(4, 8, 26, 16, 1.5), ellipse(28, 12, 10, 4), 3), Grad((0, 8), (0, 16), [(0, "#ffe8a0"),
                                                                                             (1, "#b07a20")]))
    a.add(rect(4, 8, 10, 16, 1), col("#c89a3a"))
    a.pt("centre", 20, 12)


def streak(a, x0, x1, y, r, head, tail, core=WHITE):
    """A light streak with a bright head at x1 fading out towards x0; its coloured rim keeps it
    visible against a pale sky."""
    s = seg(x0, y, x1, y, 0.2, r)
    a.glow(s, col(tail), r * 0.4, 0.8)
    a.add(grow(s, 2), Grad((x0, 0), (x1, 0), [(0, col(tail, 0)), (0.5, col(tail, 160)), (1, darken(col(tail), 0.2))]))
    a.add(s, Grad((x0, 0), (x1, 0), [(0, col(tail, 0)), (0.6, col(tail, 230)), (1, col(head))]))
    a.add(seg(x0 + (x1 - x0) * 0.45, y, x1, y, 0.1, r * 0.55), Grad((x0 + (x1 - x0) * 0.45, 0), (x1, 0),
                                                                   [(0, col(core, 0)), (1, col(core))]))


@pic("Effects", "tracer", 48, 8)
def tracer(a):
    streak(a, 4, 184, 16, 7, "#fff6c8", "#ff9a1e")
    a.pt("head", 184, 16)


@pic("Effects", "sniperTracer", 96, 8)
def sniper_tracer(a):
    streak(a, 4, 376, 16, 6.5, "#ffffff", "#3aa8ff")
    a.pt("head", 376, 16)


@pic("Effects", "pellet", 6, 6)
def pellet(a):
    b = a.part(circle(12, 12, 7.5), Radial(10, 10, 9, [(0, "#e8ecf2"), (1, "#6b7385")]), line=0)
    del b
    a.pt("centre", 12, 12)


@pic("Effects", "bolt", 46, 10)
def bolt(a):
    a.part(poly([(6, 8), (34, 14), (34, 26), (6, 32), (16, 20)], 1.5), col(RED), line=2)
    a.part(seg(12, 20, 160, 20, 3), Vol(WOOD, 0.3, 0.2), line=2)
    a.part(poly([(156, 10), (182, 20), (156, 30), (160, 20)], 1), metal(SILVER, 0.3, 0.2), line=2)
    a.pt("tip", 182, 20)
    a.pt("centre", 96, 20)


@pic("Effects", "flare", 24, 24)
def flare(a):
    a.glow(circle(48, 48, 14), "#ff3a2a", 30, 0.95)
    a.add(star(48, 48, 40, 10, 4, -45, 1), col("#ffb0a0"), 0.8)
    a.add(circle(48, 48, 16), Radial(46, 46, 17, [(0, "#ffffff"), (0.45, "#ffd0c0"), (1, "#ff3a2a")]))
    a.pt("centre", 48, 48)


@pic("Effects", "rocket", 36, 14)
def rocket_shot(a):
    fins = union(poly([(20, 28), (6, 6), (22, 6), (44, 24)], 2), poly([(20, 28), (6, 50), (22, 50), (44, 32)], 2))
    a.part(fins, Vol(RED, 0.3, 0.2))
    body = a.part(smooth(rect(16, 18, 110, 38, 8), poly([(104, 18), (140, 28), (104, 38)]), 6),
                  Vol("#f4f6fa", 0.1, 0.25))
    a.add(inter(rect(110, 0, 144, 56), body), col(RED))
    a.part(rect(6, 21, 18, 35, 2), metal(GUNMETAL, 0.3, 0.2))
    a.shine(body, 0.5, 3, 3, 2)
    a.pt("nose", 140, 28)
    a.pt("tail", 6, 28)


def flame_tongue(x0, x1, y, r):
    """A flame lying along x: round at x1 (where it leaves the nozzle), a point at x0."""
    return smooth(circle(x1 - r, y, r), poly([(x0, y), (x1 - r * 1.2, y - r * 0.9), (x1 - r * 1.2, y + r * 0.9)]),
                  r * 0.6)


@pic("Effects", "rocketFlame", 26, 14)
def rocket_flame(a):
    outer = flame_tongue(4, 100, 28, 18)
    a.glow(outer, "#ffb43a", 10, 0.75)
    a.add(outer, Grad((4, 0), (100, 0), [(0, col("#ff6a1e", 0)), (0.35, col(FIRE_LO, 220)), (1, col(FIRE_HI))]))
    a.add(flame_tongue(44, 100, 28, 9), Grad((44, 0), (100, 0), [(0, col("#ffffff", 0)), (1, col("#ffffff"))]))
    a.pt("nozzle", 100, 28)


@pic("Effects", "laserBeam", 16, 14)
def laser_beam(a):
    """Tiles along x: every column is the same."""
    def band(hh):
        return rect(-8, 28 - hh, 72, 28 + hh)
    a.glow(band(7), "#ff3a3a", 16, 0.75)
    a.add(band(8), col("#ff5a4a"))
    a.add(band(4.5), col("#ffc0b8"))
    a.add(band(2.5), WHITE)
    a.pt("centre", 0, 28)


TILES.add("laserBeam")


def beam_segment(c, core_c="#ffffff", glow=16):
    """A beam's cross-section, the same in every column, so the picture tiles along x."""
    def draw(a):
        c0 = col(c)

        def band(hh):
            return rect(-8, 32 - hh, 72, 32 + hh)
        a.glow(band(8), c0, glow, 0.8)
        a.add(band(9), lighten(c0, 0.1))
        a.add(band(5.5), lighten(c0, 0.65), 0.95)
        a.add(band(3), col(core_c))
        a.pt("centre", 0, 32)

    return draw


PICS["magicBeam"] = ("Effects", 16, 16, beam_segment("#ffb43a", "#fffbe0"))
TILES.add("magicBeam")
for _c, _v in SABER_COLOURS.items():
    PICS["saberBeam" + _c] = ("Effects", 16, 16, beam_segment(_v))
    TILES.add("saberBeam" + _c)


@pic("Effects", "soundWave", 64, 64)
def sound_wave(a):
    for r, w, al in ((112, 9, 0.95), (84, 7, 0.7), (58, 5, 0.45)):
        rg = ring(128, 128, r, w)
        a.glow(rg, CYAN, 10, 0.55 * al)
        a.add(rg, col("#c8faff"), al)
        a.add(ring(128, 128, r, w * 0.4), WHITE, al)
    a.pt("centre", 128, 128)


def resize_light(c, mark):
    """A cone of light spreading from the muzzle at the left, with floating + or - marks."""
    def draw(a):
        cone = poly([(6, 112), (500, 12), (500, 212), (6, 112)])
        cone = smooth(poly([(6, 104), (470, 14), (470, 210), (6, 120)]), circle(470, 112, 96), 30)
        a.add(cone, Grad((6, 0), (560, 0), [(0, col(c, 230)), (0.7, col(c, 120)), (1, col(c, 30))]), feather=10)
        a.add(poly([(6, 108), (470, 70), (470, 154), (6, 116)]), Grad((6, 0), (500, 0), [(0, col("#ffffff", 220)),
                                                                                       (1, col("#ffffff", 0))]),
              feather=8)
        for x, y, s in ((160, 96, 9), (290, 70, 12), (330, 150, 10), (430, 104, 14)):
            sh = seg(x - s, y, x + s, y, s * 0.32)
            if mark == "+":
                sh = union(sh, seg(x, y - s, x, y + s, s * 0.32))
            a.add(grow(sh, 1.5), darken(col(c), 0.4), 0.7)
            a.add(sh, WHITE, 0.95)
        a.pt("origin", 6, 112)

    return draw


PICS["resizeGrow"] = ("Effects", 144, 56, resize_light("#7aff8a", "+"))
PICS["resizeShrink"] = ("Effects", 144, 56, resize_light("#ff7ab8", "-"))


def fire_blob(a, cx, cy, r, seed, hot=1.0):
    lobes = [circle(cx, cy, r * 0.72)]
    for i in range(7):
        ang = i * 2 * math.pi / 7 + noise(i, 1, seed) * 0.6
        d = r * (0.35 + 0.25 * noise(i, 2, seed))
        lobes.append(circle(cx + d * math.cos(ang), cy + d * math.sin(ang), r * (0.38 + 0.2 * noise(i, 3, seed))))
    blob = union(*lobes)
    a.glow(blob, "#ff8a1e", r * 0.25, 0.6)
    a.add(blob, Radial(cx, cy, r * 1.05, [(0, col("#fffbe0")), (0.3 * hot, col(FIRE_HI)), (0.7, col("#ff8a1e")),
                                          (1, col("#e8382c"))]))
    return blob


@pic("Effects", "flameJet", 32, 32)
def flame_jet(a):
    fire_blob(a, 64, 64, 44, 5)
    a.pt("centre", 64, 64)


@pic("Effects", "magicSpark", 16, 16)
def magic_spark(a):
    a.glow(circle(32, 32, 6), "#ff9cf3", 16, 0.8)
    s = star(32, 32, 28, 7, 4, -90, 1)
    a.add(s, Radial(32, 32, 28, [(0, "#ffffff"), (0.5, FIRE_HI), (1, "#f2a02b")]))
    a.pt("centre", 32, 32)


@pic("Effects", "gravityOrb", 24, 24)
def gravity_orb(a):
    a.glow(circle(48, 48, 24), "#b04fff", 20, 0.9)
    a.add(circle(48, 48, 24), Radial(44, 44, 26, [(0, "#ffffff"), (0.4, "#d88cff"), (1, "#6a1fa0")]))
    for k in range(3):
        a.add(arc(48, 48, 32, 3, k * 120, k * 120 + 70), col("#e8c8ff"), 0.9)
    a.pt("centre", 48, 48)


def muzzle_flash(frame):
    def draw(a):
        if frame == 0:
            s = union(star(40, 40, 36, 14, 8, 0, 1), poly([(40, 28), (124, 40), (40, 52)], 2))
        else:
            s = union(star(36, 40, 28, 12, 6, 30, 1), poly([(36, 30), (96, 24), (112, 40), (96, 56), (36, 50)], 2))
        a.glow(s, "#ffb43a", 8, 0.7)
        a.add(s, Radial(36, 40, 88, [(0, "#ffffff"), (0.25, "#fff1b0"), (0.6, "#ffb43a"), (1, "#ff6a1e")]))
        a.pt("origin", 8, 40)

    return draw


PICS["muzzleFlash1"] = ("Effects", 32, 20, muzzle_flash(0))
PICS["muzzleFlash2"] = ("Effects", 32, 20, muzzle_flash(1))


def melt(shapes, k):
    """A union whose creases are filled over about k design units, so a soft edge shows no seam where
    two lobes meet."""
    out = shapes[0]
    for s in shapes[1:]:
        out = smooth(out, s, k)
    return out


def puff_shape(cx, cy, r, seed, n=6):
    lobes = [circle(cx, cy, r * 0.7)]
    for i in range(n):
        ang = i * 2 * math.pi / n + noise(i, 7, seed) * 0.8
        d = r * (0.3 + 0.25 * noise(i, 8, seed))
        lobes.append(circle(cx + d * math.cos(ang), cy + d * math.sin(ang), r * (0.35 + 0.22 * noise(i, 9, seed))))
    return melt(lobes, r * 0.06)


@pic("Effects", "impactPuff", 24, 24)
def impact_puff(a):
    p = puff_shape(48, 48, 40, 3)
    a.add(grow(p, 2), col("#8a93a8"), 0.6)
    a.add(p, Radial(40, 38, 52, [(0, "#ffffff"), (0.6, "#d8dce4"), (1, "#a9b0be")]), 0.95)
    a.pt("centre", 48, 48)


@pic("Effects", "wallSpark", 24, 24)
def wall_spark(a):
    rays = []
    for i in range(7):
        ang = math.radians(-90 + (i - 3) * 28 + noise(i, 4, 9) * 10)
        ln = 34 + 14 * noise(i, 5, 9)
        rays.append(seg(48, 56, 48 + ln * math.cos(ang), 56 + ln * math.sin(ang), 3, 0.6))
    r = union(*rays)
    a.glow(r, "#ffb43a", 10, 0.8)
    a.add(r, col("#fff1b0"))
    a.add(circle(48, 56, 8), WHITE)
    a.pt("centre", 48, 56)


# ---------------------------------------------------------------- blasts


@pic("Effects", "explosionFlash", 128, 128)
def explosion_flash(a):
    c = 256
    rays = star(c, c, 250, 120, 12, -90, 4)
    a.glow(circle(c, c, 120), "#ffb43a", 130, 0.8)
    a.add(rays, Radial(c, c, 250, [(0, col("#ffffff")), (0.4, col("#fff1b0")), (0.75, col("#ffb43a", 200)),
                                   (1, col(FIRE_LO, 0))]))
    a.add(circle(c, c, 130), Radial(c, c, 130, [(0, "#ffffff"), (0.55, "#fffbe0"), (1, col("#ffe27a", 0))]))
    a.pt("centre", c, c)


@pic("Effects", "shockRing", 128, 128)
def shock_ring(a):
    c = 256
    a.add(ring(c, c, 224, 40), Radial(c, c, 248, [(0, col("#ffffff", 0)), (0.82, col("#ffffff", 120)),
                                                  (0.9, col("#ffffff", 255)), (1, col("#fff1b0", 0))]), feather=16)
    a.add(ring(c, c, 236, 8), WHITE, 0.9, feather=4)
    a.pt("centre", c, c)


def smoke_puff(seed, tone):
    def draw(a):
        p = puff_shape(128, 132, 104, seed, 7)
        base = col(tone)
        a.add(grow(p, 6), darken(base, 0.35), 0.35, feather=5)
        a.add(p, Radial(104, 96, 150, [(0, lighten(base, 0.35)), (0.55, base), (1, darken(base, 0.3))]), 0.9,
              feather=3)
        for i in range(4):
            x = 128 + (noise(i, 11, seed) - 0.5) * 120
            y = 110 + (noise(i, 12, seed) - 0.5) * 100
            a.add(inter(circle(x, y, 22 + 16 * noise(i, 13, seed)), grow(p, -8)), lighten(base, 0.45), 0.35,
                  feather=8)
        a.pt("centre", 128, 128)

    return draw


for _i, (_seed, _tone) in enumerate(((21, "#8a8f99"), (22, "#6e737c"), (23, "#a2a6ad"))):
    PICS["smoke%d" % (_i + 1)] = ("Effects", 64, 64, smoke_puff(_seed, _tone))


def debris_chip(k):
    """A light grey chip the game tints to what it broke off (a limb's colour, a wall's, a machine's)."""
    def draw(a):
        pts = []
        n = 5 + k % 2
        for i in range(n):
            ang = i * 2 * math.pi / n + noise(i, 31, k) * 0.7
            r = 11 + 6 * noise(i, 32, k)
            pts.append((20 + r * math.cos(ang), 20 + r * 0.8 * math.sin(ang)))
        s = a.part(poly(pts, 1), Vol("#e8ecf2", 0.2, 0.35), line=0)
        a.shine(s, 0.4, 2, 3, 1.5)
        a.pt("centre", 20, 20)

    return draw


for _k in range(4):
    PICS["debris%d" % (_k + 1)] = ("Effects", 10, 10, debris_chip(_k))


FIREWORK_COLOURS = {"Red": "#ff4a4a", "Gold": "#ffd23a", "Green": "#5aff7a", "Blue": "#5aa8ff",
                    "Pink": "#ff7ae0", "White": "#ffffff"}


def firework_spark(c):
    def draw(a):
        a.glow(circle(24, 24, 5), col(c), 17, 0.9)
        a.add(star(24, 24, 22, 5, 4, -90, 0.5), Radial(24, 24, 22, [(0, "#ffffff"), (0.5, lighten(col(c), 0.5)),
                                                                  (1, col(c))]))
        a.add(circle(24, 24, 5), WHITE)
        a.pt("centre", 24, 24)

    return draw


for _n, _c in FIREWORK_COLOURS.items():
    PICS["fireworkSpark" + _n] = ("Effects", 12, 12, firework_spark(_c))


@pic("Effects", "fireball", 96, 96)
def fireball(a):
    """The fire of an ordinary blast, under the flash and inside the smoke."""
    c = 192
    fire_blob(a, c, c, 150, 17, hot=1.1)
    a.add(circle(c, c - 16, 70), Radial(c, c - 20, 80, [(0, col("#ffffff")), (0.6, col("#fffbe0", 180)),
                                                        (1, col("#fff1b0", 0))]))
    a.pt("centre", c, c)


@pic("Effects", "nuclearFireball", 320, 320)
def nuclear_fireball(a):
    c = 640
    a.glow(circle(c, c, 470), "#ff8a1e", 150, 0.7)
    fire_blob(a, c, c, 520, 77, hot=1.3)
    for i in range(9):
        ang = i * 2 * math.pi / 9 + noise(i, 3, 78)
        d = 300 + 80 * noise(i, 4, 78)
        a.add(circle(c + d * math.cos(ang), c + d * math.sin(ang), 70 + 40 * noise(i, 5, 78)), col("#ffe27a"), 0.35,
              feather=40)
    a.add(circle(c, c - 50, 280), Radial(c, c - 70, 300, [(0, col("#ffffff")), (0.6, col("#fffbe0", 200)),
                                                          (1, col("#fff1b0", 0))]))
    a.pt("centre", c, c)


@pic("Effects", "mushroomCloud", 448, 538)
def mushroom_cloud(a):
    """Lit from the fire inside: a glowing stem and the underside of the cap, dark smoke outside."""
    z = 1.4  # laid out on a 1280 x 1536 frame, drawn 1.4 times that

    def puff(x, y, r, seed, n=6):
        return puff_shape(x * z, y * z, r * z, seed, n)

    def pts(*p):
        return [(x * z, y * z) for x, y in p]

    smoke = col("#6e5a50")
    skirt = melt([puff(640, 1340, 200, 41, 8), puff(420, 1400, 130, 42), puff(860, 1400, 130, 43)], 12 * z)
    a.add(skirt, Radial(640 * z, 1330 * z, 420 * z, [(0, "#c8a080"), (0.6, "#8a7060"), (1, "#5a4a40")]), 0.95,
          feather=4)
    stem = melt([poly(pts((560, 1380), (580, 700), (700, 700), (720, 1380)), 40 * z),
                  puff(640, 1100, 120, 44), puff(640, 900, 110, 45)], 20 * z)
    a.add(stem, Grad((480 * z, 0), (800 * z, 0), [(0, "#8a5a3a"), (0.5, "#ffb45a"), (1, "#8a5a3a")]), 0.98,
          feather=4)
    a.add(poly(pts((610, 1360), (625, 740), (655, 740), (670, 1360)), 12 * z), col("#fff1b0"), 0.6, feather=20)
    ring_cloud = melt([puff(640, 760, 260, 46, 8), puff(420, 720, 160, 47), puff(860, 720, 160, 48)], 12 * z)
    a.add(ring_cloud, Grad((0, 560 * z), (0, 900 * z), [(0, smoke), (1, col("#d8804a"))]), 0.95, feather=4)
    cap = melt([puff(640, 460, 400, 49, 9), puff(340, 520, 240, 50), puff(940, 520, 240, 51), puff(640, 300, 280, 52)],
               14 * z)
    a.add(grow(cap, 14), darken(smoke, 0.4), 0.5, feather=8)
    a.add(cap, Grad((0, 80 * z), (0, 760 * z), [(0, lighten(smoke, 0.25)), (0.55, smoke), (0.8, col("#c8603a")),
                                                (1, col("#ffb45a"))]), 0.97, feather=4)
    for i in range(6):
        x = 640 + (noise(i, 61, 5) - 0.5) * 640
        y = 380 + (noise(i, 62, 5) - 0.5) * 260
        a.add(inter(circle(x * z, y * z, (70 + 50 * noise(i, 63, 5)) * z), grow(cap, -30)), lighten(smoke, 0.35),
              0.35, feather=30)
    a.pt("ground", 640 * z, 1480 * z)
    a.pt("cap", 640 * z, 460 * z)


@pic("Effects", "poisonGas", 96, 72)
def poison_gas(a):
    p = melt([puff_shape(192, 160, 130, 71, 8), puff_shape(110, 190, 80, 72), puff_shape(280, 180, 90, 73)], 20)
    a.add(grow(p, 6), col("#2f7a3a"), 0.35, feather=8)
    a.add(p, Radial(170, 130, 200, [(0, "#e0f59a"), (0.5, "#b8e05a"), (1, "#4fae3c")]), 0.8, feather=4)
    for i in range(5):
        x = 192 + (noise(i, 81, 2) - 0.5) * 220
        y = 150 + (noise(i, 82, 2) - 0.5) * 110
        a.add(inter(circle(x, y, 18 + 14 * noise(i, 83, 2)), grow(p, -8)), col("#f0ffc0"), 0.35, feather=12)
    a.pt("centre", 192, 160)



# ---------------------------------------------------------------- wreckage
# A burning machine breaks into pieces cut from its own picture: each piece is the picture inside a
# jagged cut, scorched, with a dark torn edge. A piece's "origin" point is where the whole picture's
# top left corner lies, so pieces laid at the same origin make the machine again.

RAW = {}  # name -> (folder, make), make() -> (w, h, rows, points)


def jagged(x0, x1, y0, y1, seed, teeth=6, depth=30):
    """Points down a ragged vertical cut from (x0, y0) to (x1, y1)."""
    pts = []
    for i in range(teeth + 1):
        t = i / teeth
        wob = (noise(i, 91, seed) - 0.5) * 2 * depth if 0 < i < teeth else 0
        pts.append((x0 + (x1 - x0) * t + wob, y0 + (y1 - y0) * t))
    return pts


def keep_largest(A, w, h):
    """The coverage with every piece but the largest connected one cleared, so a cut through thin
    parts (a rotor arm) leaves no stray crumbs on the piece."""
    seen = [False] * (w * h)
    best = []
    for start in range(w * h):
        if seen[start] or A[start] <= 0.05:
            continue
        group, todo = [], [start]
        seen[start] = True
        while todo:
            i = todo.pop()
            group.append(i)
            x, y = i % w, i // w
            for j in ((i - 1) if x > 0 else -1, (i + 1) if x < w - 1 else -1, i - w, i + w):
                if 0 <= j < w * h and not seen[j] and A[j] > 0.05:
                    seen[j] = True
                    todo.append(j)
        if len(group) > len(best):
            best = group
    keep = [0.0] * (w * h)
    for i in best:
        keep[i] = A[i]
    # the soft rim just outside the kept texels
    for i in best:
        x, y = i % w, i // w
        for j in ((i - 1) if x > 0 else -1, (i + 1) if x < w - 1 else -1, i - w, i + w):
            if 0 <= j < w * h and keep[j] == 0.0 and 0 < A[j] <= 0.05:
                keep[j] = A[j]
    return keep


def wreck(source, cuts):
    """cuts: for each piece, its left and right cut as (x at top, x at bottom) in design units, None at the
    picture's edge."""
    def maker(k):
        def make():
            folder, w, h, draw = PICS[source]
            whole = Pic(w, h)
            draw(whole)
            cv = whole.canvas(MARGIN)
            wx0, wy0, _, _ = content_box(cv)  # where the whole picture's crop starts
            d = MARGIN * S
            W, H = w * S, h * S
            left, right = cuts[k]
            lp = jagged(left[0], left[1], -d, H + d, 7 * k + 1) if left else [(-d, -d), (-d, H + d)]
            rp = jagged(right[0], right[1], -d, H + d, 7 * k + 5) if right else [(W + d, -d), (W + d, H + d)]
            f = move(poly(lp + list(reversed(rp))), d, d).f
            cw, ch = cv.w, cv.h
            n = cw * ch
            A = [0.0] * n
            for y in range(ch):
                for x in range(cw):
                    i = y * cw + x
                    a = cv.a[i]
                    if a <= 0:
                        continue
                    dist = f((x + 0.5) * S, (y + 0.5) * S) / S  # texels, negative inside the piece
                    cov = 1.0 if dist <= -0.5 else 0.0 if dist >= 0.5 else 0.5 - dist
                    if cov <= 0:
                        continue
                    r, g, b = cv.r[i] / a, cv.g[i] / a, cv.b[i] / a
                    # soot all over, heavier towards the torn edge, and a dark line along it
                    burn = 0.22 + 0.12 * noise(x // 4, y // 4, 40 + k) + 0.4 * max(0.0, 1.0 + dist / 5.0)
                    if dist > -1.2:
                        burn = 0.8
                    r, g, b = r * (1 - burn) + 0.1 * burn, g * (1 - burn) + 0.09 * burn, b * (1 - burn) + 0.08 * burn
                    A[i] = a * cov
                    cv.r[i], cv.g[i], cv.b[i] = r * A[i], g * A[i], b * A[i]
            cv.a = keep_largest(A, cw, ch)
            x0, y0, x1, y1 = content_box(cv)
            rows = cropped(cv.rows(), x0, y0, x1, y1)
            return x1 - x0, y1 - y0, rows, {"origin": [wx0 - x0, wy0 - y0]}

        return make

    for k in range(len(cuts)):
        RAW["%sPiece%d" % (source, k + 1)] = (PICS[source][0], maker(k))


wreck("AirPlane", [(None, (340, 300)), ((340, 300), (800, 780)), ((800, 780), None)])
wreck("Helicopter", [(None, (400, 420)), ((400, 420), (700, 690)), ((700, 690), None)])
wreck("BombDrone", [(None, (110, 120)), ((110, 120), (210, 200)), ((210, 200), None)])
wreck("MolotovDrone", [(None, (110, 120)), ((110, 120), (210, 200)), ((210, 200), None)])


# ---------------------------------------------------------------- output


def render(name):
    if name in RAW:
        folder, make = RAW[name]
        w, h, rows, points = make()
        return name, folder, w, h, points, rows
    folder, w, h, draw = PICS[name]
    a = Pic(w, h)
    draw(a)
    w, h, rows, points = finish(name, a)
    return name, folder, w, h, points, rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Sprites"))
    parser.add_argument("--only", nargs="*", help="picture names")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    names = list(PICS) + list(RAW)
    if args.only:
        unknown = set(args.only) - set(names)
        if unknown:
            parser.error("unknown pictures: " + ", ".join(sorted(unknown)))
        names = [n for n in names if n in args.only]
    if args.jobs > 1 and len(names) > 1:
        import multiprocessing
        with multiprocessing.Pool(min(args.jobs, len(names))) as pool:
            results = list(pool.imap(render, names))
    else:
        results = [render(n) for n in names]
    books = {}
    for name, folder, w, h, points, rows in results:
        base = os.path.join(args.out, FOLDERS[folder], name)
        write_png(base + ".png", w, h, rows)
        with open(base + ".meta.json", "w") as f:
            json.dump({"pixelsPerUnit": PPU}, f)
            f.write("\n")
        books.setdefault(folder, {})[name] = {"size": [w, h], "points": points}
        print("wrote", os.path.relpath(base + ".png", args.out))
    if args.only:
        return  # a partial run leaves the lists of the full set alone
    for folder, book in books.items():
        with open(os.path.join(args.out, FOLDERS[folder], "art.json"), "w") as f:
            json.dump({"pixelsPerUnit": PPU, "pictures": book}, f, indent=1, sort_keys=True)
            f.write("\n")


if __name__ == "__main__":
    main()
