#!/usr/bin/env python3
"""Draws the humanoids' limb pictures and their status effect particles.

Every humanoid is thirteen pictures, one per limb, drawn facing right at 128 texels per world unit
with the limb centred on its picture. The far side's limbs ("Back") are the near side's pictures a
shade darker. Shapes are signed distance functions from make_ui_art.py, so edges are antialiased;
each piece has a 1 texel dark outline and a soft top-to-bottom shade. Arm and leg pieces have round
caps at both ends, so a bent elbow or knee stays one continuous limb.

The texel at (3, 3) of every limb picture, counted from the bottom left as the game's textures count
it, is opaque and in the limb's main colour: the game reads it for the chips a hurt limb throws.

    tools/make_humanoid_art.py             # writes into resources/Sprites/
    tools/make_humanoid_art.py --out DIR   # somewhere else (to compare)
    tools/make_humanoid_art.py --only Orc  # just these types
"""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import noise, write_png  # noqa: E402
from make_ui_art import (INK, WHITE, Art, Radial, Vol, arc, bezier, box, circle, col, cut, darken,  # noqa: E402
                         ellipse, grow, inter, lighten, path, poly, rect, ring, seg, smooth, star,
                         union)

PPU = 128
LN = 0.8           # dark line around a piece inside the silhouette
BACK_SHADE = 0.78  # far side limbs are this much darker

# Limb name: picture size in texels.
LIMBS = {
    "Head": (64, 64),
    "UpperBody": (48, 56),
    "LowerBody": (42, 30),
    "UpperArmFront": (16, 40),
    "UpperArmBack": (16, 40),
    "HandFront": (16, 42),
    "HandBack": (16, 42),
    "UpperLegFront": (20, 40),
    "UpperLegBack": (20, 40),
    "LowerLegFront": (18, 38),
    "LowerLegBack": (18, 38),
    "FootFront": (30, 12),
    "FootBack": (30, 12),
}

SKIN = (col("#f2c9a0"), col("#d9a06b"), col("#a86c45"))
BLUSH = col("#ff8a8a")


def c_(v):
    return None if v is None else col(v)


class Look:
    """A humanoid's colours and the few choices the shared limb drawings make."""

    def __init__(self, **kw):
        self.skin = col(kw.get("skin", SKIN[0]))
        self.hair = c_(kw.get("hair"))
        self.hair_style = kw.get("hair_style", "short")
        self.shirt = col(kw.get("shirt", "#3f7fd8"))
        self.sleeve = col(kw.get("sleeve", kw.get("shirt", "#3f7fd8")))
        self.forearm = col(kw.get("forearm", kw.get("skin", SKIN[0])))
        self.hand = col(kw.get("hand", kw.get("skin", SKIN[0])))
        self.pants = col(kw.get("pants", "#39435a"))
        self.shin = col(kw.get("shin", kw.get("pants", "#39435a")))
        self.shoes = col(kw.get("shoes", "#2b2f3a"))
        self.belt = c_(kw.get("belt", darken(col(kw.get("pants", "#39435a")), 0.35)))
        self.buckle = col(kw.get("buckle", "#c8ccd6"))
        self.eyes = col(kw.get("eyes", INK))
        self.brows = c_(kw.get("brows"))
        self.cuff = kw.get("cuff", False)   # a darker band where a long sleeve meets the hand
        self.broad = kw.get("broad", 0.0)   # wider shoulders and thicker limbs, in texels
        self.mouth = kw.get("mouth", "smile")
        self.blush = kw.get("blush", True)
        self.ear = kw.get("ear", True)
        self.nose = kw.get("nose", True)


# ---------------------------------------------------------------- pictures


def shine(a, s, alpha=0.28):
    a.shine(s, alpha, 1.6, 2.2, 1.3)


def mark(rows, c):
    """The chip colour texel, at (3, 3) from the bottom left (rows are stored top first)."""
    rows[len(rows) - 4][3] = (c[0], c[1], c[2], 255)


def render(a, w, h):
    return a.render(w, h).rows()


def new_art(w):
    a = Art(w)
    a.outline = 1.0
    return a


# ---------------------------------------------------------------- the head (64 x 64, centre 32, 32)

HX, HY = 32.0, 32.0


def head_shape(rx=21.0, ry=22.5):
    return ellipse(HX, HY, rx, ry)


def neck(a, c, x=29.5, r=6.0):
    a.part(seg(x, 48, x, 56, r), Vol(c, 0.0, 0.35), line=LN)


def face(a, L, y=31.0, look=1.0):
    """Two eyes turned to the right, brows, a small mouth and blush."""
    brow = L.brows or (darken(L.hair, 0.25) if L.hair else darken(L.skin, 0.55))
    for ex, rx in ((38.5, 2.3), (47.5, 1.9)):
        a.add(ellipse(ex, y, rx, 3.0), L.eyes)
        a.add(circle(ex - 0.6 + look * 0.3, y - 1.1, 0.9), WHITE, 0.95)
    a.add(seg(35.5, y - 6.2, 40.5, y - 7.0, 0.85), brow)
    a.add(seg(45.5, y - 7.0, 49.5, y - 6.3, 0.75), brow)
    if L.mouth == "smile":
        a.add(arc(45.5, y + 8.5, 3.6, 1.3, 25, 150), darken(L.skin, 0.7))
    elif L.mouth == "flat":
        a.add(seg(42.5, y + 12, 48, y + 11.5, 0.7), darken(L.skin, 0.7))
    if L.blush:
        a.add(ellipse(40.0, y + 7.0, 3.0, 1.8), BLUSH, 0.35)
        a.add(ellipse(50.5, y + 6.5, 1.6, 1.5), BLUSH, 0.3)


def nose(a, c, x=53.0, y=35.5, r=2.5):
    a.part(circle(x, y, r), Vol(c, 0.1, 0.25), line=LN)


def ear(a, c):
    e = a.part(ellipse(24.0, 33.5, 3.6, 4.8), Vol(c, 0.15, 0.25), line=LN)
    a.add(arc(24.5, 33.5, 2.0, 1.0, 120, 300), darken(c, 0.3), 0.8)
    return e


def hair_cap(bottom=41.0, face_y=39.5):
    """Hair over the top and the back of the head, the face left open at the front."""
    s = cut(ellipse(HX - 0.5, HY - 1.5, 22.5, 23.5), ellipse(40.5, face_y, 16.5, 15.5))
    # lowest at the nape, rising towards the ear
    return cut(s, ellipse(36.0, bottom + 24.0, 30.0, 24.0))


def draw_hair(a, L):
    c = L.hair
    if c is None:
        return
    st = L.hair_style
    v = Vol(c, 0.25, 0.12)
    if st == "short":
        a.part(hair_cap(), v, line=LN)
    elif st == "long":
        a.part(hair_cap(bottom=64), v, line=LN)
    elif st == "spiky":
        cap = hair_cap(bottom=40)
        spikes = poly([(10, 30), (8, 16), (16, 18), (17, 5), (26, 12), (32, 2), (37, 11), (47, 4), (45, 13),
                       (54, 10), (50, 20), (40, 24), (28, 20), (14, 28)], 0.8)
        a.part(union(cap, spikes), v, line=LN)
    elif st == "curly":
        blobs = [circle(HX + 21 * math.cos(math.radians(t)), HY - 1 + 21 * math.sin(math.radians(t)), 6.0)
                 for t in range(110, 330, 24)]
        a.part(union(hair_cap(bottom=42), *blobs), v, line=LN)
        for t in range(122, 320, 24):
            a.add(arc(HX + 20 * math.cos(math.radians(t)), HY - 1 + 20 * math.sin(math.radians(t)), 3, 1.0,
                      200, 320), darken(c, 0.3), 0.6)
    elif st == "bun":
        a.part(circle(14, 14, 6.5), v, line=LN)
        a.part(hair_cap(bottom=40), v, line=LN)
    elif st == "buzz":
        a.part(hair_cap(bottom=36, face_y=37), Vol(c, 0.15, 0.1), line=LN)


def draw_hair_back(a, L):
    if L.hair is not None and L.hair_style == "long":
        a.part(path([(22, 30), (19, 44), (20, 58)], 10, 7), Vol(L.hair, 0.1, 0.3), line=LN)


def plain_head(a, L, hair=True):
    neck(a, L.skin)
    if hair:
        draw_hair_back(a, L)
    h = a.part(head_shape(), Vol(L.skin, 0.15, 0.22), line=LN)
    if L.nose:
        nose(a, L.skin)
    face(a, L)
    if hair:
        draw_hair(a, L)
    if L.ear:
        ear(a, L.skin)
    shine(a, h, 0.3)
    return h


# ---------------------------------------------------------------- torso (48 x 56) and hips (42 x 30)


def torso_shape(L):
    """Round shoulders, a straight back and the front narrowing to the waist, as a body seen from the side."""
    b = L.broad
    hw = 18.5 + b * 0.3
    waist = box(21 + b * 0.3, 38.5, hw, 14.5, 3)
    front = box(21 + b * 0.3, 38.5, hw, 14.5, 8)
    waist = union(inter(waist, rect(0, 0, 24, 56)), inter(front, rect(24, 0, 48, 56)))
    return smooth(box(24, 20, 19.5 + b * 0.5, 16.5, 10), waist, 6)


def plain_torso(a, L, c=None):
    s = a.part(torso_shape(L), Vol(c or L.shirt, 0.2, 0.25), line=LN)
    a.add(inter(s, rect(0, 49, 48, 56)), darken(c or L.shirt, 0.18))  # the hem
    return s


def shirt_torso(a, L):
    s = plain_torso(a, L)
    a.add(arc(28, 2, 8.5, 1.6, 20, 160), darken(L.shirt, 0.35))  # the collar
    a.add(seg(33, 20, 37, 44, 0.6), darken(L.shirt, 0.25), 0.5)  # a fold on the chest
    shine(a, s, 0.25)
    return s


def hips_shape():
    return box(21, 15, 19, 12.5, 8)


def plain_hips(a, L, c=None):
    s = a.part(hips_shape(), Vol(c or L.pants, 0.12, 0.25), line=LN)
    if L.belt is not None:
        a.add(inter(s, rect(0, 2, 42, 7.2)), Vol(L.belt, 0.2, 0.1))
        a.part(rect(27, 3.2, 30.5, 6.4, 0.8), Vol(L.buckle, 0.3, 0.2), line=0.6, sil=False)
    a.add(seg(27, 9, 27.5, 20, 0.5), darken(c or L.pants, 0.4), 0.55)  # the seam
    shine(a, s, 0.18)
    return s


# ---------------------------------------------------------------- arms (16 x 40) and forearm with hand (16 x 42)


def upper_arm_shape(L):
    return seg(8, 7.5, 8, 32.5, 6.6 + L.broad * 0.1, 6.0)


def plain_upper_arm(a, L, c=None):
    s = a.part(upper_arm_shape(L), Vol(c or L.sleeve, 0.2, 0.22), line=LN)
    shine(a, s, 0.22)
    return s


def forearm_shape():
    return seg(8, 7, 8, 27, 5.9, 5.2)


def mitten(a, c, line=LN):
    s = union(ellipse(8.3, 34.2, 5.9, 6.3), ellipse(12.2, 31.2, 2.4, 2.8, -20))
    a.part(s, Vol(c, 0.2, 0.22), line=line)
    a.add(seg(10.2, 31.0, 11.3, 33.8, 0.45), darken(c, 0.45), 0.7)  # where the thumb meets the palm
    return s


