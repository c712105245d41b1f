#!/usr/bin/env python3
"""Draws the animals' frame animations as they stand in the world, and the list of them (art.json).

Every animal is drawn side on at 128 texels per world unit, in the colours of its toolbar icon, and
written facing left (the game mirrors a picture with the x scale for an animal going right). The
drawings below are made facing right, like the icons, and mirrored when written. Shapes are signed
distance functions from make_ui_art.py, so edges are antialiased; each piece has a 1 texel dark
outline and a soft top-to-bottom shade.

Each frame is drawn with room to spare and a species' frames are then cut to the union of what
they show, so all of them have one size and the body stays put when the animation changes.

art.json lists per species: its animations (frame names in order, relative to the Animals folder);
a suggested frame time for the moving cycles and one for every animation; which animations play
once and hold their last frame; the game's state names and the animation each plays; the frame of
an attack at which the bite lands; and named points in texels from the top left of the written
(left facing) picture: "mouth" where it bites, "attack" the centre of a predator's bite, "feet"
where it stands on the ground, "belly" where a fish looks for water below it, "body" the middle
of the standing animal.

    tools/make_animal_art.py             # writes into resources/Sprites/DotElements/Animals/
    tools/make_animal_art.py --out DIR   # somewhere else (to compare)
    tools/make_animal_art.py --only Dog1 Shark
"""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import write_png  # noqa: E402
from make_ui_art import (INK, WHITE, Art, Grad, Vol, arc, bezier, box, circle, col, cut, darken,  # noqa: E402
                         edge_band, ellipse, grow, inter, lighten, move, path, poly, rect, seg, smooth, turn,
                         union)

PPU = 128
LN = 0.8           # dark line around a piece inside the silhouette
FAR = 0.22         # the far side's legs, wings and fins are this much darker
MOUTH = col("#5a1f2a")
TONGUE = col("#e0607a")
CLAW = col("#f0ece0")


# ---------------------------------------------------------------- frames and species


class Frame:
    """One frame of an animation: its name, index and count, and its phase around the cycle."""

    def __init__(self, anim, i, n):
        self.anim, self.i, self.n = anim, i, n
        self.p = 2 * math.pi * i / n

    def pick(self, *values):
        return values[self.i % len(values)]


class Species:
    def __init__(self, key, size, anims, frame_time, states, points, draw, once=(), bite=None, folder=None,
                 kind=None, scale=1.0):
        self.key, self.size, self.anims, self.frame_time = key, size, anims, frame_time
        self.scale = scale   # texels per drawing unit, where a drawing came out smaller than the animal
        self.states, self.points, self.draw, self.once, self.bite = states, points, draw, once, bite
        self.folder = folder or key
        self.kind = kind or key


SPECIES = {}


def animal(key, size, anims, frame_time, states, points, **kw):
    def reg(fn):
        SPECIES[key] = Species(key, size, anims, frame_time, states, points, fn, **kw)
        return fn

    return reg


class Like:
    """A paint bound to another shape's box, so a piece shades on as part of that shape (a neck
    continues the body's shade instead of starting its own)."""

    def __init__(self, paint, ref):
        self.paint, self.ref = paint, ref

    def bind(self, shape):
        return self.paint.bind(self.ref)


def body_vol(c):
    return Vol(c, 0.22, 0.25)


class Pic(Art):
    """An Art in texels with the thin lines of a world picture."""

    def __init__(self, w):
        super().__init__(w)
        self.outline = 1.0

    def piece(self, shape, c, top=0.22, bottom=0.25, line=LN, sil=True):
        return self.part(shape, Vol(c, top, bottom), line=line, sil=sil)

    def gloss(self, shape, alpha=0.3, d=2.0):
        self.ops.append(("fill", edge_band(shape, d * 0.8, d, d * 0.6), WHITE, alpha, 1.2))


# ---------------------------------------------------------------- shared pieces


def knee(h, f, l1, l2, fwd):
    """The joint of a two bone limb from h to f; fwd +1 bends it towards +x, -1 towards -x."""
    hx, hy = h
    dx, dy = f[0] - hx, f[1] - hy
    d0 = math.hypot(dx, dy) or 1e-6
    ux, uy = dx / d0, dy / d0
    d = min(d0, l1 + l2 - 1e-3)
    a = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
    hh = math.sqrt(max(0.0, l1 * l1 - a * a))
    mx, my = hx + ux * a, hy + uy * a
    k1 = (mx - uy * hh, my + ux * hh)
    k2 = (mx + uy * hh, my - ux * hh)
    return k1 if (k1[0] - k2[0]) * fwd > 0 else k2


def gait(hx, ground, stride, lift, p):
    """Where a foot is at phase p: on the ground sliding back for half the cycle, lifted and swinging
    forward (+x) for the other half."""
    return hx - stride * math.cos(p), ground - lift * max(0.0, math.sin(p))


def leg(a, hip, foot, l1, l2, r1, r2, c, fwd=-1, paw=None, line=LN):
    k = knee(hip, foot, l1, l2, fwd)
    s = path([hip, k, foot], r1, r2)
    a.piece(s, c, 0.15, 0.25, line=line)
    if paw:
        a.piece(ellipse(foot[0] + paw[0], foot[1] - paw[2] * 0.4, paw[1], paw[2]), c, 0.15, 0.3, line=line)
    return s


def eye(a, x, y, r, white=False, iris=None, look=0.3):
    """A friendly eye: dark and round with a glint, or a white with a pupil."""
    if white:
        a.part(circle(x, y, r), WHITE, line=max(0.6, r * 0.25), sil=False)
        a.add(circle(x + r * look, y, r * 0.6), iris or INK)
        a.add(circle(x + r * look, y, r * 0.3), INK)
        a.add(circle(x + r * look - r * 0.2, y - r * 0.25, r * 0.22), WHITE, 0.95)
    else:
        a.add(ellipse(x, y, r * 0.85, r), iris or INK)
        if iris:
            a.add(ellipse(x + r * 0.1, y, r * 0.3, r * 0.8), INK)
        a.add(circle(x - r * 0.25, y - r * 0.35, max(0.5, r * 0.35)), WHITE, 0.95)


def teeth(a, x0, x1, y, h, n, clip, up=False, c=WHITE):
    w = (x1 - x0) / n
    ts = [poly([(x0 + i * w, y), (x0 + (i + 1) * w, y), (x0 + (i + 0.5) * w, y - h if up else y + h)])
          for i in range(n)]
    a.add(inter(union(*ts), clip), c)


def jaw_pose(f):
    """How far the jaw is open and how far the body lunges, by frame of an attack."""
    if f.anim != "attack":
        return 0.0, 0.0
    return f.pick((0.45, -0.4), (1.0, 1.0), (0.25, 0.4))


# ---------------------------------------------------------------- four legged walkers


class Quad:
    """The shared skeleton of the four legged animals: far legs, tail, body, near legs, head.
    Subclasses give the measures and draw the tail, the body's markings and the head."""
    c = "#c88a4a"
    ground = 68.0
    body = (46.0, 40.0, 26.0, 12.0)   # centre and half sizes
    hind = (30.0, 44.0)               # hip, relative to nothing: drawing coordinates
    front = (62.0, 44.0)
    l1, l2, r1, r2 = 12.0, 13.0, 4.5, 3.2
    stride, lift = 5.0, 4.0
    paw = (1.5, 3.6, 2.4)
    bob = 1.0
    hind_bend, front_bend = 1, -1
    far_off = 3.0   # the far legs stand this much further forward
    claws = False

    def colour(self):
        return col(self.c)

    def feet(self, f, hx, p, front):
        if f.anim == "walk":
            return gait(hx, self.ground, self.stride, self.lift, p)
        if f.anim == "attack":
            return hx + (2.0 if front else -2.0), self.ground
        return hx + (0.8 if front else -0.8), self.ground

    def draw(self, a, f):
        c = self.colour()
        far = darken(c, FAR)
        jaw, lunge = jaw_pose(f)
        dx = lunge * self.stride * 0.6
        dy = 0.0
        if f.anim == "walk":
            dy = -self.bob * abs(math.sin(f.p))
        elif f.anim == "idle":
            dy = 0.5 * math.sin(f.p)
        hind = (self.hind[0] + dx, self.hind[1] + dy)
        front = (self.front[0] + dx, self.front[1] + dy)
        legs = (
            (hind, f.p, False, True),
            (front, f.p + math.pi, True, True),
            (hind, f.p + math.pi, False, False),
            (front, f.p, True, False),
        )
        for hip, p, is_front, is_far in legs[:2]:
            off = self.far_off if is_far else 0.0
            h = (hip[0] + off, hip[1])
            leg(a, h, self.feet(f, h[0], p, is_front), self.l1, self.l2, self.r1, self.r2, far,
                self.front_bend if is_front else self.hind_bend, self.paw)
        self.tail(a, f, c, dx, dy)
        b = self.b = self.trunk(a, f, c, dx, dy)
        for hip, p, is_front, is_far in legs[2:]:
            foot = self.feet(f, hip[0], p, is_front)
            leg(a, hip, foot, self.l1, self.l2, self.r1, self.r2, c, self.front_bend if is_front else self.hind_bend,
                self.paw)
            if self.claws:
                px, rx = foot[0] + self.paw[0], self.paw[1]
                for k in range(3):
                    x = px + rx * 0.5 + k * rx * 0.2
                    a.part(poly([(x - 2.0, foot[1] - 4.5), (x + 4.0, foot[1] - 1.0), (x - 1.0, foot[1] - 0.2)]), CLAW,
                           line=0.6, sil=False)
        self.head(a, f, c, dx, dy, jaw)
        return b

    def trunk(self, a, f, c, dx, dy):
        x, y, rx, ry = self.body
        b = a.piece(ellipse(x + dx, y + dy, rx, ry), c)
        a.gloss(b, 0.3)
        return b

    def tail(self, a, f, c, dx, dy):
        pass

    def head(self, a, f, c, dx, dy, jaw):
        pass


