#!/usr/bin/env python3
"""Draws the humanoids' limb pictures and their status effect particles.

Every humanoid is thirteen pictures, one per limb, drawn facing right at 128 texels per world unit
with the limb centred on its picture. The far side's limbs ("Back") are the near side's pictures a
shade darker. Shapes are signed distance functions from make_ui_art.py, so edges are antialiased;
each piece has a 1 texel dark outline and a soft top-to-bottom shade. Arm and leg pieces have round
caps at both ends, so a bent elbow or knee stays one continuous limb.

The texel at (3, 3) of every limb picture, counted from the bottom left as the game's textures count
it and also from the top left, is opaque and in the limb's main colour: the game reads it for the
chips a hurt limb throws.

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
from make_art import hexc, noise, write_png  # noqa: E402
from make_ui_art import (INK, WHITE, Art, Radial, Vol, arc, bezier, box, circle, col, cut, darken,  # noqa: E402
                         ellipse, grow, inter, lighten, move, path, poly, rect, ring, seg, smooth, star,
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
    """The chip colour texel, at (3, 3) from the bottom left and from the top left."""
    h = len(rows)
    c = (c[0], c[1], c[2], 255)
    rows[h - 4][3] = c
    rows[3][3] = c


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
    return cut(s, rect(0, bottom, 64, 64))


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
    b = L.broad
    return smooth(box(24, 20, 19.5 + b * 0.5, 16.5, 10), box(24, 38, 16.5 + b * 0.3, 15, 7), 6)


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
        a.part(rect(26, 2.6, 31, 7, 1), L.buckle, line=0.6, sil=False)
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


def plain_lower_leg(a, L, c=None, boot=None):
    s = a.part(lower_leg_shape(), Vol(c or L.shin, 0.12, 0.22), line=LN)
    if boot is not None:
        a.add(inter(s, rect(0, 22, 18, 38)), Vol(boot, 0.2, 0.1))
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


def simple(name, **kw):
    TYPES[name] = type(name, (Plain,), {"look": Look(**kw)})


simple("Orc", skin="#6fa845", shirt="#7a5232", sleeve="#6fa845", pants="#4a3b2c", shoes="#3a2c20", broad=3,
       hair=None, blush=False)
simple("ELF", shirt="#3e9a4e", pants="#6b4f2e", shoes="#5a3b22", hair="#f4dc80", hair_style="long")
simple("WereWolf", skin="#7d6b5e", shirt="#5a6e9a", pants="#3a3f4e", shoes="#7d6b5e", hair="#5e4f44",
       hair_style="spiky", blush=False, broad=2)
simple("Minotaur", skin="#8a5634", shirt="#8a5634", pants="#5a3a22", shoes="#3a2a20", hair=None, broad=3,
       blush=False)
simple("Skeleton", skin="#f1ecdc", shirt="#f1ecdc", pants="#f1ecdc", shoes="#f1ecdc", hair=None, blush=False)
simple("Robot", skin="#a9b4c4", shirt="#8593a8", sleeve="#a9b4c4", pants="#6b7890", shoes="#4a5468",
       hand="#ffb43a", hair=None, blush=False)
simple("Devil", skin="#d8342c", shirt="#2c2030", sleeve="#d8342c", pants="#2c2030", shoes="#1a141e",
       hair="#2c2030", hair_style="buzz", blush=False)
simple("SnowLord", skin="#e4f0fa", shirt="#6fb8e8", pants="#6fb8e8", shoes="#e8f6ff", hair="#f4f8ff",
       hair_style="long", eyes="#2a6fb0")
simple("BatMan", shirt="#4a4066", pants="#3a3252", forearm="#4a4066", hand="#2a2438", shoes="#2a2438",
       hair="#4a4066", hair_style="long")
simple("SpiderMan", skin="#2f8f8a", shirt="#2f8f8a", pants="#25706c", hand="#1f2a30", shoes="#1f2a30",
       hair=None, blush=False)
simple("Hacker", shirt="#4e566e", pants="#333846", forearm="#4e566e", shoes="#1e2028", hair="#4e566e",
       hair_style="long")
simple("Spy", shirt="#c29a5c", pants="#3a3328", forearm="#c29a5c", shoes="#2a2420", hair="#4a4236")
simple("SwatMan", skin=SKIN[1], shirt="#34476a", pants="#263247", forearm="#34476a", hand="#1e2532",
       shoes="#161b24", hair="#3a4a68")
simple("Terrorist", skin=SKIN[1], shirt="#6b7045", pants="#4a4e32", forearm="#6b7045", hand="#3a3a30",
       shoes="#2a2a22", hair="#2f3138", hair_style="long")
simple("SquidGameSolider", shirt="#cc3d4f", pants="#cc3d4f", forearm="#cc3d4f", hand="#f4f4f0",
       shoes="#22232b", hair="#cc3d4f", hair_style="long")
simple("CameraMan", shirt="#3a3f4e", pants="#2a2e38", forearm="#3a3f4e", shoes="#1e2028", hair="#4a3a30")
simple("SpeakerMan", shirt="#7a3fb0", pants="#2a2e38", forearm="#7a3fb0", shoes="#1e2028", hair="#2a2420")
simple("TVMan", shirt="#3a6fb0", pants="#2a2e38", forearm="#3a6fb0", shoes="#1e2028", hair="#6b4226")
simple("ChainSawMan", shirt="#e8e4da", pants="#2a2e38", shoes="#1e2028", hair="#c8782a")
simple("HuggyBlue", skin="#4fc25a", shirt="#4fc25a", pants="#4fc25a", hand="#ffd23a", shoes="#ffd23a",
       hair=None, belt=None, blush=False)
simple("TeddyBear", skin="#b07a45", shirt="#b07a45", pants="#b07a45", hand="#e0b080", shoes="#e0b080",
       hair=None, belt=None)
simple("Venom", skin="#454e6a", shirt="#2e3448", pants="#2e3448", hand="#2e3448", shoes="#2e3448",
       hair=None, belt=None, blush=False, eyes="#e8c8ff")


def sheet_limb(limb):
    """Which drawing a limb uses and whether it is on the far side."""
    base = limb.replace("Front", "").replace("Back", "")
    return {"Head": "head", "UpperBody": "upper_body", "LowerBody": "lower_body", "UpperArm": "upper_arm",
            "Hand": "hand", "UpperLeg": "upper_leg", "LowerLeg": "lower_leg", "Foot": "foot"}[base], \
        limb.endswith("Back")


def draw_limb(kind, limb):
    t = TYPES[kind]()
    method, back = sheet_limb(limb)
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
    b = a.part(circle(7, 7, 5.6), Radial(6, 6, 6.5, [(0, "#b8ff9a"), (0.7, "#4fcf4a"), (1, "#2f9a38")]),
               line=0)
    a.outline = 1.0
    a.ink = col("#1d5a26")
    a.add(ring(7, 7, 5.2, 0.8), col("#8aef7a"), 0.6)
    a.spot(5.0, 4.6, 1.8, 1.1, 0.85)
    a.add(circle(9.3, 9.0, 0.8), WHITE, 0.5)
    del b
    return a.render(14, 14).rows()


def erode_drip():
    a = new_art(12)
    a.ink = col("#4a5a12")
    s = smooth(circle(6, 7.3, 3.6), poly([(6, 0.8), (8.6, 5.6), (3.4, 5.6)]), 1.2)
    a.part(s, Vol("#c8e23a", 0.35, 0.25), line=0)
    a.spot(4.8, 6.4, 1.1, 1.6, 0.7, 0)
    return a.render(12, 12).rows()


def shock_spark():
    a = Art(16)
    a.outline = 0
    bolt = path([(3, 1.5), (9, 6), (6.5, 8.5), (13, 14.5)], 1.5, 0.8)
    a.glow(bolt, col("#7ac8ff"), 3, 0.8)
    a.add(bolt, col("#bfe6ff"))
    a.add(path([(3, 1.5), (9, 6), (6.5, 8.5), (13, 14.5)], 0.6, 0.35), WHITE)
    a.add(seg(9, 6, 13.5, 4.5, 0.6), col("#dff2ff"), 0.9)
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