def plain_hand(a, L, fore=None, hand=None):
    f = a.part(forearm_shape(), Vol(fore or L.forearm, 0.15, 0.2), line=LN)
    if L.cuff:
        a.add(inter(f, rect(0, 23, 16, 27.5)), darken(fore or L.forearm, 0.2))
    shine(a, f, 0.2)
    mitten(a, hand or L.hand)
    return f


# ---------------------------------------------------------------- legs (20 x 40, 18 x 38) and feet (30 x 12)


def upper_leg_shape(L):
    return seg(10, 9, 10, 31, 8.3 + L.broad * 0.1, 7.6)


def plain_upper_leg(a, L, c=None):
    s = a.part(upper_leg_shape(L), Vol(c or L.pants, 0.15, 0.22), line=LN)
    shine(a, s, 0.18)
    return s


def lower_leg_shape():
    return seg(9, 8, 9, 30, 7.3, 6.6)


def plain_lower_leg(a, L, c=None):
    s = a.part(lower_leg_shape(), Vol(c or L.shin, 0.12, 0.22), line=LN)
    shine(a, s, 0.18)
    return s


def shoe_shape():
    return smooth(box(11.5, 6.0, 9.5, 4.8, 4.2), ellipse(21.5, 7.2, 7.5, 3.8), 3)


def plain_foot(a, L, c=None, sole=True):
    c = c or L.shoes
    s = a.part(shoe_shape(), Vol(c, 0.3, 0.1), line=LN)
    if sole:
        a.add(inter(s, rect(0, 9.2, 30, 12)), darken(c, 0.45))
    a.spot(20, 5.4, 3.2, 1.1, 0.35, -8)
    return s


# ---------------------------------------------------------------- the types

TYPES = {}


def humanoid(name):
    def reg(cls):
        TYPES[name] = cls
        return cls

    return reg


class Plain:
    """A humanoid in shirt and trousers; the types override the pieces that differ."""
    look = Look()

    def head(self, a, L):
        plain_head(a, L)
        return L.skin

    def upper_body(self, a, L):
        shirt_torso(a, L)
        return L.shirt

    def lower_body(self, a, L):
        plain_hips(a, L)
        return L.pants

    def upper_arm(self, a, L):
        plain_upper_arm(a, L)
        return L.sleeve

    def hand(self, a, L):
        plain_hand(a, L)
        return L.hand

    def upper_leg(self, a, L):
        plain_upper_leg(a, L)
        return L.pants

    def lower_leg(self, a, L):
        plain_lower_leg(a, L)
        return L.shin

    def foot(self, a, L):
        plain_foot(a, L)
        return L.shoes


@humanoid("Human1")
class Human1(Plain):
    look = Look(shirt="#3f7fd8", hair="#6b4226", hair_style="short")


@humanoid("Human2")
class Human2(Plain):
    look = Look(shirt="#e04848", hair="#f0c24a", hair_style="long", pants="#3b3f6b", shoes="#5a2a30")


@humanoid("Human3")
class Human3(Plain):
    look = Look(skin=SKIN[1], shirt="#43b05c", hair="#2a2420", hair_style="spiky", pants="#5a4636",
                shoes="#3a2c22")


@humanoid("Human4")
class Human4(Plain):
    look = Look(skin=SKIN[2], shirt="#f0a030", hair="#d0552a", hair_style="curly", pants="#2f5a7a",
                shoes="#f4f0e6")


# ---------------------------------------------------------------- shared pieces of the costumes


def pointed_ear(a, c, tip=(7.0, 20.0), base_top=(26.5, 28.0), base_bottom=(25.0, 40.0)):
    """An ear sweeping back to a point, drawn over the hair."""
    e = a.part(poly([base_top, tip, base_bottom], 1.0), Vol(c, 0.15, 0.25), line=LN)
    mx, my = (base_top[0] + base_bottom[0]) / 2, (base_top[1] + base_bottom[1]) / 2
    a.add(seg(mx, my, tip[0] + (mx - tip[0]) * 0.3, tip[1] + (my - tip[1]) * 0.3, 1.0), darken(c, 0.28), 0.7)
    return e


def slit_eye(a, x, y, rx, ry, iris, pupil=INK):
    a.add(ellipse(x, y, rx, ry), iris)
    a.add(ellipse(x + 0.4, y, rx * 0.32, ry * 0.85), pupil)
    a.add(circle(x - rx * 0.35, y - ry * 0.4, 0.7), WHITE, 0.9)


def angry_brows(a, c, y=25.0, w=1.1):
    a.add(seg(35.0, y - 1.2, 41.5, y + 1.4, w), c)
    a.add(seg(45.0, y + 1.4, 50.0, y - 0.6, w * 0.9), c)


def small_eyes(a, c=INK, y=30.5):
    for ex, rx in ((39.5, 1.9), (48.0, 1.6)):
        a.add(ellipse(ex, y, rx, 2.3), c)
        a.add(circle(ex - 0.5, y - 0.8, 0.7), WHITE, 0.9)


def jacket_torso(a, L, jacket, shirt, tie):
    """A jacket over a shirt and tie, lapels at the front."""
    jacket = col(jacket)
    s = a.part(torso_shape(L), Vol(jacket, 0.2, 0.25), line=LN)
    a.add(inter(s, poly([(26, 0), (40, 0), (36, 30)])), col(shirt))
    a.add(poly([(31.5, 3), (34.5, 3), (35.5, 24), (33, 29), (31, 24)]), col(tie))
    for sx, pts in ((0, [(24, 1), (31, 1), (33, 26), (27, 14)]), (1, [(40, 0), (44, 8), (37, 16), (35, 6)])):
        a.part(poly(pts), Vol(darken(jacket, 0.12), 0.3, 0.0), line=0.6, sil=False)
    a.add(circle(34.5, 36, 1.1), darken(jacket, 0.45))
    a.add(circle(34.5, 43, 1.1), darken(jacket, 0.45))
    a.add(inter(s, rect(0, 50, 48, 56)), darken(jacket, 0.15))
    shine(a, s, 0.22)
    return jacket


def fur_edge(a, c, pts, size=3.0, seed=1):
    """Tufts of fur: little spikes pointing out from the given points along (dx, dy)."""
    spikes = []
    for i, (x, y, dx, dy) in enumerate(pts):
        k = size * (0.8 + 0.4 * noise(i, 0, seed))
        nx, ny = -dy, dx
        spikes.append(poly([(x + nx * k * 0.6, y + ny * k * 0.6), (x + dx * k * 1.6, y + dy * k * 1.6),
                            (x - nx * k * 0.6, y - ny * k * 0.6)]))
    return a.part(union(*spikes), Vol(c, 0.1, 0.2), line=LN)


def fur_strokes(a, shape, c, seed, n=10, box_=(0, 0, 64, 64), length=3.0):
    """Short darker strokes of fur inside a shape."""
    x0, y0, x1, y1 = box_
    strokes = []
    for i in range(n):
        x = x0 + (x1 - x0) * noise(i, 1, seed)
        y = y0 + (y1 - y0) * noise(i, 2, seed)
        if shape.f(x, y) > -1.5:
            continue
        lean = (noise(i, 3, seed) - 0.5) * 1.2
        strokes.append(seg(x, y, x + lean * length, y + length, 0.5))
    if strokes:
        a.add(union(*strokes), darken(c, 0.3), 0.6)


def claws(a, pts, c="#f4efe0"):
    for x, y, dx, dy in pts:
        a.part(poly([(x - dy * 1.1, y + dx * 1.1), (x + dx * 3.2, y + dy * 3.2), (x + dy * 1.1, y - dx * 1.1)]),
               col(c), line=0.5, sil=False)


def boot_cuff(a, c, y=21.0):
    s = a.part(inter(grow(lower_leg_shape(), 0.6), rect(0, y, 18, 38)), Vol(c, 0.25, 0.1), line=LN)
    a.add(inter(s, rect(0, y, 18, y + 2.2)), lighten(col(c), 0.18))
    return s


def stitches(a, x0, y0, x1, y1, c, n=4):
    for i in range(n):
        t = (i + 0.5) / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        a.add(seg(x - 1.2, y - 1.0, x + 1.2, y + 1.0, 0.45), c, 0.8)


# ---------------------------------------------------------------- the other types


@humanoid("Orc")
class Orc(Plain):
    look = Look(skin="#6fa845", shirt="#7a5232", sleeve="#6fa845", pants="#4a3b2c", shoes="#3a2c20", broad=3,
                hair=None, blush=False, belt="#3a2c20", buckle="#e8dcc0")

    def head(self, a, L):
        skin = L.skin
        neck(a, skin, x=30, r=7.5)
        pointed_ear(a, skin, tip=(5.0, 22.0), base_top=(26.0, 27.0), base_bottom=(25.0, 39.0))
        h = a.part(smooth(ellipse(31.5, 31.0, 21.0, 20.5), ellipse(41.0, 43.0, 14.0, 10.5), 4), Vol(skin, 0.15, 0.22),
                   line=LN)
        a.part(circle(53.0, 34.5, 3.3), Vol(skin, 0.1, 0.25), line=LN)
        a.add(seg(34.5, 25.0, 51.0, 26.0, 2.0), darken(skin, 0.25))  # the heavy brow
        small_eyes(a, col("#3a1f12"), y=30.0)
        angry_brows(a, darken(skin, 0.6), y=25.5, w=1.2)
        a.add(seg(43.5, 44.0, 53.0, 43.0, 0.7), darken(skin, 0.65))
        for x, top in ((45.0, 37.5), (50.5, 38.0)):
            a.part(poly([(x - 1.3, 44.2), (x + 1.3, 44.2), (x + 0.5, top)], 0.3), col("#fff6dc"), line=0.6, sil=False)
        a.add(seg(20, 18, 26, 14, 0.6), darken(skin, 0.4), 0.6)  # a scar
        shine(a, h, 0.28)
        return skin

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        a.add(inter(s, ellipse(35.5, 20.0, 8.0, 22.0)), Vol(L.skin, 0.15, 0.2))  # the open front of the vest
        a.add(inter(s, rect(0, 50, 48, 56)), darken(L.shirt, 0.2))
        a.part(seg(13, 5, 38, 47, 2.6), Vol("#4a3b2c", 0.25, 0.1), line=0.6, sil=False)
        a.add(rect(23, 23, 28.5, 28, 1), col("#e8dcc0"))
        for y in (12, 22, 32, 42):
            a.add(circle(12, y, 0.8), col("#e8dcc0"), 0.8)
        shine(a, s, 0.2)
        return L.shirt

    def upper_arm(self, a, L):
        s = plain_upper_arm(a, L)
        a.add(inter(s, rect(0, 20, 16, 24)), col("#4a3b2c"))
        return L.sleeve

    def hand(self, a, L):
        f = a.part(forearm_shape(), Vol(L.skin, 0.15, 0.2), line=LN)
        a.part(inter(grow(f, 0.5), rect(0, 12, 16, 25)), Vol("#7a5232", 0.25, 0.1), line=0.6, sil=False)
        a.add(seg(3, 16, 13, 16, 0.4), col("#3a2c20"), 0.7)
        a.add(seg(3, 21, 13, 21, 0.4), col("#3a2c20"), 0.7)
        mitten(a, L.skin)
        return L.skin

    def lower_body(self, a, L):
        plain_hips(a, L)
        a.part(poly([(23, 6), (35, 6), (34, 25), (24, 25)], 0.8), Vol("#7a5232", 0.15, 0.25), line=0.6, sil=False)
        return L.pants

    def lower_leg(self, a, L):
        s = plain_lower_leg(a, L)
        for y in (12, 16, 20):
            a.add(inter(s, seg(0, y, 18, y - 2, 0.6)), col("#8a6a48"), 0.8)
        return L.shin