def wag(f, amp=1.0):
    if f.anim == "walk":
        return amp * math.sin(f.p)
    if f.anim == "idle":
        return amp * 0.6 * math.sin(f.p)
    return amp * 0.3


class Dog(Quad):
    c = "#c88a4a"
    ear_c = None
    muzzle_c = "#e6c29a"
    patch = None

    def tail(self, a, f, c, dx, dy):
        w = wag(f, 5.0)
        x, y = 22 + dx, 36 + dy
        a.piece(path(bezier((x, y), (x - 8, y - 2), (x - 10 + w, y - 14)), 3.4, 2.2), c)

    def trunk(self, a, f, c, dx, dy):
        b = super().trunk(a, f, c, dx, dy)
        if self.patch:
            a.add(inter(ellipse(40 + dx, 34 + dy, 9, 7, 10), b), col(self.patch))
        return b

    def head(self, a, f, c, dx, dy, jaw):
        hx, hy = 73 + dx + jaw * 3, 24 + dy + jaw * 2
        neck = a.part(seg(62 + dx, 38 + dy, hx - 2, hy + 4, 7.5), Like(body_vol(c), self.b), line=0)
        a.part(inter(box(64 + dx, 32 + dy, 2.4, 12, 1.5, -35), grow(neck, -0.5)), col("#e04848"), line=0.6,
               sil=False)  # the collar
        mz = col(self.muzzle_c)
        # the lower jaw turns down about its hinge under the ear
        hinge = (hx + 4, hy + 7)
        lower = turn(ellipse(hx + 12, hy + 10, 8, 3.2), jaw * 28, *hinge)
        if jaw > 0:
            a.add(inter(poly([hinge, (hx + 22, hy + 4), (hx + 22, hy + 18), (hx + 4, hy + 14)]),
                        union(ellipse(hx + 12, hy + 10, 10, 4 + jaw * 6))), MOUTH)
            a.piece(lower, mz, line=LN)
            a.add(inter(ellipse(hx + 14, hy + 10 + jaw * 2, 4, 1.6), grow(lower, -0.8)), TONGUE)
        h = a.piece(circle(hx, hy, 11), c)
        snout = turn(ellipse(hx + 11, hy + 5, 8.5, 5.2), -jaw * 8, hx + 4, hy + 4)
        a.piece(snout, mz)
        if jaw == 0:
            if f.anim == "idle":   # panting, the tongue out over the lower jaw
                a.part(seg(hx + 10, hy + 9, hx + 11.5, hy + 13.5 + f.i * 1.5, 2.0, 2.3), TONGUE, line=0.6)
            a.piece(lower, mz, line=LN)
            if f.anim != "idle":
                a.add(arc(hx + 13, hy + 6, 3.5, 1.1, 40, 140), INK)
        nose = turn(ellipse(hx + 19, hy + 2.5, 2.8, 2.2), -jaw * 8, hx + 4, hy + 4)
        a.add(nose, INK)
        if self.patch:
            a.add(inter(ellipse(hx + 3, hy - 3, 5, 4.5), h), col(self.patch))
        eye(a, hx + 4, hy - 2, 2.4)
        ear_c = col(self.ear_c) if self.ear_c else darken(c, 0.28)
        flap = 6 * math.sin(f.p) if f.anim == "walk" else 0
        a.piece(turn(ellipse(hx - 5, hy + 3, 4, 8, 15), flap, hx - 5, hy - 4), ear_c)
        a.gloss(h, 0.28)


class Dog2(Dog):
    c = "#f4efe4"
    ear_c = "#3a3230"
    muzzle_c = "#ffffff"
    patch = "#3a3230"


DOG_POINTS = {"mouth": (93, 31), "feet": (46, 68)}
STATES_4LEG = {"Idle": "idle", "Run": "walk"}


@animal("Dog1", (96, 72), {"idle": 2, "walk": 4}, 0.09, STATES_4LEG, DOG_POINTS, folder="Dog/Dog1", kind="Dog")
def dog1(a, f):
    Dog().draw(a, f)


@animal("Dog2", (96, 72), {"idle": 2, "walk": 4}, 0.09, STATES_4LEG, DOG_POINTS, folder="Dog/Dog2", kind="Dog")
def dog2(a, f):
    Dog2().draw(a, f)


class Cat(Quad):
    c = "#8a94a8"
    ground = 60.0
    body = (40.0, 38.0, 22.0, 10.0)
    hind = (26.0, 41.0)
    front = (54.0, 41.0)
    l1, l2, r1, r2 = 10.0, 11.0, 3.8, 2.8
    stride, lift = 4.5, 3.5
    paw = (1.2, 3.0, 2.0)

    def tail(self, a, f, c, dx, dy):
        w = wag(f, 4.0)
        x, y = 19 + dx, 34 + dy
        a.piece(path(bezier((x, y), (x - 10, y - 4), (x - 10 + w, y - 22), (x - 4 + w, y - 28)), 3.0, 2.4), c)

    def trunk(self, a, f, c, dx, dy):
        b = super().trunk(a, f, c, dx, dy)
        dark = darken(c, 0.25)
        for x in (32, 40, 48):
            a.add(inter(seg(x + dx, 27 + dy, x - 3 + dx, 36 + dy, 1.5), b), dark)
        return b

    def head(self, a, f, c, dx, dy, jaw):
        hx, hy = 62 + dx + jaw * 3, 26 + dy + jaw * 2
        a.part(seg(52 + dx, 36 + dy, hx - 2, hy + 3, 6.0), Like(body_vol(c), self.b), line=0)
        for ex in (-5, 3):
            a.piece(poly([(hx + ex - 3, hy - 5), (hx + ex + 1, hy - 15), (hx + ex + 5, hy - 5)], 0.6), c)
            a.add(poly([(hx + ex - 1, hy - 6), (hx + ex + 1, hy - 12), (hx + ex + 3, hy - 6)]), col("#f0a0b0"))
        if jaw > 0:
            a.add(ellipse(hx + 8, hy + 6 + jaw * 2, 5, 2 + jaw * 3), MOUTH)
            teeth(a, hx + 4, hx + 12, hy + 5, 1.6, 3, circle(hx + 8, hy + 6, 8))
        h = a.piece(ellipse(hx, hy, 10, 9), c)
        a.piece(ellipse(hx + 8, hy + 3, 4.5, 3.6), lighten(c, 0.35), line=0.6)
        a.add(poly([(hx + 10, hy + 0.5), (hx + 13, hy + 0.5), (hx + 11.5, hy + 2.5)]), col("#f07a9a"))
        a.part(ellipse(hx + 4, hy - 2, 2.6, 2.8), col("#b8e05a"), line=0.6, sil=False)
        a.add(ellipse(hx + 4.5, hy - 2, 0.9, 2.5), INK)
        a.add(circle(hx + 3.5, hy - 3, 0.6), WHITE)
        for d in (-1.5, 1.0):
            a.add(seg(hx + 11, hy + 4, hx + 19, hy + 3 + d * 2, 0.35), WHITE, 0.9)
        a.gloss(h, 0.28)


@animal("Cat", (84, 64), {"idle": 2, "walk": 4}, 0.09, STATES_4LEG, {"mouth": (74, 31), "feet": (42, 60)})
def cat(a, f):
    Cat().draw(a, f)


def open_jaw(a, hinge, upper_front, lower_front, jaw_shape, jaw_c, fangs_up, fangs_down):
    """The inside of an open mouth as a wedge from the hinge to the fronts of both jaws, the lower
    jaw over it, and the fangs: fangs_down hang from the upper jaw, fangs_up stand on the lower."""
    a.part(poly([hinge, upper_front, lower_front], 1.5), MOUTH, line=LN)
    a.piece(jaw_shape, jaw_c, 0.1, 0.2)
    for x, y, ang, piv in fangs_up:
        a.add(turn(poly([(x - 1.6, y + 1), (x + 1.6, y + 1), (x, y - 4)]), ang, *piv), WHITE)
    return [(x, y, ang, piv) for x, y, ang, piv in fangs_down]


def fangs(a, fs):
    for x, y, ang, piv in fs:
        a.add(turn(poly([(x - 1.6, y - 1), (x + 1.6, y - 1), (x, y + 4.5)]), ang, *piv), WHITE)


class Tiger(Quad):
    c = "#f08a2a"
    ground = 106.0
    body = (76.0, 62.0, 48.0, 21.0)
    hind = (46.0, 70.0)
    front = (106.0, 70.0)
    l1, l2, r1, r2 = 17.0, 19.0, 10.0, 7.5
    stride, lift = 10.0, 7.0
    paw = (3.0, 7.5, 4.5)
    bob = 2.0
    far_off = 6.0

    def tail(self, a, f, c, dx, dy):
        w = wag(f, 7.0)
        x, y = 32 + dx, 56 + dy
        pts = ((x, y), (x - 14, y - 2), (x - 20, y + 16 + w), (x - 24, y + 28 + w))
        t = a.piece(path(bezier(*pts), 5.5, 4.5), c)
        for i in range(4):
            bx = x - 6 - i * 6.5
            a.add(inter(seg(bx, y - 12, bx - 2, y + 40, 1.6), t), INK, 0.9)
        tip = bezier(*pts)[-1]
        a.add(inter(circle(tip[0], tip[1], 5.5), t), INK)

    def trunk(self, a, f, c, dx, dy):
        x, y, rx, ry = self.body
        b = a.piece(ellipse(x + dx, y + dy, rx, ry), c)
        a.add(inter(ellipse(x + dx + 4, y + dy + 17, rx * 0.8, 9), b), col("#fff1dc"))
        for sx in (42, 56, 70, 84, 98):
            a.add(inter(poly([(sx - 3.5 + dx, 38 + dy), (sx + 4 + dx, 38 + dy), (sx + 1 + dx, 66 + dy)]), b), INK,
                  0.9)
        a.gloss(b, 0.3, 3)
        return b

    def head(self, a, f, c, dx, dy, jaw):
        cream = col("#fff1dc")
        hx, hy = 134 + dx + jaw * 4, 50 + dy + jaw * 3
        a.part(seg(110 + dx, 62 + dy, hx - 4, hy + 6, 14), Like(body_vol(c), self.b), line=0)
        a.piece(circle(hx - 8, hy - 14, 5.5), c)
        a.add(circle(hx - 8, hy - 14, 2.8), col("#4a2a20"))
        up = -jaw * 10
        down = jaw * 40
        hinge = (hx + 1, hy + 10)
        hang = []
        if jaw > 0:
            lower = turn(ellipse(hx + 11, hy + 13, 11.5, 4.2), down, *hinge)
            hang = open_jaw(a, hinge, turn_pt(hx + 22, hy + 12, up, hx, hy), turn_pt(hx + 22, hy + 13, down, *hinge),
                            lower, cream, [(hx + 18, hy + 11.5, down, hinge)],
                            [(hx + 18, hy + 13.5, up, (hx, hy)), (hx + 12, hy + 13.5, up, (hx, hy))])
        h = a.piece(circle(hx, hy, 17), c)
        snout = turn(ellipse(hx + 12, hy + 8, 11, 7.5), up, hx, hy)
        a.piece(snout, cream, 0.1, 0.15)
        fangs(a, hang)
        if jaw == 0:
            a.add(turn(arc(hx + 14, hy + 10, 4, 1.0, 30, 150), up, hx, hy), col("#4a2a20"))
        a.add(turn(ellipse(hx + 21, hy + 4.5, 3.6, 2.8), up, hx, hy), col("#4a2a20"))
        for sx in (-8, -2):
            a.add(inter(poly([(hx + sx - 2, hy - 17), (hx + sx + 2, hy - 17), (hx + sx, hy - 7)]), h), INK, 0.9)
        a.add(inter(poly([(hx - 17, hy - 2), (hx - 17, hy + 4), (hx - 8, hy + 1)]), h), INK, 0.9)
        a.part(ellipse(hx + 6, hy - 4, 3.6, 4), col("#ffe27a"), line=0.8, sil=False)
        a.add(ellipse(hx + 6.5, hy - 4, 1.3, 3.2), INK)
        a.add(circle(hx + 5.5, hy - 5.5, 0.9), WHITE)
        a.gloss(h, 0.28, 3)


STATES_HUNTER = {"Idle": "idle", "Run": "walk", "Attack": "attack"}


@animal("Tiger", (168, 110), {"idle": 2, "walk": 4, "attack": 3}, 0.09, STATES_HUNTER,
        {"mouth": (152, 56), "attack": (152, 56), "feet": (80, 106)}, once=("attack",), bite=1)
def tiger(a, f):
    Tiger().draw(a, f)


class Rhino(Quad):
    c = "#8e96a4"
    ground = 124.0
    body = (92.0, 66.0, 58.0, 32.0)
    hind = (56.0, 84.0)
    front = (128.0, 84.0)
    l1, l2, r1, r2 = 17.0, 20.0, 11.0, 9.5
    stride, lift = 9.0, 6.0
    paw = (2.0, 10.0, 4.5)
    bob = 2.0

    def tail(self, a, f, c, dx, dy):
        w = wag(f, 3.0)
        a.piece(path([(36 + dx, 56 + dy), (30 + dx + w, 72 + dy)], 3, 2.4), c)
        a.piece(ellipse(30 + dx + w, 74 + dy, 3, 4), darken(c, 0.3))

    def trunk(self, a, f, c, dx, dy):
        x, y, rx, ry = self.body
        b = a.piece(smooth(ellipse(x + dx, y + dy, rx, ry), ellipse(x + dx + 24, y + dy - 12, 30, 22), 10), c)
        dark = darken(c, 0.2)
        for sx in (70, 104):
            a.add(inter(arc(sx + dx, 64 + dy, 26, 2.0, -55, 55), b), dark, 0.8)
        a.add(inter(ellipse(x + dx, y + dy + 26, rx * 0.8, 8), b), dark, 0.35)
        a.gloss(b, 0.3, 3)
        return b

    def head(self, a, f, c, dx, dy, jaw):
        # the rhino attacks by lowering its head and tossing its horn up
        toss = f.pick(14, -24, -6) if f.anim == "attack" else (1.5 * math.sin(f.p) if f.anim == "walk" else 0)
        cx, cy = 150 + dx, 66 + dy
        horn = turn(poly([(186, 68), (200, 26), (194, 72)], 2), toss, cx, cy)
        small = turn(poly([(170, 56), (175, 42), (179, 57)], 1.5), toss, cx, cy)
        a.piece(horn, col("#f0e8d8"), 0.1, 0.25)
        a.piece(small, col("#f0e8d8"), 0.1, 0.25)
        h = a.piece(turn(smooth(circle(160, 70, 22), ellipse(180, 80, 18, 13), 8), toss, cx, cy), c)
        a.piece(turn(ellipse(150, 48, 5.5, 10, -20), toss, cx, cy), c)
        a.add(turn(ellipse(150, 49, 2.5, 6, -20), toss, cx, cy), darken(c, 0.35))
        ex, ey = turn_pt(166, 66, toss, cx, cy)
        eye(a, ex, ey, 3.2)
        mx, my = turn_pt(188, 86, toss, cx, cy)
        a.add(arc(mx - 6, my - 6, 6, 1.4, 30, 100), INK)
        a.add(turn(ellipse(194, 77, 1.6, 2.2), toss, cx, cy), INK)
        a.gloss(h, 0.26, 3)


def turn_pt(x, y, ang, cx, cy):
    """The point turned clockwise by ang degrees about (cx, cy), as turn() turns a shape."""
    c, s = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    dx, dy = x - cx, y - cy
    return cx + c * dx - s * dy, cy + s * dx + c * dy


@animal("Rhino", (208, 130), {"idle": 2, "walk": 4, "attack": 3}, 0.1, STATES_HUNTER,
        {"mouth": (194, 82), "attack": (196, 78), "feet": (104, 124)}, once=("attack",), bite=1, scale=1.08)
def rhino(a, f):
    Rhino().draw(a, f)


class Beast(Quad):
    """The spiky purple void beast: a hulking body under a crest of pale spikes, short heavy clawed
    legs, and a big head that splits open into a maw of teeth, with glowing eyes."""
    c = "#7a4fb0"
    ground = 132.0
    body = (78.0, 84.0, 52.0, 31.0)
    hind = (48.0, 98.0)
    front = (108.0, 98.0)
    l1, l2, r1, r2 = 16.0, 19.0, 13.0, 10.0
    stride, lift = 9.0, 7.0
    paw = (3.0, 10.0, 5.0)
    bob = 2.0
    far_off = 7.0
    spike = col("#d8c8f0")

    claws = True

    def tail(self, a, f, c, dx, dy):
        w = wag(f, 5.0)
        x, y = 32 + dx, 76 + dy
        pts = ((x, y), (x - 14, y + 2), (x - 22, y + 16 + w))
        a.piece(path(bezier(*pts), 9, 3.5), c)
        tip = bezier(*pts)[-1]
        a.piece(poly([(tip[0] + 3, tip[1] - 3), (tip[0] - 8, tip[1] + 9), (tip[0] + 4, tip[1] + 3)], 1),
                self.spike, 0.15, 0.2)

    def trunk(self, a, f, c, dx, dy):
        x, y, rx, ry = self.body
        sway = 2.0 * math.sin(f.p) if f.anim == "walk" else 0
        for i, sx in enumerate((36, 52, 68, 84, 100)):
            h = 32 - abs(i - 2.4) * 6
            lean = (i - 2) * 3 - sway
            a.piece(poly([(sx - 9 + dx, y - ry + 12 + dy), (sx + lean + dx, y - ry - h + dy),
                          (sx + 9 + dx, y - ry + 9 + dy)], 1.5), self.spike, 0.15, 0.25)
        b = a.piece(ellipse(x + dx, y + dy, rx, ry), c)
        dark = darken(c, 0.25)
        for sx in (62, 86):
            a.add(inter(arc(sx + dx, 88 + dy, 16, 2.0, -60, 60), b), dark, 0.8)
        a.add(inter(ellipse(x + dx, y + dy + 24, rx * 0.75, 8), b), col("#c89ae8"), 0.35)
        a.gloss(b, 0.28, 3)
        return b

    def head(self, a, f, c, dx, dy, jaw):
        jaw = max(jaw, 0.12)   # a closed maw still shows its teeth
        hx, hy = 136 + dx + jaw * 5, 82 + dy + jaw * 2
        hinge = (hx - 8, hy + 8)
        up, down = -jaw * 14, jaw * 34
        a.part(seg(118 + dx, 80 + dy, hx - 6, hy, 18), Like(body_vol(c), self.b), line=0)
        shape = smooth(circle(hx, hy, 22), box(hx + 16, hy + 6, 15, 12, 6), 6)
        top = inter(shape, turn(rect(hx - 70, hy - 70, hx + 70, hinge[1]), up, *hinge))
        bottom = turn(inter(shape, rect(hx - 70, hinge[1], hx + 70, hy + 70)), down, *hinge)
        uf = turn_pt(hx + 30, hinge[1], up, *hinge)
        lf = turn_pt(hx + 30, hinge[1], down, *hinge)
        a.part(poly([(hinge[0] - 4, hinge[1]), uf, lf], 2), MOUTH, line=LN)
        a.piece(bottom, darken(c, 0.08))
        for i in range(6):
            x = hx - 2 + i * 5.4
            a.add(turn(poly([(x - 2, hinge[1] + 0.5), (x + 2, hinge[1] + 0.5), (x, hinge[1] - 4.5)]), down, *hinge),
                  WHITE)
        a.add(turn(inter(seg(hx - 6, hy + 20, hx + 22, hy + 21, 1.0), grow(shape, -2)), down, *hinge), darken(c, 0.3))
        for k, (px, h) in enumerate(((-12, 26), (-2, 20), (8, 14))):
            a.piece(turn(poly([(hx + px - 6, hy - 16 + k * 2), (hx + px - 6 - h * 0.35, hy - 16 - h + k * 3),
                               (hx + px + 4, hy - 18 + k * 3)], 1.2), up, *hinge), self.spike, 0.15, 0.25)
        t = a.piece(top, c)
        for i in range(6):
            x = hx - 3 + i * 5.6
            a.add(turn(poly([(x - 2.2, hinge[1] - 0.5), (x + 2.2, hinge[1] - 0.5), (x, hinge[1] + 5.5)]), up, *hinge),
                  WHITE)
        for ex, ey, r in ((hx + 2, hy - 6, 3.8), (hx + 13, hy - 5, 3.2)):
            ex, ey = turn_pt(ex, ey, up, *hinge)
            a.glow(circle(ex, ey, r * 0.8), col("#ff5a4a"), 4, 0.55, behind=False)
            a.add(circle(ex, ey, r), col("#ff5a4a"))
            a.add(circle(ex, ey, r * 0.45), col("#fff0c0"))
            a.add(circle(ex - r * 0.35, ey - r * 0.4, r * 0.25), WHITE)
        a.gloss(t, 0.28, 3)