@humanoid("ELF")
class Elf(Plain):
    look = Look(shirt="#3e9a4e", pants="#6b4f2e", shoes="#5a3b22", hair="#f4dc80", hair_style="long",
                belt="#5a3b22", buckle="#f4dc80", forearm=SKIN[0])

    def head(self, a, L):
        neck(a, L.skin)
        draw_hair_back(a, L)
        h = a.part(head_shape(20.5, 22.0), Vol(L.skin, 0.15, 0.22), line=LN)
        nose(a, L.skin, x=52.5, y=35.5, r=2.2)
        face(a, L)
        a.add(ellipse(38.5, 31.0, 1.2, 1.6), col("#2f8a4a"), 0.8)
        a.add(ellipse(47.5, 31.0, 1.0, 1.5), col("#2f8a4a"), 0.8)
        a.part(hair_cap(bottom=64, face_y=40.5), Vol(L.hair, 0.25, 0.12), line=LN)
        cap = union(inter(grow(head_shape(20.5, 22.0), 2.0), rect(0, 0, 64, 20.5)),
                    poly([(22, 9), (2, 26), (7, 28), (14, 14)], 0.8))
        c = a.part(cap, Vol("#3e9a4e", 0.25, 0.2), line=LN)
        a.add(inter(c, rect(0, 17.5, 64, 21)), col("#2c7a3a"))
        a.add(circle(4.5, 26.5, 2.2), col("#f4dc80"))
        pointed_ear(a, L.skin, tip=(5.0, 14.0), base_top=(27.0, 28.0), base_bottom=(25.5, 39.5))
        shine(a, h, 0.3)
        return L.skin

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        a.add(poly([(26, 0), (38, 0), (32, 12)]), Vol(L.skin, 0.1, 0.2))
        a.add(inter(s, poly([(25, 0), (27, 0), (33, 14), (39, 0), (41, 0), (33, 17)])), col("#f4dc80"), 0.9)
        a.add(inter(s, rect(0, 42, 48, 47)), col("#5a3b22"))
        a.add(rect(31, 42, 35.5, 47, 0.8), col("#f4dc80"))
        a.add(inter(s, seg(8, 6, 22, 46, 1.5)), col("#8a5a34"))  # the quiver strap
        shine(a, s, 0.22)
        return L.shirt

    def lower_body(self, a, L):
        s = a.part(hips_shape(), Vol(L.pants, 0.12, 0.25), line=LN)
        hem = [(0, 0), (42, 0), (42, 14)] + [(42 - i * 4.2, 14 + (3.5 if i % 2 else 0)) for i in range(11)]
        a.add(inter(s, poly(hem)), Vol("#3e9a4e", 0.15, 0.2))
        a.add(inter(s, seg(0, 14.5, 42, 14.5, 0.4)), col("#2c7a3a"), 0.5)
        return L.pants

    def lower_leg(self, a, L):
        plain_lower_leg(a, L)
        boot_cuff(a, L.shoes, y=18)
        return L.shoes

    def foot(self, a, L):
        s = a.part(smooth(shoe_shape(), seg(24, 7, 28.5, 3.5, 2.2, 1.2), 2), Vol(L.shoes, 0.3, 0.1), line=LN)
        a.add(inter(s, rect(0, 9.4, 30, 12)), darken(L.shoes, 0.45))
        return L.shoes


@humanoid("WereWolf")
class WereWolf(Plain):
    look = Look(skin="#7d6b5e", shirt="#5a6e9a", pants="#3a3f4e", shoes="#7d6b5e", hair=None, blush=False,
                broad=2, belt="#6b5a3a", buckle="#8a7a5a")
    MUZZLE = col("#cdbba8")
    DARK = col("#5e4f44")

    def head(self, a, L):
        fur = L.skin
        neck(a, fur, x=28, r=8)
        a.part(poly([(34, 15), (41, 0.8), (45, 17)], 0.8), Vol(self.DARK, 0.1, 0.2), line=LN)  # far ear
        fur_edge(a, fur, [(13, 38, -0.8, 0.5), (15, 44, -0.6, 0.8), (20, 49, -0.3, 1.0), (12, 32, -1, 0.1),
                          (26, 52, 0.1, 1)], 3.2, 5)
        skull = smooth(ellipse(29.5, 31.0, 18.5, 19.0), seg(40, 37, 55, 37.5, 7.5, 5.0), 5)
        h = a.part(skull, Vol(fur, 0.15, 0.25), line=LN)
        a.part(seg(37, 45, 52, 44, 4.5, 3.2), Vol(self.MUZZLE, 0.1, 0.2), line=LN)
        a.add(inter(skull, ellipse(49, 40, 9, 3.5)), self.MUZZLE)
        a.part(ellipse(58.5, 35.8, 3.0, 2.6), Vol(INK, 0.35, 0.0), line=0.5)
        for x in (46.5, 51.0):
            a.part(poly([(x - 1.1, 41.5), (x + 1.1, 41.5), (x, 45.0)], 0.2), WHITE, line=0.4, sil=False)
        slit_eye(a, 42.5, 28.5, 2.7, 2.1, col("#ffd23a"))
        a.add(seg(38.0, 24.0, 46.5, 26.5, 1.1), INK)
        a.part(poly([(19, 18), (21, 0.5), (32, 12)], 0.8), Vol(fur, 0.15, 0.2), line=LN)  # near ear
        a.add(poly([(22, 14), (22.5, 5), (28.5, 12)]), col("#d8a0a0"))
        fur_strokes(a, skull, fur, 3, 14, (12, 14, 40, 50))
        shine(a, h, 0.25)
        return fur

    def upper_body(self, a, L):
        fur = L.skin
        s = torso_shape(L)
        a.part(s, Vol(L.shirt, 0.2, 0.25), line=LN)
        rag = [(0, 0), (48, 0), (48, 44)] + [(48 - i * 4, 44 + (6 if i % 2 else 0) + (i % 3)) for i in range(13)]
        a.add(cut(s, poly(rag)), Vol(fur, 0.1, 0.2))  # the ragged hem shows fur
        a.add(inter(s, poly([(27, 0), (41, 0), (38, 8), (35, 14), (32, 8)])), Vol(fur, 0.1, 0.2))
        for x, y in ((10, 18), (16, 30), (12, 40), (38, 26)):
            a.add(inter(s, poly([(x, y), (x + 3, y + 1), (x + 1, y + 4)])), self.DARK)  # tears
        fur_strokes(a, s, fur, 11, 8, (4, 44, 44, 56), 2.5)
        shine(a, s, 0.2)
        return L.shirt

    def upper_arm(self, a, L):
        s = plain_upper_arm(a, L, c=L.skin)
        rag = [(0, 0), (16, 0), (16, 15), (13, 18), (10, 14), (7, 19), (4, 15), (0, 18)]
        a.add(inter(s, poly(rag)), Vol(L.shirt, 0.2, 0.2))
        fur_strokes(a, s, L.skin, 21, 6, (2, 18, 14, 38), 2.5)
        return L.skin

    def hand(self, a, L):
        f = a.part(forearm_shape(), Vol(L.skin, 0.15, 0.2), line=LN)
        fur_strokes(a, f, L.skin, 31, 6, (2, 4, 14, 28), 2.5)
        mitten(a, L.skin)
        claws(a, [(5.5, 39.0, -0.3, 1.0), (8.5, 40.0, 0.0, 1.0), (11.5, 38.5, 0.4, 1.0)])
        return L.skin

    def lower_leg(self, a, L):
        s = plain_lower_leg(a, L)
        rag = [(0, 24), (3, 21), (6, 25), (9, 20), (12, 24), (15, 21), (18, 24), (18, 38), (0, 38)]
        a.add(inter(s, poly(rag)), Vol(L.skin, 0.1, 0.2))
        return L.pants

    def foot(self, a, L):
        a.part(smooth(ellipse(11, 7, 9, 4.5), ellipse(21, 8, 7.5, 3.6), 3), Vol(L.skin, 0.25, 0.15), line=LN)
        a.add(seg(18, 6, 19.5, 10.5, 0.5), self.DARK, 0.8)
        a.add(seg(22.5, 6, 23.5, 10.5, 0.5), self.DARK, 0.8)
        claws(a, [(27.0, 8.0, 1.0, 0.3), (25.5, 10.0, 1.0, 0.2)])
        return L.skin


@humanoid("Minotaur")
class Minotaur(Plain):
    look = Look(skin="#8a5634", shirt="#8a5634", pants="#5a3a22", shoes="#3a2a20", hair=None, broad=3,
                blush=False, belt="#3a2a20", buckle="#ffd23a")
    HORN = col("#f4ecd8")
    MUZZLE = col("#d9a07c")

    def head(self, a, L):
        hide = L.skin
        neck(a, hide, x=28, r=8.5)
        a.part(path(bezier((40, 15), (46, 6), (56, 3)), 3.6, 1.2), Vol(darken(self.HORN, 0.15), 0.1, 0.3), line=LN)
        a.part(ellipse(16.0, 26.0, 7.0, 3.2, -25), Vol(hide, 0.15, 0.25), line=LN)
        a.add(ellipse(15.0, 26.2, 4.5, 1.6, -25), col("#d88a7a"), 0.8)
        skull = smooth(ellipse(30.0, 30.0, 18.5, 19.0), ellipse(45.0, 40.0, 12.5, 10.5), 5)
        h = a.part(skull, Vol(hide, 0.15, 0.25), line=LN)
        a.part(ellipse(50.5, 42.0, 9.0, 7.5), Vol(self.MUZZLE, 0.1, 0.25), line=LN)
        a.add(ellipse(55.0, 40.0, 1.4, 2.2, 15), col("#3a2216"))
        a.add(ellipse(49.5, 40.5, 1.2, 2.0, 15), col("#3a2216"), 0.7)
        a.add(ring(53.5, 46.5, 2.8, 1.2), col("#ffd23a"))
        small_eyes(a, INK, y=28.5)
        angry_brows(a, darken(hide, 0.55), y=24.0, w=1.2)
        a.add(poly([(26, 12), (34, 10), (30, 20)]), darken(hide, 0.35))  # a tuft between the horns
        a.part(path(bezier((27, 16), (18, 8), (22, 2), (33, 3)), 4.2, 1.3), Vol(self.HORN, 0.15, 0.3), line=LN)
        for t in (0.3, 0.55):
            a.add(ring(27 - 6 * t, 13 - 10 * t, 3.2 - t * 2, 0.5), darken(self.HORN, 0.25), 0.5)
        shine(a, h, 0.25)
        return hide

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.skin, 0.2, 0.25), line=LN)
        a.add(inter(s, ellipse(33, 19, 10, 8)), lighten(L.skin, 0.12))
        a.add(arc(33, 13, 10, 0.8, 40, 150), darken(L.skin, 0.35), 0.7)
        for y in (33, 39, 45):
            a.add(seg(30, y, 38, y, 0.5), darken(L.skin, 0.3), 0.6)
        fur_edge(a, darken(L.skin, 0.2), [(10, 6, -0.6, -0.8), (15, 3, -0.2, -1), (6, 12, -1, -0.4)], 2.4, 7)
        shine(a, s, 0.22)
        return L.skin

    def upper_arm(self, a, L):
        plain_upper_arm(a, L, c=L.skin)
        return L.skin

    def hand(self, a, L):
        f = a.part(forearm_shape(), Vol(L.skin, 0.15, 0.2), line=LN)
        a.add(inter(f, rect(0, 16, 16, 22)), Vol("#ffd23a", 0.3, 0.2))
        mitten(a, L.skin)
        return L.skin

    def lower_body(self, a, L):
        s = a.part(hips_shape(), Vol(L.pants, 0.12, 0.25), line=LN)
        a.add(inter(s, rect(0, 2, 42, 7.2)), Vol(L.belt, 0.2, 0.1))
        a.part(circle(29, 5, 2.6), col("#ffd23a"), line=0.6, sil=False)
        for x in (8, 15, 22, 35):
            a.add(inter(s, seg(x, 8, x + 0.5, 30, 0.5)), darken(L.pants, 0.4), 0.6)
        return L.pants

    def lower_leg(self, a, L):
        plain_lower_leg(a, L, c=L.skin)
        fur_edge(a, darken(L.skin, 0.2), [(3, 28, -1, 0.3), (15, 28, 1, 0.3), (5, 32, -0.6, 0.8),
                                          (13, 32, 0.6, 0.8)], 2.2, 9)
        return L.skin

    def foot(self, a, L):
        a.part(box(13, 6.5, 10, 4.5, 3.5), Vol(L.shoes, 0.3, 0.1), line=LN)
        a.add(seg(16, 2.5, 16, 11, 0.6), INK, 0.7)  # the split hoof
        a.spot(9, 4.5, 3, 1.0, 0.3, -5)
        return L.shoes