@animal("ChoGath", (180, 140), {"idle": 2, "walk": 4, "attack": 3}, 0.1,
        {"ChogathIdle": "idle", "ChoGathWalk": "walk", "ChoGathAttack": "attack"},
        {"mouth": (166, 84), "attack": (170, 86), "feet": (80, 132)}, once=("attack",), bite=1)
def chogath(a, f):
    Beast().draw(a, f)


# ---------------------------------------------------------------- crocodile


@animal("Crocodile", (208, 72), {"idle": 2, "walk": 4, "attack": 3}, 0.1, STATES_HUNTER,
        {"mouth": (198, 44), "attack": (198, 44), "feet": (104, 68)}, once=("attack",), bite=1)
def crocodile(a, f):
    c = col("#4f9a4a")
    far = darken(c, FAR)
    jaw, lunge = jaw_pose(f)
    dx = lunge * 4
    ground = 68.0
    sway = 4 * math.sin(f.p) if f.anim == "walk" else 1.5 * math.sin(f.p)
    legs = ((62, f.p, 1), (138, f.p + math.pi, -1), (62, f.p + math.pi, 1), (138, f.p, -1))
    for hx, p, bend in legs[:2]:
        foot = gait(hx + 3 + dx, ground, 6, 4, p) if f.anim == "walk" else (hx + 3 + dx, ground)
        leg(a, (hx + 3 + dx, 44), foot, 11, 12, 6, 4.5, far, bend, (2.5, 5.5, 2.6))
    tail = path(bezier((56 + dx, 40), (30 + dx, 42 + sway * 0.4), (14 + dx, 50 + sway), (2 + dx, 52 + sway * 1.6)),
                12, 2.5)
    a.piece(tail, c)
    body = a.piece(box(100 + dx, 42, 48, 14, 13), c)
    for x in range(20, 144, 12):
        ty = 26 if x > 52 else 27 + (52 - x) * 0.28 + sway * (52 - x) / 40
        a.piece(poly([(x - 5 + dx, ty + 5), (x + dx, ty - 3), (x + 5 + dx, ty + 5)], 0.8), darken(c, 0.25), line=0.7)
    a.add(inter(rect(54 + dx, 48, 150 + dx, 58), body), col("#c8d890"), 0.75)
    for hx, p, bend in legs[2:]:
        foot = gait(hx + dx, ground, 6, 4, p) if f.anim == "walk" else (hx + dx, ground)
        leg(a, (hx + dx, 46), foot, 11, 12, 6.5, 4.8, c, bend, (2.5, 5.5, 2.6))
    # head: a flat skull and a long snout; the upper jaw opens upwards about the hinge
    hinge = (150 + dx, 42)
    up = -jaw * 26
    lower = union(box(176 + dx, 48, 28, 5, 4.5))
    if jaw:
        a.part(poly([(hinge[0] - 2, hinge[1] + 2), turn_pt(200 + dx, 43, up, *hinge), (200 + dx, 44)], 1.5), MOUTH,
               line=LN)
    a.piece(lower, c)
    a.add(inter(rect(150 + dx, 49, 206 + dx, 54), lower), col("#c8d890"), 0.75)
    teeth(a, 158 + dx, 202 + dx, 43.5, 3.4, 8, grow(lower, 3.5), up=True)
    upper = turn(smooth(box(176 + dx, 38, 28, 6, 5), circle(160 + dx, 32, 10), 6), up, *hinge)
    teeth(a, 156 + dx, 202 + dx, 43.5, 3.6, 8, turn(rect(150 + dx, 40, 206 + dx, 50), up, *hinge))
    u = a.piece(upper, c)
    ex, ey = turn_pt(160 + dx, 27, up, *hinge)
    a.piece(circle(ex, ey, 5.5), c)
    a.part(circle(ex + 0.5, ey - 0.5, 3.4), col("#ffe27a"), line=0.7, sil=False)
    a.add(ellipse(ex + 0.8, ey - 0.5, 1.1, 2.8), INK)
    nx, ny = turn_pt(200 + dx, 33, up, *hinge)
    a.add(ellipse(nx, ny, 1.6, 1.1), INK)
    a.gloss(body, 0.28, 3)
    a.gloss(u, 0.25, 2)


# ---------------------------------------------------------------- gorilla


@animal("Gorilla", (150, 160), {"idle": 2, "walk": 4, "attack": 3}, 0.1, STATES_HUNTER,
        {"mouth": (124, 76), "attack": (126, 150), "feet": (70, 156)}, once=("attack",), bite=1, scale=1.15)
def gorilla(a, f):
    """Walks on its knuckles with the back sloping up to a hump over the shoulders; the attack rears
    up with both fists high and slams them down in front."""
    c = col("#3e424c")
    far = darken(c, FAR)
    skin = col("#8a7e72")
    ground = 156.0
    walk = f.anim == "walk"
    attack = f.anim == "attack"
    rear = f.pick(-38, 10, 0) if attack else 0.0   # the whole upper body turns about the hip
    dy = -1.5 * abs(math.sin(f.p)) if walk else (0.8 * math.sin(f.p) if f.anim == "idle" else 0)
    hip = (52.0, 102.0 + dy)

    def up(x, y):
        return turn_pt(x, y + dy, rear, *hip)

    sh = up(94, 68)

    def hand_at(p, near):
        if attack and f.i == 0:
            return (96 if near else 88, 12)
        if attack and f.i == 1:
            return (128 if near else 122, ground - 6)
        if walk:
            return gait(sh[0] + 14, ground - 6, 9, 9, p)
        return (sh[0] + 14, ground - 6)

    def draw_arm(p, cc, near):
        s0 = (sh[0] + (0 if near else 4), sh[1])
        hand = hand_at(p, near)
        leg(a, s0, hand, 44, 44, 12, 9.5, cc, -1)
        fist = a.piece(ellipse(hand[0] + 2, hand[1] + 1, 8.5, 6.5), darken(skin, 0.25 if cc is far else 0.05))
        a.add(inter(seg(hand[0] - 2, hand[1] - 2, hand[0] + 8, hand[1] - 2, 0.6), fist), darken(skin, 0.45))

    def draw_leg(p, cc, off):
        h = (hip[0] + off, hip[1] + 6)
        foot = gait(h[0], ground, 8, 7, p) if walk else (h[0] - 2, ground)
        leg(a, h, (foot[0], foot[1] - 5), 28, 26, 13, 9, cc, 1)
        a.piece(ellipse(foot[0] + 4, foot[1] - 4, 11, 5), darken(skin, 0.3 if cc is far else 0.1))

    draw_leg(f.p + math.pi, far, 5)
    draw_arm(f.p, far, False)
    chest = up(84, 70)
    back = up(72, 56)
    torso = smooth(smooth(ellipse(hip[0], hip[1] - 6, 24, 24), ellipse(chest[0], chest[1], 30, 27), 12),
                   circle(back[0], back[1], 22), 10)
    t = a.piece(torso, c)
    belly = up(86, 86)
    a.add(inter(ellipse(belly[0], belly[1], 16, 14), grow(t, -2)), lighten(c, 0.14))
    draw_leg(f.p, c, 0)
    hx, hy = up(116, 64)

    def head():
        crest = a.piece(smooth(circle(hx, hy, 15), circle(hx - 6, hy - 10, 10), 6), c)
        a.piece(ellipse(hx + 7, hy + 4, 10, 11), skin, 0.2, 0.2)
        a.add(box(hx + 7, hy - 5, 10, 2.6, 2), darken(c, 0.1))
        eye(a, hx + 10, hy - 1, 2.3)
        a.add(ellipse(hx + 15.5, hy + 4, 1.5, 1.2), INK)
        if attack and f.i < 2:
            a.add(ellipse(hx + 11, hy + 11, 4.5, 3.5), MOUTH)
            teeth(a, hx + 7, hx + 15, hy + 8.5, 1.8, 3, circle(hx + 11, hy + 10, 5))
        else:
            a.add(seg(hx + 8, hy + 11, hx + 15, hy + 10.5, 0.8), INK)
        a.gloss(crest, 0.25, 2)

    if attack and f.i == 0:
        draw_arm(f.p + math.pi, c, True)
        head()
    else:
        head()
        draw_arm(f.p + math.pi, c, True)
    a.gloss(t, 0.22, 3)


# ---------------------------------------------------------------- dinosaur


@animal("Dinosaur", (256, 200), {"idle": 2, "walk": 4, "attack": 3, "roar": 3}, 0.1,
        {"Idle": "idle", "Walk": "walk", "Attack": "attack", "Roar": "roar"},
        {"mouth": (232, 68), "attack": (232, 68), "feet": (130, 196)}, once=("attack", "roar"), bite=1)
def dinosaur(a, f):
    c = col("#5cb84a")
    far = darken(c, FAR)
    ground = 196.0
    jaw, lunge = jaw_pose(f)
    roar = 0.0
    if f.anim == "roar":
        roar = f.pick(0.5, 1.0, 0.7)
        jaw = roar
    dx = lunge * 6
    dy = -3 * abs(math.sin(f.p)) if f.anim == "walk" else (0.8 * math.sin(f.p) if f.anim == "idle" else 0)
    hip = (118 + dx, 116 + dy)

    def draw_leg(p, cc, off):
        foot = gait(hip[0] + off, ground, 14, 12, p) if f.anim == "walk" else (hip[0] + off + 2, ground)
        # a thick thigh, the shin bending back and a long foot
        k = knee((hip[0] + off, hip[1]), (foot[0] - 6, foot[1] - 16), 34, 36, 1)
        a.piece(path([(hip[0] + off, hip[1]), k, (foot[0] - 6, foot[1] - 14)], 16, 7), cc)
        a.piece(union(seg(foot[0] - 6, foot[1] - 12, foot[0] + 12, foot[1] - 4, 5, 4)), cc)
        for t in (0, 5):
            a.add(poly([(foot[0] + 14 + t * 0.3, foot[1] - 8 + t), (foot[0] + 20, foot[1] - 3 + t * 0.4),
                        (foot[0] + 13, foot[1] - 2 + t * 0.4)]), CLAW)

    draw_leg(f.p + math.pi, far, 6)
    sway = 5 * math.sin(f.p) if f.anim == "walk" else 2 * math.sin(f.p)
    tail = path(bezier((104 + dx, 106 + dy), (70 + dx, 104 + dy + sway * 0.5), (36 + dx, 116 + dy + sway),
                       (4 + dx, 136 + dy + sway * 1.5)), 24, 3)
    a.piece(tail, c)
    body = a.piece(ellipse(130 + dx, 104 + dy, 38, 30, -20), c)
    a.add(inter(ellipse(146 + dx, 118 + dy, 24, 18, -30), body), col("#c8e890"), 0.6)
    for i, (x, y) in enumerate(((22, 124), (44, 108), (68, 100), (92, 88), (114, 76), (136, 70), (156, 64))):
        s = 8 + (i if i < 4 else 7 - i) * 1.8
        yy = y + dy + (sway * (1 - x / 110) if x < 104 else 0)
        a.piece(poly([(x - s * 0.7 + dx, yy + s * 0.5), (x + 1 + dx, yy - s), (x + s * 0.7 + dx, yy + s * 0.5)], 1),
                col("#f2b92b"), 0.2, 0.2, line=0.8)
    draw_leg(f.p, c, 0)
    # neck and head; the lower jaw opens down, the roar lifts the head
    lift = -roar * 28 + jaw * 6 * (f.anim == "attack")
    hx, hy = 186 + dx + jaw * 6 * (f.anim == "attack"), 60 + dy
    a.part(seg(150 + dx, 96 + dy, hx - 8, hy + 10, 18), Like(body_vol(c), body), line=0)
    a.piece(path([(156 + dx, 112 + dy), (168 + dx, 120 + dy), (170 + dx, 128 + dy)], 4, 3), far)
    hinge = (hx - 8, hy + 6)
    lower = turn(box(hx + 20, hy + 12, 26, 5.5, 5), jaw * 32 + lift, *hinge)
    if jaw > 0:
        a.part(poly([(hinge[0] - 2, hinge[1] + 1), turn_pt(hx + 44, hy + 8, lift, *hinge),
                     turn_pt(hx + 42, hy + 8, jaw * 32 + lift, *hinge)], 2), MOUTH, line=LN)
    lx, ly = turn_pt(hx + 20, hy + 7, jaw * 32 + lift, *hinge)
    teeth(a, lx - 20, lx + 24, ly + 1, 4, 7, turn(rect(hx - 6, hy + 4, hx + 46, hy + 12), jaw * 32 + lift, *hinge),
          up=True)
    a.piece(lower, c)
    upper = turn(box(hx + 16, hy - 4, 34, 14, 11, 4), lift, *hinge)
    ux, uy = turn_pt(hx + 18, hy + 9, lift, *hinge)
    teeth(a, ux - 22, ux + 26, uy, 4.5, 8, turn(rect(hx - 6, hy + 4, hx + 50, hy + 16), lift, *hinge))
    h = a.piece(upper, c)
    a.add(turn(seg(hx + 6, hy + 9, hx + 46, hy + 8, 0.8), lift, *hinge), INK) if jaw == 0 else None
    ex, ey = turn_pt(hx + 4, hy - 10, lift, *hinge)
    a.add(turn(seg(hx - 2, hy - 17, hx + 10, hy - 15, 1.2), lift, *hinge), darken(c, 0.4))
    eye(a, ex, ey, 4.4, white=True)
    nx, ny = turn_pt(hx + 44, hy - 10, lift, *hinge)
    a.add(ellipse(nx, ny, 2, 1.4), INK)
    # a short arm reaching forward
    arm = 4 * math.sin(f.p) if f.anim == "walk" else 0
    a.piece(path([(164 + dx, 110 + dy), (176 + dx, 118 + dy + arm), (180 + dx, 128 + dy + arm)], 4.5, 3), c)
    a.gloss(body, 0.25, 3)
    a.gloss(h, 0.25, 3)


# ---------------------------------------------------------------- turtle


@animal("Turtle", (80, 48), {"idle": 2, "walk": 4, "hide": 3, "unhide": 3}, 0.1,
        {"TurtleIdle": "idle", "TurtleWalk": "walk", "TurtleNeck": "hide", "TurtleNeckOut": "unhide"},
        {"mouth": (78, 27), "feet": (40, 46)}, once=("hide", "unhide"))
def turtle(a, f):
    skin = col("#8ac060")
    far = darken(skin, FAR)
    ground = 46.0
    out = 1.0
    if f.anim == "hide":
        out = f.pick(0.6, 0.25, 0.0)
    elif f.anim == "unhide":
        out = f.pick(0.25, 0.6, 1.0)
    step = f.anim == "walk"
    legs_ = ((24, f.p + math.pi, far), (56, f.p, far), (22, f.p, skin), (54, f.p + math.pi, skin))

    def draw_leg(x, p, cc):
        if out <= 0.05:
            return
        foot = gait(x, ground, 3, 2.5, p) if step else (x, ground)
        fy = 38 + (foot[1] - 38) * out
        a.piece(seg(x, 34, foot[0], fy - 2, 4.2, 3.6), cc)

    for l in legs_[:2]:
        draw_leg(*l)
    # head and neck stretch out of the front of the shell
    bob = 0.8 * math.sin(f.p) if f.anim in ("walk", "idle") else 0
    hx, hy = 58 + 14 * out, 26 + 4 * (1 - out) + bob
    if out > 0.05:
        head = a.piece(smooth(circle(hx, hy, 6.5), seg(56, 34, hx - 2, hy + 2, 4.2), 2), skin)
        eye(a, hx + 2, hy - 1.5, 1.9)
        a.add(arc(hx + 3, hy + 2.5, 2.6, 0.8, 30, 120), INK)
        a.gloss(head, 0.25, 1.5)
        a.piece(ellipse(16 + 4 * (1 - out), 38, 4 * out + 0.5, 2.6, 20), skin)
    shell = union(inter(ellipse(40, 38, 26, 24), rect(0, 0, 80, 38)), rect(13, 35, 67, 41, 3))
    s = a.piece(shell, col("#3f8a4e"), 0.25, 0.25)
    for cx, cy, r in ((40, 26, 6.5), (27, 32, 5), (53, 32, 5), (33, 20, 4), (47, 20, 4)):
        a.add(inter(poly([(cx + r * math.cos(math.radians(k * 60)), cy + r * math.sin(math.radians(k * 60)))
                          for k in range(6)], 0.6), grow(shell, -1.5)), col("#6fb85a"))
    a.add(rect(14, 37, 66, 40, 1.5), col("#f2d48a"))
    for l in legs_[2:]:
        draw_leg(*l)
    a.gloss(s, 0.35, 2.5)


# ---------------------------------------------------------------- fish