@humanoid("Skeleton")
class Skeleton(Plain):
    look = Look(skin="#f1ecdc", hair=None, blush=False)
    SOCKET = col("#2c2f38")

    def bone(self, a, x0, y0, x1, y1, r, knob):
        b = col(self.look.skin)
        shapes = [seg(x0, y0, x1, y1, r)]
        for x, y in ((x0, y0), (x1, y1)):
            shapes += [circle(x - knob * 0.75, y, knob), circle(x + knob * 0.75, y, knob)]
        s = a.part(union(*shapes), Vol(b, 0.15, 0.3), line=LN)
        return s

    def head(self, a, L):
        b = L.skin
        for y in (50, 56):
            a.part(box(27.5, y, 5.0, 2.6, 1.5), Vol(b, 0.1, 0.3), line=LN)
        skull = smooth(ellipse(30.0, 28.0, 19.5, 18.5), box(41.0, 40.0, 11.5, 8.0, 4), 5)
        h = a.part(skull, Vol(b, 0.12, 0.28), line=LN)
        a.part(box(42.5, 48.5, 9.5, 3.5, 2.5), Vol(b, 0.1, 0.3), line=LN)  # the jaw
        a.add(ellipse(42.0, 30.0, 5.2, 5.8), self.SOCKET)
        a.add(ellipse(51.5, 30.0, 2.0, 5.2), self.SOCKET)
        a.add(circle(43.0, 31.0, 1.5), col("#ff5a4a"))
        a.add(poly([(49.5, 36.0), (52.5, 41.0), (48.0, 41.0)]), self.SOCKET)
        a.add(rect(38.0, 44.0, 53.0, 47.0, 1), col("#d8d0bc"))
        for x in (41.0, 44.5, 48.0, 51.5):
            a.add(seg(x, 43.5, x, 50.5, 0.45), INK, 0.8)
        a.add(seg(37, 44.5, 53, 44.5, 0.45), INK, 0.7)
        a.add(arc(30.0, 34.0, 7.0, 0.8, 120, 200), darken(b, 0.25), 0.7)
        shine(a, h, 0.3)
        return b

    def upper_body(self, a, L):
        b = col(L.skin)
        # seen from the side the spine runs down the back and the ribs curve round to the front
        parts = [path([(8, 3), (6, 28), (6.5, 54)], 2.7), seg(8, 5, 40, 4, 2.4)]
        for i, y in enumerate((12, 20, 28, 36)):
            w = 1.9 - i * 0.1
            parts.append(path([(7, y - 2), (26, y - 4), (37, y + 1), (34, y + 5)], w))
        parts.append(seg(35, 9, 33, 34, 1.8))  # the breastbone
        a.part(union(*parts), Vol(b, 0.12, 0.3), line=LN)
        for y in range(7, 54, 5):
            a.add(seg(3.8, y, 9.2, y, 0.4), darken(b, 0.35), 0.7)
        return b

    def lower_body(self, a, L):
        b = col(L.skin)
        pelvis = union(ellipse(14, 11, 10, 7.5, -15), ellipse(28, 11, 10, 7.5, 15), box(21, 18, 9, 5, 3),
                       seg(21, 0, 21, 8, 2.6))
        a.part(cut(pelvis, ellipse(14, 12, 4, 3.2), ellipse(28, 12, 4, 3.2)), Vol(b, 0.12, 0.3), line=LN)
        a.add(circle(13.5, 25, 3.2), darken(b, 0.15))
        a.add(circle(28.5, 25, 3.2), darken(b, 0.15))
        return b

    def upper_arm(self, a, L):
        self.bone(a, 8, 6.5, 8, 33.5, 2.4, 3.2)
        return L.skin

    def hand(self, a, L):
        b = col(L.skin)
        a.part(union(seg(6, 5, 6, 26, 1.6), seg(10.2, 5, 10.2, 26, 1.4), circle(8, 4.5, 3.4)), Vol(b, 0.15, 0.3),
               line=LN)
        hand = union(box(8.5, 30.5, 4.5, 3.0, 2), seg(5.5, 33, 5.5, 39, 1.1), seg(8.5, 33, 8.5, 40, 1.1),
                     seg(11.2, 33, 11.5, 38.5, 1.0), seg(12, 29, 14, 33.5, 1.0))
        a.part(hand, Vol(b, 0.15, 0.3), line=LN)
        return b

    def upper_leg(self, a, L):
        self.bone(a, 10, 7.5, 10, 32.5, 3.0, 3.8)
        return L.skin

    def lower_leg(self, a, L):
        b = col(L.skin)
        a.part(union(seg(7.5, 6, 7.5, 31, 2.2), seg(12, 6, 12, 31, 1.4), circle(6, 5.5, 3.4), circle(11, 5.5, 3.4),
                     circle(6.5, 32, 3.0), circle(11.5, 32, 3.0)), Vol(b, 0.15, 0.3), line=LN)
        return b

    def foot(self, a, L):
        b = col(L.skin)
        foot = union(ellipse(7.5, 6.5, 5.5, 4.5), seg(9, 6, 21, 7, 1.6), seg(9, 8, 22, 9.5, 1.4),
                     seg(21, 7, 27, 8.5, 1.3), seg(22, 9.5, 27.5, 10.2, 1.2))
        a.part(foot, Vol(b, 0.2, 0.3), line=LN)
        return b


@humanoid("Robot")
class Robot(Plain):
    look = Look(skin="#a9b4c4", shirt="#8593a8", sleeve="#a9b4c4", pants="#6b7890", shoes="#4a5468",
                hand="#ffb43a", forearm="#a9b4c4", hair=None, blush=False, belt="#4a5468", buckle="#7af0ff")
    DARK = col("#6b7890")
    GLASS = col("#223048")
    CYAN = col("#7af0ff")

    def rivets(self, a, pts, c=None):
        for x, y in pts:
            a.add(circle(x + 0.3, y + 0.4, 1.0), darken(c or self.DARK, 0.3))
            a.add(circle(x, y, 0.8), lighten(c or self.look.skin, 0.35))

    def head(self, a, L):
        m = L.skin
        a.part(seg(30, 46, 30, 58, 5.5), Vol(self.DARK, 0.1, 0.3), line=LN)
        for y in (50, 54):
            a.add(seg(25, y, 35, y, 0.5), darken(self.DARK, 0.4), 0.8)
        a.part(seg(27, 16, 24, 6, 1.2), col("#4a5468"), line=0.6)
        a.part(circle(24, 5, 2.6), Vol("#ff5a4a", 0.45, 0.1), line=LN)
        h = a.part(box(32.0, 32.0, 19.5, 18.0, 6.5), Vol(m, 0.25, 0.25), line=LN)
        a.part(box(42.0, 29.0, 11.0, 6.0, 3), Vol(self.GLASS, 0.2, 0.0), line=0.7, sil=False)
        a.add(box(43.0, 28.5, 8.0, 1.8, 1.2), self.CYAN)
        a.add(box(43.0, 28.5, 9.5, 3.2, 2), self.CYAN, 0.25)
        for x in (40, 43.5, 47, 50.5):
            a.add(seg(x, 40, x, 45, 0.6), darken(m, 0.45))
        a.part(circle(20.0, 33.0, 4.6), Vol(self.DARK, 0.3, 0.2), line=0.7, sil=False)
        a.add(circle(20.0, 33.0, 1.6), lighten(m, 0.3))
        self.rivets(a, [(17, 20), (46, 19), (17, 46), (46, 46)])
        shine(a, h, 0.4)
        return m

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.25, 0.25), line=LN)
        a.add(inter(s, rect(0, 25, 48, 26.2)), darken(L.shirt, 0.35), 0.7)
        a.part(box(31, 16, 8, 6.5, 2), Vol(self.GLASS, 0.2, 0.0), line=0.7, sil=False)
        a.add(circle(27.5, 14, 1.6), col("#7aff8a"))
        a.add(circle(32, 14, 1.6), col("#ffd23a"))
        a.add(circle(36.5, 14, 1.6), col("#ff5a4a"), 0.8)
        a.add(rect(26, 18.5, 36, 20, 0.6), self.CYAN)
        for y in (32, 37, 42):
            a.add(seg(22, y, 40, y, 0.5), darken(L.shirt, 0.3), 0.7)
        self.rivets(a, [(8, 8), (40, 8), (10, 48), (38, 48)])
        shine(a, s, 0.3)
        return L.shirt

    def upper_arm(self, a, L):
        s = a.part(upper_arm_shape(L), Vol(L.sleeve, 0.3, 0.25), line=LN)
        for y in (15, 26):
            a.add(inter(s, rect(0, y, 16, y + 1.4)), darken(L.sleeve, 0.35))
        a.part(circle(8, 8, 3.0), Vol(self.DARK, 0.3, 0.2), line=0.6, sil=False)
        shine(a, s, 0.35)
        return L.sleeve

    def hand(self, a, L):
        f = a.part(forearm_shape(), Vol(L.forearm, 0.3, 0.25), line=LN)
        a.add(inter(f, rect(0, 15, 16, 16.4)), darken(L.forearm, 0.35))
        a.part(circle(8, 7, 2.6), Vol(self.DARK, 0.3, 0.2), line=0.6, sil=False)
        shine(a, f, 0.35)
        claw = union(box(8.3, 32.5, 5.6, 4.2, 2), seg(4.5, 35, 4.5, 40.5, 1.5), seg(9.0, 35, 9.5, 40.5, 1.5),
                     seg(12.5, 31, 14, 37, 1.3))
        a.part(claw, Vol(L.hand, 0.3, 0.2), line=LN)
        return L.hand

    def lower_body(self, a, L):
        s = a.part(hips_shape(), Vol(L.pants, 0.2, 0.25), line=LN)
        a.add(inter(s, rect(0, 2, 42, 7.2)), Vol(L.belt, 0.2, 0.1))
        a.add(rect(18, 3.2, 26, 6, 1), self.CYAN, 0.9)
        self.rivets(a, [(8, 14), (34, 14)])
        return L.pants

    def upper_leg(self, a, L):
        s = a.part(upper_leg_shape(L), Vol(L.pants, 0.3, 0.25), line=LN)
        a.add(inter(s, rect(0, 19, 20, 20.4)), darken(L.pants, 0.35))
        shine(a, s, 0.3)
        return L.pants

    def lower_leg(self, a, L):
        s = a.part(lower_leg_shape(), Vol(L.skin, 0.3, 0.25), line=LN)
        a.part(circle(9, 8, 3.0), Vol(self.DARK, 0.3, 0.2), line=0.6, sil=False)
        a.add(inter(s, rect(0, 18, 18, 19.4)), darken(L.skin, 0.35))
        shine(a, s, 0.3)
        return L.skin

    def foot(self, a, L):
        s = a.part(box(14, 6.5, 12.5, 4.8, 2.5), Vol(L.shoes, 0.35, 0.1), line=LN)
        a.add(inter(s, rect(0, 9.3, 30, 12)), darken(L.shoes, 0.4))
        a.add(rect(20, 4, 25, 5.2, 0.5), self.CYAN, 0.8)
        return L.shoes