class Fish:
    """A fish side on: tail and far fins, the body, the near fins and the face. The tail beats and
    the rear of the body bends with it; out of water (gasp) the whole fish flops and the mouth gapes."""
    w, h = 40, 28
    body = (22.0, 14.0, 14.0, 8.0)

    def bend(self, f):
        if f.anim == "swim":
            return 16 * math.sin(f.p)
        if f.anim == "gasp":
            return f.pick(32, 0, -30)
        if f.anim == "attack":
            return f.pick(-10, 6, 0)
        return 6 * math.sin(f.p)

    def gape(self, f):
        if f.anim == "gasp":
            return f.pick(0.3, 1.0, 0.3)
        if f.anim == "attack":
            return f.pick(0.5, 1.0, 0.2)
        return 0.0

    def tilt(self, f):
        """The whole fish tips on land as it flops."""
        return f.pick(-12, 5, -4) if f.anim == "gasp" else 0.0


@animal("GoldFish", (40, 30), {"swim": 4, "gasp": 3}, 0.1, {},
        {"mouth": (37, 14), "belly": (22, 23)})
def goldfish(a, f):
    c = col("#ff8a2a")
    fin = col("#ffb04a")
    F = Fish()
    b = F.bend(f)
    g = F.gape(f)
    tilt = F.tilt(f)
    cx, cy = 22, 14

    def T(s):
        return turn(s, tilt, cx, cy) if tilt else s

    tail_base = (10, 14)
    tail = turn(poly([(11, 14), (1, 5), (4, 14), (1, 23)], 1), b, *tail_base)
    a.piece(T(tail), fin, 0.2, 0.2)
    a.piece(T(turn(poly([(16, 19), (11, 25), (20, 21)], 0.6), b * 0.4, 18, 20)), darken(fin, FAR))
    a.piece(T(poly([(17, 7), (22, 1.5), (28, 7)], 0.8)), fin, 0.2, 0.2)
    rear = turn(ellipse(17, 14, 8, 6.5), b * 0.35, 22, 14)
    front = ellipse(24, 14, 12, 8.5)
    body = smooth(front, rear, 3)
    mouth_cut = poly([(36.5, 14), (40, 14 - 3.5 * g), (40, 14 + 3.5 * g)]) if g else None
    if g:
        body = cut(body, mouth_cut)
    a.part(T(body), _grad_fish("#ffc04a", c, "#e0581e", 5.5, 22.5), line=LN)
    for x in (18, 23):
        a.add(T(inter(arc(x, 14, 5, 0.8, -60, 60), body)), col("#e0581e"), 0.7)
    a.piece(T(turn(poly([(22, 17), (28, 21), (20, 22)], 0.6), b * 0.3 + 10 * math.sin(f.p + 1), 23, 18)), fin,
            0.2, 0.2, line=0.6)
    ex, ey = (30, 11.5)
    if tilt:
        ex, ey = turn_pt(ex, ey, tilt, cx, cy)
    eye(a, ex, ey, 2.6, white=True, look=0.25)
    if g:
        a.part(T(ellipse(36.2, 14, 1.3 * g + 0.4, 1.8 * g + 0.4)), MOUTH, line=0.6, sil=False)
    else:
        a.add(T(arc(35.5, 16, 1.8, 0.7, 100, 200)), INK)
    a.gloss(T(body), 0.45, 1.5)
    if f.anim == "gasp" and f.i < 2:   # a drop of sweat: it wants its water back
        x, y = (33.0, 4.5) if f.i == 0 else (34.5, 6.0)
        drop = smooth(circle(x, y, 1.6), poly([(x, y - 3.5), (x + 1.4, y - 0.5), (x - 1.4, y - 0.5)]), 0.6)
        a.part(drop, Vol("#bfe6ff", 0.3, 0.1), line=0.5, sil=False)


def _grad_fish(top, mid, bottom, y0, y1):
    return Grad((0, y0), (0, y1), [(0, top), (0.6, mid), (1, bottom)])


STATES_HUNTER_FISH = {"Attack": "attack"}


@animal("SwordFish", (128, 56), {"swim": 4, "gasp": 3, "attack": 3}, 0.09, STATES_HUNTER_FISH,
        {"mouth": (124, 26), "attack": (124, 26), "belly": (62, 40)}, once=("attack",), bite=1)
def swordfish(a, f):
    c = col("#3a6fb8")
    F = Fish()
    b = F.bend(f) * (0.5 if f.anim == "gasp" else 0.8)  # a long fish flops less
    tilt = F.tilt(f)
    g = F.gape(f)
    jab = 6 * g if f.anim == "attack" else 0  # the sword thrusts forward
    cx, cy = 62, 28

    def T(s):
        return turn(s, tilt, cx, cy) if tilt else s

    tail_base = (24, 28)
    a.piece(T(turn(poly([(26, 28), (6, 8), (14, 28), (6, 48)], 1.2), b, *tail_base)), c, 0.2, 0.2)
    a.piece(T(turn(poly([(56, 36), (50, 48), (64, 40)], 1), b * 0.3, 58, 38)), darken(c, FAR))
    a.piece(T(poly([(44, 20), (56, 2), (74, 20)], 1.2)), darken(c, 0.1), 0.2, 0.2)
    a.piece(T(seg(90 + jab, 27, 126, 25.5, 2.0, 0.6)), col("#c8ccd6"), 0.25, 0.2)
    rear = turn(ellipse(44, 28, 20, 9), b * 0.3, 58, 28)
    body = smooth(ellipse(64, 28, 30, 11.5), rear, 4)
    body = smooth(body, ellipse(88 + jab * 0.3, 27, 8, 5), 4)
    a.part(T(body), _grad2(c), line=LN)
    a.piece(T(turn(poly([(64, 34), (76, 44), (60, 42)], 1), b * 0.2 + 12 * math.sin(f.p + 1), 64, 36)), c,
            line=0.7)
    ex, ey = turn_pt(84, 24, tilt, cx, cy) if tilt else (84, 24)
    eye(a, ex, ey, 3.0, white=True, look=0.25)
    a.add(T(arc(88, 30, 3, 0.8, 100, 190)), INK)
    a.gloss(T(body), 0.42, 2)


def _grad2(c):
    return Grad((0, 16), (0, 40), [(0, lighten(c, 0.25)), (0.5, c), (0.52, "#dce8f4"), (1, "#c0d0e0")])


@animal("Shark", (208, 92), {"swim": 4, "gasp": 3, "attack": 3}, 0.1, STATES_HUNTER_FISH,
        {"mouth": (190, 54), "attack": (190, 54), "belly": (104, 66)}, once=("attack",), bite=1)
def shark(a, f):
    c = col("#7d8ea6")
    F = Fish()
    b = F.bend(f) * (0.45 if f.anim == "gasp" else 0.7)
    tilt = F.tilt(f) * 0.6
    g = F.gape(f)
    cx, cy = 104, 46

    def T(s):
        return turn(s, tilt, cx, cy) if tilt else s

    tail_base = (40, 44)
    a.piece(T(turn(poly([(44, 44), (10, 6), (24, 44), (14, 74)], 2), b, *tail_base)), c, 0.2, 0.2)
    a.piece(T(turn(poly([(96, 58), (84, 80), (112, 62)], 1.5), b * 0.2, 100, 60)), darken(c, FAR))
    a.piece(T(poly([(86, 28), (100, 0), (122, 30)], 1.5)), c, 0.2, 0.2)
    rear = turn(ellipse(70, 44, 34, 13), b * 0.3, 96, 44)
    body = smooth(ellipse(110, 46, 60, 20), rear, 6)
    body = smooth(body, poly([(150, 34), (204, 46), (186, 58), (150, 60)]), 10)
    mouth = ellipse(174, 58, 20, 3 + g * 9)
    hinge = (156, 54)
    a.part(T(body), _grad_shark(c), line=LN)
    if g:
        a.add(T(inter(mouth, grow(body, 1))), MOUTH)
        teeth(a, 158, 192, 52, 4 + g, 7, T(grow(body, 1)))
        lower = turn(ellipse(172, 62, 20, 4.5), g * 14, *hinge)
        a.part(T(lower), col("#e4eaf0"), line=LN)
        lx, ly = turn_pt(172, 60, g * 14, *hinge)
        teeth(a, lx - 14, lx + 14, ly, 3.5 + g, 6, T(grow(lower, 1)), up=True)
    else:
        a.add(T(arc(180, 38, 20, 1.2, 70, 110)), INK)
        teeth(a, 166, 188, 56.5, 2.5, 6, T(ellipse(176, 58, 14, 3)))
    for x in (132, 138, 144):
        a.add(T(seg(x, 40, x - 2, 52, 1.0)), INK, 0.6)
    a.piece(T(turn(poly([(112, 58), (132, 80), (102, 70)], 1.5), b * 0.2 + 10 * math.sin(f.p + 1), 112, 62)), c,
            line=0.8)
    ex, ey = turn_pt(170, 42, tilt, cx, cy) if tilt else (170, 42)
    eye(a, ex, ey, 3.4)
    a.gloss(T(body), 0.35, 3)


def _grad_shark(c):
    return Grad((0, 26), (0, 66), [(0, lighten(c, 0.25)), (0.5, c), (0.52, "#f0f4f8"), (1, "#d0dae6")])


# ---------------------------------------------------------------- birds


def wing_angle(f):
    """The beat of a wing in flight, degrees clockwise from lying along the back: up, half way, down,
    half way back up."""
    if f.anim == "fly":
        return (70, 25, -40, 5)[f.i % 4]
    return 0.0


def wing(sh, length, width, ang):
    """A wing from the shoulder back along the body, with three feather tips, turned by ang about the
    shoulder."""
    x, y = sh
    s = union(ellipse(x - length * 0.45, y, length * 0.5, width),
              *[ellipse(x - length * (0.78 + k * 0.09), y + width * (0.15 + k * 0.35), length * 0.22, width * 0.4,
                        8 + k * 10) for k in range(3)])
    return turn(s, ang, x, y)


@animal("Bird", (48, 44), {"idle": 2, "fly": 4}, 0.07, {},
        {"mouth": (45, 15), "feet": (24, 40)})
def bird(a, f):
    c = col("#3f8fe0")
    far = darken(c, FAR)
    fly = f.anim == "fly"
    dy = (-1.0, 0.0, 1.5, 0.5)[f.i % 4] if fly else 0.0
    wa = wing_angle(f)
    sh = (22, 20 + dy)
    if fly:
        a.piece(wing((sh[0] + 2, sh[1] - 2), 20, 4.5, wa * 0.85 + 8), far)
        a.piece(poly([(13, 22 + dy), (3, 19 + dy), (4, 26 + dy), (13, 26 + dy)], 1.5), darken(c, 0.2))
        for x in (20, 26):
            a.piece(seg(x, 28 + dy, x - 5, 31 + dy, 1.2), col("#f2b92b"), line=0.6)
    else:
        a.piece(poly([(13, 24), (4, 30), (7, 33), (15, 28)], 1.5), darken(c, 0.2))
        for x in (21, 27):
            a.piece(union(seg(x, 30, x, 39, 1.1), seg(x, 39, x + 3.5, 40, 1.0)), col("#f2b92b"), line=0.6)
    body = a.piece(ellipse(24, 24 + dy, 12, 9.5, -8), c)
    a.add(inter(ellipse(28, 29 + dy, 8, 5.5), body), col("#fff1dc"))
    bob = (0, 1)[f.i % 2] if not fly else 0
    hx, hy = 35, 15 + dy + bob
    head = a.piece(circle(hx, hy, 7), c)
    a.piece(poly([(hx + 5, hy - 2), (hx + 12, hy + 0.5), (hx + 5, hy + 3)], 0.6), col("#f2a02b"), 0.3, 0.1)
    eye(a, hx + 1.5, hy - 1.5, 1.8)
    if fly:
        a.piece(wing(sh, 22, 5, wa), darken(c, 0.08))
    else:
        a.piece(ellipse(20, 23, 9, 5, 15), darken(c, 0.12), line=0.7)
    a.gloss(body, 0.35, 1.5)
    a.gloss(head, 0.35, 1.2)


@animal("Chicken", (58, 60), {"idle": 2, "walk": 4, "fly": 4}, 0.08,
        {"Idle": "idle", "Run": "walk", "Fly": "fly"}, {"mouth": (51, 17), "feet": (28, 58)})
def chicken(a, f):
    white = col("#fbfbf6")
    yellow = col("#f2b92b")
    ground = 58.0
    fly = f.anim == "fly"
    walk = f.anim == "walk"
    dy = -1.5 * abs(math.sin(f.p)) if walk else ((-2, -1, 1, 0)[f.i % 4] if fly else 0)
    hip = (27, 40 + dy)

    def draw_leg(p, cc):
        if fly:
            foot = (hip[0] - 6, hip[1] + 10)
        elif walk:
            foot = gait(hip[0], ground - 1, 5, 4, p)
        else:
            foot = (hip[0], ground - 1)
        k = knee(hip, foot, 8, 9.5, -1)
        a.piece(path([hip, k, foot], 1.4, 1.2), cc, line=0.6)
        a.piece(union(seg(foot[0], foot[1], foot[0] + 4.5, foot[1] + 0.3, 0.9),
                      seg(foot[0], foot[1], foot[0] - 2.5, foot[1] + 0.2, 0.8)), cc, line=0.5)

    draw_leg(f.p + math.pi, darken(yellow, FAR))
    wa = wing_angle(f) if fly else 0
    sh = (27, 28 + dy)
    if fly:
        a.piece(wing((sh[0] + 2, sh[1] - 2), 22, 5.5, wa * 0.85 + 8), darken(white, 0.18))
    a.piece(poly([(6, 14 + dy), (16, 24 + dy), (12, 34 + dy)], 2), white, 0.05, 0.2)
    draw_leg(f.p, yellow)
    body = a.piece(ellipse(27, 32 + dy, 15, 11.5), white, 0.05, 0.22)
    bob = (0, 1.5)[f.i % 2] if f.anim == "idle" else (1.2 * math.sin(f.p * 2) if walk else 0)
    hx, hy = 40 + bob * 0.8, 16 + dy + bob
    a.piece(union(circle(hx - 3.5, hy - 7, 2.8), circle(hx + 0.5, hy - 8.5, 3), circle(hx + 4, hy - 6.5, 2.5)),
            col("#e8382c"), 0.3, 0.1, line=0.7)
    head = a.piece(circle(hx, hy, 7), white, 0.05, 0.15)
    a.piece(poly([(hx + 5.5, hy - 1.5), (hx + 12, hy + 1), (hx + 5.5, hy + 3.5)], 0.6), yellow, 0.3, 0.1)
    a.piece(ellipse(hx + 5, hy + 6, 1.8, 2.6), col("#e8382c"), line=0.6)
    eye(a, hx + 2, hy - 1.5, 1.8)
    if fly:
        a.piece(wing(sh, 24, 6, wa), col("#ecece4"))
    else:
        a.piece(ellipse(25, 31 + dy, 8, 5.5, -10), col("#e6e6de"), 0.1, 0.2, line=0.7)
    a.gloss(body, 0.4, 1.5)
    a.gloss(head, 0.4, 1.2)


# ---------------------------------------------------------------- bugs


def bug_legs(f, hips, ground, length, stride, lift):
    """Where six legs go, in two tripods: (side, hip, foot) with side 0 the far side, which the caller
    draws behind the body."""
    out = []
    for j, hx in enumerate(hips):
        for side in (0, 1):
            p = f.p + (math.pi if (j + side) % 2 else 0)
            foot = gait(hx + (j - 1) * 2.0, ground, stride, lift, p) if f.anim == "walk" else (hx + (j - 1) * 2, ground)
            out.append((side, (hx, ground - length * 0.55), foot))
    return out


@animal("Ant", (22, 14), {"idle": 2, "walk": 4}, 0.06, {}, {"mouth": (19, 7), "feet": (11, 13)})
def ant(a, f):
    c = col("#b8442a")
    ground = 13.0
    walk = f.anim == "walk"
    a.ink = col("#3a140c")
    legs_ = bug_legs(f, (8.5, 11, 13.5), ground, 6, 1.4, 1.2)
    for side, hip, foot in legs_:
        if side == 0:
            k = ((hip[0] + foot[0]) / 2, hip[1] - 1.2)
            a.add(path([hip, k, foot], 0.55, 0.45), darken(c, 0.5))
    body_y = 8 - (0.3 * abs(math.sin(f.p)) if walk else 0)
    ab = a.piece(ellipse(5.5, body_y, 4.3, 3.2, -10), c, 0.3, 0.25, line=0.4)
    th = a.piece(ellipse(11.5, body_y - 0.5, 2.8, 1.8), c, 0.3, 0.25, line=0.4)
    wob = (0.6 * math.sin(f.p)) if walk else (0.5 if f.i else -0.3)
    for dx in (0, 1.0):
        a.add(path([(17 + dx * 0.5, body_y - 2.5), (18 + dx, body_y - 5.5), (20.5 + dx * 0.6, body_y - 6 + wob)],
                   0.45, 0.35), col("#5a1c10"))
    hd = a.piece(circle(16.5, body_y - 1.2, 2.6), c, 0.3, 0.25, line=0.4)
    for side, hip, foot in legs_:
        if side == 1:
            k = ((hip[0] + foot[0]) / 2 + 0.3, hip[1] - 1.2)
            a.add(path([(hip[0], hip[1] + 0.5), k, foot], 0.6, 0.5), darken(c, 0.35))
    a.add(circle(17.3, body_y - 1.8, 0.8), INK)
    a.add(circle(17.0, body_y - 2.1, 0.3), WHITE, 0.9)
    for s in (ab, th, hd):
        a.gloss(s, 0.35, 0.8)


@animal("Ladybug", (22, 16), {"idle": 2, "walk": 4}, 0.06, {}, {"mouth": (20, 10), "feet": (11, 15)})
def ladybug(a, f):
    dark = col("#2a2e38")
    ground = 15.0
    walk = f.anim == "walk"
    legs_ = bug_legs(f, (7, 11, 15), ground, 5, 1.3, 1.0)
    for side, hip, foot in legs_:
        if side == 0:
            a.add(path([hip, ((hip[0] + foot[0]) / 2, hip[1] - 0.8), foot], 0.5, 0.4), lighten(dark, 0.1))
    y = -0.3 * abs(math.sin(f.p)) if walk else 0
    wob = 0.6 * math.sin(f.p) if walk else (0.5 if f.i else 0)
    for dx in (0, 1.2):
        a.add(path([(18.5, 9 + y), (19.5 + dx * 0.5, 6 + y), (21 + dx * 0.4, 5.5 + y + wob)], 0.4, 0.3), dark)
    a.piece(ellipse(17.5, 10 + y, 3, 2.6), dark, 0.3, 0.2, line=0.4)
    a.add(circle(18.8, 9.2 + y, 0.7), WHITE)
    shell = union(inter(ellipse(10.5, 11 + y, 8.5, 8), rect(0, 0, 22, 12 + y)), rect(2.5, 10.5 + y, 18.5, 12.5 + y, 1))
    s = a.part(shell, _grad_bug(), line=0.4)
    a.add(inter(seg(11, 2 + y, 13, 12 + y, 0.35), shell), INK, 0.8)
    for x, yy, r in ((6, 8, 1.5), (10, 5.5, 1.4), (14.5, 7.5, 1.3), (8.5, 10.3, 1.1), (13.5, 10.5, 1.0)):
        a.add(inter(circle(x, yy + y, r), shell), dark)
    for side, hip, foot in legs_:
        if side == 1:
            a.add(path([(hip[0], hip[1] + 0.8), ((hip[0] + foot[0]) / 2, hip[1] - 0.3), foot], 0.55, 0.45), dark)
    a.gloss(s, 0.5, 1.0)