@humanoid("Devil")
class Devil(Plain):
    look = Look(skin="#d8342c", shirt="#2c2030", sleeve="#d8342c", pants="#2c2030", shoes="#1a141e",
                hair="#1e1620", hair_style="buzz", blush=False, belt="#5a2030", buckle="#ffd23a")
    HORN = col("#f4ecd8")

    def head(self, a, L):
        red = L.skin
        neck(a, red)
        a.part(path(bezier((40, 14), (44, 6), (41, 1.5)), 3.0, 0.9), Vol(darken(self.HORN, 0.15), 0.1, 0.3),
               line=LN)
        h = a.part(head_shape(20.5, 22.0), Vol(red, 0.15, 0.25), line=LN)
        a.part(poly([(51.0, 32.0), (57.0, 38.5), (51.0, 39.5)], 1.0), Vol(red, 0.1, 0.25), line=LN)
        a.part(hair_cap(bottom=34, face_y=37), Vol(L.hair, 0.2, 0.1), line=LN)
        a.add(poly([(33, 17), (39, 26), (43, 17)]), L.hair)  # the widow's peak
        slit_eye(a, 39.5, 30.5, 2.6, 2.6, col("#ffe27a"))
        slit_eye(a, 48.0, 30.5, 2.1, 2.4, col("#ffe27a"))
        angry_brows(a, INK, y=25.0, w=1.1)
        a.add(arc(46.0, 39.0, 5.5, 1.3, 20, 140), INK)
        a.add(poly([(48.0, 43.2), (50.0, 42.5), (49.3, 46.0)]), WHITE)
        a.part(poly([(42, 51), (48, 50.5), (44.5, 57.5)], 0.8), Vol(darken(red, 0.4), 0.2, 0.1), line=LN)
        pointed_ear(a, red, tip=(13.0, 21.0), base_top=(26.5, 29.0), base_bottom=(25.0, 38.5))
        a.part(path(bezier((29, 13), (26, 5), (18, 2)), 3.6, 1.0), Vol(self.HORN, 0.15, 0.3), line=LN)
        shine(a, h, 0.3)
        return red

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        a.add(inter(s, poly([(27, 0), (41, 0), (34, 16)])), Vol(L.skin, 0.1, 0.2))
        for pts in ([(22, 0), (27, 0), (34, 16), (30, 18)], [(41, 0), (46, 4), (38, 18), (34, 16)]):
            a.part(poly(pts, 0.3), Vol("#5a2030", 0.25, 0.1), line=0.6, sil=False)
        for y in (24, 32, 40):
            a.add(circle(34.5, y, 1.1), col("#ffd23a"))
        a.add(inter(s, rect(0, 50, 48, 56)), darken(L.shirt, 0.2))
        shine(a, s, 0.2)
        return L.shirt

    def lower_body(self, a, L):
        a.part(path(bezier((9, 10), (1, 14), (4, 22)), 1.6, 1.2), Vol(L.skin, 0.1, 0.2), line=LN)
        a.part(poly([(4, 20), (7.5, 27), (0.8, 26)], 0.5), Vol(darken(L.skin, 0.15), 0.1, 0.2), line=LN)
        plain_hips(a, L)
        return L.pants

    def hand(self, a, L):
        plain_hand(a, L, fore=L.skin, hand=L.skin)
        claws(a, [(5.5, 39.5, -0.2, 1.0), (8.8, 40.3, 0.0, 1.0), (11.8, 38.8, 0.4, 1.0)], "#2c2030")
        return L.skin

    def foot(self, a, L):
        s = a.part(smooth(shoe_shape(), seg(24, 8, 29, 6.5, 2.4, 1.0), 2), Vol(L.shoes, 0.35, 0.1), line=LN)
        a.add(inter(s, rect(0, 9.4, 30, 12)), col("#5a2030"))
        return L.shoes


@humanoid("SnowLord")
class SnowLord(Plain):
    look = Look(skin="#e4f0fa", shirt="#6fb8e8", pants="#6fb8e8", shoes="#e8f6ff", hair="#eef4fc",
                hair_style="long", eyes="#2a6fb0", brows="#c8dcf0", belt=None, forearm="#6fb8e8", cuff=True,
                blush=False)
    ICE = col("#dff6ff")
    DEEP = col("#3f6fb8")

    def head(self, a, L):
        neck(a, L.skin)
        draw_hair_back(a, L)
        h = a.part(head_shape(), Vol(L.skin, 0.15, 0.22), line=LN)
        nose(a, L.skin)
        face(a, L)
        a.add(ellipse(40.0, 38.0, 3.0, 1.8), col("#8fd0ff"), 0.4)
        a.part(hair_cap(bottom=64, face_y=40.5), Vol(L.hair, 0.3, 0.08), line=LN)
        beard = smooth(ellipse(45.0, 50.0, 8.0, 5.0), poly([(39, 50), (51, 51), (43, 61)]), 2.5)
        a.part(beard, Vol(L.hair, 0.05, 0.3), line=LN)
        a.part(union(ellipse(44.0, 43.0, 4.5, 1.8, -12), ellipse(50.0, 42.0, 3.5, 1.6, 15)), Vol(L.hair, 0.1, 0.3),
               line=0.6, sil=False)
        crown = union(rect(16, 15, 48, 20.5, 1.5), poly([(18, 16), (20, 5), (25, 16)]), poly([(26, 16), (30, 1),
                      (35, 16)]), poly([(36, 16), (41, 4), (45, 16)]))
        c = a.part(crown, Vol(self.ICE, 0.2, 0.35), line=LN)
        a.add(inter(c, rect(16, 18, 48, 20.5)), col("#8fd0ff"))
        a.part(ellipse(30.5, 17.5, 2.2, 2.6), Vol("#3f8fe8", 0.5, 0.1), line=0.6, sil=False)
        shine(a, h, 0.3)
        return L.skin

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.22, 0.3), line=LN)
        a.add(inter(s, rect(30, 0, 34, 56)), self.ICE, 0.9)  # the trimmed front edge
        a.part(union(ellipse(24, 5, 20, 6), ellipse(8, 9, 6, 6)), Vol("#ffffff", 0.0, 0.25), line=LN)
        for y in (18, 28, 38):
            a.add(star(32, y, 2.4, 0.9, 4, 45), self.DEEP)
        a.add(inter(s, rect(0, 50, 48, 56)), self.ICE)
        shine(a, s, 0.25)
        return L.shirt

    def lower_body(self, a, L):
        s = a.part(hips_shape(), Vol(L.pants, 0.12, 0.28), line=LN)
        a.add(inter(s, rect(18, 0, 22, 30)), self.ICE, 0.9)
        a.add(inter(s, rect(0, 0, 42, 4.5)), col("#8fd0ff"))
        return L.pants

    def hand(self, a, L):
        f = a.part(forearm_shape(), Vol(L.forearm, 0.15, 0.25), line=LN)
        a.part(inter(grow(f, 0.8), rect(0, 22, 16, 28)), Vol("#ffffff", 0.0, 0.25), line=0.6, sil=False)
        mitten(a, L.skin)
        return L.skin

    def lower_leg(self, a, L):
        plain_lower_leg(a, L)
        boot_cuff(a, L.shoes, y=20)
        return L.shoes

    def foot(self, a, L):
        s = plain_foot(a, L)
        a.add(inter(s, rect(0, 9.2, 30, 12)), col("#8fd0ff"))
        return L.shoes


@humanoid("BatMan")
class NightBat(Plain):
    """A caped night flyer in a hood with little round bat ears and an eye mask."""
    look = Look(shirt="#4a4066", pants="#3a3252", forearm="#4a4066", hand="#2a2438", shoes="#2a2438", hair=None,
                belt="#2a2438", buckle="#9a8fc0", mouth="flat", blush=False)
    CAPE = col("#5c4f80")

    def head(self, a, L):
        suit = L.shirt
        neck(a, suit)
        for x, y, ang in ((18.0, 11.0, -22), (33.0, 8.0, 12)):
            a.part(ellipse(x, y, 3.4, 7.0, ang), Vol(suit, 0.2, 0.2), line=LN)
            a.add(ellipse(x, y + 0.8, 1.6, 4.6, ang), col("#7a6aa0"), 0.8)
        h = a.part(head_shape(), Vol(suit, 0.2, 0.25), line=LN)
        a.add(inter(h, ellipse(43.0, 45.0, 13.0, 9.0)), Vol(L.skin, 0.1, 0.2))
        nose(a, L.skin, x=53.0, y=39.5, r=2.2)
        a.add(seg(43.0, 47.0, 48.5, 46.5, 0.7), darken(L.skin, 0.6))
        mask = inter(h, box(43.0, 30.0, 14.0, 5.5, 3.0, -4))
        a.add(mask, col("#2a2438"))
        a.add(ellipse(40.0, 30.0, 3.0, 1.7, -8), WHITE)
        a.add(ellipse(49.0, 29.0, 2.2, 1.5, -8), WHITE)
        shine(a, h, 0.3)
        return suit

    def upper_body(self, a, L):
        cape = poly([(6, 1), (24, 1), (24, 20), (20, 46), (14, 53), (1.5, 53), (2.5, 28)], 1.0)
        cape = cut(cape, circle(6.5, 56.5, 4.2), circle(14.5, 55.5, 3.6))
        c = a.part(cape, Vol(self.CAPE, 0.15, 0.35), line=LN)
        a.add(inter(c, seg(5, 10, 4, 50, 0.6)), darken(self.CAPE, 0.3), 0.7)
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        a.add(inter(s, ellipse(33, 20, 9, 10)), darken(L.shirt, 0.15))  # the chest plate
        a.add(arc(33, 20, 9, 0.6, 200, 340), lighten(L.shirt, 0.2), 0.7)
        a.part(union(ellipse(24, 4, 14, 4.5), seg(10, 4, 34, 4, 3)), Vol(self.CAPE, 0.25, 0.1), line=LN)
        a.part(circle(35, 6, 2.4), Vol("#9a8fc0", 0.4, 0.1), line=0.6, sil=False)
        a.add(inter(s, rect(0, 49, 48, 56)), darken(L.shirt, 0.2))
        shine(a, s, 0.22)
        return L.shirt

    def lower_leg(self, a, L):
        plain_lower_leg(a, L)
        boot_cuff(a, L.shoes, y=17)
        return L.shoes