def _grad_bug():
    return Grad((4, 3), (16, 13), [(0, "#ff7a5a"), (0.5, "#e8382c"), (1, "#b0221c")])


@animal("Spider", (40, 28), {"idle": 2, "walk": 4}, 0.07, {"SpiderIdle": "idle", "SpiderWalk": "walk"},
        {"mouth": (32, 18), "feet": (20, 26)})
def spider(a, f):
    body_c = col("#4a3a34")
    leg_c = col("#6a564c")
    ground = 26.5
    walk = f.anim == "walk"
    y = -0.6 * abs(math.sin(f.p)) if walk else 0.4 * math.sin(f.p)
    # four legs a side from under the head: two reach forward, two arch back over the body
    legs_ = ((22.5, 3.0, 1.5, -2.0), (24.0, 12.0, 1.0, -1.0), (25.5, 30.0, 2.0, 1.0), (27.0, 38.0, 3.5, 2.0))

    def legs_side(side, cc, r):
        for j, (hx, fx, ky, kx) in enumerate(legs_):
            p = f.p + (math.pi if (j + side) % 2 else 0)
            fx += side * 1.5
            foot = gait(fx, ground, 1.8, 2.2, p) if walk else (fx, ground)
            hip = (hx + side * 0.8, 14.0 + y)
            k = (hip[0] + (foot[0] - hip[0]) * 0.5 + kx, ky + y + (1.0 - side) * 0.8)
            a.part(path([hip, k, foot], r, r * 0.65), Vol(cc, 0.2, 0.2), line=0.45)

    legs_side(1, darken(leg_c, 0.2), 0.6)
    ab = a.piece(ellipse(13, 12 + y, 8, 6.5, -12), body_c, 0.25, 0.25, line=0.6)
    a.add(inter(poly([(10.5, 9 + y), (14.5, 9 + y), (12.5, 12 + y), (14.5, 15 + y), (10.5, 15 + y), (12.5, 12 + y)],
                     0.3), ab), col("#e8382c"))
    hd = a.piece(ellipse(26, 14 + y, 5.2, 4.3), body_c, 0.25, 0.25, line=0.6)
    legs_side(0, leg_c, 0.7)
    eye(a, 29, 12.3 + y, 1.7, white=True, look=0.3)
    eye(a, 26.4, 11.6 + y, 1.35, white=True, look=0.3)
    a.piece(path([(30, 16.5 + y), (31.5, 18.5 + y), (30.5, 19.5 + y)], 0.8, 0.55), col("#c8ccd6"), line=0.5)
    a.gloss(ab, 0.4, 1.2)
    a.gloss(hd, 0.3, 1.0)


# ---------------------------------------------------------------- output


def frame_name(sp, anim, i):
    return "%s/%s%d" % (sp.folder, anim, i)


# Seconds a frame shows where an animation is not a moving cycle: a calm breath, a bite that reads.
SLOW = {"idle": 0.4, "attack": 0.12, "roar": 0.14, "hide": 0.12, "unhide": 0.12, "gasp": 0.16}
PAD = 48      # room around the drawing while rendering; the frames are then cut to what they hold
MARGIN = 1    # clear texels kept round the union of a species' frames


def shifted(a, d):
    """Every shape and positioned paint of the picture moved by d texels right and down."""
    def paint(p):
        if isinstance(p, Grad):
            g = Grad((p.a[0] + d, p.a[1] + d), (p.b[0] + d, p.b[1] + d), [])
            g.stops = p.stops
            return g
        if isinstance(p, Like):
            return Like(p.paint, move(p.ref, d, d))
        return p

    def op(o):
        kind, shape = o[0], move(o[1], d, d)
        if kind == "part":
            return (kind, shape, paint(o[2]), o[3], o[4])
        if kind == "fill":
            return (kind, shape, paint(o[2]), o[3], o[4])
        return (kind, shape) + tuple(o[2:])

    a.ops = [op(o) for o in a.ops]
    a.under = [op(o) for o in a.under]
    a.sil = [move(s, d, d) for s in a.sil]


def render_frame(job):
    """One frame, drawn facing right on a padded canvas and mirrored to face left."""
    key, anim, i = job
    sp = SPECIES[key]
    w, h = sp.size[0] + 2 * PAD, sp.size[1] + 2 * PAD
    a = Pic(w)
    a.outline = 1.0 / sp.scale
    sp.draw(a, Frame(anim, i, sp.anims[anim]))
    shifted(a, PAD)
    rows = a.render(round(w * sp.scale), round(h * sp.scale)).rows()
    return key, anim, i, [row[::-1] for row in rows]


def opaque_box(rows, cut=0.5):
    """(x0, y0, x1, y1) of the texels with any colour, x1 and y1 exclusive."""
    x0 = y0 = 10 ** 9
    x1 = y1 = -1
    for y, row in enumerate(rows):
        for x, p in enumerate(row):
            if p[3] > cut:
                x0, x1 = min(x0, x), max(x1, x)
                y0, y1 = min(y0, y), max(y1, y)
    return x0, y0, x1 + 1, y1 + 1


def trim(sp, frames):
    """Cuts a species' frames to the union of what they show plus a margin; returns the frames, the
    picture size and how to take a drawing point to a point of the written picture."""
    boxes = [opaque_box(rows, 0.0) for rows in frames.values()]
    x0 = max(0, min(b[0] for b in boxes) - MARGIN)
    y0 = max(0, min(b[1] for b in boxes) - MARGIN)
    x1 = max(b[2] for b in boxes) + MARGIN
    y1 = max(b[3] for b in boxes) + MARGIN
    drawn_w = sp.size[0] + 2 * PAD
    full_w = round(drawn_w * sp.scale)
    k = full_w / drawn_w
    cut = {key: [row[x0:x1] for row in rows[y0:y1]] for key, rows in frames.items()}

    def to_picture(x, y):
        return [round(full_w - (x + PAD) * k - x0, 1), round((y + PAD) * k - y0, 1)]

    return cut, (x1 - x0, y1 - y0), to_picture


def entry(sp, size, to_picture, rest):
    """The art.json record of one species."""
    points = {name: to_picture(x, y) for name, (x, y) in sp.points.items()}
    # where the standing animal meets the ground, and the middle of its body, read off the picture
    bx0, by0, bx1, by1 = opaque_box(rest)
    if "feet" in points:
        points["feet"][1] = by1
    points["body"] = [round((bx0 + bx1) / 2, 1), round((by0 + by1) / 2, 1)]
    e = {
        "type": sp.kind,
        "size": list(size),
        "frameTime": sp.frame_time,
        "frameTimes": {anim: SLOW.get(anim, sp.frame_time) for anim in sp.anims},
        "animations": {anim: [frame_name(sp, anim, i) for i in range(n)] for anim, n in sp.anims.items()},
        "once": list(sp.once),
        "states": dict(sp.states),
        "points": points,
    }
    if sp.bite is not None:
        e["biteFrame"] = sp.bite
    return e


def write(out, rel, rows):
    base = os.path.join(out, rel)
    write_png(base + ".png", len(rows[0]), len(rows), rows)
    with open(base + ".meta.json", "w") as f:
        json.dump({"pixelsPerUnit": PPU}, f)
        f.write("\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Sprites", "DotElements", "Animals"))
    parser.add_argument("--only", nargs="*", help="species")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    keys = list(SPECIES)
    if args.only:
        unknown = set(args.only) - set(SPECIES)
        if unknown:
            parser.error("unknown species: " + ", ".join(sorted(unknown)))
        keys = [k for k in keys if k in args.only]
    jobs = [(k, anim, i) for k in keys for anim, n in SPECIES[k].anims.items() for i in range(n)]
    if args.jobs > 1:
        import multiprocessing
        with multiprocessing.Pool(min(args.jobs, 4)) as pool:
            results = list(pool.imap(render_frame, jobs))
    else:
        results = [render_frame(j) for j in jobs]
    by_species = {k: {} for k in keys}
    for key, anim, i, rows in results:
        by_species[key][(anim, i)] = rows
    listing = os.path.join(args.out, "art.json")
    old = {}
    if args.only and os.path.exists(listing):
        with open(listing) as f:
            old = json.load(f)["species"]
    entries = {}
    for key in keys:
        sp = SPECIES[key]
        frames, size, to_picture = trim(sp, by_species[key])
        for (anim, i), rows in frames.items():
            write(args.out, frame_name(sp, anim, i), rows)
        entries[key] = entry(sp, size, to_picture, frames[(next(iter(sp.anims)), 0)])
    print("wrote %d frames of %d species" % (len(results), len(keys)))
    species = {k: entries[k] if k in entries else old[k] for k in SPECIES if k in entries or k in old}
    with open(listing, "w") as f:
        json.dump({"pixelsPerUnit": PPU, "looks": {"Dog": ["Dog1", "Dog2"]}, "species": species}, f, indent=1)
        f.write("\n")
    print("wrote art.json")


if __name__ == "__main__":
    main()