@humanoid("SpiderMan")
class WallCrawler(Plain):
    """A climber in a teal suit: full mask with big amber lenses, dark side panels."""
    look = Look(skin="#2f8f8a", shirt="#2f8f8a", pants="#25706c", forearm="#2f8f8a", hand="#1f2a30",
                shoes="#1f2a30", hair=None, blush=False, belt="#1f2a30", buckle="#ffd23a")
    DARK = col("#1f2a30")
    LENS = col("#ffd23a")

    def head(self, a, L):
        suit = L.skin
        neck(a, suit)
        h = a.part(head_shape(), Vol(suit, 0.2, 0.28), line=LN)
        a.add(inter(h, ellipse(20.0, 32.0, 10.0, 26.0)), darken(suit, 0.35))  # the dark back panel
        a.add(inter(h, arc(18, 58, 40, 1.0, 270, 330)), self.DARK, 0.7)
        a.part(ellipse(42.5, 29.5, 6.2, 7.6, -18), Vol(self.LENS, 0.45, 0.1), line=1.1, sil=False)
        a.part(ellipse(52.0, 29.0, 2.0, 6.2, -10), Vol(self.LENS, 0.45, 0.1), line=1.0, sil=False)
        a.spot(40.5, 26.0, 2.0, 1.2, 0.7)
        shine(a, h, 0.35)
        return suit

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        a.add(inter(s, rect(0, 0, 12, 56)), self.DARK, 0.9)
        a.add(inter(s, poly([(28, 0), (44, 0), (40, 12), (30, 8)])), self.DARK, 0.9)
        a.add(inter(s, poly([(30, 22), (36, 16), (42, 22), (36, 36)])), self.LENS, 0.9)  # a small amber diamond
        a.add(inter(s, rect(0, 48, 48, 56)), darken(L.shirt, 0.25))
        shine(a, s, 0.25)
        return L.shirt

    def upper_arm(self, a, L):
        s = plain_upper_arm(a, L)
        a.add(inter(s, rect(0, 0, 5, 40)), self.DARK, 0.9)
        return L.sleeve

    def hand(self, a, L):
        f = a.part(forearm_shape(), Vol(L.forearm, 0.15, 0.2), line=LN)
        a.add(inter(f, rect(0, 0, 5, 42)), self.DARK, 0.9)
        a.add(inter(f, poly([(0, 22), (16, 16), (16, 30), (0, 30)])), L.hand)
        mitten(a, L.hand)
        return L.hand

    def upper_leg(self, a, L):
        s = plain_upper_leg(a, L)
        a.add(inter(s, rect(0, 0, 5, 40)), self.DARK, 0.9)
        return L.pants

    def lower_leg(self, a, L):
        s = plain_lower_leg(a, L)
        a.add(inter(s, rect(0, 0, 5, 40)), self.DARK, 0.9)
        boot_cuff(a, L.shoes, y=22)
        return L.shoes


@humanoid("Hacker")
class Hacker(Plain):
    look = Look(shirt="#4e566e", pants="#333846", forearm="#4e566e", shoes="#1e2028", hair=None, belt=None,
                cuff=True)
    SHADOW = col("#1a1d24")
    GLOW = col("#7aff8a")

    def head(self, a, L):
        hood = L.shirt
        neck(a, hood, r=7)
        a.part(ellipse(31.0, 31.0, 24.0, 25.0), Vol(hood, 0.25, 0.25), line=LN)
        a.add(ellipse(43.5, 35.5, 12.5, 14.0), self.SHADOW)
        a.add(inter(ellipse(43.5, 35.5, 12.5, 14.0), ellipse(47, 41, 9, 9)), darken(L.skin, 0.55), 0.8)
        for x, w in ((41.0, 2.6), (49.5, 2.0)):
            a.glow(box(x, 33.0, w, 1.0, 0.8), self.GLOW, 2.5, 0.6, behind=False)
            a.add(box(x, 33.0, w, 1.0, 0.8), self.GLOW)
        a.add(arc(43.5, 35.5, 13.5, 1.6, 180, 300), darken(hood, 0.3), 0.8)  # the hood's rim
        for x in (40, 45):
            a.add(seg(x, 53, x + 0.5, 60, 0.6), col("#d8dce6"))
        return hood

    def upper_body(self, a, L):
        a.part(ellipse(14, 6, 10, 6), Vol(L.shirt, 0.2, 0.2), line=LN)  # the hood down the back
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        a.part(box(31, 38, 10, 6.5, 3), Vol(darken(L.shirt, 0.1), 0.2, 0.1), line=0.6, sil=False)  # the pocket
        a.add(inter(s, rect(0, 48, 48, 56)), darken(L.shirt, 0.25))
        for x in (33, 37):
            a.add(seg(x, 3, x, 14, 0.55), col("#d8dce6"))
        shine(a, s, 0.2)
        return L.shirt

    def foot(self, a, L):
        s = plain_foot(a, L, sole=False)
        a.add(inter(s, rect(0, 8.8, 30, 12)), col("#e8eaf0"))
        a.add(seg(12, 5, 20, 8, 0.7), col("#7aff8a"), 0.8)
        return L.shoes


@humanoid("Spy")
class Spy(Plain):
    look = Look(shirt="#c29a5c", pants="#3a3328", forearm="#c29a5c", shoes="#2a2420", hair="#2a2420",
                belt=None, mouth="flat", blush=False, cuff=True)
    HAT = col("#4a4236")
    GLASS = col("#20242e")

    def head(self, a, L):
        plain_head(a, L)
        a.part(box(42.5, 30.0, 9.5, 3.2, 1.8), Vol(self.GLASS, 0.3, 0.0), line=0.6, sil=False)
        a.add(seg(24.5, 30.0, 33.5, 30.0, 0.6), self.GLASS)
        a.add(seg(37, 28.6, 40, 28.6, 0.5), WHITE, 0.6)
        a.part(ellipse(31.0, 18.5, 25.5, 3.6, -4), Vol(self.HAT, 0.3, 0.1), line=LN)
        crown = a.part(box(30.0, 11.0, 14.5, 8.0, 5), Vol(self.HAT, 0.3, 0.15), line=LN)
        a.add(inter(crown, rect(0, 14, 64, 17.5)), self.GLASS)
        a.add(seg(24, 4.5, 36, 4, 0.8), darken(self.HAT, 0.3), 0.7)
        return L.skin

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        a.add(inter(s, poly([(27, 0), (41, 0), (34, 22)])), WHITE)
        a.add(poly([(33, 3), (35.5, 3), (36, 20), (34.5, 23), (33, 20)]), self.GLASS)
        for pts in ([(20, 0), (27, 0), (34, 22), (27, 12), (21, 10)], [(41, 0), (46, 4), (44, 11), (37, 14)]):
            a.part(poly(pts, 0.3), Vol(darken(L.shirt, 0.12), 0.3, 0.0), line=0.6, sil=False)
        a.add(inter(s, rect(0, 38, 48, 42)), darken(L.shirt, 0.3))  # the coat's belt
        a.add(rect(33, 37.5, 38, 42.5, 1), col("#8a7a5a"))
        for y in (28, 47):
            a.add(circle(37.5, y, 1.1), darken(L.shirt, 0.5))
        shine(a, s, 0.22)
        return L.shirt

    def lower_body(self, a, L):
        s = a.part(hips_shape(), Vol(L.shirt, 0.12, 0.28), line=LN)
        a.add(inter(s, seg(30, 0, 33, 30, 0.5)), darken(L.shirt, 0.4), 0.8)  # where the coat parts
        shine(a, s, 0.15)
        return L.shirt


@humanoid("SwatMan")
class SwatMan(Plain):
    look = Look(skin=SKIN[1], shirt="#34476a", pants="#263247", forearm="#34476a", hand="#1e2532",
                shoes="#161b24", hair=None, belt="#161b24", buckle="#5a6478", mouth="flat", blush=False)
    HELMET = col("#3a4a68")
    VEST = col("#222c3e")

    def head(self, a, L):
        neck(a, L.skin)
        h = a.part(head_shape(), Vol(L.skin, 0.15, 0.22), line=LN)
        nose(a, L.skin)
        small_eyes(a, INK, y=30.5)
        a.add(seg(35.5, 25.5, 41.5, 25.5, 1.0), INK)
        a.add(seg(45.5, 25.5, 50, 25.8, 0.9), INK)
        a.add(seg(43.0, 43.0, 49.0, 42.5, 0.7), darken(L.skin, 0.6))
        helmet = cut(ellipse(31.0, 29.0, 24.0, 23.5), ellipse(42.0, 41.0, 16.0, 18.0), rect(0, 38, 64, 64))
        hm = a.part(helmet, Vol(self.HELMET, 0.3, 0.15), line=LN)
        a.add(inter(hm, rect(0, 20, 64, 22)), darken(self.HELMET, 0.3))
        a.part(box(44.0, 29.0, 11.0, 4.8, 2.5), col("#5a7aa8", 150), line=0.6, sil=False)  # the visor
        a.add(seg(37, 26.5, 50, 26.0, 0.6), WHITE, 0.6)
        a.add(path([(22, 36), (30, 48), (40, 52)], 0.8), col("#161b24"))  # the chin strap
        shine(a, h, 0.2)
        return L.skin

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        vest = a.part(inter(grow(s, 0.5), box(25, 27, 18, 21, 4)), Vol(self.VEST, 0.2, 0.2), line=0.6, sil=False)
        for x in (18, 27, 36):
            a.part(box(x, 40, 3.6, 4.5, 1), Vol("#3a4a68", 0.2, 0.2), line=0.5, sil=False)
            a.add(rect(x - 3.6, 35.5, x + 3.6, 37.2), darken(self.VEST, 0.3))
        a.part(box(34, 14, 3, 5, 1), Vol("#161b24", 0.3, 0.1), line=0.5, sil=False)  # a radio
        a.add(seg(34, 9, 35, 4, 0.5), INK)
        shine(a, vest, 0.18)
        return L.shirt

    def lower_body(self, a, L):
        plain_hips(a, L)
        a.part(box(33, 15, 4.5, 7, 1.5), Vol("#161b24", 0.2, 0.1), line=0.6, sil=False)  # the holster
        return L.pants

    def lower_leg(self, a, L):
        plain_lower_leg(a, L)
        a.part(box(10, 7.5, 6.2, 5.2, 3), Vol(self.VEST, 0.3, 0.1), line=LN)  # the knee pad
        boot_cuff(a, L.shoes, y=20)
        return L.shoes


@humanoid("Terrorist")
class Bandit(Plain):
    """A masked raider in olive with a belt of brass shells."""
    look = Look(skin=SKIN[1], shirt="#6b7045", pants="#4a4e32", forearm="#6b7045", hand="#3a3a30",
                shoes="#2a2a22", hair=None, belt="#2a2a22", buckle="#8a8a70", mouth=None, blush=False, ear=False)
    MASK = col("#2f3138")
    BRASS = col("#d8b040")

    def head(self, a, L):
        neck(a, self.MASK)
        h = a.part(head_shape(), Vol(self.MASK, 0.22, 0.25), line=LN)
        a.part(circle(53.0, 36.0, 2.6), Vol(self.MASK, 0.1, 0.25), line=LN)
        a.part(box(44.0, 30.5, 10.5, 4.6, 3.5), Vol(L.skin, 0.1, 0.2), line=0.7, sil=False)
        small_eyes(a, INK, y=31.0)
        angry_brows(a, INK, y=27.5, w=0.9)
        for y in (16, 20):
            a.add(inter(h, rect(0, y, 64, y + 0.8)), lighten(self.MASK, 0.12), 0.8)
        shine(a, h, 0.25)
        return self.MASK

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        a.part(box(35, 30, 5, 4, 1), Vol(darken(L.shirt, 0.1), 0.2, 0.1), line=0.5, sil=False)
        strap = seg(36, 3, 12, 48, 3.2)
        a.part(inter(strap, grow(s, 0.5)), Vol("#3a3a30", 0.2, 0.1), line=0.6, sil=False)
        for t in (0.15, 0.32, 0.49, 0.66, 0.83):
            x, y = 36 - 24 * t, 3 + 45 * t
            a.add(box(x, y, 1.1, 2.6, 0.8, 28), self.BRASS)
        a.add(inter(s, rect(0, 50, 48, 56)), darken(L.shirt, 0.2))
        shine(a, s, 0.2)
        return L.shirt

    def upper_leg(self, a, L):
        plain_upper_leg(a, L)
        a.part(box(12.5, 22, 5.5, 5, 1.5), Vol(darken(L.pants, 0.08), 0.2, 0.15), line=0.5, sil=False)
        return L.pants

    def lower_leg(self, a, L):
        plain_lower_leg(a, L)
        boot_cuff(a, L.shoes, y=20)
        return L.shoes


@humanoid("SquidGameSolider")
class MaskedGuard(Plain):
    """A guard in a pink-red jumpsuit and hood, a black mask with one plain shape on it."""
    look = Look(shirt="#cc3d4f", pants="#cc3d4f", forearm="#cc3d4f", hand="#f4f4f0", shoes="#22232b", hair=None,
                belt="#22232b", buckle="#8a8c96", blush=False, ear=False, cuff=True)
    MASK = col("#22232b")

    def head(self, a, L):
        red = L.shirt
        neck(a, red, r=7)
        a.part(ellipse(31.0, 31.0, 23.5, 24.5), Vol(red, 0.25, 0.25), line=LN)
        a.part(ellipse(43.0, 33.0, 12.0, 15.5), Vol(self.MASK, 0.3, 0.0), line=0.7, sil=False)
        a.add(ring(44.5, 31.5, 4.2, 1.5), WHITE)
        a.add(arc(43.0, 33.0, 13.5, 1.3, 160, 330), darken(red, 0.3), 0.8)
        a.spot(39.0, 23.0, 3.0, 1.4, 0.4, -40)
        return red

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        a.add(inter(s, seg(34, 0, 34, 56, 0.5)), darken(L.shirt, 0.45))  # the zip
        a.add(inter(s, poly([(27, 0), (40, 0), (38, 5), (34, 9), (30, 5)])), darken(L.shirt, 0.2))
        for y in (20, 32):
            a.part(box(40, y, 3.4, 2.6, 0.8), Vol(darken(L.shirt, 0.08), 0.2, 0.1), line=0.5, sil=False)
        a.add(inter(s, rect(0, 49, 48, 56)), darken(L.shirt, 0.2))
        shine(a, s, 0.22)
        return L.shirt

    def lower_leg(self, a, L):
        plain_lower_leg(a, L)
        boot_cuff(a, L.shoes, y=12)
        return L.shoes


class Suited(Plain):
    TIE = "#c83a3a"

    def upper_body(self, a, L):
        return jacket_torso(a, L, L.shirt, "#f4f4f0", self.TIE)

    def hand(self, a, L):
        f = a.part(forearm_shape(), Vol(L.forearm, 0.15, 0.2), line=LN)
        a.add(inter(f, rect(0, 24, 16, 28)), col("#f4f4f0"))
        mitten(a, L.hand)
        return L.hand


@humanoid("CameraMan")
class CameraMan(Suited):
    look = Look(shirt="#3a3f4e", pants="#2a2e38", forearm="#3a3f4e", shoes="#1e2028", hair="#4a3a30")


@humanoid("SpeakerMan")
class SpeakerMan(Suited):
    TIE = "#2a2e38"
    look = Look(shirt="#7a3fb0", pants="#2a2e38", forearm="#7a3fb0", shoes="#1e2028", hair="#2a2420",
                hair_style="buzz")


@humanoid("TVMan")
class TvMan(Suited):
    TIE = "#f0a030"
    look = Look(shirt="#3a6fb0", pants="#2a2e38", forearm="#3a6fb0", shoes="#1e2028", hair="#6b4226")


@humanoid("ChainSawMan")
class SawWorker(Plain):
    """A worker in a hard hat and a high-visibility vest over a white shirt."""
    look = Look(shirt="#e8e4da", pants="#2a2e38", shoes="#3a2c22", hair="#c8782a", mouth="flat", blush=False,
                hand="#c8863a", belt="#5a3b22", buckle="#c8ccd6")
    HAT = col("#f2b92b")
    VEST = col("#f07a1e")

    def head(self, a, L):
        neck(a, L.skin)
        h = a.part(head_shape(), Vol(L.skin, 0.15, 0.22), line=LN)
        nose(a, L.skin)
        small_eyes(a, INK, y=31.0)
        angry_brows(a, darken(L.hair, 0.3), y=26.0)
        a.add(seg(43.0, 43.0, 49.0, 42.0, 0.7), darken(L.skin, 0.65))
        a.part(hair_cap(bottom=40), Vol(L.hair, 0.25, 0.12), line=LN)
        ear(a, L.skin)
        hat = union(inter(grow(head_shape(), 2.5), rect(0, 0, 64, 21)), box(46.0, 20.0, 13.0, 2.2, 1.5))
        hm = a.part(hat, Vol(self.HAT, 0.35, 0.15), line=LN)
        a.add(inter(hm, seg(30, 6, 31, 20, 1.4)), lighten(self.HAT, 0.25))
        shine(a, h, 0.25)
        return L.skin

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.15, 0.25), line=LN)
        v = a.part(inter(grow(s, 0.4), cut(rect(0, 0, 48, 50), poly([(26, 0), (41, 0), (34, 18)]))),
                   Vol(self.VEST, 0.25, 0.2), line=0.6, sil=False)
        a.add(inter(v, rect(0, 30, 48, 33.5)), col("#f4f4e0"), 0.9)
        a.add(inter(v, rect(0, 39, 48, 42.5)), col("#f4f4e0"), 0.9)
        a.add(inter(s, rect(0, 50, 48, 56)), darken(L.shirt, 0.15))
        shine(a, s, 0.2)
        return self.VEST

    def hand(self, a, L):
        plain_hand(a, L)
        a.add(inter(forearm_shape(), rect(0, 22, 16, 28)), darken(L.hand, 0.15))
        return L.hand

    def lower_leg(self, a, L):
        plain_lower_leg(a, L)
        boot_cuff(a, L.shoes, y=22)
        return L.shoes


@humanoid("HuggyBlue")
class FuzzyMonster(Plain):
    """A long-limbed green fuzzball with yellow hands and feet and a wide toothy grin."""
    look = Look(skin="#4fc25a", shirt="#4fc25a", pants="#4fc25a", hand="#ffd23a", shoes="#ffd23a", hair=None,
                belt=None, blush=False)
    LIPS = col("#ff7ab8")

    def head(self, a, L):
        fur = L.skin
        neck(a, fur, r=5)
        fur_edge(a, fur, [(14, 20, -0.8, -0.6), (20, 13, -0.5, -0.9), (28, 10, -0.1, -1), (36, 10, 0.2, -1),
                          (11, 28, -1, -0.2)], 3.0, 13)
        h = a.part(ellipse(32.0, 31.0, 21.0, 21.5), Vol(fur, 0.2, 0.25), line=LN)
        mouth = inter(h, ellipse(44.5, 42.0, 11.5, 7.5))
        a.part(grow(mouth, 1.3), Vol(self.LIPS, 0.3, 0.1), line=0.6, sil=False)
        a.add(mouth, col("#8a1f2a"))
        teeth = union(*[poly([(35 + i * 3.8, 36.0), (38.4 + i * 3.8, 36.0), (36.7 + i * 3.8, 40.0)])
                        for i in range(6)],
                      *[poly([(36.5 + i * 3.8, 48.5), (39.9 + i * 3.8, 48.5), (38.2 + i * 3.8, 44.8)])
                        for i in range(5)])
        a.add(inter(teeth, mouth), WHITE)
        for x, y, r in ((40.5, 24.0, 5.0), (51.5, 24.5, 3.6)):
            a.part(circle(x, y, r), WHITE, line=0.8, sil=False)
            a.add(circle(x + r * 0.3, y + 0.3, r * 0.5), INK)
            a.add(circle(x + r * 0.1, y - r * 0.25, r * 0.18), WHITE)
        fur_strokes(a, h, fur, 17, 12, (12, 12, 32, 52))
        shine(a, h, 0.3)
        return fur

    def upper_body(self, a, L):
        s = a.part(smooth(box(24, 20, 16, 16, 10), box(24, 38, 13, 15, 7), 6), Vol(L.shirt, 0.2, 0.25), line=LN)
        fur_strokes(a, s, L.shirt, 19, 16, (6, 4, 42, 54))
        shine(a, s, 0.2)
        return L.shirt

    def lower_body(self, a, L):
        s = a.part(box(21, 14, 16, 12, 8), Vol(L.pants, 0.12, 0.25), line=LN)
        fur_strokes(a, s, L.pants, 23, 8, (6, 3, 36, 26))
        return L.pants

    def upper_arm(self, a, L):
        s = a.part(seg(8, 7, 8, 33, 5.0), Vol(L.skin, 0.2, 0.22), line=LN)
        fur_strokes(a, s, L.skin, 29, 5, (3, 5, 13, 35))
        return L.skin

    def hand(self, a, L):
        f = a.part(seg(8, 6, 8, 27, 4.3, 4.0), Vol(L.skin, 0.15, 0.2), line=LN)
        fur_strokes(a, f, L.skin, 37, 4, (4, 4, 12, 26))
        paw = union(ellipse(8.3, 33.5, 6.2, 5.8), seg(4.5, 36, 4.0, 40.0, 1.7), seg(8.5, 37, 8.5, 40.5, 1.7),
                    seg(12.0, 35, 13.0, 39.0, 1.6))
        a.part(paw, Vol(L.hand, 0.25, 0.2), line=LN)
        return L.hand

    def upper_leg(self, a, L):
        s = a.part(seg(10, 8, 10, 32, 6.5, 6.0), Vol(L.pants, 0.15, 0.22), line=LN)
        fur_strokes(a, s, L.pants, 41, 5, (4, 6, 16, 34))
        return L.pants

    def lower_leg(self, a, L):
        s = a.part(seg(9, 7, 9, 31, 5.6, 5.2), Vol(L.pants, 0.12, 0.22), line=LN)
        fur_strokes(a, s, L.pants, 43, 5, (4, 6, 14, 32))
        return L.pants

    def foot(self, a, L):
        a.part(smooth(ellipse(12, 7, 10, 4.5), ellipse(22, 8, 7, 3.8), 3), Vol(L.shoes, 0.3, 0.15), line=LN)
        for x in (21, 25):
            a.add(seg(x, 5.5, x + 0.5, 10.5, 0.5), darken(L.shoes, 0.4), 0.7)
        return L.shoes


@humanoid("TeddyBear")
class Teddy(Plain):
    look = Look(skin="#b07a45", shirt="#b07a45", pants="#b07a45", hand="#e0b080", shoes="#e0b080", hair=None,
                belt=None)
    LIGHT = col("#e8c89a")

    def stitch_color(self):
        return darken(self.look.skin, 0.45)

    def head(self, a, L):
        fur = L.skin
        neck(a, fur, r=7)
        a.part(circle(40.0, 11.5, 6.0), Vol(darken(fur, 0.1), 0.2, 0.2), line=LN)
        h = a.part(circle(32.0, 32.0, 21.0), Vol(fur, 0.2, 0.25), line=LN)
        a.part(circle(22.0, 13.0, 7.0), Vol(fur, 0.2, 0.2), line=LN)
        a.add(circle(22.0, 13.5, 3.6), self.LIGHT)
        a.part(ellipse(46.5, 39.5, 9.5, 7.5), Vol(self.LIGHT, 0.15, 0.2), line=0.8)
        a.add(ellipse(53.0, 36.0, 3.2, 2.4), INK)
        a.add(circle(52.2, 35.2, 0.8), WHITE, 0.8)
        a.add(seg(53.0, 37.5, 51.5, 42.0, 0.5), INK)
        a.add(arc(48.5, 41.0, 3.0, 0.8, 20, 140), INK)
        for x, r in ((40.0, 2.5), (49.0, 2.1)):
            a.add(circle(x, 28.5, r), INK)
            a.add(circle(x - 0.7, 27.7, r * 0.35), WHITE, 0.9)
        stitches(a, 24, 40, 33, 50, self.stitch_color(), 4)
        a.add(seg(24, 40, 33, 50, 0.35), self.stitch_color(), 0.6)
        shine(a, h, 0.3)
        return fur

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.2, 0.25), line=LN)
        a.add(ellipse(30, 33, 11, 13), Vol(self.LIGHT, 0.1, 0.2))
        a.add(seg(30, 22, 30, 44, 0.35), self.stitch_color(), 0.7)
        stitches(a, 30, 22, 30, 44, self.stitch_color(), 5)
        a.add(seg(8, 4, 16, 2, 1.4), col("#c83a3a"))  # a little bow at the neck
        a.part(union(poly([(30, 2), (24, -1), (24, 6)]), poly([(30, 2), (36, -1), (36, 6)])), col("#c83a3a"),
               line=0.6)
        shine(a, s, 0.22)
        return L.shirt

    def lower_body(self, a, L):
        a.part(circle(5.0, 12.0, 4.2), Vol(self.LIGHT, 0.2, 0.2), line=LN)  # the tail
        a.part(box(21, 14, 17.5, 12.5, 10), Vol(L.pants, 0.12, 0.25), line=LN)
        return L.pants

    def hand(self, a, L):
        a.part(forearm_shape(), Vol(L.skin, 0.15, 0.2), line=LN)
        a.part(ellipse(8.3, 34.0, 6.2, 6.5), Vol(L.skin, 0.2, 0.22), line=LN)
        a.add(ellipse(8.8, 35.0, 3.8, 4.0), L.hand)
        stitches(a, 3, 18, 13, 18, self.stitch_color(), 3)
        return L.skin

    def upper_arm(self, a, L):
        plain_upper_arm(a, L, c=L.skin)
        return L.skin

    def lower_leg(self, a, L):
        plain_lower_leg(a, L)
        return L.pants

    def foot(self, a, L):
        a.part(smooth(ellipse(11, 6.5, 9, 5), ellipse(20, 7, 8, 4.5), 3), Vol(L.skin, 0.25, 0.15), line=LN)
        a.add(ellipse(21, 7.5, 5, 3), L.shoes)
        return L.skin


@humanoid("Venom")
class GooBeast(Plain):
    """A glossy dark goo creature with glowing lilac eyes and a wide grin of teeth."""
    look = Look(skin="#454e6a", shirt="#2e3448", pants="#2e3448", hand="#2e3448", shoes="#2e3448", hair=None,
                belt=None, blush=False, eyes="#e8c8ff", forearm="#2e3448")
    VEIN = col("#8a6ad8")

    def gloss(self, a, s, alpha=0.45):
        shine(a, s, alpha)

    def head(self, a, L):
        goo = L.skin
        neck(a, L.shirt, r=7.5)
        h = a.part(smooth(ellipse(31.0, 30.0, 20.5, 21.0), ellipse(41.0, 42.0, 14.0, 9.0), 4), Vol(goo, 0.25, 0.3),
                   line=LN)
        for pts in ([(35, 24), (46, 21), (45.5, 30.5), (38, 30)], [(49.5, 21.5), (53, 22.5), (52, 30), (49.5, 30)]):
            a.glow(inter(poly(pts), grow(h, -1.5)), col("#c87aff"), 3, 0.55, behind=False)
            a.add(inter(poly(pts, 0.5), grow(h, -1.5)), L.eyes)
        mouth = inter(h, ellipse(44.0, 42.5, 14.0, 6.0))
        a.add(mouth, col("#5a1f3a"))
        teeth = union(*[poly([(32 + i * 3.6, 37.5), (35.4 + i * 3.6, 37.5), (33.7 + i * 3.6, 42.5)]) for i in range(7)],
                      *[poly([(33.8 + i * 3.6, 47.5), (37.2 + i * 3.6, 47.5), (35.5 + i * 3.6, 43.0)])
                        for i in range(6)])
        a.add(inter(teeth, mouth), WHITE)
        a.part(seg(42, 49, 40, 57, 1.6, 1.0), Vol("#c8557a", 0.2, 0.2), line=0.6)  # the tongue
        a.part(circle(20, 53, 2.0), L.shirt, line=LN)
        self.gloss(a, h)
        return goo

    def veins(self, a, s, pts):
        a.add(inter(s, path(pts, 0.6, 0.3)), self.VEIN, 0.7)

    def upper_body(self, a, L):
        s = a.part(torso_shape(L), Vol(L.shirt, 0.25, 0.3), line=LN)
        self.veins(a, s, [(12, 6), (18, 20), (14, 34), (20, 50)])
        self.veins(a, s, [(36, 8), (32, 22), (38, 36)])
        self.gloss(a, s)
        return L.shirt

    def lower_body(self, a, L):
        s = a.part(hips_shape(), Vol(L.pants, 0.2, 0.3), line=LN)
        self.veins(a, s, [(10, 4), (14, 14), (10, 24)])
        self.gloss(a, s, 0.35)
        return L.pants

    def upper_arm(self, a, L):
        s = a.part(upper_arm_shape(L), Vol(L.sleeve, 0.25, 0.3), line=LN)
        self.veins(a, s, [(6, 8), (9, 20), (7, 32)])
        self.gloss(a, s)
        return L.sleeve

    def hand(self, a, L):
        f = a.part(forearm_shape(), Vol(L.forearm, 0.25, 0.3), line=LN)
        self.gloss(a, f)
        mitten(a, L.hand)
        claws(a, [(5.5, 39.5, -0.2, 1.0), (8.8, 40.3, 0.0, 1.0), (11.8, 38.8, 0.4, 1.0)], "#e8e4f0")
        return L.hand

    def upper_leg(self, a, L):
        s = a.part(upper_leg_shape(L), Vol(L.pants, 0.25, 0.3), line=LN)
        self.veins(a, s, [(8, 8), (12, 20), (9, 32)])
        self.gloss(a, s)
        return L.pants

    def lower_leg(self, a, L):
        s = a.part(lower_leg_shape(), Vol(L.pants, 0.25, 0.3), line=LN)
        self.gloss(a, s)
        return L.pants

    def foot(self, a, L):
        s = a.part(smooth(ellipse(11, 7, 9, 4.5), ellipse(21, 8, 7.5, 3.6), 3), Vol(L.shoes, 0.3, 0.2), line=LN)
        claws(a, [(27.0, 8.0, 1.0, 0.3), (25.5, 10.0, 1.0, 0.2)], "#e8e4f0")
        self.gloss(a, s, 0.35)
        return L.shoes




DRAWINGS = {"Head": "head", "UpperBody": "upper_body", "LowerBody": "lower_body", "UpperArm": "upper_arm",
            "Hand": "hand", "UpperLeg": "upper_leg", "LowerLeg": "lower_leg", "Foot": "foot"}


def limb_drawing(limb):
    """Which drawing a limb uses and whether it is on the far side."""
    back = limb.endswith("Back")
    return DRAWINGS[limb.replace("Front", "").replace("Back", "")], back


def draw_limb(kind, limb):
    t = TYPES[kind]()
    method, back = limb_drawing(limb)
    w, h = LIMBS[limb]
    a = new_art(w)
    main = getattr(t, method)(a, t.look)
    rows = render(a, w, h)
    if back:
        rows = [[(r * BACK_SHADE, g * BACK_SHADE, b * BACK_SHADE, al) for r, g, b, al in row] for row in rows]
        main = darken(main, 1 - BACK_SHADE)
    mark(rows, main)
    return rows


# ---------------------------------------------------------------- effect particles


def poison_bubble():
    a = new_art(14)
    a.part(circle(7, 7, 5.6), Radial(6, 6, 6.5, [(0, "#b8ff9a"), (0.7, "#4fcf4a"), (1, "#2f9a38")]), line=0)
    a.ink = col("#1d5a26")
    a.add(ring(7, 7, 5.2, 0.8), col("#8aef7a"), 0.6)
    a.spot(5.0, 4.6, 1.8, 1.1, 0.85)
    a.add(circle(9.3, 9.0, 0.8), WHITE, 0.5)
    return a.render(14, 14).rows()


def erode_drip():
    a = new_art(12)
    a.ink = col("#56700f")
    s = smooth(circle(6, 7.6, 3.5), poly([(6, 1.6), (8.5, 5.8), (3.5, 5.8)]), 1.2)
    a.part(s, Vol("#d8f23a", 0.35, 0.2), line=0)
    a.spot(4.8, 6.4, 1.1, 1.6, 0.7, 0)
    return a.render(12, 12).rows()


def shock_spark():
    a = Art(16)
    a.outline = 0
    pts = [(3, 1.5), (9.5, 5.5), (6, 9), (13, 14.5)]
    bolt = union(path(pts, 1.3, 0.7), seg(9.5, 5.5, 14, 4, 0.8, 0.4))
    a.glow(bolt, col("#3f9bff"), 3.5, 0.9)
    a.add(grow(bolt, 0.4), col("#8fd0ff"))
    a.add(union(path(pts, 0.7, 0.35), seg(9.5, 5.5, 14, 4, 0.45, 0.25)), WHITE)
    return a.render(16, 16).rows()


EFFECTS = {"poisonBubble": poison_bubble, "erodeDrip": erode_drip, "shockSpark": shock_spark}


# ---------------------------------------------------------------- output


def write(out, rel, rows):
    base = os.path.join(out, rel)
    write_png(base + ".png", len(rows[0]), len(rows), rows)
    with open(base + ".meta.json", "w") as f:
        json.dump({"pixelsPerUnit": PPU}, f)
        f.write("\n")


def job(args):
    kind, limb = args
    return kind, limb, draw_limb(kind, limb)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Sprites"))
    parser.add_argument("--only", nargs="*", help="humanoid types")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    kinds = list(TYPES)
    if args.only:
        unknown = set(args.only) - set(TYPES)
        if unknown:
            parser.error("unknown types: " + ", ".join(sorted(unknown)))
        kinds = [k for k in kinds if k in args.only]
    jobs = [(k, limb) for k in kinds for limb in LIMBS]
    if args.jobs > 1:
        import multiprocessing
        with multiprocessing.Pool(min(args.jobs, 4)) as pool:
            results = list(pool.imap(job, jobs))
    else:
        results = [job(j) for j in jobs]
    for kind, limb, rows in results:
        write(args.out, os.path.join("DotElements", "Humanoid", kind, limb), rows)
    print("wrote %d limb pictures of %d humanoids" % (len(results), len(kinds)))
    if not args.only:
        for name, fn in EFFECTS.items():
            write(args.out, os.path.join("Effects", name), fn())
        print("wrote %d effect pictures" % len(EFFECTS))


if __name__ == "__main__":
    main()
