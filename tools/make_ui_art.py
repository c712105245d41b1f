#!/usr/bin/env python3
"""Draws the interface pictures: one icon per toolbar item and the interface kit.

Plain Python with zlib only. Every picture is a stack of shapes given by signed distance
functions; the distance to the edge gives each texel its anti-aliased coverage, so edges stay
smooth without supersampling. Items share one style: bold shapes with a soft top-to-bottom
shade, a dark outline around the whole silhouette, thinner dark lines between parts and a few
white highlights. Running the script again gives the same files byte for byte.

    tools/make_ui_art.py                 # writes resources/Sprites/UI/Items and UI/Kit
    tools/make_ui_art.py --out DIR       # somewhere else (to compare)
    tools/make_ui_art.py --only Dog Cat  # just these pictures (item types or kit names)
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import hexc, noise, write_png  # noqa: E402

INK = (32, 36, 46, 255)  # outlines and part lines
OUTLINE = 4.0            # silhouette outline width in texels of a 128 icon
LINE = 2.5               # lines between parts
OUTLINE_ALPHA = 0.88     # the outline lets a little of the button colour through
WHITE = (255, 255, 255, 255)

# ---------------------------------------------------------------- shapes as signed distances
# A shape is a distance function (negative inside, in texels) and a bounding box. Coordinates are
# texels with y down, as the rows of a picture are stored.


class Shape:
    __slots__ = ("f", "bb")

    def __init__(self, f, bb):
        self.f = f
        self.bb = bb


def _clamp(v, lo, hi):
    return lo if v < lo else hi if v > hi else v


def circle(cx, cy, r):
    hyp = math.hypot
    return Shape(lambda x, y: hyp(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry, ang=0.0):
    if abs(rx - ry) < 1e-6:
        return circle(cx, cy, rx)
    c, s = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    irx2, iry2, mr = 1.0 / (rx * rx), 1.0 / (ry * ry), min(rx, ry)

    def f(x, y):
        dx, dy = x - cx, y - cy
        if ang:
            dx, dy = c * dx + s * dy, -s * dx + c * dy
        k2 = dx * dx * irx2 + dy * dy * iry2
        if k2 < 1e-9:
            return -mr
        k = math.sqrt(k2)
        g = math.sqrt((dx * irx2) ** 2 + (dy * iry2) ** 2) / k
        return (k - 1.0) / g

    ex = math.hypot(rx * c, ry * s)
    ey = math.hypot(rx * s, ry * c)
    return Shape(f, (cx - ex, cy - ey, cx + ex, cy + ey))


def box(cx, cy, hw, hh, r=0.0, ang=0.0):
    """A rectangle of half sizes hw, hh with corner radius r, turned clockwise by ang degrees."""
    r = min(r, hw, hh)
    c, s = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    hyp = math.hypot

    def f(x, y):
        dx, dy = x - cx, y - cy
        if ang:
            dx, dy = c * dx + s * dy, -s * dx + c * dy
        qx = abs(dx) - hw + r
        qy = abs(dy) - hh + r
        if qx > 0 and qy > 0:
            return hyp(qx, qy) - r
        return (qx if qx > qy else qy) - r

    ex = abs(hw * c) + abs(hh * s)
    ey = abs(hw * s) + abs(hh * c)
    return Shape(f, (cx - ex, cy - ey, cx + ex, cy + ey))


def rect(x0, y0, x1, y1, r=0.0):
    return box((x0 + x1) / 2, (y0 + y1) / 2, abs(x1 - x0) / 2, abs(y1 - y0) / 2, r)


def seg(x1, y1, x2, y2, r1, r2=None):
    """A stroke with round ends; its radius runs from r1 to r2."""
    r2 = r1 if r2 is None else r2
    ex, ey = x2 - x1, y2 - y1
    l2 = ex * ex + ey * ey or 1e-9
    hyp = math.hypot
    dr = r2 - r1

    def f(x, y):
        px, py = x - x1, y - y1
        h = (px * ex + py * ey) / l2
        h = 0.0 if h < 0 else 1.0 if h > 1 else h
        return hyp(px - ex * h, py - ey * h) - (r1 + dr * h)

    m = max(r1, r2)
    return Shape(f, (min(x1, x2) - m, min(y1, y2) - m, max(x1, x2) + m, max(y1, y2) + m))


def path(pts, r1, r2=None):
    """A stroke along a polyline, radius r1 at the start and r2 at the end."""
    r2 = r1 if r2 is None else r2
    n = len(pts) - 1
    segs = []
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[i + 1]
        ex, ey = bx - ax, by - ay
        segs.append((ax, ay, ex, ey, ex * ex + ey * ey or 1e-9, r1 + (r2 - r1) * i / n, (r2 - r1) / n))

    def f(x, y):
        best = 1e9
        for ax, ay, ex, ey, l2, ra, dr in segs:
            px, py = x - ax, y - ay
            h = (px * ex + py * ey) / l2
            h = 0.0 if h < 0 else 1.0 if h > 1 else h
            dx, dy = px - ex * h, py - ey * h
            d = math.sqrt(dx * dx + dy * dy) - (ra + dr * h)
            if d < best:
                best = d
        return best

    m = max(r1, r2)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return Shape(f, (min(xs) - m, min(ys) - m, max(xs) + m, max(ys) + m))


def poly(pts, r=0.0):
    """A filled polygon (any winding); r > 0 rounds it outwards."""
    pts = [(float(x), float(y)) for x, y in pts]
    n = len(pts)
    edges = []
    for i in range(n):
        jx, jy = pts[i - 1]
        ix, iy = pts[i]
        ex, ey = jx - ix, jy - iy
        edges.append((ix, iy, jy, ex, ey, 1.0 / (ex * ex + ey * ey or 1e-9)))

    def f(x, y):
        d = 1e18
        inside = False
        for ix, iy, jy, ex, ey, il2 in edges:
            wx, wy = x - ix, y - iy
            h = (wx * ex + wy * ey) * il2
            h = 0.0 if h < 0 else 1.0 if h > 1 else h
            bx, by = wx - ex * h, wy - ey * h
            q = bx * bx + by * by
            if q < d:
                d = q
            c1, c2, c3 = y >= iy, y < jy, ex * wy > ey * wx
            if (c1 and c2 and c3) or not (c1 or c2 or c3):
                inside = not inside
        d = math.sqrt(d)
        return (-d if inside else d) - r

    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return Shape(f, (min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r))


def ring(cx, cy, r, t):
    """A circle line of width t."""
    hyp = math.hypot
    h = t / 2
    return Shape(lambda x, y: abs(hyp(x - cx, y - cy) - r) - h, (cx - r - h, cy - r - h, cx + r + h, cy + r + h))


def arc(cx, cy, r, t, a0, a1):
    """Part of a circle line from angle a0 to a1 (degrees, clockwise from +x), round ends."""
    a0r, a1r = math.radians(a0), math.radians(a1)
    mid, half = (a0r + a1r) / 2, abs(a1r - a0r) / 2
    p0 = (cx + r * math.cos(a0r), cy + r * math.sin(a0r))
    p1 = (cx + r * math.cos(a1r), cy + r * math.sin(a1r))
    h = t / 2
    hyp = math.hypot

    def f(x, y):
        dx, dy = x - cx, y - cy
        a = math.atan2(dy, dx) - mid
        a = (a + math.pi) % (2 * math.pi) - math.pi
        if abs(a) <= half:
            return abs(hyp(dx, dy) - r) - h
        return min(hyp(x - p0[0], y - p0[1]), hyp(x - p1[0], y - p1[1])) - h

    return Shape(f, (cx - r - h, cy - r - h, cx + r + h, cy + r + h))


def star(cx, cy, ro, ri, n=5, rot=-90.0, r=0.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        rr = ro if i % 2 == 0 else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, r)


def bezier(p0, p1, p2, p3=None, n=16):
    """Points along a quadratic (three points) or cubic (four points) curve."""
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        if p3 is None:
            out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                        u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
        else:
            out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                        u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def union(*shapes):
    shapes = [s for s in shapes if s is not None]
    if len(shapes) == 1:
        return shapes[0]
    fs = [s.f for s in shapes]

    def f(x, y):
        return min(g(x, y) for g in fs)

    return Shape(f, (min(s.bb[0] for s in shapes), min(s.bb[1] for s in shapes),
                     max(s.bb[2] for s in shapes), max(s.bb[3] for s in shapes)))


def smooth(a, b, k):
    """A union that melts the two shapes together over about k texels."""
    fa, fb = a.f, b.f

    def f(x, y):
        da, db = fa(x, y), fb(x, y)
        h = _clamp(0.5 + 0.5 * (db - da) / k, 0.0, 1.0)
        return db + (da - db) * h - k * h * (1.0 - h)

    return Shape(f, (min(a.bb[0], b.bb[0]) - k, min(a.bb[1], b.bb[1]) - k,
                     max(a.bb[2], b.bb[2]) + k, max(a.bb[3], b.bb[3]) + k))


def inter(a, b):
    fa, fb = a.f, b.f
    return Shape(lambda x, y: max(fa(x, y), fb(x, y)),
                 (max(a.bb[0], b.bb[0]), max(a.bb[1], b.bb[1]), min(a.bb[2], b.bb[2]), min(a.bb[3], b.bb[3])))


def cut(a, *bs):
    """a without the b shapes."""
    fa = a.f
    fbs = [b.f for b in bs]
    return Shape(lambda x, y: max(fa(x, y), max(-g(x, y) for g in fbs)), a.bb)


def grow(s, r):
    f = s.f
    return Shape(lambda x, y: f(x, y) - r, (s.bb[0] - r, s.bb[1] - r, s.bb[2] + r, s.bb[3] + r))


def move(s, dx, dy):
    f = s.f
    return Shape(lambda x, y: f(x - dx, y - dy), (s.bb[0] + dx, s.bb[1] + dy, s.bb[2] + dx, s.bb[3] + dy))


def turn(s, ang, cx, cy):
    """The shape turned clockwise by ang degrees about (cx, cy)."""
    c, sn = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    f = s.f

    def g(x, y):
        dx, dy = x - cx, y - cy
        return f(cx + c * dx + sn * dy, cy - sn * dx + c * dy)

    xs, ys = [], []
    for px, py in ((s.bb[0], s.bb[1]), (s.bb[2], s.bb[1]), (s.bb[0], s.bb[3]), (s.bb[2], s.bb[3])):
        dx, dy = px - cx, py - cy
        xs.append(cx + c * dx - sn * dy)
        ys.append(cy + sn * dx + c * dy)
    return Shape(g, (min(xs), min(ys), max(xs), max(ys)))


def flip(s, cx):
    """Mirrored left to right about x = cx."""
    f = s.f
    return Shape(lambda x, y: f(2 * cx - x, y), (2 * cx - s.bb[2], s.bb[1], 2 * cx - s.bb[0], s.bb[3]))


def edge_band(s, dx, dy, inset):
    """A highlight crescent: the inner rim of s on the side opposite to (dx, dy)."""
    return cut(grow(s, -inset), move(s, dx, dy))


# ---------------------------------------------------------------- paints


def col(c, a=255):
    return hexc(c, a) if isinstance(c, str) else c


def lighten(c, t):
    return (c[0] + (255 - c[0]) * t, c[1] + (255 - c[1]) * t, c[2] + (255 - c[2]) * t, c[3])


def darken(c, t):
    return (c[0] * (1 - t), c[1] * (1 - t), c[2] * (1 - t), c[3])


def blend(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


class Vol:
    """A soft top-to-bottom shade over the shape's box: lighter on top, darker below."""

    def __init__(self, c, top=0.22, bottom=0.22):
        self.c, self.top, self.bottom = col(c), top, bottom

    def bind(self, shape):
        y0, y1 = shape.bb[1], shape.bb[3]
        span = max(1e-6, y1 - y0)
        hi, lo = lighten(self.c, self.top), darken(self.c, self.bottom)

        def p(x, y, d):
            t = (y - y0) / span
            t = 0.0 if t < 0 else 1.0 if t > 1 else t
            return blend(hi, lo, t)

        return p


class Grad:
    """Colours along a direction: stops [(t, colour)] from point a to point b."""

    def __init__(self, a, b, stops):
        self.a, self.b = a, b
        self.stops = [(t, col(c)) for t, c in stops]

    def bind(self, shape):
        ax, ay = self.a
        ex, ey = self.b[0] - ax, self.b[1] - ay
        il2 = 1.0 / (ex * ex + ey * ey or 1e-9)
        stops = self.stops

        def p(x, y, d):
            t = ((x - ax) * ex + (y - ay) * ey) * il2
            if t <= stops[0][0]:
                return stops[0][1]
            for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
                if t <= t1:
                    return blend(c0, c1, (t - t0) / (t1 - t0 or 1e-9))
            return stops[-1][1]

        return p


class Radial:
    """Colours by the distance from a centre: stops [(t, colour)] with t = distance / radius."""

    def __init__(self, cx, cy, radius, stops):
        self.cx, self.cy, self.radius = cx, cy, radius
        self.stops = [(t, col(c)) for t, c in stops]

    def bind(self, shape):
        cx, cy, ir = self.cx, self.cy, 1.0 / self.radius
        stops = self.stops

        def p(x, y, d):
            t = math.hypot(x - cx, y - cy) * ir
            if t <= stops[0][0]:
                return stops[0][1]
            for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
                if t <= t1:
                    return blend(c0, c1, (t - t0) / (t1 - t0 or 1e-9))
            return stops[-1][1]

        return p


# ---------------------------------------------------------------- canvas


class Canvas:
    """Premultiplied float RGBA texels, rows top first. Shapes are given in drawing units; k texels
    make one unit, so a drawing made for 128 texels can fill a 96 texel picture."""

    def __init__(self, w, h, k=1.0):
        self.w, self.h, self.k = w, h, k
        n = w * h
        self.r, self.g, self.b, self.a = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n

    def _span(self, bb, pad):
        k = self.k
        x0 = max(0, int(math.floor(bb[0] * k - pad)))
        y0 = max(0, int(math.floor(bb[1] * k - pad)))
        x1 = min(self.w, int(math.ceil(bb[2] * k + pad)) + 1)
        y1 = min(self.h, int(math.ceil(bb[3] * k + pad)) + 1)
        return x0, y0, x1, y1

    def fill(self, shape, paint, alpha=1.0, feather=1.0, falloff=None):
        """Covers the shape with paint (a colour or a paint object). `feather` widens the soft edge;
        `falloff` (texels) instead fades the colour out over that distance outside the shape, as a glow."""
        if not callable(paint) and not hasattr(paint, "bind"):
            paint = col(paint)
            pfn = None
        else:
            pfn = paint.bind(shape) if hasattr(paint, "bind") else paint
        reach = falloff if falloff else feather
        x0, y0, x1, y1 = self._span(shape.bb, reach + 1)
        f, w, k, inv = shape.f, self.w, self.k, 1.0 / self.k
        R, G, B, A = self.r, self.g, self.b, self.a
        half = 0.5 * feather
        if pfn is None:
            cr, cg, cb, ca = paint[0] / 255.0, paint[1] / 255.0, paint[2] / 255.0, paint[3] / 255.0 * alpha
        for y in range(y0, y1):
            py = (y + 0.5) * inv
            base = y * w
            for x in range(x0, x1):
                px = (x + 0.5) * inv
                d = f(px, py) * k
                if falloff:
                    if d >= falloff:
                        continue
                    cov = 1.0 if d <= 0 else (1.0 - d / falloff) ** 2
                else:
                    if d >= half:
                        continue
                    cov = 1.0 if d <= -half else (half - d) / feather
                if pfn is not None:
                    c = pfn(px, py, d * inv)
                    sa = cov * alpha * c[3] / 255.0
                    if sa <= 0:
                        continue
                    i = base + x
                    keep = 1.0 - sa
                    R[i] = c[0] / 255.0 * sa + R[i] * keep
                    G[i] = c[1] / 255.0 * sa + G[i] * keep
                    B[i] = c[2] / 255.0 * sa + B[i] * keep
                    A[i] = sa + A[i] * keep
                else:
                    sa = cov * ca
                    i = base + x
                    keep = 1.0 - sa
                    R[i] = cr * sa + R[i] * keep
                    G[i] = cg * sa + G[i] * keep
                    B[i] = cb * sa + B[i] * keep
                    A[i] = sa + A[i] * keep

    def cover(self, shapes):
        """The union coverage of shapes, per texel."""
        cov = [0.0] * (self.w * self.h)
        w, k, inv = self.w, self.k, 1.0 / self.k
        for s in shapes:
            x0, y0, x1, y1 = self._span(s.bb, 2)
            f = s.f
            for y in range(y0, y1):
                py = (y + 0.5) * inv
                base = y * w
                for x in range(x0, x1):
                    i = base + x
                    if cov[i] >= 1.0:
                        continue
                    d = f((x + 0.5) * inv, py) * k
                    if d < 0.5:
                        c = 1.0 if d <= -0.5 else 0.5 - d
                        if c > cov[i]:
                            cov[i] = c
        return cov

    def paint_cover(self, cov, c, alpha=1.0):
        c = col(c)
        cr, cg, cb, ca = c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0 * alpha
        R, G, B, A = self.r, self.g, self.b, self.a
        for i, v in enumerate(cov):
            if v <= 0:
                continue
            sa = v * ca
            keep = 1.0 - sa
            R[i] = cr * sa + R[i] * keep
            G[i] = cg * sa + G[i] * keep
            B[i] = cb * sa + B[i] * keep
            A[i] = sa + A[i] * keep

    def rows(self):
        out = []
        w = self.w
        for y in range(self.h):
            row = []
            for x in range(w):
                i = y * w + x
                a = self.a[i]
                if a <= 1e-6:
                    row.append((0, 0, 0, 0))
                else:
                    row.append((self.r[i] / a * 255.0, self.g[i] / a * 255.0, self.b[i] / a * 255.0, a * 255.0))
            out.append(row)
        return out


# ---------------------------------------------------------------- pictures built from parts


class Art:
    """Collects parts, then draws them: glows behind, the silhouette outline, then every part in order
    (each with a thin dark line around it), details and highlights on top."""

    def __init__(self, size=128):
        self.size = size  # drawing units across; the picture may have another size
        self.ops = []
        self.under = []
        self.sil = []
        self.outline = OUTLINE
        self.ink = INK

    def part(self, shape, paint, line=LINE, sil=True, shine=0.0, alpha=1.0):
        """A solid piece: outlined with the silhouette, a dark line of `line` texels around it.
        shine > 0 adds a white crescent along its top left rim with that opacity."""
        if sil:
            self.sil.append(shape)
        self.ops.append(("part", shape, paint, line, alpha))
        if shine:
            self.shine(shape, shine)
        return shape

    def add(self, shape, paint, alpha=1.0, feather=1.0):
        """A detail painted on top, no line, not part of the silhouette."""
        self.ops.append(("fill", shape, paint, alpha, feather))
        return shape

    def ink_line(self, shape, alpha=1.0):
        self.ops.append(("fill", shape, self.ink, alpha, 1.0))
        return shape

    def shine(self, shape, alpha=0.45, dx=None, dy=None, inset=None):
        s = edge_band(shape, 5 if dx is None else dx, 6 if dy is None else dy, 3.5 if inset is None else inset)
        self.ops.append(("fill", s, WHITE, alpha, 1.5))

    def spot(self, cx, cy, rx, ry, alpha=0.7, ang=-30):
        self.ops.append(("fill", ellipse(cx, cy, rx, ry, ang), WHITE, alpha, 1.5))

    def glow(self, shape, c, radius, alpha=0.7, behind=True):
        op = ("glow", shape, c, alpha, radius)
        (self.under if behind else self.ops).append(op)

    def render(self, w=None, h=None):
        w = w or self.size
        h = h or self.size
        cv = Canvas(w, h, w / self.size)
        for op in self.under:
            self._do(cv, op)
        if self.sil and self.outline > 0:
            grown = [grow(s, self.outline) for s in self.sil]
            cv.paint_cover(cv.cover(grown), self.ink, OUTLINE_ALPHA)
        for op in self.ops:
            self._do(cv, op)
        return cv

    def _do(self, cv, op):
        kind = op[0]
        if kind == "part":
            _, s, paint, line, alpha = op
            if line > 0:
                cv.fill(grow(s, line), self.ink, alpha)
            cv.fill(s, paint, alpha)
        elif kind == "fill":
            _, s, paint, alpha, feather = op
            cv.fill(s, paint, alpha, feather)
        elif kind == "glow":
            _, s, c, alpha, radius = op
            cv.fill(s, c, alpha, falloff=radius * cv.k)


# ---------------------------------------------------------------- shared pieces of the item icons

ITEMS = {}


def item(*names):
    def reg(fn):
        for n in names:
            ITEMS[n] = fn
        return fn

    return reg


def sparkle(a, cx, cy, r, c="#fff6c8", alpha=1.0, outline=False):
    """A four-pointed twinkle."""
    s = star(cx, cy, r, r * 0.3, 4, -90)
    if outline:
        a.part(s, col(c), line=1.5)
    else:
        a.add(s, col(c), alpha)


def eye(a, cx, cy, r=4.5, pupil=INK, white=True, look=(1, 0)):
    """A round eye: a white with a dark pupil and a glint."""
    if white:
        a.part(circle(cx, cy, r), WHITE, line=1.6, sil=False)
        px, py = cx + look[0] * r * 0.3, cy + look[1] * r * 0.3
        a.add(circle(px, py, r * 0.55), pupil)
        a.add(circle(px - r * 0.2, py - r * 0.25, r * 0.2), WHITE, 0.9)
    else:
        a.add(circle(cx, cy, r), pupil)
        a.add(circle(cx - r * 0.3, cy - r * 0.35, r * 0.32), WHITE, 0.9)


def heap(a, base, dark, light, seed, grain_r=9.5, rows=(6, 5, 4, 3), cy=112, shape="round"):
    """A heap of grains, the bottom row widest. shape: round, rough (squarer) or flake."""
    grains = []
    y = cy - grain_r
    for ri, n in enumerate(rows):
        w = (n - 1) * grain_r * 1.9
        for i in range(n):
            jx = (noise(i, ri, seed) - 0.5) * 3
            jy = (noise(i, ri, seed + 1) - 0.5) * 3
            grains.append((64 - w / 2 + i * grain_r * 1.9 + jx, y + jy, ri, i))
        y -= grain_r * 1.62
    a.sil.append(union(*[circle(x, y, grain_r + 0.6) for x, y, _, _ in grains]))
    for x, y, ri, i in grains:
        t = noise(i, ri, seed + 2)
        c = blend(col(base), col(light) if t > 0.6 else col(dark), abs(t - 0.6) * 0.9)
        if shape == "rough":
            g = box(x, y, grain_r * 0.92, grain_r * 0.85, grain_r * 0.55, (t - 0.5) * 40)
        elif shape == "flake":
            g = ellipse(x, y, grain_r * 1.15, grain_r * 0.55, (t - 0.5) * 70)
        else:
            g = circle(x, y, grain_r)
        a.part(g, Vol(c, 0.25, 0.25), line=2.0, sil=False)
        a.spot(x - grain_r * 0.35, y - grain_r * 0.4, grain_r * 0.32, grain_r * 0.2, 0.55)
    return grains


def drop_shape(cx, cy, r, tip=1.75):
    """A drop: a disc with a point on top."""
    body = circle(cx, cy, r)
    top = poly([(cx, cy - r * tip), (cx + r * 0.74, cy - r * 0.6), (cx - r * 0.74, cy - r * 0.6)])
    return smooth(body, top, r * 0.25)


def flame_shape(cx, cy, w, h, lean=0.0):
    """A flame: round bottom, a tongue rising to a point, two side flicks."""
    bottom = circle(cx, cy + h * 0.22, w)
    tip = (cx + lean * w, cy - h * 0.62)
    main = poly([tip, (cx + w * 0.95, cy + h * 0.1), (cx - w * 0.95, cy + h * 0.1)])
    s = smooth(bottom, main, w * 0.35)
    left = poly([(cx - w * 1.15, cy - h * 0.18), (cx - w * 0.2, cy + h * 0.05), (cx - w * 0.98, cy + h * 0.3)])
    right = poly([(cx + w * 1.05, cy - h * 0.32), (cx + w * 0.9, cy + h * 0.32), (cx + w * 0.15, cy + h * 0.02)])
    return smooth(smooth(s, left, w * 0.22), right, w * 0.22)


def cloud_shape(cx, cy, w):
    """A puffy cloud w texels wide with a flat bottom."""
    k = w / 100.0
    parts = [circle(cx - 26 * k, cy + 4 * k, 20 * k), circle(cx, cy - 10 * k, 27 * k),
             circle(cx + 26 * k, cy + 2 * k, 21 * k), box(cx, cy + 12 * k, 44 * k, 12 * k, 12 * k)]
    s = parts[0]
    for p in parts[1:]:
        s = smooth(s, p, 4 * k)
    return s


def snowflake(a, cx, cy, r, c="#eaf6ff", w=4.2):
    arms = []
    for i in range(6):
        ang = math.radians(-90 + i * 60)
        ex, ey = cx + r * math.cos(ang), cy + r * math.sin(ang)
        arms.append(seg(cx, cy, ex, ey, w))
        for t, bl in ((0.55, 0.34), (0.8, 0.2)):
            bx, by = cx + r * t * math.cos(ang), cy + r * t * math.sin(ang)
            for side in (-1, 1):
                ba = ang + side * math.radians(50)
                arms.append(seg(bx, by, bx + r * bl * math.cos(ba), by + r * bl * math.sin(ba), w * 0.8))
    s = union(*arms, circle(cx, cy, w * 2))
    a.part(s, Vol(c, 0.3, 0.18))
    return s


def block(a, fill, cx=64, cy=64, half=52, radius=12):
    """A square block; returns its shape for clipping the pattern on it."""
    frame = box(cx, cy, half, half, radius)
    a.part(frame, fill)
    return frame


def block_gloss(a, frame, alpha=0.4):
    a.add(cut(grow(frame, -1), move(grow(frame, -4), 4, 5)), WHITE, alpha, 1.5)


def rivet(a, cx, cy, r, c):
    a.add(circle(cx + 0.8, cy + 1.2, r), darken(col(c), 0.45))
    a.add(circle(cx, cy, r), Vol(lighten(col(c), 0.25), 0.35, 0.2))


# ---------------------------------------------------------------- elements


@item("Water")
def water(a):
    s = drop_shape(64, 78, 34)
    a.part(s, Grad((40, 20), (90, 118), [(0, "#8fd0ff"), (0.55, "#3b8fe3"), (1, "#2262b8")]))
    a.shine(s, 0.55, 7, 8, 5)
    a.spot(48, 82, 6, 11, 0.8, 20)


@item("Fire")
def fire(a):
    s = flame_shape(64, 74, 34, 92, 0.1)
    a.glow(s, "#ffb43a", 8, 0.45)
    a.part(s, Grad((64, 10), (64, 118), [(0, "#ffd23a"), (0.5, "#ff8a1e"), (1, "#e2461b")]))
    a.add(flame_shape(64, 92, 17, 44, -0.1), Grad((64, 60), (64, 115), [(0, "#fff3a0"), (1, "#ffd23a")]))


@item("InfernoFire")
def inferno(a):
    back_l = flame_shape(42, 84, 20, 62, -0.5)
    back_r = flame_shape(88, 82, 20, 66, 0.5)
    main = flame_shape(64, 70, 30, 100, 0.05)
    s = union(back_l, back_r, main)
    a.glow(s, "#ff3d6e", 9, 0.5)
    paint = Grad((64, 6), (64, 120), [(0, "#ffb02e"), (0.4, "#f0372a"), (1, "#8a1240")])
    a.part(back_l, paint)
    a.part(back_r, paint)
    a.part(main, paint)
    a.add(flame_shape(64, 92, 16, 44, 0), Grad((64, 60), (64, 118), [(0, "#ffffff"), (0.6, "#ffe36b"),
                                                                     (1, "#ff9d2e")]))
    a.shine(main, 0.3)


@item("Snow")
def snow(a):
    s = snowflake(a, 64, 64, 52)
    a.shine(s, 0.4, 3, 3, 1.5)


@item("Vapor")
def vapor(a):
    s = cloud_shape(64, 66, 112)
    a.part(s, Vol("#f4f7fb", 0.1, 0.18))
    a.add(cut(grow(s, -5), move(s, 0, -8)), col("#c9d3e2"), 0.7, 2)
    a.shine(s, 0.7)


@item("Thunder")
def thunder(a):
    c = cloud_shape(62, 36, 100)
    bolt = poly([(70, 34), (44, 78), (62, 78), (50, 122), (90, 66), (70, 66), (84, 34)])
    a.glow(bolt, "#fff07a", 9, 0.55)
    a.part(c, Vol("#7a8396", 0.25, 0.2))
    a.part(bolt, Grad((60, 30), (60, 120), [(0, "#fff7a8"), (1, "#ffc21a")]))
    a.shine(c, 0.35)
    a.shine(bolt, 0.6, 3, 4, 2)


@item("Plasma")
def plasma(a):
    orb = circle(64, 64, 40)
    a.glow(orb, "#ff5cf0", 14, 0.55)
    a.part(orb, Radial(56, 54, 48, [(0, "#ffffff"), (0.3, "#ff9cf3"), (0.75, "#b53cf0"), (1, "#6a1fb8")]))
    for pts in ([(64, 64), (52, 50), (58, 40), (44, 30)], [(64, 64), (82, 58), (86, 44), (98, 42)],
                [(64, 64), (60, 82), (72, 92), (66, 102)], [(64, 64), (44, 72), (36, 66), (28, 74)]):
        a.add(path(pts, 2.4, 1.2), WHITE, 0.9)
    a.add(circle(64, 64, 7), WHITE)
    a.shine(orb, 0.35)


@item("BlackHole")
def black_hole(a):
    disk = cut(ellipse(64, 66, 58, 18, -18), ellipse(64, 66, 40, 10, -18))
    paint = Grad((10, 66), (118, 66), [(0, "#ff8a1e"), (0.5, "#ffe27a"), (1, "#ff5a1e")])
    a.glow(circle(64, 66, 30), "#b04fff", 12, 0.55)
    a.part(disk, paint, line=2)
    hole = circle(64, 66, 29)
    a.part(hole, Radial(64, 66, 29, [(0, "#000000"), (0.8, "#10081e"), (1, "#3b1c6e")]))
    front = inter(disk, turn(rect(0, 66, 128, 128), -18, 64, 66))
    a.part(front, paint, line=2, sil=False)
    a.add(ring(64, 66, 27, 2.5), col("#c58cff"), 0.8)


@item("WhiteHole")
def white_hole(a):
    rays = star(64, 64, 58, 30, 12, -90, 2)
    a.glow(circle(64, 64, 40), "#bfe8ff", 16, 0.6)
    a.part(rays, Radial(64, 64, 58, [(0, "#ffffff"), (0.5, "#cdefff"), (1, "#6cc4ff")]))
    core = circle(64, 64, 30)
    a.part(core, Radial(58, 58, 34, [(0, "#ffffff"), (0.7, "#f4fbff"), (1, "#b9e3ff")]))
    a.add(ring(64, 64, 22, 3), col("#8fd0ff"), 0.7)
    a.add(ring(64, 64, 12, 3), col("#8fd0ff"), 0.5)


@item("Lava")
def lava(a):
    mound = smooth(ellipse(64, 84, 54, 30), rect(10, 84, 118, 112, 10), 6)
    a.glow(mound, "#ff6a1e", 9, 0.5)
    a.part(mound, Radial(64, 70, 60, [(0, "#ffe066"), (0.5, "#ff8a1e"), (1, "#d8361b")]))
    crust = darken(col("#5a2a1c"), 0.1)
    for pts in ([(24, 78), (44, 70), (52, 84), (34, 94)], [(60, 62), (82, 60), (86, 74), (64, 78)],
                [(74, 88), (100, 80), (108, 100), (82, 104)], [(30, 100), (56, 96), (58, 110), (26, 110)]):
        a.part(inter(poly(pts, 3), mound), Vol(crust, 0.3, 0.2), line=0, sil=False)
    a.part(circle(96, 58, 8), Vol("#ffb43a", 0.4, 0.1), line=2)
    a.part(circle(44, 48, 5), Vol("#ffb43a", 0.4, 0.1), line=2)
    a.shine(mound, 0.3)


@item("Ice")
def ice(a):
    face = poly([(22, 44), (64, 24), (106, 44), (106, 92), (64, 114), (22, 92)], 5)
    a.part(face, col("#a9e4fb"))
    a.add(poly([(22, 44), (64, 24), (106, 44), (64, 64)], 1), col("#e4f8ff"))
    a.add(poly([(64, 64), (106, 44), (106, 92), (64, 114)], 1), col("#6fc3ea"))
    a.add(poly([(22, 44), (64, 64), (64, 114), (22, 92)], 1), col("#93d6f5"))
    for sh in (seg(22, 44, 64, 64, 1.2), seg(64, 64, 106, 44, 1.2), seg(64, 64, 64, 114, 1.2)):
        a.add(sh, WHITE, 0.8)
    a.add(seg(34, 62, 40, 90, 2.2), WHITE, 0.7)
    a.add(seg(76, 76, 92, 68, 2.2), WHITE, 0.6)
    a.add(inter(face, seg(26, 50, 62, 33, 1.6)), WHITE, 0.9)


@item("FreezeZone")
def freeze_zone(a):
    zone = circle(64, 64, 56)
    a.part(zone, col("#7fd3ff", 110), line=2)
    dashes = [arc(64, 64, 52, 5, i * 30 + 4, i * 30 + 20) for i in range(12)]
    a.add(union(*dashes), col("#e8f8ff"), 0.95)
    s = snowflake(a, 64, 64, 34, w=3.4)
    a.sil.remove(s)


@item("Virus")
def virus(a):
    stalks = []
    knobs = []
    for i in range(10):
        ang = math.radians(i * 36 + 8)
        c, s = math.cos(ang), math.sin(ang)
        stalks.append(seg(64 + 30 * c, 64 + 30 * s, 64 + 48 * c, 64 + 48 * s, 3.5))
        knobs.append(circle(64 + 50 * c, 64 + 50 * s, 7.5))
    a.part(union(*stalks), col("#8a3fb8"), line=2)
    for k in knobs:
        a.part(k, Vol("#ff6fb0", 0.3, 0.2), line=2)
    body = circle(64, 64, 34)
    a.part(body, Radial(54, 52, 44, [(0, "#d98cf5"), (0.7, "#a34fd8"), (1, "#7a2fb0")]))
    for x, y, r in ((52, 56, 6), (74, 70, 8), (70, 48, 4.5), (54, 80, 4.5)):
        a.add(circle(x, y, r), col("#7a2fb0"), 0.8)
    a.shine(body, 0.4)


@item("Acid")
def acid(a):
    glass_c = col("#e9f6ff", 150)
    flask = smooth(circle(64, 84, 34), rect(50, 16, 78, 70, 3), 8)
    a.part(flask, glass_c)
    liquid = inter(flask, rect(0, 72, 128, 128))
    wave = inter(flask, union(circle(40, 76, 8), circle(64, 70, 7), circle(88, 76, 8)))
    liq = union(liquid, wave)
    a.add(liq, Grad((64, 66), (64, 118), [(0, "#d6ff4a"), (1, "#7cc21a")]))
    a.add(rect(46, 12, 82, 22, 4), col("#e9f6ff", 220))
    a.ink_line(cut(grow(rect(46, 12, 82, 22, 4), 2), rect(46, 12, 82, 22, 4)))
    for x, y, r in ((52, 92, 5), (74, 100, 4), (70, 84, 3), (60, 52, 4.5), (72, 40, 3.5), (56, 30, 3)):
        a.part(circle(x, y, r), col("#efffb0"), line=1.6, sil=False)
    a.shine(flask, 0.6)


@item("Toxic")
def toxic(a):
    pool = ellipse(64, 106, 52, 14)
    d = drop_shape(64, 62, 28, 1.7)
    a.part(pool, Vol("#3fbf4f", 0.25, 0.25))
    a.part(d, Grad((50, 20), (80, 100), [(0, "#8ef07a"), (0.6, "#33b84a"), (1, "#1f7a2e")]))
    a.part(circle(96, 92, 7), Vol("#5fd86a", 0.3, 0.1), line=2)
    a.part(circle(30, 96, 5), Vol("#5fd86a", 0.3, 0.1), line=2)
    # a little skull-free warning: three dots in a trefoil
    for i in range(3):
        ang = math.radians(-90 + i * 120)
        a.add(circle(64 + 9 * math.cos(ang), 68 + 9 * math.sin(ang), 6), col("#1f5a26"), 0.85)
    a.add(circle(64, 68, 3.2), col("#8ef07a"))
    a.shine(d, 0.5)


@item("GunPowder")
def gunpowder(a):
    heap(a, "#50535c", "#26272d", "#9a9eab", 6, shape="rough", cy=114)
    a.glow(circle(94, 34, 8), "#ffb43a", 10, 0.7)
    sparkle(a, 94, 34, 16, "#ffe27a", outline=True)


@item("Sand")
def sand(a):
    heap(a, "#e3b96b", "#b98a45", "#f6dc9e", 4, shape="rough")


@item("Soil")
def soil(a):
    heap(a, "#7b5331", "#4e3320", "#9c7048", 5, shape="rough", cy=116)
    stem = path(bezier((64, 62), (62, 48), (66, 36)), 2.6)
    a.part(stem, col("#4fae3c"), line=2)
    a.part(ellipse(78, 34, 12, 6, -25), Vol("#6bd04e", 0.3, 0.2), line=2)
    a.part(ellipse(52, 40, 10, 5, 25), Vol("#6bd04e", 0.3, 0.2), line=2)


@item("SawDust")
def sawdust(a):
    heap(a, "#e2c48a", "#b89358", "#f5e2b8", 8, grain_r=8.5, rows=(7, 6, 5, 4, 2), cy=116, shape="flake")


@item("Coal")
def coal(a):
    lumps = [[(14, 112), (20, 86), (40, 78), (52, 96), (46, 114)],
             [(76, 114), (80, 88), (102, 80), (116, 98), (110, 114)],
             [(40, 114), (36, 82), (56, 60), (84, 66), (92, 96), (80, 116)],
             [(48, 64), (58, 36), (80, 32), (90, 54), (78, 70)]]
    for pts in lumps:
        s = a.part(poly(pts, 3), Vol("#3a3d46", 0.2, 0.3))
        cx = sum(p[0] for p in pts) / len(pts)
        cy = sum(p[1] for p in pts) / len(pts)
        a.add(inter(poly([pts[0], pts[1], (cx, cy)]), s), col("#6b7385"), 0.55)
        a.add(inter(poly([pts[1], pts[2], (cx, cy)]), s), col("#8a93a8"), 0.55)
        a.shine(s, 0.25)


@item("Uranium")
def uranium(a):
    rods = [(40, 80, 14, 32, -12), (88, 80, 14, 32, 12), (64, 66, 16, 44, 0)]
    a.glow(circle(64, 70, 44), "#9dff4a", 14, 0.55)
    for cx, cy, hw, hh, ang in rods:
        s = a.part(box(cx, cy, hw, hh, 6, ang), Grad((cx - hw, cy), (cx + hw, cy),
                                                   [(0, "#c8ff7a"), (0.5, "#6fe02a"), (1, "#2f9a1a")]))
        a.shine(s, 0.5, 5, 3, 2.5)
    for i in range(3):
        ang = math.radians(-90 + i * 120)
        sector = poly([(64, 64), (64 + 22 * math.cos(ang - 0.5), 64 + 22 * math.sin(ang - 0.5)),
                       (64 + 22 * math.cos(ang + 0.5), 64 + 22 * math.sin(ang + 0.5))])
        a.add(inter(sector, circle(64, 64, 14)), col("#1e3d12"), 0.9)
    a.add(circle(64, 64, 3.5), col("#1e3d12"))


# ---------------------------------------------------------------- blocks


@item("Brick")
def brick_icon(a):
    body, mortar = col("#b5563b"), col("#e6d8bf")
    frame = block(a, mortar)
    course = 26
    for row in range(4):
        y0 = 12 + row * course
        off = 0 if row % 2 == 0 else -26
        for k in range(3):
            x0 = 12 + off + k * 52
            tone = noise(k, row, 5)
            c = lighten(body, tone * 0.15) if tone > 0.5 else darken(body, (0.5 - tone) * 0.25)
            a.add(inter(rect(x0 + 2, y0 + 2, x0 + 50, y0 + course - 2, 3), frame), Vol(c, 0.18, 0.22))
            a.add(inter(rect(x0 + 5, y0 + 4, x0 + 47, y0 + 7, 1.5), frame), WHITE, 0.3)
    block_gloss(a, frame)


@item("Stone")
def stone_icon(a):
    frame = block(a, col("#3e4148"))
    cobbles = [(30, 28, 18, 15, 10), (74, 26, 24, 14, -6), (108, 32, 10, 16, 4), (24, 64, 12, 18, 6),
               (58, 62, 20, 17, -10), (98, 66, 18, 16, 8), (36, 100, 22, 14, -4), (84, 102, 24, 14, 6)]
    for i, (x, y, rx, ry, ang) in enumerate(cobbles):
        t = noise(i, 1, 12)
        s = inter(box(x, y, rx, ry, min(rx, ry) * 0.8, ang), grow(frame, -3))
        a.add(s, Vol(lighten(col("#8d929b"), t * 0.3), 0.25, 0.25))
        a.add(cut(s, move(s, 3, 4)), WHITE, 0.35)
    block_gloss(a, frame, 0.25)


@item("UnBreakableWall")
def unbreakable_icon(a):
    frame = block(a, col("#2c2f38"))
    stripes = union(*[seg(-40 + i * 26, 128, 40 + i * 26, -10, 6.5) for i in range(9)])
    border = cut(frame, box(64, 64, 36, 36, 5))
    a.add(inter(border, stripes), col("#f2b92b"))
    inner = box(64, 64, 36, 36, 5)
    a.ink_line(cut(grow(inner, 2.5), inner))
    a.add(inner, Vol("#3a3e4a", 0.2, 0.2))
    for x in (46, 82):
        for y in (46, 82):
            rivet(a, x, y, 5, "#9aa3b5")
    block_gloss(a, frame, 0.3)


@item("Wood")
def wood_icon(a):
    frame = block(a, col("#6e4426"))
    for i in range(3):
        y0 = 12 + i * 35
        plank = inter(rect(10, y0 + 2, 118, y0 + 33, 2), frame)
        tone = col(("#c28a52", "#b47c46", "#c99560")[i])
        a.add(plank, Vol(tone, 0.18, 0.2))
        for k, (x0, x1) in enumerate(((18, 70), (40, 108), (24, 92))):
            yy = y0 + 11 + k * 7 + (i % 2) * 2
            a.add(inter(seg(x0 + i * 4, yy, x1 - i * 3, yy + (1 if k % 2 else -1), 1.2), frame),
                  darken(tone, 0.28), 0.8)
        a.add(ellipse(90 - i * 30, y0 + 18, 5, 3.5), darken(tone, 0.35), 0.9)
        for x in (22, 106):
            rivet(a, x, y0 + 17, 2.6, "#8d929b")
        a.add(inter(rect(12, y0 + 3, 116, y0 + 6), frame), WHITE, 0.3)
    block_gloss(a, frame, 0.25)


@item("Steel")
def steel_icon(a):
    # a tread plate: rows of raised bars, each row turned the other way
    frame = block(a, Grad((12, 12), (116, 116), [(0, "#c4d0de"), (0.5, "#8fa1b5"), (1, "#6a7c92")]))
    for j in range(7):
        for i in range(7):
            x, y = 19 + i * 15 + (7 if j % 2 else 0), 19 + j * 15
            bar = inter(box(x, y, 6, 2.2, 2.2, 45 if (i + j) % 2 else -45), grow(frame, -4))
            a.add(move(bar, 1, 1.5), col("#4e5e72"), 0.8)
            a.add(bar, col("#dfe8f2"), 0.95)
    a.add(inter(poly([(30, 10), (58, 10), (18, 118), (-10, 118)]), frame), WHITE, 0.18)
    block_gloss(a, frame)


@item("Titanium")
def titanium_icon(a):
    frame = block(a, Grad((12, 12), (116, 116), [(0, "#d4cfee"), (0.5, "#9d95c8"), (1, "#6e6698")]))
    # a honeycomb of hexagonal cells
    cells = []
    for j in range(-1, 6):
        for i in range(-1, 6):
            cx, cy = 14 + i * 24 + (12 if j % 2 else 0), 14 + j * 21
            cells.append(poly([(cx + 10 * math.cos(math.radians(30 + k * 60)),
                                cy + 10 * math.sin(math.radians(30 + k * 60)))
                               for k in range(6)], 1.5))
    comb = inter(union(*cells), grow(frame, -5))
    a.add(move(comb, 1, 1.5), col("#5a5284"), 0.7)
    a.add(comb, Vol("#c4bde6", 0.3, 0.2), 0.9)
    a.add(inter(seg(10, 118, 118, 10, 8), frame), WHITE, 0.25)
    block_gloss(a, frame)


@item("Gold")
def gold_icon(a):
    paint = Grad((0, 40), (128, 110), [(0, "#fff0a8"), (0.4, "#f0c440"), (1, "#b8821c")])

    def ingot(cx, cy):
        top = poly([(cx - 20, cy - 14), (cx + 20, cy - 14), (cx + 26, cy + 14), (cx - 26, cy + 14)], 2)
        s = a.part(top, paint)
        a.add(poly([(cx - 16, cy - 10), (cx + 16, cy - 10), (cx + 19, cy + 2), (cx - 19, cy + 2)], 1),
              col("#fff4c2"), 0.55)
        a.shine(s, 0.5, 4, 4, 2)

    ingot(37, 98)
    ingot(91, 98)
    ingot(64, 66)
    sparkle(a, 96, 40, 13, outline=True)
    sparkle(a, 28, 58, 8, outline=True)


@item("Glass")
def glass_icon(a):
    frame = box(64, 64, 50, 50, 8)
    a.part(frame, col("#bfe9f5", 110))
    a.add(cut(frame, grow(frame, -7)), col("#e9fbff", 220))
    for x0, w in ((30, 12), (52, 5), (70, 16), (96, 6)):
        a.add(inter(seg(x0, 110, x0 + 40, 18, w / 2), grow(frame, -7)), WHITE, 0.55)
    a.ink_line(cut(grow(frame, -7), grow(frame, -9)), 0.35)
    a.spot(36, 30, 10, 5, 0.8, -40)


@item("Diamond")
def diamond_icon(a):
    crown = [(34, 30), (94, 30), (116, 54), (12, 54)]
    gem = poly([(34, 28), (94, 28), (118, 54), (64, 116), (10, 54)], 2)
    a.glow(gem, "#bff4ff", 8, 0.5)
    a.part(gem, col("#8fe3f4"))
    a.add(poly(crown, 0.5), col("#c8f6ff"))
    a.add(poly([(12, 54), (46, 54), (64, 116)], 0.5), col("#5ec9e6"))
    a.add(poly([(46, 54), (82, 54), (64, 116)], 0.5), col("#9feaf8"))
    a.add(poly([(82, 54), (116, 54), (64, 116)], 0.5), col("#3fb4d6"))
    a.add(poly([(48, 30), (80, 30), (82, 54), (46, 54)]), col("#eefcff"))
    for p0, p1 in (((12, 54), (116, 54)), ((34, 30), (46, 54)), ((94, 30), (82, 54)), ((46, 54), (64, 116)),
                   ((82, 54), (64, 116)), ((48, 30), (46, 54)), ((80, 30), (82, 54))):
        a.add(seg(*p0, *p1, 1.1), WHITE, 0.85)
    sparkle(a, 98, 20, 12, outline=True)


@item("Aerogel")
def aerogel_icon(a):
    frame = box(64, 64, 50, 50, 14)
    a.part(frame, col("#dfeaff", 150))
    puffs = union(circle(40, 48, 18), circle(70, 40, 22), circle(92, 62, 16), circle(56, 74, 20),
                  circle(82, 88, 16),
                  circle(36, 88, 14))
    a.add(inter(grow(frame, -6), puffs), col("#ffffff", 160))
    a.add(inter(grow(frame, -6), move(puffs, 4, 6)), col("#a9c4f0", 90))
    a.add(cut(frame, grow(frame, -4)), col("#f4f8ff", 230))
    block_gloss(a, frame, 0.5)


# ---------------------------------------------------------------- humanoids
# A friendly ragdoll seen from the front: big round head, rounded torso, stick limbs with round hands
# and feet. Each character differs by colours, hair, headgear, face and a prop.

SKIN = ("#f2c9a0", "#d9a06b", "#a86c45")
HX, HY, HR = 64, 40, 23  # the head


class Look:
    def __init__(self, **kw):
        self.skin = col(kw.get("skin", SKIN[0]))
        self.shirt = col(kw.get("shirt", "#3f7fd8"))
        self.pants = col(kw.get("pants", "#39435a"))
        self.shoes = col(kw.get("shoes", "#2b2f3a"))
        self.hands = col(kw.get("hands", kw.get("skin", SKIN[0])))
        self.arms = col(kw.get("arms", kw.get("shirt", "#3f7fd8")))
        self.belt = kw.get("belt", True)
        self.pose = kw.get("pose", "down")
        self.body_w = kw.get("body_w", 17)
        self.legs = kw.get("legs", True)


def figure(a, look, head=None, back=None, front=None, chest=None):
    """back: drawn first (capes, wings, tails); head(a): the head; chest(a): on the torso; front: props."""
    L = look
    if back:
        back(a)
    if L.legs:
        for sx in (-1, 1):
            a.part(seg(64 + sx * 9, 92, 64 + sx * 12, 111, 7.5), Vol(L.pants, 0.15, 0.2))
            a.part(ellipse(64 + sx * 14, 115.5, 10, 6), Vol(L.shoes, 0.3, 0.1))
    hands = hand_points(L)
    for sx, (hx, hy) in zip((-1, 1), hands):
        a.part(seg(64 + sx * (L.body_w - 4), 68, hx, hy, 7), Vol(L.arms, 0.2, 0.2))
    torso = a.part(box(64, 80, L.body_w, 19, 9), Vol(L.shirt, 0.22, 0.25))
    if L.belt:
        a.add(rect(64 - L.body_w + 1, 91, 64 + L.body_w - 1, 95), darken(L.pants, 0.15))
    if chest:
        chest(a)
    a.shine(torso, 0.28)
    for hx, hy in hands:
        a.part(circle(hx, hy, 6.5), Vol(L.hands, 0.2, 0.2))
    if head:
        head(a)
    if front:
        front(a)


def hand_points(L):
    poses = {"down": ((32, 94), (96, 94)), "up": ((26, 46), (102, 46)), "side": ((18, 72), (110, 72)),
             "hold": ((34, 94), (92, 84)), "wave": ((32, 94), (104, 50))}
    return poses[L.pose] if isinstance(L.pose, str) else L.pose


def plain_head(a, skin, face=None, hair=None, hair_c=None, shine=True, r=HR):
    if hair and hair in HAIR_BACK:
        HAIR_BACK[hair](a, col(hair_c))
    h = a.part(circle(HX, HY, r), Vol(skin, 0.18, 0.22))
    (face or face_smile)(a)
    if hair:
        HAIR[hair](a, col(hair_c))
    if shine:
        a.shine(h, 0.35)
    return h


def face_smile(a, y=43, gap=9, c=INK, mouth=True):
    for sx in (-1, 1):
        a.add(ellipse(HX + sx * gap, y, 3.2, 4.2), c)
        a.add(circle(HX + sx * gap - 1, y - 1.6, 1.4), WHITE, 0.95)
    if mouth:
        a.add(arc(HX, y + 6, 6, 2.4, 30, 150), INK)
    a.add(ellipse(HX - 15, y + 6, 4, 2.5), col("#ff8a8a"), 0.35)
    a.add(ellipse(HX + 15, y + 6, 4, 2.5), col("#ff8a8a"), 0.35)


def face_angry(a, y=44, gap=9, c=INK):
    for sx in (-1, 1):
        a.add(ellipse(HX + sx * gap, y, 3.2, 3.6), c)
        a.add(seg(HX + sx * (gap + 6), y - 8, HX + sx * (gap - 5), y - 4, 2), INK)
    a.add(seg(HX - 5, y + 9, HX + 5, y + 9, 1.6), INK)


def hair_short(a, c):
    cap = cut(circle(HX, HY - 2, HR + 1.5), rect(30, HY - 4, 98, 90), circle(HX - 14, HY + 6, 12))
    a.part(cap, Vol(c, 0.25, 0.1), line=2)


def hair_spiky(a, c):
    pts = [(38, 42), (36, 26), (44, 30), (44, 12), (54, 22), (62, 6), (68, 20), (80, 10), (80, 24), (92, 20),
           (88, 34), (92, 42), (84, 32), (72, 30), (64, 34), (54, 30), (44, 36)]
    a.part(poly(pts, 1.5), Vol(c, 0.25, 0.1), line=2)


def hair_long_back(a, c):
    a.part(box(HX, HY + 12, HR + 5, 26, 14), Vol(c, 0.15, 0.25))


def hair_long(a, c):
    cap = cut(circle(HX, HY - 2, HR + 2), rect(30, HY - 2, 98, 90), circle(HX + 12, HY + 6, 14))
    a.part(cap, Vol(c, 0.25, 0.1), line=2)


def hair_bun(a, c):
    a.part(circle(HX, HY - 25, 9), Vol(c, 0.25, 0.1), line=2)
    hair_short_even(a, c)


def hair_short_even(a, c):
    cap = cut(circle(HX, HY - 2, HR + 1.5), rect(30, HY - 6, 98, 90), circle(HX, HY + 8, 18))
    a.part(cap, Vol(c, 0.25, 0.1), line=2)


def hair_curly(a, c):
    blobs = [circle(HX + 22 * math.cos(math.radians(t)), HY - 2 + 20 * math.sin(math.radians(t)), 8.5)
             for t in range(190, 360, 28)]
    s = union(*blobs, cut(circle(HX, HY - 4, HR), rect(30, HY - 8, 98, 90)))
    a.part(s, Vol(c, 0.25, 0.1), line=2)


HAIR = {"short": hair_short, "spiky": hair_spiky, "long": hair_long, "bun": hair_bun, "curly": hair_curly,
        "even": hair_short_even}
HAIR_BACK = {"long": hair_long_back}


def human(a, shirt, hair, hair_c, skin=SKIN[0], pants="#39435a", **kw):
    L = Look(shirt=shirt, pants=pants, skin=skin, **kw)
    figure(a, L, head=lambda a: plain_head(a, L.skin, hair=hair, hair_c=hair_c))


@item("Human1")
def human1(a):
    human(a, "#3f7fd8", "short", "#6b4226")


@item("Human2")
def human2(a):
    human(a, "#e04848", "long", "#f0c24a", skin=SKIN[0], pants="#3b3f6b")


@item("Human3")
def human3(a):
    human(a, "#43b05c", "spiky", "#2a2420", skin=SKIN[1], pants="#5a4636")


@item("Human4")
def human4(a):
    human(a, "#f0a030", "curly", "#d0552a", skin=SKIN[2], pants="#2f5a7a")


@item("Orc")
def orc(a):
    skin = col("#6fa845")
    L = Look(skin=skin, shirt="#7a5232", pants="#4a3b2c", arms=skin, body_w=20, belt=True, pose="hold")

    def head(a):
        for sx in (-1, 1):
            a.part(poly([(HX + sx * 20, HY - 2), (HX + sx * 34, HY - 10), (HX + sx * 22, HY + 8)], 1),
                   Vol(skin, 0.2, 0.2))
        h = a.part(box(HX, HY + 1, HR, HR - 1, 16), Vol(skin, 0.18, 0.22))
        face_angry(a, y=42)
        for sx in (-1, 1):
            a.part(poly([(HX + sx * 8, HY + 16), (HX + sx * 11, HY + 6), (HX + sx * 14, HY + 16)], 0.8),
                   col("#fff6dc"),
                   line=1.4, sil=False)
        a.shine(h, 0.3)

    def club(a):
        a.part(seg(96, 94, 110, 50, 4, 8), Vol("#8a5a34", 0.25, 0.2))
        for y in (58, 70):
            a.add(circle(107 - (y - 58) * 0.2, y, 2), col("#d8d0c0"))

    def chest(a):
        a.add(seg(50, 64, 78, 94, 3.5), col("#4a3b2c"))

    figure(a, L, head=head, back=None, front=club, chest=chest)


@item("ELF")
def elf(a):
    L = Look(shirt="#3e9a4e", pants="#6b4f2e", shoes="#5a3b22", pose="down")

    def head(a):
        for sx in (-1, 1):
            a.part(poly([(HX + sx * 18, HY - 2), (HX + sx * 38, HY - 14), (HX + sx * 20, HY + 10)], 1),
                   Vol(SKIN[0], 0.2, 0.2))
        hair_long_back(a, col("#f4dc80"))
        h = a.part(circle(HX, HY, HR), Vol(SKIN[0], 0.18, 0.22))
        face_smile(a)
        hood = cut(circle(HX, HY - 4, HR + 3), rect(30, HY - 8, 98, 90), circle(HX, HY + 8, 19))
        a.part(hood, Vol("#f4dc80", 0.25, 0.1), line=2)
        cap = poly([(HX - 24, HY - 10), (HX + 2, HY - 30), (HX + 36, HY - 30), (HX + 24, HY - 10)], 3)
        a.part(cap, Vol("#3e9a4e", 0.25, 0.2))
        a.shine(h, 0.3)

    def bow(a):
        a.part(arc(40, 80, 28, 4, 125, 235), Vol("#a0703e", 0.2, 0.2))
        a.ink_line(seg(24, 57, 24, 103, 0.9), 0.8)

    figure(a, L, head=head, back=bow)


@item("WereWolf")
def werewolf(a):
    fur = col("#7d6b5e")
    L = Look(skin=fur, shirt="#5a6e9a", pants="#3a3f4e", arms=fur, hands=fur, body_w=19, pose="side")

    def head(a):
        for sx in (-1, 1):
            a.part(poly([(HX + sx * 6, HY - 16), (HX + sx * 24, HY - 36), (HX + sx * 24, HY - 6)], 1.5),
                   Vol(fur, 0.2, 0.2))
            a.add(poly([(HX + sx * 12, HY - 16), (HX + sx * 21, HY - 27), (HX + sx * 21, HY - 12)]), col("#d8a0a0"))
        h = a.part(circle(HX, HY, HR - 1), Vol(fur, 0.2, 0.25))
        a.part(ellipse(HX, HY + 12, 13, 10), Vol("#cdbba8", 0.2, 0.2), line=2)
        a.add(ellipse(HX, HY + 5, 5, 3.5), INK)
        for sx in (-1, 1):
            a.add(ellipse(HX + sx * 10, HY - 4, 3.6, 3), col("#ffd23a"))
            a.add(circle(HX + sx * 10, HY - 4, 1.6), INK)
            a.add(seg(HX + sx * 16, HY - 12, HX + sx * 5, HY - 8, 1.8), INK)
            a.add(poly([(HX + sx * 3, HY + 15), (HX + sx * 7, HY + 15), (HX + sx * 5, HY + 21)]), WHITE)
        a.shine(h, 0.3)

    def chest(a):
        for x in (54, 64, 74):
            a.add(poly([(x - 4, 96), (x, 88), (x + 4, 96)]), fur)

    figure(a, L, head=head, chest=chest)


@item("Minotaur")
def minotaur(a):
    hide = col("#8a5634")
    L = Look(skin=hide, shirt=hide, pants="#5a3a22", arms=hide, hands=hide, body_w=21, belt=True, pose="down")

    def head(a):
        for sx in (-1, 1):
            horn = path(bezier((HX + sx * 16, HY - 10), (HX + sx * 40, HY - 12), (HX + sx * 38, HY - 36)), 6, 2)
            a.part(horn, Vol("#f4ecd8", 0.2, 0.25))
            a.part(ellipse(HX + sx * 25, HY + 2, 8, 5, sx * 25), Vol(hide, 0.2, 0.2))
        h = a.part(circle(HX, HY, HR - 1), Vol(hide, 0.2, 0.25))
        a.part(ellipse(HX, HY + 13, 14, 9), Vol("#d9a07c", 0.2, 0.2), line=2)
        for sx in (-1, 1):
            a.add(ellipse(HX + sx * 5, HY + 13, 2.2, 3), INK)
            a.add(ellipse(HX + sx * 10, HY - 3, 3, 3.4), INK)
        a.add(ring(HX, HY + 22, 5, 2.2), col("#ffd23a"))
        a.shine(h, 0.3)

    def chest(a):
        a.add(ellipse(64, 78, 12, 10), lighten(hide, 0.15), 0.6)

    figure(a, L, head=head, chest=chest)


@item("Skeleton")
def skeleton(a):
    bone = col("#f1ecdc")
    Look(skin=bone, shirt="#00000000", pants=bone, arms=bone, hands=bone, shoes=bone, belt=False)
    for sx in (-1, 1):
        a.part(seg(64 + sx * 8, 92, 64 + sx * 12, 111, 4.5), Vol(bone, 0.1, 0.2))
        a.part(ellipse(64 + sx * 14, 115, 8, 4.5), Vol(bone, 0.2, 0.2))
        a.part(seg(64 + sx * 13, 66, 64 + sx * 32, 94, 4.5), Vol(bone, 0.1, 0.2))
        a.part(circle(64 + sx * 32, 94, 5.5), Vol(bone, 0.1, 0.2))
    a.part(seg(64, 60, 64, 92, 4), Vol(bone, 0.1, 0.2))
    for i, hw in enumerate((16, 15, 12)):
        a.part(box(64, 68 + i * 7, hw, 2.6, 2.6), Vol(bone, 0.1, 0.2))
    a.part(ellipse(64, 92, 14, 5.5), Vol(bone, 0.1, 0.2))
    skull = smooth(circle(HX, HY - 2, HR - 1), box(HX, HY + 14, 12, 9, 5), 4)
    h = a.part(skull, Vol(bone, 0.12, 0.25))
    for sx in (-1, 1):
        a.add(ellipse(HX + sx * 9, HY, 6, 7), col("#2c2f38"))
        a.add(circle(HX + sx * 9, HY + 1, 1.8), col("#ff5a4a"))
    a.add(poly([(HX - 3, HY + 12), (HX + 3, HY + 12), (HX, HY + 7)]), col("#2c2f38"))
    for x in (-6, -2, 2, 6):
        a.add(seg(HX + x, HY + 17, HX + x, HY + 22, 0.9), INK)
    a.shine(h, 0.3)


@item("Robot")
def robot(a):
    metal = col("#a9b4c4")
    L = Look(skin=metal, shirt="#8593a8", pants="#6b7890", arms=metal, hands=col("#ffb43a"), shoes="#4a5468",
             belt=False, body_w=19)

    def head(a):
        a.part(seg(HX, HY - 22, HX, HY - 34, 2.2), col("#6b7890"))
        a.part(circle(HX, HY - 35, 5.5), Vol("#ff5a4a", 0.4, 0.1), line=2)
        for sx in (-1, 1):
            a.part(box(HX + sx * 24, HY + 2, 4, 8, 2), Vol("#6b7890", 0.2, 0.2))
        h = a.part(box(HX, HY + 2, 21, 19, 6), Vol(metal, 0.25, 0.25))
        a.part(box(HX, HY + 0, 15, 8, 4), col("#223048"), line=1.5, sil=False)
        for sx in (-1, 1):
            a.add(circle(HX + sx * 7, HY, 3.6), col("#7af0ff"))
        a.add(rect(HX - 8, HY + 12, HX + 8, HY + 15, 1.5), col("#4a5468"))
        a.shine(h, 0.4, 4, 4, 2.5)

    def chest(a):
        a.part(box(64, 78, 9, 8, 2), col("#223048"), line=1.5, sil=False)
        a.add(circle(60, 76, 2.3), col("#7aff8a"))
        a.add(circle(68, 76, 2.3), col("#ffd23a"))
        a.add(rect(58, 81, 70, 83), col("#7af0ff"))

    figure(a, L, head=head, chest=chest)


@item("Devil")
def devil(a):
    red = col("#d8342c")
    L = Look(skin=red, shirt="#2c2030", pants="#2c2030", arms=red, hands=red, shoes="#1a141e", pose="hold")

    def back(a):
        tail = path(bezier((74, 96), (104, 116), (112, 92), (100, 78)), 2.6)
        a.part(tail, col("#b0221c"), line=2)
        a.part(poly([(100, 70), (108, 82), (94, 82)], 1), col("#b0221c"), line=2)

    def head(a):
        for sx in (-1, 1):
            horn = path(bezier((HX + sx * 12, HY - 16), (HX + sx * 20, HY - 28), (HX + sx * 14, HY - 38)), 6, 1.5)
            a.part(horn, Vol("#f4ecd8", 0.2, 0.2))
        h = a.part(circle(HX, HY, HR), Vol(red, 0.2, 0.25))
        for sx in (-1, 1):
            a.add(poly([(HX + sx * 4, HY - 4), (HX + sx * 15, HY - 8), (HX + sx * 13, HY + 2)], 0.5),
                  col("#ffe27a"))
        a.add(arc(HX, HY + 6, 10, 2.6, 25, 155), INK)
        a.add(poly([(HX - 6, HY + 14), (HX - 3, HY + 15), (HX - 4.5, HY + 19)]), WHITE)
        a.add(poly([(HX + 6, HY + 14), (HX + 3, HY + 15), (HX + 4.5, HY + 19)]), WHITE)
        a.add(poly([(HX - 6, HY + 20), (HX + 6, HY + 20), (HX, HY + 30)], 1), darken(red, 0.35))
        a.shine(h, 0.3)

    def fork(a):
        a.part(seg(92, 112, 102, 26, 2.6), Vol("#6b4a3a", 0.2, 0.2))
        prongs = union(seg(94, 30, 110, 32, 2.4), seg(94, 30, 92, 14, 2.2), seg(110, 32, 112, 16, 2.2),
                       seg(102, 31, 103, 12, 2.2))
        a.part(prongs, Vol("#c8ccd6", 0.3, 0.2), line=2)
        a.part(circle(92, 84, 6.5), Vol(red, 0.2, 0.2))

    figure(a, L, head=head, back=back, front=fork)


@item("SnowLord")
def snow_witch(a):
    robe = col("#6fb8e8")
    L = Look(shirt=robe, pants=robe, shoes="#e8f6ff", arms=robe, skin="#e4f0fa", body_w=19, belt=False)

    def back(a):
        a.part(poly([(46, 66), (82, 66), (100, 112), (28, 112)], 6), Vol(robe, 0.15, 0.3))

    def head(a):
        hair_long_back(a, col("#f4f8ff"))
        h = a.part(circle(HX, HY, HR), Vol("#e4f0fa", 0.15, 0.2))
        face_smile(a, c=col("#2a6fb0"))
        hair_short_even(a, col("#f4f8ff"))
        a.part(ellipse(HX, HY - 16, 34, 6.5), Vol("#3f6fb8", 0.3, 0.2))
        a.part(poly([(HX - 16, HY - 18), (HX + 16, HY - 18), (HX + 8, HY - 30), (HX + 24, HY - 36),
                     (HX + 2, HY - 35)
                     ], 2), Vol("#3f6fb8", 0.3, 0.2))
        sparkle(a, HX, HY - 25, 6, "#e8f8ff")
        a.shine(h, 0.3)

    def wand(a):
        a.part(seg(96, 96, 108, 60, 2.4), Vol("#e8f6ff", 0.2, 0.2))
        a.glow(circle(108, 56, 6), "#bfeaff", 10, 0.7)
        sparkle(a, 108, 54, 11, "#ffffff", outline=True)

    figure(a, L, head=head, back=back, front=wand)


@item("BatMan")
def bat_ragdoll(a):
    suit = col("#4a4066")
    L = Look(shirt=suit, pants="#3a3252", arms=suit, hands="#2a2438", shoes="#2a2438", pose="side")

    def back(a):
        wing_pts = [(64, 60), (112, 56), (120, 88), (106, 82), (98, 96), (88, 86), (76, 100), (64, 96)]
        wing = poly(wing_pts, 2)
        a.part(union(wing, flip(wing, 64)), Vol("#5c4f80", 0.2, 0.3))

    def head(a):
        for sx in (-1, 1):
            a.part(poly([(HX + sx * 8, HY - 18), (HX + sx * 18, HY - 36), (HX + sx * 21, HY - 12)], 1.5),
                   Vol(suit, 0.2, 0.2))
        h = a.part(circle(HX, HY, HR), Vol(suit, 0.2, 0.25))
        a.add(inter(circle(HX, HY, HR), rect(30, HY + 6, 98, 80)), col(SKIN[0]))
        a.ink_line(inter(grow(circle(HX, HY, HR), -0.5), rect(30, HY + 5, 98, HY + 7)), 0.8)
        for sx in (-1, 1):
            a.add(ellipse(HX + sx * 9, HY - 2, 5, 3.4, sx * 12), WHITE)
        a.add(arc(HX, HY + 10, 6, 2.2, 30, 150), INK)
        a.shine(h, 0.3)

    figure(a, L, head=head, back=back)


@item("SpiderMan")
def spider_ragdoll(a):
    suit = col("#2f8f8a")
    L = Look(shirt=suit, pants="#25706c", arms=suit, hands="#1f2a30", shoes="#1f2a30", pose="up")

    def back(a):
        for sx in (-1, 1):
            for k, (ex, ey) in enumerate(((118, 58), (120, 84), (112, 108))):
                mid = (64 + sx * 34, 70 + k * 8)
                p = path([(64 + sx * 12, 74 + k * 3), mid, (64 + sx * (ex - 64), ey)], 2.6, 2)
                a.part(p, col("#1f2a30"), line=1.5)

    def head(a):
        h = a.part(circle(HX, HY, HR), Vol(suit, 0.2, 0.25))
        for sx in (-1, 1):
            a.part(ellipse(HX + sx * 9, HY - 1, 6.5, 8, sx * -15), Vol("#ffd23a", 0.4, 0.1), line=1.6, sil=False)
        a.add(circle(HX, HY + 14, 2), col("#1f2a30"))
        a.add(ring(HX, HY, 16, 1.2), darken(suit, 0.3), 0.6)
        a.shine(h, 0.35)

    def chest(a):
        a.add(ellipse(64, 78, 6, 8), col("#1f2a30"))
        a.add(circle(64, 69, 4), col("#1f2a30"))

    figure(a, L, head=head, back=back, chest=chest)


@item("Hacker")
def hacker(a):
    hood = col("#4e566e")
    L = Look(shirt=hood, pants="#333846", arms=hood, shoes="#1e2028", pose=((44, 96), (84, 96)))

    def head(a):
        a.part(circle(HX, HY - 1, HR + 4), Vol(hood, 0.25, 0.2))
        face = a.part(circle(HX, HY + 3, 16), col("#1a1d24"), line=0, sil=False)
        for sx in (-1, 1):
            a.add(box(HX + sx * 6, HY + 2, 4.5, 2, 1), col("#7aff8a"))
        a.shine(face, 0.15)

    def laptop(a):
        a.part(poly([(34, 80), (94, 80), (98, 106), (30, 106)], 2), Vol("#c8ccd6", 0.3, 0.2))
        a.add(poly([(38, 84), (90, 84), (92, 100), (36, 100)], 1), col("#1a2a20"))
        for i, w in enumerate((22, 30, 16)):
            a.add(rect(42, 88 + i * 4, 42 + w, 89.6 + i * 4), col("#7aff8a"))
        a.part(rect(24, 106, 104, 112, 2), Vol("#a9b0be", 0.3, 0.2))

    figure(a, L, head=head, front=laptop)


@item("Spy")
def spy(a):
    coat = col("#c29a5c")
    L = Look(shirt=coat, pants="#3a3328", arms=coat, shoes="#2a2420", pose="down", body_w=19)

    def head(a):
        h = a.part(circle(HX, HY + 2, HR - 1), Vol(SKIN[0], 0.18, 0.22))
        a.part(rect(HX - 22, HY - 3, HX + 22, HY + 6, 4), col("#20242e"), line=0, sil=False)
        for sx in (-1, 1):
            a.add(ellipse(HX + sx * 9, HY + 1, 6, 4), col("#3a4258"))
            a.add(ellipse(HX + sx * 9 - 2, HY - 0.5, 2, 1.2), WHITE, 0.7)
        a.add(seg(HX - 4, HY + 14, HX + 4, HY + 14, 1.4), INK)
        a.part(ellipse(HX, HY - 10, 34, 6), Vol("#4a4236", 0.25, 0.2))
        a.part(box(HX, HY - 20, 17, 10, 6), Vol("#4a4236", 0.25, 0.2))
        a.add(rect(HX - 17, HY - 15, HX + 17, HY - 11), col("#20242e"))
        a.shine(h, 0.25)

    def chest(a):
        a.add(poly([(56, 61), (64, 76), (72, 61)]), WHITE)
        a.add(poly([(62, 64), (66, 64), (65, 76), (63, 76)]), col("#20242e"))
        a.add(seg(64, 62, 64, 98, 0.9), darken(coat, 0.4))
        a.add(rect(47, 86, 81, 90), darken(coat, 0.3))

    figure(a, L, head=head, chest=chest)


@item("SwatMan")
def swat(a):
    navy = col("#34476a")
    L = Look(shirt=navy, pants="#263247", arms=navy, hands="#1e2532", shoes="#161b24", body_w=19, pose="down")

    def head(a):
        h = a.part(circle(HX, HY + 2, HR - 1), Vol(SKIN[1], 0.18, 0.22))
        face_angry(a, y=46)
        helmet = cut(circle(HX, HY - 2, HR + 3), rect(30, HY + 2, 98, 90))
        a.part(helmet, Vol("#3a4a68", 0.3, 0.2))
        a.part(rect(HX - 22, HY - 2, HX + 22, HY + 8, 3), col("#5a7aa8", 200), line=1.6, sil=False)
        a.add(rect(HX - 18, HY, HX + 4, HY + 2.5, 1), WHITE, 0.5)
        a.shine(h, 0.2)

    def chest(a):
        a.part(box(64, 78, 15, 14, 4), Vol("#222c3e", 0.2, 0.2), line=1.5, sil=False)
        for x in (55, 64, 73):
            a.add(rect(x - 3, 80, x + 3, 88, 1), col("#3a4a68"))

    figure(a, L, head=head, chest=chest)


@item("Terrorist")
def bandit(a):
    olive = col("#6b7045")
    L = Look(shirt=olive, pants="#4a4e32", arms=olive, hands="#3a3a30", shoes="#2a2a22", pose="down")

    def head(a):
        h = a.part(circle(HX, HY, HR), Vol("#2f3138", 0.2, 0.25))
        a.part(rect(HX - 17, HY - 6, HX + 17, HY + 5, 5), col(SKIN[1]), line=1.5, sil=False)
        face_angry(a, y=HY, gap=8)
        a.add(circle(HX, HY - 22, 5), col("#3a3c44"))
        a.shine(h, 0.3)

    def chest(a):
        a.add(seg(48, 62, 80, 96, 3), col("#3a3a30"))
        for t in (0.3, 0.5, 0.7):
            a.add(box(48 + 32 * t, 62 + 34 * t, 2.5, 4, 1, -45), col("#d8b040"))

    figure(a, L, head=head, chest=chest)


@item("CameraMan")
def camera_man(a):
    L = Look(shirt="#3a3f4e", pants="#2a2e38", arms="#3a3f4e", shoes="#1e2028", pose="down", body_w=18)

    def head(a):
        a.part(rect(HX - 10, HY - 26, HX + 6, HY - 17, 3), Vol("#4a5060", 0.2, 0.2))
        body = a.part(box(HX, HY, 26, 18, 6), Vol("#5a606e", 0.25, 0.25))
        a.part(circle(HX + 4, HY + 1, 13), Vol("#2a2e38", 0.2, 0.2), line=2)
        a.add(circle(HX + 4, HY + 1, 8), Radial(HX + 1, HY - 2, 10, [(0, "#8fd0ff"), (1, "#2a4a8a")]))
        a.add(circle(HX + 1, HY - 2, 2.5), WHITE, 0.9)
        a.add(circle(HX - 18, HY - 10, 3), col("#ff5a4a"))
        a.shine(body, 0.35, 4, 4, 2.5)

    figure(a, L, head=head)


@item("SpeakerMan")
def speaker_man(a):
    L = Look(shirt="#7a3fb0", pants="#2a2e38", arms="#7a3fb0", shoes="#1e2028", pose="down", body_w=18)

    def head(a):
        cab = a.part(box(HX, HY - 2, 22, 26, 5), Vol("#3a3d46", 0.25, 0.25))
        for cy, r in ((HY - 14, 7), (HY + 8, 12)):
            a.part(circle(HX, cy, r), Vol("#5a5e6a", 0.3, 0.1), line=2, sil=False)
            a.add(circle(HX, cy, r * 0.45), col("#20242e"))
            a.add(circle(HX - r * 0.15, cy - r * 0.2, r * 0.15), WHITE, 0.5)
        a.shine(cab, 0.3, 4, 4, 2.5)
        for k in (1, 2):
            a.add(arc(HX + 20, HY + 2, 8 + k * 7, 2.6, -40, 40), WHITE, 0.85)

    figure(a, L, head=head)


@item("TVMan")
def tv_man(a):
    L = Look(shirt="#3a6fb0", pants="#2a2e38", arms="#3a6fb0", shoes="#1e2028", pose="down", body_w=18)

    def head(a):
        for sx in (-1, 1):
            a.part(seg(HX + sx * 4, HY - 20, HX + sx * 16, HY - 36, 1.8), col("#5a5e6a"))
        tv = a.part(box(HX, HY, 28, 21, 6), Vol("#8a6a4a", 0.25, 0.25))
        a.part(box(HX - 5, HY, 19, 15, 5), col("#20242e"), line=1.5, sil=False)
        a.add(box(HX - 5, HY, 16, 12, 4), Radial(HX - 10, HY - 6, 22, [(0, "#bff4ff"), (1, "#3a8fd8")]))
        for sx in (-1, 1):
            a.add(circle(HX - 5 + sx * 6, HY - 2, 2.5), INK)
        a.add(arc(HX - 5, HY + 2, 5, 1.8, 30, 150), INK)
        for y in (HY - 8, HY):
            a.add(circle(HX + 21, y, 2.5), col("#20242e"))
        a.shine(tv, 0.3, 4, 4, 2.5)

    figure(a, L, head=head)


@item("ChainSawMan")
def chainsaw_man(a):
    L = Look(shirt="#e8e4da", pants="#2a2e38", arms="#e8e4da", shoes="#1e2028", pose="hold", belt=True)

    def head(a):
        plain_head(a, col(SKIN[0]), face=face_angry, hair="short", hair_c="#c8782a")
        a.part(cut(circle(HX, HY - 4, HR + 3), rect(30, HY - 8, 98, 90)), Vol("#f2b92b", 0.3, 0.2))
        a.part(ellipse(HX, HY - 8, 28, 4), Vol("#e0a020", 0.3, 0.2))

    def saw(a):
        bar = box(104, 60, 7, 30, 7, 12)
        a.part(bar, Vol("#c8ccd6", 0.3, 0.2))
        teeth = union(*[circle(104 + 8 * math.cos(math.radians(t)) + (t - 90) * 0.0,
                               60 + 31 * math.sin(math.radians(t)), 2.2) for t in range(0, 360, 30)])
        a.add(turn(teeth, 12, 104, 60), INK, 0.8)
        a.part(box(94, 90, 12, 9, 3), Vol("#f07a1e", 0.3, 0.2))
        a.part(circle(92, 84, 6.5), Vol(SKIN[0], 0.2, 0.2))

    figure(a, L, head=head, front=saw)


@item("SquidGameSolider")
def guard_soldier(a):
    red = col("#c83a3a")
    L = Look(shirt=red, pants="#2a2e4a", arms=red, hands=WHITE, shoes="#1e2028", pose="down")

    def head(a):
        h = a.part(circle(HX, HY + 4, HR - 2), Vol(SKIN[0], 0.18, 0.22))
        face_smile(a, y=HY + 6)
        a.part(box(HX, HY - 20, 17, 18, 8), Vol("#2a2a34", 0.25, 0.2))
        a.add(rect(HX - 17, HY - 8, HX + 17, HY - 4), col("#ffd23a"))
        a.add(ring(HX, HY + 24, 14, 1.8), INK, 0.8)
        a.shine(h, 0.25)

    def chest(a):
        a.add(seg(50, 62, 78, 94, 2.6), WHITE)
        a.add(seg(78, 62, 50, 94, 2.6), WHITE)
        for y in (70, 80):
            a.add(circle(64, y, 2), col("#ffd23a"))

    figure(a, L, head=head, chest=chest)


@item("HuggyBlue")
def green_monster(a):
    fur = col("#4fc25a")
    L = Look(skin=fur, shirt=fur, pants=fur, arms=fur, hands=col("#ffd23a"), shoes=col("#ffd23a"), belt=False,
             body_w=14, pose=((14, 110), (114, 110)))

    def head(a):
        h = a.part(circle(HX, HY, HR + 1), Vol(fur, 0.2, 0.25))
        for sx in (-1, 1):
            eye(a, HX + sx * 9, HY - 7, 6)
        mouth = inter(ellipse(HX, HY + 8, 19, 12), rect(30, HY + 4, 98, 90))
        a.part(mouth, col("#8a1f2a"), line=1.6, sil=False)
        teeth = union(*[poly([(HX - 17 + i * 6, HY + 4), (HX - 11 + i * 6, HY + 4), (HX - 14 + i * 6, HY + 10)])
                        for i in range(6)])
        a.add(inter(teeth, mouth), WHITE)
        a.add(ellipse(HX, HY + 14, 14, 6), col("#ff7ab8"), 0.9)
        a.shine(h, 0.3)

    figure(a, L, head=head)


@item("TeddyBear")
def teddy(a):
    fur = col("#b07a45")
    L = Look(skin=fur, shirt=fur, pants=fur, arms=fur, hands=lighten(fur, 0.3), shoes=lighten(fur, 0.3), belt=False,
             body_w=20)

    def head(a):
        for sx in (-1, 1):
            a.part(circle(HX + sx * 19, HY - 17, 9), Vol(fur, 0.2, 0.2))
            a.add(circle(HX + sx * 19, HY - 17, 4.5), col("#e0b080"))
        h = a.part(circle(HX, HY, HR), Vol(fur, 0.2, 0.25))
        a.part(ellipse(HX, HY + 9, 11, 8), Vol("#e8c89a", 0.2, 0.2), line=1.6, sil=False)
        a.add(ellipse(HX, HY + 5, 4.5, 3.2), INK)
        a.add(seg(HX, HY + 7, HX, HY + 12, 1), INK)
        for sx in (-1, 1):
            eye(a, HX + sx * 10, HY - 4, 3.4, white=False)
        a.add(seg(HX - 14, HY - 14, HX - 6, HY - 10, 1.1), darken(fur, 0.4))
        a.add(seg(HX - 12, HY - 15, HX - 11, HY - 10, 1.1), darken(fur, 0.4))
        a.shine(h, 0.3)

    def chest(a):
        a.add(ellipse(64, 82, 12, 11), col("#e8c89a"))
        a.add(seg(58, 78, 66, 84, 1.1), darken(fur, 0.4))

    figure(a, L, head=head, chest=chest)


@item("Venom")
def dark_monster(a):
    goo = col("#2e3448")
    L = Look(skin=goo, shirt=goo, pants=goo, arms=goo, hands=goo, shoes=goo, belt=False, body_w=20, pose="side")

    def back(a):
        for x, y, r in ((30, 100, 5), (98, 104, 4), (50, 60, 4)):
            a.part(drop_shape(x, y, r), goo, line=1.5)

    def head(a):
        h = a.part(circle(HX, HY, HR + 1), Vol("#454e6a", 0.25, 0.25))
        for sx in (-1, 1):
            a.glow(circle(HX + sx * 10, HY - 6, 5), "#c87aff", 6, 0.7, behind=False)
            a.add(ellipse(HX + sx * 10, HY - 6, 6, 4.5, sx * 20), col("#e8c8ff"))
        mouth = inter(ellipse(HX, HY + 10, 16, 8), rect(30, HY + 5, 98, 90))
        a.part(mouth, col("#5a1f3a"), line=1.5, sil=False)
        teeth = union(*[poly([(HX - 15 + i * 6, HY + 5), (HX - 9 + i * 6, HY + 5), (HX - 12 + i * 6, HY + 12)])
                        for i in range(5)])
        a.add(inter(teeth, mouth), WHITE)
        a.shine(h, 0.45)

    def chest(a):
        a.add(poly([(50, 64), (64, 76), (78, 64), (74, 62), (64, 70), (54, 62)], 1), col("#c8ccd6"), 0.85)

    figure(a, L, head=head, back=back, chest=chest)


# ---------------------------------------------------------------- monsters of things


@item("Slime")
def slime(a):
    body = smooth(ellipse(64, 84, 50, 32), circle(64, 60, 30), 14)
    body = cut(body, rect(0, 112, 128, 128))
    a.part(body, Grad((64, 28), (64, 112), [(0, "#a8f08a"), (0.6, "#4fc25a"), (1, "#2f8a3a")]))
    for x, y, r in ((30, 98, 5), (96, 94, 4), (84, 104, 3)):
        a.add(circle(x, y, r), col("#c8ffb0"), 0.6)
    for sx in (-1, 1):
        eye(a, 64 + sx * 14, 66, 8)
    a.add(arc(64, 78, 8, 3, 30, 150), INK)
    a.shine(body, 0.55, 7, 9, 4)
    a.part(drop_shape(108, 104, 6), col("#4fc25a"), line=2)


def monster_eyes(a, cx, cy, gap=11, r=7, c="#ffd23a"):
    for sx in (-1, 1):
        a.part(circle(cx + sx * gap, cy, r), col(c), line=1.8, sil=False)
        a.add(ellipse(cx + sx * gap, cy, r * 0.3, r * 0.75), INK)
        a.add(seg(cx + sx * (gap + r), cy - r - 3, cx + sx * (gap - r + 2), cy - r + 1, 2.2), INK)


def teeth_row(a, x0, x1, y, h, n, clip, up=False):
    w = (x1 - x0) / n
    ts = []
    for i in range(n):
        bx = x0 + i * w
        tip = y - h if up else y + h
        ts.append(poly([(bx, y), (bx + w, y), (bx + w / 2, tip)]))
    a.add(inter(union(*ts), clip), WHITE)


@item("ToiletMonster")
def toilet_monster(a):
    white = Vol("#f4f6fa", 0.05, 0.22)
    a.part(box(64, 30, 34, 20, 6), white)
    a.part(rect(24, 48, 104, 56, 3), Vol("#dfe4ec", 0.1, 0.2))
    bowl = smooth(ellipse(64, 70, 44, 18), poly([(28, 72), (100, 72), (84, 104), (44, 104)]), 6)
    a.part(bowl, white)
    a.part(rect(44, 100, 84, 116, 4), white)
    mouth = ellipse(64, 68, 34, 11)
    a.part(mouth, col("#5a1f2a"), line=2, sil=False)
    teeth_row(a, 32, 96, 57, 7, 8, mouth)
    teeth_row(a, 36, 92, 79, 6, 7, mouth, up=True)
    a.add(ellipse(64, 72, 12, 4), col("#ff7ab8"))
    monster_eyes(a, 64, 30, 14, 8, "#ff5a4a")
    a.part(box(96, 22, 6, 3, 1.5), Vol("#c8ccd6", 0.3, 0.2), line=1.5)


@item("TrashBinMonster")
def trash_monster(a):
    green = col("#4a8a5a")
    binbody = poly([(28, 50), (100, 50), (92, 116), (36, 116)], 4)
    a.part(binbody, Vol(green, 0.2, 0.3))
    for x in (44, 58, 72, 86):
        a.add(inter(seg(x, 58, x - (x - 64) * 0.12, 110, 2.2), binbody), darken(green, 0.3))
    gap = poly([(30, 40), (98, 36), (100, 52), (28, 52)], 2)
    a.part(gap, col("#3a1420"), line=2)
    teeth_row(a, 30, 98, 41, 7, 8, gap)
    teeth_row(a, 30, 98, 52, 6, 8, gap, up=True)
    lid = turn(box(62, 30, 40, 7, 4), -10, 62, 30)
    a.part(lid, Vol("#5aa06a", 0.3, 0.2))
    a.part(turn(box(62, 21, 10, 3, 2), -10, 62, 30), Vol("#5aa06a", 0.3, 0.2))
    monster_eyes(a, 64, 76, 14, 8)
    a.part(path(bezier((80, 50), (86, 66), (98, 62)), 4, 3), col("#ff7ab8"), line=2)


@item("UrinalMonster")
def urinal_monster(a):
    white = Vol("#f4f6fa", 0.05, 0.22)
    a.part(seg(64, 6, 64, 22, 3.5), Vol("#c8ccd6", 0.3, 0.2))
    a.part(rect(54, 4, 74, 9, 2), Vol("#c8ccd6", 0.3, 0.2))
    body = smooth(box(64, 52, 30, 30, 24), ellipse(64, 90, 26, 26), 10)
    a.part(body, white)
    mouth = ellipse(64, 84, 19, 20)
    a.part(mouth, col("#5a1f2a"), line=2, sil=False)
    teeth_row(a, 45, 83, 68, 7, 5, mouth)
    teeth_row(a, 47, 81, 101, 6, 5, mouth, up=True)
    a.add(ellipse(64, 92, 9, 5), col("#ff7ab8"))
    monster_eyes(a, 64, 42, 12, 7.5, "#7aff8a")
    a.part(rect(58, 112, 70, 120, 2), Vol("#c8ccd6", 0.3, 0.2))


# ---------------------------------------------------------------- plants

LEAF = "#5cbf45"
BARK = "#8a5a34"


def canopy(a, blobs, c=LEAF):
    s = union(*[circle(x, y, r) for x, y, r in blobs])
    a.part(s, Vol(c, 0.2, 0.3))
    for x, y, r in blobs[:3]:
        a.add(inter(circle(x - r * 0.25, y - r * 0.3, r * 0.55), s), lighten(col(c), 0.25), 0.55)
    return s


@item("Tree")
def tree(a):
    trunk = union(poly([(56, 116), (72, 116), (68, 70), (60, 70)], 2), seg(64, 84, 82, 68, 3.5),
                  seg(63, 90, 46, 74, 3))
    a.part(trunk, Vol(BARK, 0.2, 0.25))
    canopy(a, [(64, 38, 28), (38, 56, 20), (90, 56, 20), (50, 26, 16), (80, 28, 17), (64, 62, 18)])


@item("PineTree")
def pine(a):
    a.part(rect(57, 96, 71, 118, 3), Vol(BARK, 0.2, 0.25))
    for y, w, h in ((74, 46, 32), (54, 36, 30), (34, 26, 28)):
        tier = poly([(64, y - h), (64 + w, y + 24), (64 - w, y + 24)], 3)
        a.part(tier, Vol("#2f8f4e", 0.25, 0.3))
        a.add(inter(poly([(64, y - h), (64 - w, y + 24), (64 - w * 0.3, y + 24)]), tier),
              lighten(col("#2f8f4e"), 0.2), 0.6)


@item("DeadTree")
def dead_tree(a):
    c = "#7a6a5c"
    parts = [poly([(52, 118), (76, 118), (70, 64), (60, 64)], 2),
             path([(64, 70), (62, 46), (66, 22)], 5, 2.5),
             path([(63, 78), (44, 62), (28, 58), (20, 42)], 4.5, 2),
             path([(66, 70), (84, 52), (104, 46), (110, 30)], 4.5, 2),
             path([(44, 62), (40, 40)], 3, 1.8), path([(84, 52), (86, 30)], 3, 1.8),
             path([(62, 46), (50, 32)], 2.6, 1.6)]
    s = union(*parts)
    a.part(s, Vol(c, 0.2, 0.25))
    for y in (84, 96, 106):
        a.add(seg(60, y, 66, y + 3, 1.1), darken(col(c), 0.35))
    a.add(ellipse(70, 92, 3, 5), darken(col(c), 0.5))


@item("BirchTree")
def birch(a):
    trunk = union(rect(57, 50, 71, 118, 4), seg(64, 74, 82, 58, 3))
    a.part(trunk, Vol("#f2efe6", 0.05, 0.2))
    for y, x0, w in ((60, 57, 8), (74, 64, 7), (88, 57, 6), (102, 62, 9), (112, 57, 5)):
        a.add(inter(rect(x0, y, x0 + w, y + 2.6, 1.2), trunk), INK, 0.9)
    c = "#a8d84a"
    s = union(ellipse(64, 38, 32, 30), circle(40, 50, 16), circle(88, 48, 16))
    a.part(s, Vol(c, 0.2, 0.3))
    for x, y in ((48, 30), (72, 24), (84, 44), (56, 52), (40, 46)):
        a.add(ellipse(x, y, 6, 3.5, -30), lighten(col(c), 0.35), 0.7)


@item("Grass")
def grass(a):
    blades = [(28, 112, 16, 48, -0.25), (42, 112, 34, 26, -0.1), (56, 112, 56, 14, 0.05), (70, 112, 78, 22, 0.15),
              (86, 112, 98, 38, 0.25), (100, 112, 112, 58, 0.3)]
    s = []
    for x, y, tx, ty, _ in blades:
        s.append(poly([(x - 9, y), (x + 9, y), (tx, ty)], 1.5))
    ground = rect(14, 104, 114, 118, 6)
    allb = union(*s)
    a.part(allb, Vol("#5cbf45", 0.3, 0.3))
    for (x, y, tx, ty, _) in blades:
        a.add(seg(x, y - 4, tx * 0.85 + x * 0.15, ty * 0.85 + y * 0.15, 1.2), col("#3f9a35"), 0.8)
    a.part(ground, Vol("#7b5331", 0.2, 0.3))


@item("Flower")
def flower(a):
    stem = path(bezier((64, 118), (58, 90), (64, 56)), 4)
    a.part(stem, Vol("#4fae3c", 0.2, 0.2))
    a.part(ellipse(46, 92, 16, 7, 30), Vol(LEAF, 0.3, 0.2))
    a.part(ellipse(82, 84, 16, 7, -30), Vol(LEAF, 0.3, 0.2))
    petals = union(*[circle(64 + 19 * math.cos(math.radians(-90 + i * 72)),
                            40 + 19 * math.sin(math.radians(-90 + i * 72)), 14)
                     for i in range(5)])
    a.part(petals, Radial(64, 40, 34, [(0, "#ffd0e8"), (0.6, "#ff7ab8"), (1, "#e0488e")]))
    for i in range(5):
        ang = math.radians(-54 + i * 72)
        a.add(seg(64 + 12 * math.cos(ang), 40 + 12 * math.sin(ang), 64 + 30 * math.cos(ang),
                  40 + 30 * math.sin(ang), 1.2),
              col("#e0488e"), 0.7)
    c = a.part(circle(64, 40, 11), Vol("#ffd23a", 0.3, 0.2), line=2)
    a.shine(c, 0.5, 3, 3, 2)


@item("Liana")
def liana(a):
    a.part(rect(8, 8, 120, 20, 6), Vol(BARK, 0.25, 0.25))
    vine = path(bezier((48, 18), (20, 50), (80, 80), (56, 118), n=24), 3.5, 2.5)
    vine2 = path(bezier((86, 18), (104, 46), (76, 62), n=16), 3, 2)
    a.part(vine, Vol("#3f9a35", 0.2, 0.2))
    a.part(vine2, Vol("#3f9a35", 0.2, 0.2))
    for x, y, ang in ((38, 36, -40), (58, 60, 30), (70, 82, -30), (58, 104, 40), (100, 40, 30), (80, 58, -20)):
        leaf = ellipse(x + 8 * math.cos(math.radians(ang)), y + 8 * math.sin(math.radians(ang)), 11, 5.5, ang)
        a.part(leaf, Vol(LEAF, 0.3, 0.2), line=2)
        a.add(seg(x, y, x + 14 * math.cos(math.radians(ang)), y + 14 * math.sin(math.radians(ang)), 0.9),
              col("#3f9a35"))


def immortal(fn):
    """The plant with a golden glow, a halo and a twinkle: it grows back."""

    def draw(a):
        fn(a)
        whole = union(*a.sil)
        a.glow(whole, "#ffd84a", 7, 0.75)
        halo = ellipse(64, 14, 20, 6)
        halo_ring = cut(halo, ellipse(64, 14, 13, 2.8))
        a.part(halo_ring, Grad((44, 10), (84, 18), [(0, "#fff3a8"), (0.5, "#ffd23a"), (1, "#e0a020")]), line=1.6)
        a.glow(halo_ring, "#ffe27a", 6, 0.8, behind=False)
        sparkle(a, 106, 30, 13, "#fff3a8", outline=True)
        sparkle(a, 22, 26, 8, "#fff3a8", outline=True)

    return draw


for _plain, _name in ((tree, "TreeAutoRespawn"), (grass, "GrassAutoRespawn"), (flower, "FlowerAutoRespawn"),
                      (liana, "LianaAutoRespawn")):
    ITEMS[_name] = immortal(_plain)


# ---------------------------------------------------------------- animals (side view, facing right)


def legs(a, xs, y0, y1, r, c, back_c=None):
    for i, x in enumerate(xs):
        cc = back_c if (back_c is not None and i % 2 == 1) else c
        a.part(seg(x, y0, x + 1, y1, r), Vol(cc, 0.15, 0.25))


@item("Dog")
def dog(a):
    c = col("#c88a4a")
    dark = darken(c, 0.25)
    a.part(path([(30, 66), (18, 52), (16, 40)], 4.5, 3.5), Vol(c, 0.2, 0.2))
    legs(a, (36, 44, 76, 84), 78, 110, 6, c, dark)
    body = a.part(ellipse(60, 70, 34, 18), Vol(c, 0.2, 0.25))
    a.part(seg(84, 64, 92, 50, 10), Vol(c, 0.2, 0.2), line=0)
    head = a.part(circle(92, 46, 18), Vol(c, 0.2, 0.25))
    a.part(ellipse(108, 54, 13, 9), Vol("#e6c29a", 0.2, 0.2), line=2)
    a.add(ellipse(119, 49, 4.5, 3.5), INK)
    a.add(arc(108, 56, 6, 1.8, 40, 130), INK)
    a.part(ellipse(82, 46, 7, 14, 20), Vol(dark, 0.2, 0.2), line=2)
    eye(a, 96, 40, 4.2, white=False)
    a.add(inter(ellipse(84, 62, 4, 11, -30), body), col("#e04848"))
    a.shine(body, 0.35)
    a.shine(head, 0.3)


@item("Cat")
def cat(a):
    c = col("#8a94a8")
    dark = darken(c, 0.2)
    a.part(path(bezier((30, 70), (6, 64), (14, 30), (26, 24)), 4.5, 3.5), Vol(c, 0.2, 0.2))
    legs(a, (38, 46, 74, 82), 80, 110, 5, c, dark)
    body = a.part(ellipse(60, 74, 30, 15), Vol(c, 0.2, 0.25))
    for x in (52, 62):
        a.add(inter(seg(x, 60, x - 4, 72, 2.2), body), dark)
    for dx in (-12, 8):
        a.part(poly([(90 + dx, 40), (94 + dx + (4 if dx > 0 else -2), 18), (102 + dx, 36)], 1.5), Vol(c, 0.2, 0.2))
        a.add(poly([(93 + dx, 37), (95 + dx + (3 if dx > 0 else -1), 25), (99 + dx, 36)]), col("#f0a0b0"))
    head = a.part(circle(92, 50, 18), Vol(c, 0.2, 0.25))
    for sx in (-1, 1):
        a.part(ellipse(92 + sx * 7, 46, 4, 5), col("#b8e05a"), line=1.4, sil=False)
        a.add(ellipse(92 + sx * 7, 46, 1.3, 4), INK)
    a.add(poly([(89, 54), (95, 54), (92, 58)]), col("#f07a9a"))
    for dy in (-2, 3):
        a.add(seg(100, 58, 118, 56 + dy * 2, 0.8), WHITE, 0.9)
        a.add(seg(84, 58, 66, 56 + dy * 2, 0.8), WHITE, 0.9)
    a.shine(body, 0.35)
    a.shine(head, 0.3)


@item("Tiger")
def tiger(a):
    c = col("#f08a2a")
    dark = darken(c, 0.2)
    a.part(path(bezier((24, 66), (8, 70), (10, 92), (18, 100)), 4.5, 4), Vol(c, 0.2, 0.2))
    legs(a, (32, 42, 78, 88), 80, 110, 7, c, dark)
    body = a.part(ellipse(58, 70, 38, 20), Vol(c, 0.2, 0.25))
    for x in (34, 46, 58, 70):
        a.add(inter(poly([(x - 3, 50), (x + 4, 50), (x + 1, 70)]), body), INK, 0.9)
    a.part(circle(82, 40, 7), Vol(c, 0.2, 0.2))
    head = a.part(circle(94, 52, 20), Vol(c, 0.2, 0.25))
    a.part(ellipse(104, 62, 13, 9), Vol("#fff1dc", 0.1, 0.15), line=0, sil=False)
    a.add(ellipse(113, 57, 4, 3), col("#4a2a20"))
    for x in (88, 94):
        a.add(poly([(x - 2, 32), (x + 2, 32), (x, 42)]), INK, 0.9)
    a.add(poly([(78, 50), (78, 56), (86, 53)]), INK, 0.9)
    a.part(ellipse(100, 46, 4, 4.5), col("#ffe27a"), line=1.4, sil=False)
    a.add(ellipse(100, 46, 1.4, 3.5), INK)
    a.shine(body, 0.3)
    a.shine(head, 0.3)


@item("Chicken")
def chicken(a):
    for x in (54, 70):
        a.part(union(seg(x, 90, x, 112, 2.6), seg(x, 112, x + 8, 114, 2.2), seg(x, 112, x - 6, 114, 2.2)),
               col("#f2b92b"))
    a.part(poly([(18, 48), (36, 58), (30, 76)], 3), Vol("#f4f4f0", 0.1, 0.2))
    body = a.part(ellipse(62, 74, 34, 24), Vol("#fbfbf6", 0.05, 0.22))
    a.part(ellipse(60, 72, 17, 11, -10), Vol("#e6e6de", 0.1, 0.2), line=2, sil=False)
    head = a.part(circle(88, 42, 16), Vol("#fbfbf6", 0.05, 0.15))
    a.part(union(circle(80, 26, 6), circle(88, 23, 6.5), circle(96, 27, 5.5)), Vol("#e8382c", 0.3, 0.1))
    a.part(poly([(102, 40), (118, 46), (102, 52)], 1.5), Vol("#f2b92b", 0.3, 0.1))
    a.part(ellipse(99, 57, 4, 6), col("#e8382c"), line=1.6)
    eye(a, 92, 38, 3.8, white=False)
    a.shine(body, 0.4)
    a.shine(head, 0.4)


@item("Bird")
def bird(a):
    c = col("#3f8fe0")
    a.part(poly([(18, 58), (40, 62), (36, 80), (14, 76)], 3), Vol(darken(c, 0.2), 0.2, 0.2))
    for x in (56, 68):
        a.part(union(seg(x, 94, x, 108, 2.2), seg(x, 108, x + 6, 110, 2)), col("#f2b92b"))
    body = a.part(ellipse(60, 72, 30, 24), Vol(c, 0.2, 0.25))
    a.add(inter(ellipse(68, 84, 20, 13), body), col("#fff1dc"))
    head = a.part(circle(84, 48, 18), Vol(c, 0.2, 0.2))
    a.part(poly([(98, 44), (118, 50), (98, 56)], 1.5), Vol("#f2a02b", 0.3, 0.1))
    a.part(ellipse(52, 68, 18, 11, 15), Vol(darken(c, 0.15), 0.2, 0.2), line=2, sil=False)
    eye(a, 88, 44, 4.2, white=False)
    a.shine(body, 0.35)
    a.shine(head, 0.35)


@item("GoldFish")
def goldfish(a):
    c = col("#ff8a2a")
    tail = poly([(38, 64), (10, 36), (20, 64), (10, 92)], 3)
    a.part(tail, Vol("#ffb04a", 0.2, 0.2))
    a.part(poly([(56, 44), (74, 26), (86, 46)], 3), Vol("#ffb04a", 0.2, 0.2))
    body = a.part(ellipse(72, 64, 40, 26), Grad((72, 38), (72, 90), [(0, "#ffc04a"), (0.6, c), (1, "#e0581e")]))
    for x in (58, 70, 82):
        a.add(inter(arc(x, 64, 10, 1.6, -60, 60), body), col("#e0581e"), 0.7)
    a.part(poly([(70, 78), (86, 94), (60, 90)], 2), Vol("#ffb04a", 0.2, 0.2), line=2)
    eye(a, 96, 58, 6.5)
    a.add(arc(110, 70, 4, 1.6, 100, 200), INK)
    a.shine(body, 0.45)


@item("SwordFish")
def swordfish(a):
    c = col("#3a6fb8")
    a.part(poly([(26, 62), (6, 36), (12, 64), (6, 92)], 2), Vol(c, 0.2, 0.2))
    a.part(poly([(48, 50), (62, 16), (80, 50)], 2), Vol(darken(c, 0.1), 0.2, 0.2))
    a.part(seg(96, 60, 124, 56, 2.5, 1), Vol("#c8ccd6", 0.2, 0.2))
    body = a.part(ellipse(62, 64, 42, 17), Grad((62, 46), (62, 82), [(0, "#5a8fd8"), (0.55, c),
                                                                     (0.56, "#dce8f4"), (1, "#c0d0e0")]))
    a.part(poly([(60, 74), (76, 92), (52, 86)], 2), Vol(c, 0.2, 0.2), line=2)
    eye(a, 88, 60, 4.6)
    a.shine(body, 0.45)


@item("Shark")
def shark(a):
    c = col("#7d8ea6")
    a.part(poly([(24, 62), (4, 34), (14, 64), (8, 90)], 2), Vol(c, 0.2, 0.2))
    a.part(poly([(54, 48), (64, 14), (82, 50)], 2), Vol(c, 0.2, 0.2))
    body = smooth(ellipse(62, 64, 46, 20), poly([(96, 52), (124, 62), (96, 76)]), 8)
    a.part(body, Grad((62, 44), (62, 84), [(0, "#9aaec6"), (0.55, c), (0.56, "#f0f4f8"), (1, "#d0dae6")]))
    a.part(poly([(58, 74), (78, 96), (48, 86)], 2), Vol(c, 0.2, 0.2), line=2)
    mouth = inter(ellipse(104, 72, 14, 6), body)
    a.add(mouth, col("#5a1f2a"))
    teeth_row(a, 92, 118, 67, 4, 5, mouth)
    for x in (76, 82, 88):
        a.add(seg(x, 56, x - 2, 66, 1.2), INK, 0.7)
    eye(a, 100, 58, 3.6, white=False)
    a.shine(body, 0.35)


@item("Dinosaur")
def dinosaur(a):
    c = col("#5cb84a")
    dark = darken(c, 0.2)
    tail = path(bezier((50, 76), (24, 86), (10, 104)), 14, 3)
    a.part(tail, Vol(c, 0.2, 0.25))
    legs(a, (60, 50), 84, 112, 7.5, c, dark)
    a.part(ellipse(64, 114, 10, 4.5), Vol(dark, 0.2, 0.2))
    body = a.part(ellipse(62, 72, 24, 22, -30), Vol(c, 0.2, 0.25))
    a.part(seg(76, 62, 88, 40, 11), Vol(c, 0.2, 0.2), line=0)
    head = a.part(box(96, 32, 22, 14, 10, 8), Vol(c, 0.2, 0.25))
    a.add(inter(rect(80, 40, 122, 50), head), col("#5a1f2a"))
    teeth_row(a, 96, 116, 40, 4, 5, head)
    a.part(path([(80, 74), (90, 80), (92, 86)], 3, 2.5), Vol(c, 0.2, 0.2), line=2)
    for x, y in ((44, 52), (54, 46), (34, 62), (24, 74)):
        a.part(poly([(x - 5, y + 4), (x + 2, y - 8), (x + 6, y + 5)], 1), col("#f2b92b"), line=1.6)
    eye(a, 96, 24, 4.4)
    a.shine(body, 0.3)
    a.shine(head, 0.3)


@item("Rhino")
def rhino(a):
    c = col("#8e96a4")
    dark = darken(c, 0.18)
    legs(a, (30, 42, 78, 90), 78, 110, 8, c, dark)
    a.part(path([(20, 62), (12, 72)], 2.5, 2), c)
    body = a.part(ellipse(56, 68, 40, 24), Vol(c, 0.2, 0.25))
    a.part(poly([(108, 54), (120, 26), (116, 58)], 2), Vol("#f0e8d8", 0.1, 0.2))
    a.part(poly([(96, 46), (100, 34), (104, 46)], 1.5), Vol("#f0e8d8", 0.1, 0.2))
    head = a.part(smooth(circle(90, 62, 16), ellipse(106, 68, 14, 10), 6), Vol(c, 0.2, 0.25))
    a.part(ellipse(80, 44, 5, 9, -20), Vol(c, 0.2, 0.2), line=2)
    eye(a, 94, 56, 3.2, white=False)
    for x in (44, 60):
        a.add(inter(arc(x, 62, 14, 1.6, -60, 60), body), dark, 0.8)
    a.shine(body, 0.3)
    a.shine(head, 0.3)


@item("Gorilla")
def gorilla(a):
    c = col("#3e424c")
    face = col("#8a7e72")
    for sx in (-1, 1):
        a.part(seg(64 + sx * 12, 92, 64 + sx * 20, 112, 9), Vol(c, 0.2, 0.2))
        a.part(seg(64 + sx * 26, 56, 64 + sx * 42, 104, 10, 8), Vol(c, 0.2, 0.2))
        a.part(ellipse(64 + sx * 43, 110, 10, 6), Vol(face, 0.2, 0.2))
    body = a.part(ellipse(64, 74, 30, 30), Vol(c, 0.2, 0.25))
    a.add(ellipse(64, 78, 17, 18), lighten(c, 0.18))
    head = a.part(smooth(circle(64, 36, 20), box(64, 24, 12, 10, 8), 6), Vol(c, 0.2, 0.25))
    a.part(ellipse(64, 42, 15, 13), Vol(face, 0.2, 0.2), line=1.6, sil=False)
    a.add(box(64, 31, 14, 3, 2), darken(c, 0.2))
    for sx in (-1, 1):
        a.add(circle(64 + sx * 6, 35, 2.6), INK)
        a.add(ellipse(64 + sx * 3, 44, 2, 1.6), INK)
    a.add(seg(58, 50, 70, 50, 1.4), INK)
    a.shine(body, 0.3)
    a.shine(head, 0.3)


@item("Crocodile")
def crocodile(a):
    c = col("#4f9a4a")
    dark = darken(c, 0.2)
    tail = poly([(44, 64), (10, 80), (44, 82)], 3)
    a.part(tail, Vol(c, 0.2, 0.25))
    legs(a, (44, 56, 84, 96), 78, 96, 5.5, c, dark)
    body = a.part(box(68, 72, 30, 11, 10), Vol(c, 0.2, 0.25))
    a.part(box(102, 74, 22, 6, 5), Vol(c, 0.2, 0.25))
    a.part(box(100, 64, 18, 6, 5, -4), Vol(c, 0.2, 0.25))
    a.part(circle(88, 56, 7), Vol(c, 0.2, 0.2))
    a.part(circle(89, 55, 4), col("#ffe27a"), line=1.4, sil=False)
    a.add(ellipse(89, 55, 1.3, 3.2), INK)
    a.add(rect(84, 69, 122, 71), INK)
    teeth_row(a, 88, 120, 70, 4, 6, rect(80, 60, 124, 82))
    teeth_row(a, 90, 118, 70, 3.5, 5, rect(80, 60, 124, 82), up=True)
    for x in (44, 56, 68, 80):
        a.part(poly([(x - 5, 62), (x, 54), (x + 5, 62)], 1), Vol(dark, 0.2, 0.2), line=1.6, sil=True)
    a.add(inter(rect(40, 76, 100, 84), body), col("#c8d890"), 0.7)
    a.shine(body, 0.3)


@item("Turtle")
def turtle(a):
    skin = col("#8ac060")
    legs(a, (36, 88), 80, 100, 7, skin)
    a.part(ellipse(20, 84, 9, 5, 20), Vol(skin, 0.2, 0.2))
    a.part(smooth(circle(104, 66, 13), seg(86, 80, 100, 70, 8), 4), Vol(skin, 0.2, 0.25))
    eye(a, 108, 62, 3.6, white=False)
    a.add(arc(110, 70, 5, 1.4, 30, 120), INK)
    shell = inter(ellipse(60, 80, 42, 40), rect(0, 0, 128, 86))
    shell = union(shell, rect(16, 80, 104, 90, 5))
    a.part(shell, Vol("#3f8a4e", 0.25, 0.25))
    for cx, cy, r in ((60, 62, 11), (38, 72, 9), (82, 72, 9), (49, 50, 7), (71, 50, 7)):
        a.add(poly([(cx + r * math.cos(math.radians(k * 60)),
                     cy + r * math.sin(math.radians(k * 60))) for k in range(6)], 1),
              col("#6fb85a"))
    a.add(rect(18, 82, 102, 86, 2), col("#f2d48a"))
    a.shine(shell, 0.35)


@item("ChoGath")
def spiky_beast(a):
    c = col("#7a4fb0")
    dark = darken(c, 0.25)
    legs(a, (30, 42, 80, 92), 84, 112, 7.5, c, dark)
    for i, x in enumerate((26, 40, 54, 68, 82)):
        h = 26 - abs(i - 2) * 4
        a.part(poly([(x - 7, 58), (x + 2, 58 - h - 8), (x + 8, 56)], 1.5), Vol("#d8c8f0", 0.2, 0.2))
    body = a.part(ellipse(60, 76, 40, 24), Vol(c, 0.2, 0.25))
    head = a.part(circle(98, 70, 21), Vol(c, 0.2, 0.25))
    mouth = inter(ellipse(104, 80, 15, 9), head)
    a.add(mouth, col("#3a1420"))
    teeth_row(a, 90, 120, 72, 5, 6, mouth)
    teeth_row(a, 90, 120, 88, 4, 6, mouth, up=True)
    for x in (94, 106):
        a.add(circle(x, 62, 3.5), col("#ff5a4a"))
        a.add(circle(x - 1, 61, 1.1), WHITE)
    for x in (46, 62):
        a.add(inter(arc(x, 80, 12, 1.6, -60, 60), body), dark, 0.8)
    a.shine(body, 0.3)
    a.shine(head, 0.3)


@item("Spider")
def spider(a):
    c = col("#3a2e2a")
    for sx in (-1, 1):
        for kx, ky, fx, fy in ((30, 36, 10, 30), (28, 54, 6, 66), (30, 74, 10, 100), (34, 86, 24, 118)):
            knee = (64 - sx * (64 - kx), ky)
            foot = (64 - sx * (64 - fx), fy)
            a.part(path([(64, 66), knee, foot], 3.4, 2.2), Vol(c, 0.2, 0.2), line=1.8)
    body = a.part(ellipse(64, 80, 24, 26), Vol("#4a3a34", 0.25, 0.25))
    a.add(poly([(58, 72), (70, 72), (64, 82), (70, 92), (58, 92), (64, 82)], 1), col("#e8382c"))
    head = a.part(circle(64, 50, 15), Vol("#4a3a34", 0.25, 0.25))
    for sx in (-1, 1):
        eye(a, 64 + sx * 6, 48, 4.6)
        a.part(path([(64 + sx * 4, 60), (64 + sx * 6, 68), (64 + sx * 2, 70)], 2, 1.4), col("#c8ccd6"), line=1.4)
    a.shine(body, 0.4)
    a.shine(head, 0.3)


@item("Ant")
def ant(a):
    c = col("#b8442a")
    for x0, x1 in ((56, 40), (62, 62), (68, 86)):
        a.part(path([(x0, 70), (x1 - 2, 84), (x1 - 6, 110)], 2.6, 2), Vol(darken(c, 0.2), 0.2, 0.2), line=1.8)
    for dx in (0, 8):
        a.part(path([(100 + dx * 0.2, 52), (104 + dx, 34), (114 + dx, 28)], 2, 1.6), col("#7a2a1c"), line=1.6)
    back = a.part(ellipse(30, 72, 22, 17, -10), Vol(c, 0.25, 0.25))
    mid = a.part(ellipse(64, 70, 13, 9), Vol(c, 0.25, 0.25))
    head = a.part(circle(94, 62, 14), Vol(c, 0.25, 0.25))
    eye(a, 100, 58, 4.2, white=False)
    a.add(arc(104, 68, 5, 1.5, 20, 110), INK)
    for s in (back, mid, head):
        a.shine(s, 0.4, 4, 4, 2.5)


@item("Ladybug")
def ladybug(a):
    for sx in (-1, 1):
        for y, dx in ((56, 40), (74, 44), (92, 40)):
            a.part(seg(64 + sx * 20, y, 64 + sx * dx, y + 8, 2.5), col("#2a2e38"), line=1.6)
    for sx in (-1, 1):
        a.part(path([(64 + sx * 6, 32), (64 + sx * 14, 18), (64 + sx * 20, 16)], 2, 1.5), col("#2a2e38"), line=1.6)
    a.part(circle(64, 38, 15), Vol("#2a2e38", 0.3, 0.2))
    shell = a.part(ellipse(64, 76, 38, 40), Grad((40, 40), (90, 116), [(0, "#ff7a5a"), (0.5, "#e8382c"),
                                                                       (1, "#b0221c")]))
    a.add(seg(64, 40, 64, 116, 1.8), INK)
    for x, y, r in ((46, 62, 7), (82, 62, 7), (42, 88, 6.5), (86, 88, 6.5), (58, 102, 5), (72, 102, 5),
                    (54, 78, 4), (74, 78, 4)):
        a.add(circle(x, y, r), col("#2a2e38"))
    for sx in (-1, 1):
        a.add(circle(64 + sx * 7, 30, 2.6), WHITE)
    a.shine(shell, 0.5)


@item("PetFood")
def pet_food(a):
    kib = [(38, 66), (52, 58), (66, 56), (80, 60), (92, 66), (46, 72), (60, 68), (74, 70), (86, 74), (66, 48),
           (54, 48),
           (78, 50)]
    for i, (x, y) in enumerate(kib):
        t = noise(i, 0, 3)
        kc = blend(col("#a0642e"), col("#d89a52"), t)
        s = a.part(box(x, y, 7, 5.5, 3.5, (t - 0.5) * 80), Vol(kc, 0.3, 0.2), line=2)
        a.shine(s, 0.35, 2, 3, 1.5)
    bowl = poly([(14, 70), (114, 70), (100, 110), (28, 110)], 5)
    a.part(bowl, Vol("#e8443a", 0.25, 0.3))
    a.part(rect(10, 66, 118, 76, 5), Vol("#ff6a5a", 0.3, 0.2))
    bone = union(seg(54, 92, 74, 92, 3.5), circle(53, 88, 4.5), circle(53, 96, 4.5), circle(75, 88, 4.5),
                 circle(75, 96, 4.5))
    a.add(bone, WHITE, 0.9)
    a.shine(bowl, 0.3)


# ---------------------------------------------------------------- explosives


def fuse_spark(a, x, y, r=12):
    a.glow(circle(x, y, r * 0.5), "#ffb43a", r, 0.8)
    a.part(star(x, y, r, r * 0.45, 8, -90, 0.5), Radial(x, y, r, [(0, "#ffffff"), (0.4, "#ffe27a"),
                                                                  (1, "#ff8a1e")]),
           line=1.6)


def trefoil(a, cx, cy, r, c=INK, bg=None):
    if bg:
        a.part(circle(cx, cy, r * 1.25), col(bg), line=1.8, sil=False)
    for i in range(3):
        ang = math.radians(-90 + i * 120)
        sector = poly([(cx, cy), (cx + r * 1.2 * math.cos(ang - 0.52), cy + r * 1.2 * math.sin(ang - 0.52)),
                       (cx + r * 1.2 * math.cos(ang + 0.52), cy + r * 1.2 * math.sin(ang + 0.52))])
        a.add(cut(inter(sector, circle(cx, cy, r)), circle(cx, cy, r * 0.3)), col(c))
    a.add(circle(cx, cy, r * 0.18), col(c))


@item("Bomb")
def bomb(a):
    a.part(path(bezier((80, 36), (90, 20), (104, 28)), 3), col("#c8a06a"), line=2)
    a.part(box(76, 40, 9, 7, 2, 40), Vol("#6b7385", 0.3, 0.2))
    ball = a.part(circle(58, 74, 38), Radial(46, 60, 50, [(0, "#5a606e"), (0.6, "#2c2f38"), (1, "#1a1c22")]))
    a.spot(44, 58, 10, 6, 0.6)
    a.shine(ball, 0.3)
    fuse_spark(a, 106, 26, 14)


@item("NuclearBomb")
def nuclear(a):
    c = col("#f2c22b")
    fins = union(poly([(30, 64), (6, 38), (20, 64)], 2), poly([(30, 64), (6, 90), (20, 64)], 2),
                 rect(10, 60, 34, 68, 2))
    a.part(fins, Vol("#4a5060", 0.3, 0.2))
    body = a.part(smooth(ellipse(70, 64, 48, 30), circle(98, 64, 22), 6), Vol(c, 0.3, 0.3))
    a.add(inter(rect(30, 30, 40, 100), body), col("#4a5060"))
    trefoil(a, 74, 64, 18, INK)
    a.shine(body, 0.45)


@item("Grenade")
def grenade(a):
    a.part(ring(88, 26, 11, 4), Vol("#c8ccd6", 0.3, 0.2), line=2)
    a.part(poly([(70, 28), (96, 38), (94, 52), (86, 50), (84, 40), (70, 36)], 2), Vol("#a9b0be", 0.3, 0.2))
    a.part(rect(52, 24, 76, 40, 3), Vol("#8a93a8", 0.3, 0.2))
    body = a.part(ellipse(64, 78, 32, 40), Vol("#6b7a3a", 0.3, 0.3))
    for y in (60, 78, 96):
        a.add(inter(rect(0, y - 1.5, 128, y + 1.5), body), INK, 0.7)
    for x in (50, 64, 78):
        a.add(inter(rect(x - 1.5, 0, x + 1.5, 128), body), INK, 0.7)
    a.shine(body, 0.4)


@item("LandMine")
def landmine(a):
    a.part(ellipse(64, 98, 54, 14), Vol("#7b5331", 0.2, 0.3))
    dome = a.part(smooth(ellipse(64, 80, 46, 20), rect(18, 80, 110, 94, 4), 4), Vol("#6b7a3a", 0.3, 0.3))
    for x in (28, 46, 82, 100):
        a.add(circle(x, 88, 3), darken(col("#6b7a3a"), 0.4))
    a.part(rect(56, 52, 72, 62, 2), Vol("#4a5060", 0.3, 0.2))
    a.glow(circle(64, 48, 6), "#ff5a4a", 10, 0.8)
    a.part(ellipse(64, 50, 10, 6), Vol("#ff3a2a", 0.4, 0.2), line=2)
    a.shine(dome, 0.35)


@item("C4")
def c4(a):
    blk = a.part(rect(14, 46, 114, 110, 8), Vol("#d8c8a0", 0.2, 0.3))
    for x in (47, 81):
        a.add(rect(x - 1.2, 48, x + 1.2, 108), darken(col("#d8c8a0"), 0.3))
    a.part(rect(38, 24, 90, 60, 5), Vol("#3a3d46", 0.3, 0.2))
    a.add(rect(44, 30, 84, 48, 2), col("#1a1010"))
    for x in (48, 58, 70, 78):
        a.add(rect(x, 33, x + 6, 35), col("#ff3a2a"))
        a.add(rect(x, 43, x + 6, 45), col("#ff3a2a"))
        a.add(rect(x, 33, x + 1.6, 45), col("#ff3a2a"))
        a.add(rect(x + 4.4, 33, x + 6, 45), col("#ff3a2a"))
    a.add(circle(66, 36, 1), col("#ff3a2a"))
    a.add(circle(66, 42, 1), col("#ff3a2a"))
    a.part(path(bezier((40, 56), (18, 70), (28, 96)), 2.6), col("#e8382c"), line=1.6)
    a.part(path(bezier((88, 56), (110, 70), (100, 96)), 2.6), col("#3f7fd8"), line=1.6)
    a.add(rect(14, 74, 114, 80), col("#3a3d46"))
    a.shine(blk, 0.3)


@item("Molotov")
def molotov(a):
    flame = flame_shape(80, 28, 14, 44, 0.3)
    a.glow(flame, "#ffb43a", 8, 0.6)
    a.part(flame, Grad((80, 0), (80, 50), [(0, "#ffe27a"), (1, "#ff6a1e")]))
    bottle = smooth(ellipse(56, 88, 28, 30), rect(48, 40, 64, 70, 3), 10)
    bottle = turn(bottle, 15, 56, 80)
    a.part(turn(rect(48, 38, 64, 48, 2), 15, 56, 80), Vol("#e8e0c8", 0.2, 0.2))
    a.part(bottle, Grad((30, 60), (90, 110), [(0, "#8ad86a"), (1, "#2f7a3a")]), alpha=0.95)
    a.add(inter(bottle, turn(rect(0, 90, 128, 128), 15, 56, 80)), col("#ff8a2a"), 0.6)
    a.part(path([(70, 34), (74, 26), (82, 36)], 4), Vol("#e8e0c8", 0.2, 0.2), line=2)
    a.shine(bottle, 0.55)


@item("Firework")
def firework(a):
    a.part(seg(34, 118, 66, 70, 2.5), Vol("#c8a06a", 0.2, 0.2))
    tube = box(80, 54, 12, 26, 3, 35)
    a.part(tube, col("#e8382c"))
    for k in (-14, 0, 14):
        a.add(inter(turn(rect(60, 54 + k - 3, 100, 54 + k + 3), 35, 80, 54), tube), WHITE, 0.9)
    a.part(poly([(93, 24), (106, 14), (110, 37)], 1.5), Vol("#3f7fd8", 0.3, 0.2))
    a.shine(tube, 0.4)
    for x, y, r, c in ((28, 30, 13, "#ffd23a"), (104, 96, 10, "#ff7ab8"), (46, 92, 7, "#7af0ff")):
        sparkle(a, x, y, r, c, outline=True)


@item("Rocket")
def rocket(a):
    flame = turn(flame_shape(64, 64, 9, 34, 0), 225, 64, 64)
    flame = move(flame, -34, 34)
    a.glow(flame, "#ffb43a", 8, 0.6)
    a.part(flame, Grad((20, 120), (40, 90), [(0, "#ff6a1e"), (1, "#ffe27a")]))
    body = turn(smooth(box(64, 64, 36, 13, 10), poly([(86, 51), (118, 64), (86, 77)]), 6), -45, 64, 64)
    fins = turn(union(poly([(26, 52), (44, 52), (30, 34), (20, 34)], 2), poly([(26, 76), (44, 76), (30, 94),
                                                                               (20, 94)], 2)),
                -45, 64, 64)
    a.part(fins, Vol("#e8382c", 0.3, 0.2))
    a.part(body, Vol("#f4f6fa", 0.1, 0.25))
    a.add(inter(turn(rect(88, 40, 128, 90), -45, 64, 64), body), col("#e8382c"))
    a.part(circle(64, 64, 8), Radial(62, 62, 9, [(0, "#bff4ff"), (1, "#3a8fd8")]), line=2, sil=False)
    a.shine(body, 0.5)


@item("PoisonGasTank")
def gas_tank(a):
    cloud = cloud_shape(84, 34, 70)
    a.part(cloud, col("#b8e05a", 220))
    a.add(circle(72, 28, 6), WHITE, 0.35)
    a.part(rect(52, 30, 64, 44, 2), Vol("#a9b0be", 0.3, 0.2))
    a.part(rect(46, 26, 70, 32, 2), Vol("#e8382c", 0.3, 0.2))
    tank = a.part(rect(32, 42, 84, 118, 16), Vol("#4fae3c", 0.3, 0.3))
    a.part(circle(58, 82, 16), col("#f2d82b"), line=2, sil=False)
    for i in range(3):
        ang = math.radians(-90 + i * 120)
        a.add(circle(58 + 6 * math.cos(ang), 82 + 6 * math.sin(ang), 5.5), INK)
    a.add(circle(58, 82, 3), col("#f2d82b"))
    a.add(circle(58, 82, 1.6), INK)
    a.shine(tank, 0.45)


# ---------------------------------------------------------------- machines and traps


def rotor(a, cx, cy, rx, ry=3.5):
    a.part(ellipse(cx, cy, rx, ry), col("#c8ccd6", 200), line=1.6)
    a.add(ellipse(cx, cy, rx * 0.85, ry * 0.35), WHITE, 0.6)


@item("Helicopter")
def helicopter(a):
    red = col("#e8443a")
    a.part(seg(34, 104, 96, 104, 3), Vol("#4a5060", 0.3, 0.2))
    for x in (48, 82):
        a.part(seg(x, 90, x - 4, 104, 2.4), Vol("#4a5060", 0.3, 0.2))
    a.part(poly([(20, 60), (56, 56), (56, 74), (20, 66)], 2), Vol(red, 0.3, 0.2))
    a.part(poly([(8, 44), (18, 44), (24, 64), (14, 64)], 2), Vol(red, 0.3, 0.2))
    a.part(circle(16, 62, 8), col("#c8ccd6", 180), line=1.6)
    body = a.part(smooth(ellipse(76, 72, 36, 22), rect(56, 60, 96, 92, 10), 6), Vol(red, 0.3, 0.3))
    win = a.part(inter(ellipse(90, 68, 20, 16), body), Grad((80, 54), (110, 84), [(0, "#d8f4ff"), (1, "#5aaee8")]),
                 line=2, sil=False)
    a.part(rect(70, 42, 80, 52, 2), Vol("#4a5060", 0.3, 0.2))
    rotor(a, 70, 40, 50, 4.5)
    a.shine(body, 0.4)
    a.shine(win, 0.5, 3, 3, 2)


def drone(a, payload):
    for x in (28, 100):
        a.part(seg(64, 52, x, 40, 3.5), Vol("#4a5060", 0.3, 0.2))
        a.part(rect(x - 3, 30, x + 3, 42, 1.5), Vol("#4a5060", 0.3, 0.2))
        rotor(a, x, 29, 19, 4)
    for sx in (-1, 1):
        a.part(path([(64 + sx * 12, 60), (64 + sx * 20, 74)], 2.2), col("#4a5060"))
    body = a.part(box(64, 54, 20, 10, 6), Vol("#3a3d46", 0.3, 0.2))
    a.add(circle(64, 54, 4), col("#7af0ff"))
    a.add(circle(52, 52, 2), col("#ff5a4a"))
    a.part(seg(64, 64, 64, 76, 1.6), col("#c8ccd6"))
    a.shine(body, 0.4, 4, 4, 2)
    payload(a)


@item("BombDrone")
def bomb_drone(a):
    def p(a):
        ball = a.part(circle(64, 96, 20), Radial(58, 88, 26, [(0, "#5a606e"), (0.6, "#2c2f38"), (1, "#1a1c22")]))
        a.part(rect(58, 72, 70, 80, 2), Vol("#6b7385", 0.3, 0.2))
        a.shine(ball, 0.3)

    drone(a, p)


@item("MolotovDrone")
def molotov_drone(a):
    def p(a):
        a.part(rect(58, 72, 70, 80, 2), Vol("#e8e0c8", 0.2, 0.2))
        b = a.part(smooth(ellipse(64, 102, 16, 16), rect(58, 78, 70, 96, 3), 6),
                   Grad((48, 80), (80, 118), [(0, "#8ad86a"), (1, "#2f7a3a")]))
        f = flame_shape(92, 96, 9, 28, 0.2)
        a.glow(f, "#ffb43a", 6, 0.6)
        a.part(f, Grad((92, 70), (92, 110), [(0, "#ffe27a"), (1, "#ff6a1e")]))
        a.part(path([(70, 80), (82, 86), (88, 100)], 3), Vol("#e8e0c8", 0.2, 0.2), line=1.8)
        a.shine(b, 0.5, 3, 3, 2)

    drone(a, p)


@item("AirPlane")
def fighter(a):
    grey = col("#8e9cb0")
    a.part(poly([(20, 62), (8, 30), (20, 30), (44, 60)], 2), Vol(darken(grey, 0.1), 0.3, 0.2))
    a.part(poly([(46, 66), (86, 66), (50, 106), (36, 106)], 2), Vol(darken(grey, 0.15), 0.2, 0.3))
    body = a.part(smooth(box(62, 64, 50, 9, 8), poly([(100, 56), (124, 66), (100, 72)]), 6), Vol(grey, 0.3, 0.3))
    a.part(ellipse(86, 54, 16, 7), Grad((76, 46), (96, 60), [(0, "#fff1b0"), (1, "#e0a020")]), line=2)
    a.part(poly([(48, 62), (76, 62), (40, 82), (30, 82)], 1.5), Vol(darken(grey, 0.25), 0.2, 0.2), line=2,
           sil=False)
    a.glow(circle(10, 64, 4), "#ffb43a", 8, 0.8)
    a.part(rect(8, 58, 16, 70, 2), col("#ff8a2a"), line=1.6)
    a.shine(body, 0.5, 3, 4, 2)


@item("BearTrap")
def bear_trap(a):
    """An open trap from above: a ring of jaws with teeth pointing in, a round pan, springs left and right."""
    steel = col("#a9b0be")
    a.part(path([(64, 100), (60, 110), (68, 118), (80, 120)], 2.4), col("#6b7385"), line=1.6)
    for sx in (-1, 1):
        a.part(rect(64 + sx * 36 - 12, 58, 64 + sx * 36 + 12, 70, 5), Vol("#6b7385", 0.3, 0.2))
        for k in range(3):
            a.add(seg(64 + sx * (30 + k * 6), 57, 64 + sx * (30 + k * 6), 71, 1.4), col("#3a3d46"), 0.9)
        a.part(ellipse(64 + sx * 52, 64, 8, 10), Vol(steel, 0.3, 0.2))
    a.part(ring(64, 64, 36, 8), Vol(steel, 0.35, 0.25))
    ts = []
    for k in range(14):
        ang = math.radians(k * 360 / 14 + 13)
        c, sn = math.cos(ang), math.sin(ang)
        ts.append(poly([(64 + 33 * c - 5 * sn, 64 + 33 * sn + 5 * c), (64 + 33 * c + 5 * sn, 64 + 33 * sn - 5 * c),
                        (64 + 20 * c, 64 + 20 * sn)]))
    a.part(union(*ts), Vol("#e4e8ee", 0.25, 0.2), line=1.6, sil=False)
    pan = a.part(circle(64, 64, 12), Vol("#d8a040", 0.35, 0.2), line=2, sil=False)
    a.add(circle(64, 64, 4), col("#8a5a20"))
    a.shine(pan, 0.4, 2, 3, 1.5)


@item("ThornWheel")
def thorn_wheel(a):
    spikes = []
    for i in range(12):
        ang = math.radians(i * 30 + 15)
        c, s = math.cos(ang), math.sin(ang)
        p = -s, c
        spikes.append(poly([(64 + 36 * c + p[0] * 7, 64 + 36 * s + p[1] * 7), (64 + 36 * c - p[0] * 7,
                                                                               64 + 36 * s - p[1] * 7),
                            (64 + 56 * c, 64 + 56 * s)], 1))
    a.part(union(*spikes), Vol("#d8dce4", 0.3, 0.25))
    wheel = a.part(circle(64, 64, 40), Vol("#a0703e", 0.25, 0.25))
    a.add(ring(64, 64, 34, 2), darken(col("#a0703e"), 0.35))
    a.add(circle(64, 64, 28), darken(col("#a0703e"), 0.2))
    for i in range(6):
        ang = math.radians(i * 60)
        a.part(seg(64, 64, 64 + 28 * math.cos(ang), 64 + 28 * math.sin(ang), 4.5), Vol("#c89060", 0.3, 0.2),
               line=1.6, sil=False)
    a.part(circle(64, 64, 9), Vol("#8a93a8", 0.3, 0.2), line=2, sil=False)
    a.shine(wheel, 0.3)


@item("FreezeTrap")
def freeze_trap(a):
    a.glow(ellipse(64, 96, 50, 14), "#9fe4ff", 8, 0.6)
    a.part(ellipse(64, 100, 52, 14), Vol("#6b7385", 0.3, 0.2))
    a.part(ellipse(64, 94, 44, 10), Vol("#8fa1b5", 0.3, 0.2), line=2, sil=False)
    for x, y, w, h, ang in ((40, 70, 11, 28, -22), (88, 72, 10, 24, 24), (64, 58, 13, 38, 0)):
        crystal = turn(poly([(x - w, y + h * 0.6), (x - w, y - h * 0.4), (x, y - h), (x + w, y - h * 0.4),
                             (x + w, y + h * 0.6)], 1.5),
                       ang, x, y + h * 0.6)
        s = a.part(crystal, Grad((x - w, y), (x + w, y), [(0, "#e8faff"), (0.5, "#9fe4ff"), (1, "#4fb8e8")]))
        a.shine(s, 0.6, 4, 3, 2)


@item("Cannon")
def cannon(a):
    barrel = turn(smooth(box(60, 56, 40, 14, 10), circle(26, 56, 16), 6), -25, 56, 64)
    a.part(barrel, Vol("#3a3d46", 0.35, 0.25))
    a.add(turn(rect(94, 42, 102, 70, 2), -25, 56, 64), col("#5a606e"))
    a.part(poly([(20, 110), (44, 70), (86, 70), (100, 110)], 4), Vol("#a0703e", 0.25, 0.3))
    a.part(circle(60, 98, 20), Vol("#7a5232", 0.25, 0.25))
    for i in range(6):
        ang = math.radians(i * 60)
        a.add(seg(60, 98, 60 + 15 * math.cos(ang), 98 + 15 * math.sin(ang), 2.4), col("#c89060"))
    a.add(circle(60, 98, 5), col("#3a3d46"))
    a.add(turn(ellipse(100, 56, 4, 10), -25, 56, 64), INK)
    a.shine(barrel, 0.35)


@item("Turret")
def turret(a):
    for sx in (-1, 1):
        a.part(seg(64, 88, 64 + sx * 36, 116, 4), Vol("#4a5060", 0.3, 0.2))
    a.part(rect(54, 76, 74, 96, 3), Vol("#5a606e", 0.3, 0.2))
    a.part(rect(70, 48, 122, 60, 4), Vol("#3a3d46", 0.3, 0.2))
    a.part(rect(112, 44, 122, 64, 2), Vol("#3a3d46", 0.3, 0.2))
    head = a.part(smooth(circle(56, 56, 24), rect(32, 56, 80, 80, 6), 4), Vol("#7a8a5a", 0.3, 0.3))
    a.part(rect(40, 46, 62, 56, 3), col("#223048"), line=1.6, sil=False)
    a.add(circle(46, 51, 3), col("#ff5a4a"))
    a.shine(head, 0.4)


@item("Spring")
def spring(a):
    a.part(rect(26, 104, 102, 116, 4), Vol("#6b7385", 0.3, 0.2))
    coils = []
    for i in range(5):
        y = 96 - i * 14
        coils.append(seg(34, y, 94, y - 7, 4.5))
    for i in range(4):
        y = 96 - i * 14
        coils.append(seg(94, y - 7, 34, y - 14, 4.5))
    a.part(union(*coils), Vol("#c8ccd6", 0.4, 0.2), line=2)
    for i in range(5):
        a.add(seg(40, 95 - i * 14, 88, 89 - i * 14, 1.2), WHITE, 0.7)
    top = a.part(rect(22, 18, 106, 32, 5), Vol("#e8382c", 0.3, 0.2))
    a.shine(top, 0.5, 3, 3, 2)


@item("AstronautHat")
def astro_helmet(a):
    a.part(rect(30, 96, 98, 116, 6), Vol("#c8ccd6", 0.3, 0.2))
    shell = a.part(circle(64, 62, 46), Vol("#f4f6fa", 0.05, 0.25))
    visor = a.part(ellipse(64, 64, 32, 26), Grad((40, 40), (90, 90), [(0, "#fff1b0"), (0.45, "#f2b92b"),
                                                                      (1, "#a0641c")]),
                   line=2.5, sil=False)
    a.add(inter(ellipse(56, 54, 18, 9, -20), visor), WHITE, 0.6)
    for sx in (-1, 1):
        a.part(rect(64 + sx * 46 - 5, 54, 64 + sx * 46 + 5, 72, 3), Vol("#8fa1b5", 0.3, 0.2))
    a.add(circle(100, 44, 3), col("#ff5a4a"))
    a.shine(shell, 0.5)


# ---------------------------------------------------------------- guns (side view, muzzle to the right)

GUNMETAL = "#4a5060"
BLACK = "#2c2f38"
WOOD = "#a0683a"


def grip(a, x, y, w=14, h=32, lean=10, c=BLACK):
    s = poly([(x, y), (x + w, y), (x + w - lean, y + h), (x - lean, y + h)], 3)
    a.part(s, Vol(c, 0.2, 0.25))
    return s


def trigger(a, x, y):
    a.part(arc(x, y, 7, 3, 0, 180), col(GUNMETAL), line=1.6)
    a.add(seg(x - 1, y - 1, x - 3, y + 5, 1.4), INK)


@item("Pistol")
def pistol(a):
    trigger(a, 60, 62)
    grip(a, 30, 56, 26, 46, 12)
    slide = a.part(rect(20, 36, 108, 60, 4), Vol("#a9b0be", 0.3, 0.3))
    a.part(rect(100, 42, 114, 56, 2), Vol(GUNMETAL, 0.2, 0.2))
    for x in (30, 36, 42):
        a.add(rect(x, 40, x + 2.5, 56), darken(col("#a9b0be"), 0.35))
    a.part(rect(96, 30, 102, 36, 1), col(GUNMETAL), line=1.6)
    a.add(rect(24, 80, 40, 82), col("#5a606e"))
    a.shine(slide, 0.5, 3, 4, 2)


@item("MachineGun")
def smg(a):
    a.part(path([(30, 56), (10, 56), (10, 76), (28, 70)], 3), col(GUNMETAL))
    a.part(poly([(64, 60), (76, 60), (84, 104), (72, 106)], 3), Vol(BLACK, 0.2, 0.2))
    trigger(a, 48, 66)
    grip(a, 34, 60, 14, 32, 8)
    body = a.part(rect(28, 46, 96, 66, 4), Vol(GUNMETAL, 0.3, 0.3))
    a.part(rect(94, 50, 120, 58, 2), Vol(BLACK, 0.2, 0.2))
    a.part(rect(86, 40, 92, 46, 1), col(BLACK), line=1.6)
    a.add(rect(40, 50, 80, 53, 1), WHITE, 0.25)
    a.shine(body, 0.4, 3, 4, 2)


@item("Riffle")
def rifle(a):
    a.part(poly([(8, 58), (36, 52), (40, 66), (12, 84)], 3), Vol(WOOD, 0.3, 0.25))
    a.part(path(bezier((66, 60), (70, 84), (84, 96)), 6, 5), Vol(BLACK, 0.2, 0.2))
    trigger(a, 50, 66)
    grip(a, 38, 60, 12, 26, 8, WOOD)
    body = a.part(rect(32, 48, 84, 66, 3), Vol(BLACK, 0.3, 0.3))
    a.part(rect(82, 52, 108, 64, 3), Vol(WOOD, 0.3, 0.25))
    a.part(rect(104, 54, 124, 59, 1.5), Vol(BLACK, 0.2, 0.2))
    a.part(rect(46, 40, 70, 48, 2), Vol(GUNMETAL, 0.3, 0.2))
    a.part(rect(112, 46, 116, 54, 1), col(BLACK), line=1.6)
    a.shine(body, 0.4, 3, 4, 2)


@item("SniperRifle")
def sniper(a):
    green = col("#5a6e48")
    for sx in (-1, 1):
        a.part(seg(96, 66, 96 + sx * 10, 94, 2.2), col(BLACK), line=1.6)
    a.part(poly([(6, 60), (34, 54), (40, 66), (30, 70), (10, 80)], 3), Vol(green, 0.3, 0.25))
    trigger(a, 46, 68)
    grip(a, 34, 62, 12, 22, 7, green)
    body = a.part(rect(30, 54, 84, 68, 3), Vol(green, 0.3, 0.3))
    a.part(rect(82, 57, 124, 63, 1.5), Vol(BLACK, 0.2, 0.2))
    a.part(rect(46, 42, 50, 54, 1), col(BLACK), line=1.6)
    a.part(rect(66, 42, 70, 54, 1), col(BLACK), line=1.6)
    scope = a.part(rect(36, 32, 82, 44, 6), Vol(BLACK, 0.4, 0.2))
    a.part(rect(76, 29, 86, 47, 3), Vol(BLACK, 0.4, 0.2))
    a.add(ellipse(84, 38, 2, 6), col("#7af0ff"), 0.9)
    a.shine(scope, 0.5, 3, 3, 2)
    a.shine(body, 0.3, 3, 4, 2)


@item("ShotGun")
def shotgun(a):
    a.part(poly([(6, 66), (40, 56), (44, 72), (10, 88)], 3), Vol(WOOD, 0.3, 0.25))
    trigger(a, 52, 74)
    body = a.part(rect(36, 56, 60, 76, 4), Vol(GUNMETAL, 0.3, 0.3))
    a.part(rect(58, 50, 122, 60, 3), Vol("#5a606e", 0.3, 0.2))
    a.part(rect(58, 60, 122, 70, 3), Vol("#5a606e", 0.2, 0.3))
    a.part(rect(66, 64, 100, 78, 4), Vol(WOOD, 0.3, 0.25))
    for x in (72, 80, 88, 94):
        a.add(rect(x, 68, x + 2, 76), darken(col(WOOD), 0.3))
    a.shine(body, 0.4, 3, 3, 2)


@item("GatlingGun")
def gatling(a):
    a.part(path([(30, 74), (34, 96), (54, 104), (74, 104)], 5), Vol("#c8a040", 0.3, 0.2))
    for x in range(36, 74, 8):
        a.add(rect(x, 98, x + 4, 110, 1.5), col("#f2c22b"))
    a.part(rect(18, 44, 54, 84, 8), Vol(GUNMETAL, 0.3, 0.3))
    for i, y in enumerate((48, 58, 68, 78)):
        a.part(rect(50, y - 4, 120, y + 4, 3), Vol("#8a93a8" if i % 2 else "#a9b0be", 0.3, 0.2), line=2)
    for x in (64, 104):
        a.part(rect(x, 40, x + 8, 86, 3), Vol(BLACK, 0.3, 0.2))
    a.part(path([(18, 56), (10, 50), (10, 40)], 3), col(BLACK))
    a.part(circle(10, 38, 4.5), col("#e8382c"), line=1.6)


@item("RocketGun")
def rocket_launcher(a):
    olive = col("#6b7a3a")
    a.part(poly([(44, 70), (56, 70), (52, 98), (38, 98)], 3), Vol(BLACK, 0.2, 0.2))
    a.part(poly([(70, 70), (82, 70), (78, 92), (64, 92)], 3), Vol(BLACK, 0.2, 0.2))
    tube = a.part(rect(8, 50, 100, 72, 6), Vol(olive, 0.3, 0.3))
    a.part(rect(4, 46, 14, 76, 3), Vol(BLACK, 0.3, 0.2))
    a.part(poly([(98, 48), (110, 48), (126, 61), (110, 74), (98, 74)], 3), Vol("#e8382c", 0.3, 0.3))
    a.part(rect(50, 38, 64, 50, 2), Vol(BLACK, 0.3, 0.2))
    a.add(rect(30, 50, 34, 72), darken(olive, 0.3))
    a.shine(tube, 0.4, 3, 4, 2)


@item("FlameGun")
def flamethrower(a):
    f = flame_shape(108, 40, 9, 36, 0.4)
    f = turn(f, 70, 102, 48)
    a.glow(f, "#ffb43a", 8, 0.6)
    a.part(f, Grad((90, 48), (128, 48), [(0, "#ff6a1e"), (1, "#ffe27a")]))
    tank = a.part(rect(18, 66, 72, 92, 12), Vol("#e8443a", 0.3, 0.3))
    a.part(path([(22, 72), (12, 60), (20, 50)], 3), col(BLACK), line=2)
    grip(a, 44, 56, 12, 22, 6)
    body = a.part(rect(20, 42, 92, 56, 4), Vol(GUNMETAL, 0.3, 0.3))
    a.part(rect(90, 44, 106, 54, 2), Vol("#a9b0be", 0.3, 0.2))
    a.shine(tank, 0.45, 3, 4, 2)
    a.shine(body, 0.3, 3, 3, 2)


@item("FlareGun")
def flare_gun(a):
    orange = col("#f07a1e")
    a.glow(circle(116, 48, 6), "#ff5a4a", 12, 0.8)
    a.part(circle(118, 48, 6), Radial(116, 46, 7, [(0, "#ffffff"), (1, "#ff5a4a")]), line=1.6)
    trigger(a, 58, 66)
    grip(a, 32, 58, 24, 42, 12, orange)
    body = a.part(rect(24, 40, 78, 62, 5), Vol(orange, 0.3, 0.3))
    a.part(rect(74, 32, 108, 64, 6), Vol(orange, 0.3, 0.3))
    a.add(ellipse(108, 48, 3, 13), INK)
    a.add(rect(32, 78, 44, 84, 2), darken(orange, 0.35))
    a.shine(body, 0.4, 3, 4, 2)


def sci_gun(a, c, muzzle):
    trigger(a, 50, 70)
    grip(a, 28, 62, 20, 38, 10, darken(col(c), 0.35))
    body = a.part(smooth(rect(16, 44, 80, 68, 10), circle(36, 52, 14), 4), Vol(c, 0.3, 0.3))
    a.part(rect(30, 50, 64, 56, 3), col("#7af0ff"), line=1.6, sil=False)
    a.add(rect(32, 51.5, 46, 53.5, 1), WHITE, 0.8)
    muzzle(a)
    a.shine(body, 0.45, 3, 4, 2)


@item("ExaggerationGun")
def grow_gun(a):
    def m(a):
        a.part(poly([(76, 50), (98, 36), (110, 36), (110, 78), (98, 78), (76, 64)], 3), Vol("#7a8aa8", 0.3, 0.3))
        a.part(ellipse(110, 57, 6, 22), Radial(110, 57, 22, [(0, "#ffffff"), (1, "#7af0ff")]), line=2)
        a.part(union(seg(82, 20, 96, 20, 3), seg(89, 13, 89, 27, 3)), col("#7aff8a"), line=1.6)
        a.part(union(seg(110, 96, 124, 96, 3), seg(117, 89, 117, 103, 3)), col("#7aff8a"), line=1.6)

    sci_gun(a, "#3f7fd8", m)


@item("MinimizeGun")
def shrink_gun(a):
    def m(a):
        a.part(poly([(76, 44), (106, 52), (106, 62), (76, 70)], 3), Vol("#7a8aa8", 0.3, 0.3))
        a.glow(circle(114, 57, 4), "#ff9cf3", 8, 0.8)
        a.part(circle(114, 57, 4), WHITE, line=1.6)
        a.part(seg(84, 22, 100, 22, 3), col("#ff7ab8"), line=1.6)
        a.part(seg(104, 94, 120, 94, 3), col("#ff7ab8"), line=1.6)

    sci_gun(a, "#d8489a", m)


@item("LazeGun")
def laser_gun(a):
    a.glow(rect(96, 52, 126, 58), "#ff3a3a", 6, 0.8)
    a.part(rect(94, 52, 126, 58, 3), Grad((94, 0), (126, 0), [(0, "#ffffff"), (1, "#ff5a4a")]), line=1.4)
    trigger(a, 52, 70)
    grip(a, 30, 62, 20, 38, 10, "#3a3d46")
    body = a.part(poly([(16, 44), (80, 44), (96, 50), (96, 60), (80, 66), (16, 66)], 4), Vol("#e8ecf2", 0.1, 0.3))
    for x in (60, 68, 76):
        a.part(rect(x, 36, x + 4, 44, 1.5), Vol("#e8382c", 0.3, 0.2), line=1.6)
    a.add(rect(24, 52, 56, 57, 2.5), col("#e8382c"))
    a.shine(body, 0.5, 3, 4, 2)


@item("MagicWand")
def magic_wand(a):
    a.part(seg(22, 110, 80, 52, 5), Vol("#5a3a7a", 0.3, 0.2))
    a.part(seg(22, 110, 36, 96, 6), Vol("#f2c22b", 0.3, 0.2))
    a.glow(circle(88, 42, 16), "#ffe27a", 10, 0.7)
    st = a.part(star(88, 42, 26, 11, 5, -90, 2), Radial(86, 40, 26, [(0, "#ffffff"), (0.5, "#ffe27a"),
                                                                     (1, "#f2a02b")]))
    a.shine(st, 0.5, 3, 3, 2)
    for x, y, r, c in ((38, 36, 8, "#ff9cf3"), (112, 80, 9, "#7af0ff"), (60, 22, 6, "#ffe27a"),
                       (104, 14, 5, "#ffffff")):
        sparkle(a, x, y, r, c, outline=True)


@item("GravityGun")
def gravity_gun(a):
    orange = col("#f07a1e")
    a.glow(circle(110, 56, 10), "#b04fff", 10, 0.8)
    trigger(a, 46, 72)
    grip(a, 26, 64, 20, 38, 10, BLACK)
    body = a.part(rect(12, 46, 80, 72, 8), Vol(orange, 0.3, 0.3))
    a.add(rect(12, 56, 80, 62), col(BLACK), 0.7)
    for ang in (-40, 0, 40):
        pr = turn(path([(78, 59), (96, 59), (104, 59 - 0.0)], 3.5, 2.5), ang, 80, 59)
        a.part(pr, Vol("#a9b0be", 0.3, 0.2))
    a.part(circle(110, 58, 9), Radial(108, 56, 10, [(0, "#ffffff"), (0.5, "#d88cff"), (1, "#7a2fb0")]), line=2)
    a.add(ring(110, 58, 15, 1.6), col("#d88cff"), 0.8)
    a.shine(body, 0.4, 3, 4, 2)


@item("SoundGun")
def sound_gun(a):
    trigger(a, 42, 72)
    grip(a, 22, 64, 20, 38, 10, BLACK)
    body = a.part(rect(10, 48, 62, 72, 8), Vol("#5a606e", 0.3, 0.3))
    horn = a.part(poly([(60, 52), (92, 34), (96, 34), (96, 86), (92, 86), (60, 68)], 3), Vol("#f2c22b", 0.3, 0.3))
    a.part(ellipse(96, 60, 7, 26), Radial(96, 60, 26, [(0, "#3a3d46"), (1, "#1a1c22")]), line=2)
    for k in (1, 2, 3):
        a.part(arc(96, 60, 8 + k * 8, 3.2, -50, 50), col("#7af0ff"), line=1.4, sil=False)
    a.shine(body, 0.4, 3, 4, 2)
    a.shine(horn, 0.4, 3, 4, 2)


@item("MrToots")
def toot_gun(a):
    for x, y, r in ((104, 36, 10), (116, 52, 7), (96, 22, 6)):
        a.part(circle(x, y, r), Vol("#b8e05a", 0.3, 0.2), line=2)
    trigger(a, 42, 74)
    grip(a, 22, 66, 20, 36, 10, "#7a3fb0")
    cushion = a.part(ellipse(56, 56, 40, 22), Vol("#ff8ab8", 0.3, 0.3))
    a.part(poly([(90, 50), (104, 42), (108, 50), (96, 60)], 3), Vol("#ff8ab8", 0.3, 0.3))
    a.add(ellipse(50, 50, 16, 5, -8), WHITE, 0.45)
    a.add(arc(56, 62, 14, 2, 20, 160), darken(col("#ff8ab8"), 0.35))
    a.shine(cushion, 0.4)


@item("Crossbow")
def crossbow(a):
    a.part(arc(66, 64, 44, 5.5, -62, 62), Vol("#5a3a22", 0.3, 0.2))
    a.ink_line(seg(86.6, 25, 40, 62, 1.2))
    a.ink_line(seg(86.6, 103, 40, 66, 1.2))
    grip(a, 36, 66, 14, 26, 10, "#7a5232")
    stock = a.part(poly([(8, 58), (100, 58), (104, 64), (100, 70), (8, 74)], 3), Vol(WOOD, 0.3, 0.3))
    a.part(rect(36, 50, 118, 56, 2), Vol("#c8ccd6", 0.3, 0.2))
    a.part(poly([(114, 46), (126, 53), (114, 60)], 1), Vol("#a9b0be", 0.3, 0.2))
    a.part(poly([(32, 47), (42, 53), (32, 59)], 1), col("#e8382c"))
    a.shine(stock, 0.4, 3, 4, 2)


# ---------------------------------------------------------------- blades and hand weapons
# Drawn lying along x through the middle (the handle on the left), then turned so the tip points to
# the top right: the diagonal is the longest line in the square.

DIAG = -45.0
STEEL = "#c8d0dc"


def d(s, ang=DIAG):
    return turn(s, ang, 64, 64)


def blade_paint(c=STEEL):
    c = col(c)
    return Grad((40, 40), (88, 88), [(0, lighten(c, 0.55)), (0.5, c), (0.51, darken(c, 0.12)), (1, darken(c, 0.3))])


def handle(a, x0, x1, c="#5a3a22", r=5.5, wraps=True, ang=DIAG):
    s = a.part(d(seg(x0, 64, x1, 64, r), ang), Vol(c, 0.3, 0.2))
    if wraps:
        for x in range(int(x0) + 6, int(x1) - 3, 7):
            a.add(inter(d(seg(x, 60, x + 3, 68, 1.3), ang), s), darken(col(c), 0.4), 0.8)
    return s


def pommel(a, x, r=6.5, c="#f2c22b", ang=DIAG):
    a.part(d(circle(x, 64, r), ang), Vol(c, 0.35, 0.2))


def guard(a, x, hw, hh=5, c="#f2c22b", r=3, ang=DIAG):
    a.part(d(box(x, 64, hh, hw, r), ang), Vol(c, 0.35, 0.2))


@item("Knife")
def knife(a):
    handle(a, 4, 50, "#2c2f38", 8)
    a.part(d(rect(46, 54, 56, 74, 3)), Vol("#8a93a8", 0.3, 0.2))
    a.part(d(poly([(56, 55), (104, 55), (126, 62), (112, 74), (56, 74)], 2)), blade_paint())
    a.add(d(seg(60, 60, 104, 60, 1.4)), WHITE, 0.7)
    for x in (14, 30):
        a.add(d(circle(x, 64, 2.4)), col("#c8ccd6"))


@item("Sword")
def sword(a):
    handle(a, 0, 28, "#6b3a22")
    pommel(a, -2, 7)
    guard(a, 30, 20, 5)
    a.part(d(poly([(34, 57), (120, 57), (134, 64), (120, 71), (34, 71)], 1.5)), blade_paint())
    a.add(d(seg(38, 64, 118, 64, 1.2)), darken(col(STEEL), 0.25), 0.8)


@item("Mace")
def mace(a):
    handle(a, -2, 82, "#6b4a3a", 5)
    pommel(a, -4, 6, "#8a93a8")
    spikes = []
    for i in range(10):
        ang = math.radians(i * 36)
        c, s = math.cos(ang), math.sin(ang)
        spikes.append(poly([(100 + 18 * c - 6 * s, 64 + 18 * s + 6 * c), (100 + 18 * c + 6 * s,
                                                                          64 + 18 * s - 6 * c),
                            (100 + 30 * c, 64 + 30 * s)], 1))
    a.part(d(union(*spikes)), Vol("#d8dce4", 0.3, 0.2))
    ball = a.part(d(circle(100, 64, 20)), Radial(92, 56, 26, [(0, "#c8ccd6"), (0.6, "#6b7385"), (1, "#3a3d46")]))
    a.shine(ball, 0.4)


@item("Scimitar")
def scimitar(a):
    handle(a, 2, 30, "#3a3d46")
    pommel(a, 0, 6.5)
    guard(a, 32, 16, 4.5)
    top = bezier((36, 58), (80, 58), (116, 44), n=20)
    bottom = bezier((120, 44), (94, 80), (36, 74), n=20)
    a.part(d(poly(top + bottom, 1.5)), blade_paint())
    a.add(d(path(bezier((40, 62), (82, 62), (118, 46)), 1.2)), WHITE, 0.6)


@item("GreatSword")
def great_sword(a):
    handle(a, -4, 30, "#3a2a5a", 6.5)
    pommel(a, -6, 8, "#a9b0be")
    guard(a, 32, 26, 6, "#a9b0be")
    a.part(d(circle(32, 64, 7)), Vol("#e8382c", 0.4, 0.2))
    a.part(d(poly([(38, 52), (118, 52), (136, 64), (118, 76), (38, 76)], 2)), blade_paint())
    a.add(d(rect(40, 61, 110, 67, 2)), darken(col(STEEL), 0.25), 0.8)


@item("Katana")
def katana(a):
    handle(a, 0, 38, "#2c2f38", 5)
    for x in range(6, 36, 8):
        a.add(d(poly([(x, 60), (x + 4, 64), (x, 68), (x - 4, 64)])), col("#e8e4da"), 0.9)
    a.part(d(ellipse(41, 64, 3.5, 12)), Vol("#f2c22b", 0.35, 0.2))
    top = bezier((44, 59), (90, 60), (134, 50), n=20)
    bottom = bezier((134, 54), (90, 68), (44, 69), n=20)
    a.part(d(poly(top + bottom, 1)), blade_paint("#d8e0ea"))
    a.add(d(path(bezier((46, 65), (90, 65), (128, 54)), 1.1)), WHITE, 0.8)


@item("TwinBlade")
def twin_blade(a):
    handle(a, 44, 84, "#5a3a22", 5)
    for x, sgn in ((42, -1), (86, 1)):
        guard(a, x, 12, 4, "#a9b0be")
        tip = x + sgn * 52
        a.part(d(poly([(x + sgn * 3, 58), (tip - sgn * 12, 58), (tip, 64), (tip - sgn * 12, 70), (x + sgn * 3,
                                                                                                  70)], 1.5)),
               blade_paint())


@item("GreatAxe")
def great_axe(a):
    handle(a, -6, 116, "#7a5232", 4.5, wraps=False)
    for sgn in (-1, 1):
        head = poly([(84, 64), (92, 64 + sgn * 10), (104, 64 + sgn * 34), (80, 64 + sgn * 38),
                     (74, 64 + sgn * 10)], 2)
        a.part(d(head), blade_paint("#b8c0cc"))
        a.add(d(path(bezier((102, 64 + sgn * 32), (94, 64 + sgn * 26), (80, 64 + sgn * 36)), 1.6)), WHITE, 0.7)
    a.part(d(rect(78, 58, 94, 70, 2)), Vol("#5a606e", 0.3, 0.2))


@item("PoleAxe")
def pole_axe(a):
    handle(a, -10, 112, "#7a5232", 3.8, wraps=False)
    a.part(d(poly([(106, 60), (134, 64), (106, 68)], 1)), blade_paint())
    a.part(d(poly([(84, 62), (98, 62), (96, 30), (78, 34)], 2)), blade_paint("#b8c0cc"))
    a.part(d(poly([(86, 66), (98, 66), (104, 84), (92, 80)], 1.5)), blade_paint("#b8c0cc"))
    a.part(d(rect(80, 59, 104, 69, 2)), Vol("#5a606e", 0.3, 0.2))


@item("Reaper")
def reaper(a):
    a.part(seg(20, 118, 80, 12, 4), Vol("#4a3a2e", 0.3, 0.2))
    outer = bezier((78, 14), (40, 4), (6, 34), n=20)
    inner = bezier((14, 36), (42, 22), (74, 26), n=20)
    bl = a.part(poly(outer + inner, 1.5), Grad((40, 10), (40, 36), [(0, "#e8ecf2"), (1, "#8a93a8")]))
    a.part(rect(72, 10, 86, 30, 3), Vol("#3a3d46", 0.3, 0.2))
    a.part(seg(38, 90, 50, 94, 3), Vol("#4a3a2e", 0.3, 0.2))
    a.shine(bl, 0.5, 2, 3, 1.5)


@item("SmelterHammer")
def smelter_hammer(a):
    handle(a, -6, 86, "#5a3a22", 5)
    a.glow(d(box(100, 64, 14, 30, 4)), "#ff8a1e", 9, 0.6)
    head = a.part(d(box(100, 64, 16, 32, 4)), Grad((80, 80), (120, 40), [(0, "#3a3d46"), (0.5, "#7a4a3a"),
                                                                         (1, "#ff8a1e")]))
    a.add(d(rect(88, 36, 112, 40, 1)), col("#ffe27a"), 0.9)
    a.add(d(rect(88, 88, 112, 92, 1)), col("#ffe27a"), 0.9)
    a.shine(head, 0.3)


@item("Mjolnir")
def storm_hammer(a):
    handle(a, -2, 84, "#6b4a3a", 5)
    pommel(a, -4, 6, "#a9b0be")
    bolt = poly([(24, 14), (12, 36), (22, 36), (14, 54), (34, 28), (24, 28), (30, 14)], 1)
    a.glow(bolt, "#bff4ff", 8, 0.7)
    a.part(bolt, col("#e8faff"), line=1.6)
    head = a.part(d(box(100, 64, 18, 27, 5)), Vol("#8a93a8", 0.35, 0.3))
    a.add(d(rect(84, 52, 116, 56, 1)), col("#c8d0dc"))
    a.add(d(rect(84, 72, 116, 76, 1)), col("#5a606e"))
    a.shine(head, 0.45)
    bolt2 = poly([(112, 96), (100, 114), (108, 114), (102, 126), (120, 106), (112, 106), (118, 96)], 1)
    a.glow(bolt2, "#bff4ff", 6, 0.7)
    a.part(bolt2, col("#e8faff"), line=1.6)


@item("ExplosionStick")
def explosion_stick(a):
    handle(a, -4, 80, "#8a5a34", 5)
    for k in (-9, 0, 9):
        a.part(d(rect(76, 64 + k - 4.5, 112, 64 + k + 4.5, 3)), Vol("#e8382c", 0.3, 0.2), line=2)
    a.part(d(rect(88, 52, 94, 76, 1)), col("#2c2f38"), line=1.5)
    a.part(d(path([(112, 64), (120, 60), (124, 66)], 2)), col("#c8a06a"), line=1.6)
    fuse_spark(a, 108, 20, 13)


@item("LingCerberusDevilArm")
def tri_rod(a):
    ice = col("#6fc8ff")
    rods = [(40, 96, 18, 60), (64, 100, 64, 54), (88, 96, 110, 60)]
    for x0, y0, x1, y1 in rods:
        a.part(seg(64, 104, x0, y0, 2.4), col("#a9b0be"), line=1.6)
    for x0, y0, x1, y1 in rods:
        s = a.part(seg(x0, y0, x1, y1, 7), Grad((x0, y0), (x1, y1), [(0, "#2a4a8a"), (1, ice)]))
        a.part(circle(x1, y1, 8), Radial(x1 - 2, y1 - 2, 9, [(0, "#ffffff"), (1, ice)]), line=2)
        a.glow(circle(x1, y1, 6), "#bfeaff", 8, 0.6)
        a.shine(s, 0.4, 2, 3, 1.5)
    a.part(circle(64, 106, 7), Vol("#e8382c", 0.3, 0.2), line=2)
    for x, y in ((18, 34), (64, 26), (110, 34)):
        sparkle(a, x, y, 8, "#e8faff", outline=True)


@item("Shield")
def shield(a):
    s = poly([(18, 16), (110, 16), (108, 66), (64, 118), (20, 66)], 8)
    a.part(s, Vol("#a9b0be", 0.3, 0.3))
    inner = grow(s, -9)
    a.add(inner, Vol("#3f6fb8", 0.2, 0.3))
    a.add(inter(inner, rect(56, 0, 72, 128)), col("#f2c22b"))
    a.add(inter(inner, rect(0, 44, 128, 58)), col("#f2c22b"))
    a.part(circle(64, 51, 10), Vol("#f2d85a", 0.4, 0.2), line=2, sil=False)
    for x, y in ((30, 26), (98, 26), (64, 104), (28, 62), (100, 62)):
        rivet(a, x, y, 2.6, "#c8ccd6")
    a.shine(s, 0.5)


@item("ChainSword")
def chain_sword(a):
    handle(a, 0, 30, "#2c2f38")
    pommel(a, -2, 6.5, "#a9b0be")
    a.part(d(rect(30, 48, 48, 80, 4)), Vol("#f07a1e", 0.3, 0.2))
    bl = d(rect(48, 54, 128, 74, 10))
    teeth = union(*[poly([(x, 74), (x + 8, 74), (x + 2, 82)]) for x in range(50, 124, 9)] +
                  [poly([(x, 54), (x + 8, 54), (x + 6, 46)]) for x in range(50, 124, 9)])
    a.part(d(teeth), Vol("#3a3d46", 0.2, 0.2), line=1.6)
    a.part(bl, blade_paint("#a9b0be"))
    a.add(d(rect(54, 62, 120, 66, 2)), col("#5a606e"))


@item("ElectricRod")
def electric_rod(a):
    handle(a, -4, 54, "#2c2f38", 6.5)
    a.part(d(rect(52, 56, 60, 72, 2)), Vol("#f2c22b", 0.3, 0.2))
    a.part(d(seg(58, 64, 116, 64, 4.5)), Vol("#8a93a8", 0.3, 0.2))
    a.part(d(circle(118, 64, 7)), Radial(114, 28, 10, [(0, "#ffffff"), (1, "#7af0ff")]), line=2)
    for pts in (((68, 56), (76, 48), (84, 56), (92, 44), (100, 54), (110, 42)),
                ((70, 72), (80, 80), (88, 72), (98, 84), (106, 74), (118, 82))):
        z = d(path(list(pts), 2))
        a.glow(z, "#7af0ff", 5, 0.7, behind=False)
        a.add(z, col("#e8faff"))


# light blades: the hilt at the bottom left, a white core in a coloured glow


def saber_blade(a, x0, x1, c, ang=DIAG):
    c = col(c)
    blade = d(seg(x0, 64, x1, 64, 7), ang)
    a.glow(blade, c, 11, 0.75)
    a.part(blade, lighten(c, 0.2), line=2)
    a.add(d(seg(x0, 64, x1, 64, 3.6), ang), WHITE, 0.95)


def saber_hilt(a, x0, x1, ang=DIAG):
    h = a.part(d(rect(x0, 57, x1, 71, 3), ang), Vol("#c8ccd6", 0.35, 0.25))
    for x in range(int(x0) + 5, int(x1) - 10, 5):
        a.add(d(rect(x, 58, x + 2.2, 70), ang), col("#2c2f38"), 0.9)
    a.part(d(rect(x1 - 4, 55, x1 + 2, 73, 2), ang), Vol("#5a606e", 0.3, 0.2))
    a.add(d(rect(x1 - 12, 60, x1 - 7, 68, 1.5), ang), col("#e8382c"))
    return h


def light_saber(c):
    def draw(a):
        saber_blade(a, 44, 126, c)
        saber_hilt(a, 0, 42)

    return draw


for _name, _c in (("LightSaber", "#3fa0ff"), ("GreenLightSaber", "#3fe05a"), ("PurpleLightSaber", "#b04fff"),
                  ("RedLightSaber", "#ff3a3a"), ("YellowLightSaber", "#ffd23a")):
    ITEMS[_name] = light_saber(_c)


@item("TwinLightSaber")
def twin_saber(a):
    saber_blade(a, -12, 46, "#ff8a1e")
    saber_blade(a, 82, 140, "#ff8a1e")
    saber_hilt(a, 46, 82)
    a.part(d(rect(44, 55, 50, 73, 2)), Vol("#5a606e", 0.3, 0.2))


@item("NeoSaber")
def neo_saber(a):
    blade = d(poly([(42, 57), (118, 57), (136, 64), (118, 71), (42, 71)], 2))
    a.glow(blade, "#ff4fd8", 11, 0.7)
    a.part(blade, Grad((30, 98), (110, 18), [(0, "#7af0ff"), (1, "#ff7ae8")]), line=2)
    a.add(d(seg(46, 64, 118, 64, 2.6)), WHITE, 0.95)
    for sgn in (-1, 1):
        a.part(d(poly([(36, 64 + sgn * 6), (50, 64 + sgn * 20), (44, 64 + sgn * 7)], 1)), Vol("#3a3d46", 0.3, 0.2))
    h = a.part(d(rect(2, 57, 42, 71, 5)), Vol("#3a3d46", 0.35, 0.25))
    for x in (12, 22, 32):
        a.add(d(rect(x, 59, x + 3, 69, 1)), col("#7af0ff"))
    a.shine(h, 0.3, 2, 3, 1.5)


# ---------------------------------------------------------------- the interface kit
# White or light pictures that the screens tint, unless a comment says otherwise. Nine-slice borders in
# texels (the same on all four sides): panel, panel_outline, marker_active and map_frame 32, shadow 36,
# loading_bar 16, bar 8. Everything that curves or fades lies inside them, so the stretched middle rows
# and columns are uniform. slot_empty has dashes along its edges and is shown unsliced.

KIT = {}
LIGHT = (214, 222, 234, 255)  # the light grey of details on white pictograms


def kit(name, w, h, design=None):
    def reg(fn):
        KIT[name] = (fn, w, h, design)
        return fn

    return reg


def flat(w, h, shapes):
    """A canvas with shapes [(shape, paint, alpha, feather)] painted in order at one texel per unit."""
    cv = Canvas(w, h)
    for sh, paint, alpha, feather in shapes:
        cv.fill(sh, paint, alpha, feather)
    return cv


@kit("panel", 96, 96)
def k_panel():
    return flat(96, 96, [(box(48, 48, 48, 48, 28), WHITE, 1.0, 1.0)])


@kit("panel_outline", 96, 96)
def k_panel_outline():
    s = box(48, 48, 48, 48, 28)
    return flat(96, 96, [(cut(s, grow(s, -6)), WHITE, 1.0, 1.0)])


@kit("circle", 128, 128)
def k_circle():
    return flat(128, 128, [(circle(64, 64, 64), WHITE, 1.0, 1.0)])


@kit("shadow", 96, 96)
def k_shadow():
    """A rounded rectangle blurred by a gaussian of sigma 6: its corners end within 36 texels."""
    s = box(48, 48, 32, 32, 18)
    cv = Canvas(96, 96)
    sig = 6.0 * math.sqrt(2)
    for y in range(96):
        for x in range(96):
            a = 0.35 * 0.5 * math.erfc(s.f(x + 0.5, y + 0.5) / sig)
            i = y * 96 + x
            cv.a[i] = a  # black: colour channels stay 0
    return cv


@kit("marker_active", 96, 96)
def k_marker():
    """The selection frame: a bright yellow-white line with a soft glow inside and out. Not tinted."""
    s = box(48, 48, 38, 38, 22)
    line = cut(grow(s, 2.5), grow(s, -2.5))
    cv = Canvas(96, 96)
    cv.fill(line, col("#ffd84a"), 0.75, falloff=9)
    cv.fill(line, col("#fff3b0"), 1.0, 1.0)
    cv.fill(cut(grow(s, 1.0), grow(s, -1.0)), WHITE, 0.9, 1.0)
    return cv


@kit("bar", 64, 64)
def k_bar():
    return flat(64, 64, [(rect(0, 0, 64, 64), col("#eef1f5"), 1.0, 1.0), (rect(0, 1, 64, 3), WHITE, 1.0, 1.0),
                         (rect(0, 62, 64, 64), col("#d8dee6"), 1.0, 1.0)])


@kit("loading_bar", 96, 32)
def k_loading_bar():
    return flat(96, 32, [(box(48, 16, 48, 16, 16), WHITE, 1.0, 1.0)])


@kit("map_frame", 256, 160)
def k_map_frame():
    s = box(128, 80, 128, 80, 22)
    return flat(256, 160, [(cut(s, grow(s, -8)), WHITE, 1.0, 1.0), (cut(grow(s, -8), grow(s, -11)), WHITE, 0.35,
                                                                    1.0)])


@kit("slot_empty", 256, 160)
def k_slot_empty():
    """A dashed frame around a faint fill with a big plus: the place for a new save."""
    s = box(128, 80, 124, 76, 24)
    band = cut(grow(s, 2.5), grow(s, -2.5))
    dash, gap = 22.0, 12.0
    straight_w, straight_h, r = 2 * (124 - 24), 2 * (76 - 24), 24.0
    perimeter = 2 * (straight_w + straight_h) + 2 * math.pi * r

    def along(x, y):
        """Distance along the outline, clockwise from the top left end of the top edge."""
        dx, dy = x - 128, y - 80
        hx, hy = 124 - r, 76 - r
        if abs(dx) <= hx and dy < 0:
            return dx + hx
        q = straight_w
        if dx > hx and dy < -hy:
            return q + r * (math.atan2(dy + hy, dx - hx) + math.pi / 2)
        q += math.pi * r / 2
        if dx > 0 and abs(dy) <= hy:
            return q + dy + hy
        q += straight_h
        if dx > hx and dy > hy:
            return q + r * math.atan2(dy - hy, dx - hx)
        q += math.pi * r / 2
        if abs(dx) <= hx and dy > 0:
            return q + hx - dx
        q += straight_w
        if dx < -hx and dy > hy:
            return q + r * (math.atan2(dy - hy, dx + hx) - math.pi / 2)
        q += math.pi * r / 2
        if dx < 0 and abs(dy) <= hy:
            return q + hy - dy
        q += straight_h
        return q + r * (math.atan2(dy + hy, dx + hx) + math.pi)

    n = max(1, round(perimeter / (dash + gap)))
    period = perimeter / n
    fb = band.f

    def dashed(x, y):
        t = (along(x, y) + dash / 2) % period
        # the distance to the nearest dash end along the line, so the ends are anti-aliased too
        end = max(t - dash, -t) if t < dash else min(t - dash, period - t)
        return max(fb(x, y), end)

    cv = Canvas(256, 160)
    cv.fill(grow(s, -3), WHITE, 0.14)
    cv.fill(Shape(dashed, band.bb), WHITE, 1.0)
    plus = union(box(128, 80, 30, 6, 6), box(128, 80, 6, 30, 6))
    cv.fill(plus, WHITE, 1.0)
    return cv


@kit("slot_nopicture", 256, 160)
def k_slot_nopicture():
    """A saved world whose own picture is missing or damaged: a framed landscape, hills under a sun."""
    s = box(128, 80, 124, 76, 24)
    frame = box(128, 80, 50, 38, 10)
    inside = grow(frame, -6)
    hills = inter(union(poly([(70, 124), (110, 78), (150, 124)], 3), poly([(112, 124), (146, 90), (186, 124)], 3)),
                  inside)
    cv = Canvas(256, 160)
    cv.fill(grow(s, -3), WHITE, 0.10)
    cv.fill(cut(frame, inside), WHITE, 0.9)
    cv.fill(hills, WHITE, 0.9)
    cv.fill(circle(150, 66, 9), WHITE, 0.9)
    return cv


def art_kit(name, w=96, h=96, design=128):
    """A kit picture drawn like the items (in 128 units, outlined), scaled to its size."""

    def reg(fn):
        def make():
            a = Art(design)
            fn(a)
            return a.render(w, h)

        KIT[name] = (make, w, h, None)
        return fn

    return reg


# tab pictograms: coloured, in the style of the items


@art_kit("tab_human")
def t_human(a):
    body = a.part(smooth(box(64, 100, 40, 22, 18), rect(24, 100, 104, 122, 6), 4), Vol("#3f7fd8", 0.25, 0.25))
    a.part(seg(64, 64, 64, 80, 9), Vol(SKIN[0], 0.1, 0.2))
    h = a.part(circle(64, 48, 28), Vol(SKIN[0], 0.18, 0.22))
    hair = cut(circle(64, 44, 30), rect(30, 42, 98, 90), circle(48, 54, 14))
    a.part(hair, Vol("#6b4226", 0.25, 0.1), line=2)
    for sx in (-1, 1):
        a.add(ellipse(64 + sx * 11, 52, 3.8, 5), INK)
    a.add(arc(64, 58, 8, 2.8, 30, 150), INK)
    a.shine(h, 0.35)
    a.shine(body, 0.3)


@art_kit("tab_plant")
def t_plant(a):
    a.part(ellipse(64, 108, 40, 14), Vol("#7b5331", 0.2, 0.3))
    a.part(path(bezier((64, 106), (62, 80), (64, 52)), 5), Vol("#4fae3c", 0.2, 0.2))
    for sx, ang in ((-1, 25), (1, -25)):
        leaf = ellipse(64 + sx * 24, 48, 26, 13, ang)
        s = a.part(leaf, Vol("#6bd04e", 0.3, 0.25))
        a.add(seg(64, 56, 64 + sx * 42, 40, 1.6), col("#3f9a35"), 0.8)
        a.shine(s, 0.4, 3, 4, 2)


@art_kit("tab_gunweapon")
def t_gun(a):
    pistol(a)


@art_kit("tab_hardweapon")
def t_swords(a):
    for ang in (-45, -135):
        ang == -135
        hx = 4
        s = turn(poly([(34, 58), (112, 58), (126, 64), (112, 70), (34, 70)], 1.5), ang, 64, 64)
        a.part(turn(seg(hx, 64, 28, 64, 6), ang, 64, 64), Vol("#6b3a22", 0.3, 0.2))
        a.part(turn(circle(hx - 2, 64, 7), ang, 64, 64), Vol("#f2c22b", 0.35, 0.2))
        a.part(turn(box(30, 64, 5, 18, 3), ang, 64, 64), Vol("#f2c22b", 0.35, 0.2))
        a.part(s, blade_paint())


@art_kit("tab_animal")
def t_paw(a):
    c = "#d08a4a"
    pad = smooth(ellipse(64, 86, 30, 24), union(circle(46, 96, 14), circle(82, 96, 14)), 6)
    a.part(pad, Vol(c, 0.25, 0.25))
    for x, y, r in ((28, 52, 12), (50, 32, 13), (78, 32, 13), (100, 52, 12)):
        s = a.part(ellipse(x, y, r, r * 1.2, (x - 64) * 0.4), Vol(c, 0.25, 0.25))
        a.shine(s, 0.4, 3, 3, 2)
    a.shine(pad, 0.35)


@art_kit("tab_natural")
def t_natural(a):
    f = flame_shape(84, 58, 24, 70, 0.1)
    a.part(f, Grad((84, 10), (84, 104), [(0, "#ffd23a"), (0.5, "#ff8a1e"), (1, "#e2461b")]))
    a.add(flame_shape(84, 74, 12, 34, -0.1), Grad((84, 50), (84, 100), [(0, "#fff3a0"), (1, "#ffd23a")]))
    dr = drop_shape(44, 84, 26)
    a.part(dr, Grad((30, 30), (60, 112), [(0, "#8fd0ff"), (0.55, "#3b8fe3"), (1, "#2262b8")]))
    a.shine(dr, 0.5, 5, 6, 4)


@art_kit("tab_explosives")
def t_bomb(a):
    bomb(a)


@art_kit("tab_metal")
def t_nut(a):
    hexa = poly([(64 + 52 * math.cos(math.radians(30 + k * 60)),
                  64 + 52 * math.sin(math.radians(30 + k * 60))) for k in range(6)], 6)
    a.part(hexa, Grad((20, 20), (108, 108), [(0, "#e4ecf4"), (0.5, "#a9b8c8"), (1, "#6a7c92")]))
    a.part(circle(64, 64, 22), Grad((44, 44), (84, 84), [(0, "#5a6a80"), (1, "#c8d4e0")]), line=2.5, sil=False)
    a.add(ring(64, 64, 16, 2), col("#8fa1b5"), 0.8)
    a.shine(hexa, 0.5)


@art_kit("tab_special")
def t_special(a):
    a.glow(circle(64, 64, 30), "#d88cff", 14, 0.6)
    st = a.part(star(64, 66, 50, 22, 5, -90, 4), Radial(60, 56, 52, [(0, "#ffffff"), (0.4, "#ff9cf3"),
                                                                     (1, "#9a3fe0")]))
    a.shine(st, 0.5, 4, 4, 3)
    sparkle(a, 106, 20, 12, "#fff3a8", outline=True)
    sparkle(a, 20, 104, 9, "#7af0ff", outline=True)


@art_kit("tab_tool")
def t_tool(a):
    wrench = turn(union(seg(24, 64, 92, 64, 8), circle(102, 64, 18)), 45, 64, 64)
    jaw = turn(rect(100, 56, 124, 72, 2), 45, 64, 64)
    a.part(cut(wrench, jaw), Vol("#a9b8c8", 0.35, 0.3))
    a.part(turn(seg(20, 64, 98, 64, 6), -45, 64, 64), Vol("#a0683a", 0.3, 0.2))
    a.part(turn(box(100, 64, 12, 22, 4), -45, 64, 64), Vol("#5a606e", 0.35, 0.2))
    a.shine(wrench, 0.4, 3, 3, 2)


# tool and screen pictograms: white with the dark outline, light grey details

W_PAINT = Vol(WHITE, 0.0, 0.1)


@art_kit("icon_eraser")
def i_eraser(a):
    body = turn(box(64, 64, 26, 46, 8), 45, 64, 64)
    a.part(body, W_PAINT)
    a.add(inter(turn(rect(0, 72, 128, 128), 45, 64, 64), body), LIGHT)
    a.ink_line(inter(turn(rect(0, 70, 128, 73), 45, 64, 64), body))
    a.part(rect(20, 110, 108, 116, 3), W_PAINT, line=2)


@art_kit("icon_clear")
def i_trash(a):
    a.part(rect(50, 14, 78, 26, 4), W_PAINT)
    a.part(rect(20, 24, 108, 38, 5), W_PAINT)
    can = a.part(poly([(28, 42), (100, 42), (92, 116), (36, 116)], 5), W_PAINT)
    for x in (48, 64, 80):
        a.add(inter(seg(x, 54, x, 104, 3.2), can), LIGHT)
        a.add(inter(seg(x, 54, x, 104, 1.2), can), col("#aab4c4"))


@art_kit("icon_stop")
def i_stop(a):
    for x in (42, 86):
        a.part(rect(x - 14, 20, x + 14, 108, 8), W_PAINT)
    snowflake_small = union(*[seg(106, 22, 106 + 14 * math.cos(math.radians(t)),
                                  22 + 14 * math.sin(math.radians(t)), 2.6)
                              for t in range(-90, 270, 60)])
    a.part(snowflake_small, col("#bfeaff"), line=2)


@art_kit("icon_play")
def i_play(a):
    a.part(poly([(36, 18), (108, 64), (36, 110)], 10), W_PAINT)


@art_kit("icon_pause")
def i_pause(a):
    for x in (44, 84):
        a.part(rect(x - 11, 22, x + 11, 106, 6), W_PAINT)


@art_kit("icon_save")
def i_save(a):
    a.part(poly([(16, 16), (96, 16), (112, 32), (112, 112), (16, 112)], 8), W_PAINT)
    a.part(rect(38, 16, 84, 46, 3), LIGHT, line=2.5, sil=False)
    a.add(rect(68, 22, 78, 40, 2), INK)
    a.part(rect(30, 64, 98, 112, 5), WHITE, line=2.5, sil=False)
    for y in (78, 90):
        a.add(rect(40, y, 88, y + 3, 1.5), LIGHT)


@art_kit("icon_load")
def i_folder(a):
    a.part(poly([(12, 28), (48, 28), (58, 38), (108, 38), (108, 104), (12, 104)], 8), LIGHT)
    a.part(poly([(24, 54), (120, 54), (106, 108), (10, 108)], 7), W_PAINT)


@art_kit("icon_map")
def i_map(a):
    panels = [[(12, 26), (46, 14), (46, 102), (12, 114)], [(46, 14), (82, 26), (82, 114), (46, 102)],
              [(82, 26), (116, 14), (116, 102), (82, 114)]]
    for i, pts in enumerate(panels):
        a.part(poly(pts, 3), W_PAINT if i != 1 else Vol(LIGHT, 0.0, 0.1))
    for x, y in ((26, 84), (38, 74), (52, 70), (64, 60), (74, 48)):
        a.add(circle(x, y, 2.6), col("#aab4c4"))
    pin = smooth(circle(94, 46, 12), poly([(84, 52), (104, 52), (94, 74)]), 4)
    a.part(pin, col("#ff6a5a"), line=2.5)
    a.add(circle(94, 46, 5), WHITE)


@art_kit("icon_home")
def i_home(a):
    a.part(rect(82, 20, 96, 50, 2), W_PAINT)
    roof = poly([(64, 12), (120, 60), (8, 60)], 6)
    a.part(rect(24, 54, 104, 114, 5), W_PAINT)
    a.part(roof, W_PAINT)
    a.part(rect(52, 76, 76, 114, 4), LIGHT, line=2.5, sil=False)


@art_kit("icon_close")
def i_close(a):
    a.part(union(seg(28, 28, 100, 100, 12), seg(100, 28, 28, 100, 12)), W_PAINT)


@art_kit("icon_check")
def i_check(a):
    a.part(path([(18, 66), (50, 98), (110, 32)], 12), W_PAINT)


@art_kit("icon_star")
def i_star(a):
    a.part(star(64, 68, 56, 24, 5, -90, 5), W_PAINT)


@art_kit("icon_update")
def i_update(a):
    a.part(path([(14, 76), (14, 112), (114, 112), (114, 76)], 8), W_PAINT)
    a.part(union(seg(64, 12, 64, 70, 10), poly([(34, 58), (94, 58), (64, 92)], 5)), W_PAINT)


@art_kit("icon_back")
def i_back(a):
    a.part(union(seg(38, 64, 112, 64, 11), poly([(12, 64), (56, 22), (56, 106)], 6)), W_PAINT)


# coloured pieces


@kit("badge_ads", 72, 48)
def k_badge():
    """A bright orange badge with a play sign and the letters A and D drawn as shapes."""
    a = Art(72)
    a.outline = 2.2
    body = box(36, 24, 33, 21, 12)
    a.part(body, Grad((0, 0), (0, 48), [(0, "#ffcf4a"), (1, "#ff7a1e")]), line=1.5)
    a.part(circle(19, 24, 10), WHITE, line=1.5, sil=False)
    a.add(poly([(16, 18.5), (25, 24), (16, 29.5)], 1), col("#ff7a1e"))
    # A: two legs and a bar; D: a stem and a bowl
    letter_a = union(seg(37, 33, 42.5, 14, 2.2), seg(42.5, 14, 48, 33, 2.2), seg(39.5, 27, 45.5, 27, 1.8))
    bowl = cut(union(rect(51, 14, 56, 34), ellipse(56, 24, 9.5, 10)), union(rect(0, 0, 51, 48),
                                                                       rect(51.5, 18.2, 55.5, 29.8),
                                                                       ellipse(56, 24, 5.2, 5.8)))
    letter_d = union(seg(53.5, 14.5, 53.5, 33.5, 2.2), bowl)
    a.part(letter_a, WHITE, line=1.3, sil=False)
    a.part(letter_d, WHITE, line=1.3, sil=False)
    a.shine(body, 0.35, 2, 3, 1.5)
    return a.render(72, 48)


@kit("pump_active", 48, 48)
def k_pump_active():
    a = Art(48)
    a.outline = 2.0
    a.glow(circle(24, 24, 13), "#b8ff6a", 9, 0.75)
    s = a.part(circle(24, 24, 13), Radial(21, 20, 15, [(0, "#ffffff"), (0.35, "#e8ff9a"), (1, "#3fbf4f")]),
               line=1.4)
    a.add(ring(24, 24, 10, 1.6), col("#fff3a8"), 0.8)
    a.shine(s, 0.5, 2, 2.5, 1.5)
    return a.render(48, 48)


@kit("pump_inactive", 48, 48)
def k_pump_inactive():
    a = Art(48)
    a.outline = 2.0
    s = a.part(circle(24, 24, 12), Radial(22, 21, 14, [(0, "#b8bcc6"), (1, "#6b7080")]), line=1.4)
    a.shine(s, 0.3, 2, 2.5, 1.5)
    ops = a.render(48, 48)
    return ops


@kit("bg_home", 360, 640)
def k_bg_home():
    """Sky above, sand below, soft clouds and a few big grains. Not tinted; stretched to the screen."""
    cv = Canvas(360, 640)
    cv.fill(rect(-4, -4, 364, 644), Grad((0, 0), (0, 640), [(0, "#5fb6ec"), (0.42, "#bfe6fa"), (0.58, "#f4f4e4"),
                                                            (0.7, "#f3d597"), (1, "#e3ad60")]))
    for cx, cy, w, al in ((80, 120, 150, 0.55), (280, 210, 120, 0.45), (190, 60, 90, 0.35)):
        cv.fill(cloud_shape(cx, cy, w), WHITE, al, feather=10)
    dune = smooth(ellipse(60, 470, 240, 60), ellipse(320, 500, 220, 70), 40)
    cv.fill(dune, col("#f2cf86"), 0.6, feather=24)
    cv.fill(ellipse(200, 600, 300, 80), col("#dfa95a"), 0.35, feather=30)
    grains = (("#3b8fe3", 40, 300, 11), ("#e3b96b", 300, 330, 12), ("#5cbf45", 70, 540, 13), ("#ff8a1e", 290,
                                                                                              570, 11),
              ("#b04fff", 180, 380, 8), ("#e8382c", 120, 620, 9), ("#7af0ff", 330, 450, 9), ("#f2c22b", 24, 420, 8),
              ("#8d929b", 230, 520, 10), ("#ff7ab8", 160, 250, 7))
    for c, x, y, r in grains:
        g = circle(x, y, r)
        cv.fill(g, col(c), 0.22, falloff=12)
        cv.fill(g, Radial(x - r * 0.35, y - r * 0.4, r * 1.6, [(0, lighten(col(c), 0.55)), (0.6, col(c)),
                                                               (1, darken(col(c), 0.2))]),
                0.8, feather=2.5)
    return cv


@kit("logo", 512, 256)
def k_logo():
    """A tilted flask pouring coloured grains onto a heap, with a spark. Not tinted; no letters."""
    a = Art(256)
    grains_c = ("#3b8fe3", "#ff8a1e", "#5cbf45", "#e3b96b", "#b04fff", "#e8382c", "#f2c22b", "#7af0ff")

    def grain(x, y, r, c, sil=True):
        a.part(circle(x, y, r), Vol(c, 0.3, 0.2), line=1.8, sil=sil)
        a.spot(x - r * 0.33, y - r * 0.38, r * 0.33, r * 0.2, 0.6)

    # the heap
    r = 7.5
    y = 114.0
    idx = 0
    heap = []
    for ri, n in enumerate((10, 9, 7, 5, 3)):
        wdt = (n - 1) * r * 1.9
        for i in range(n):
            x = 164 - wdt / 2 + i * r * 1.9 + (noise(i, ri, 3) - 0.5) * 2
            heap.append((x, y + (noise(i, ri, 4) - 0.5) * 2, grains_c[(idx * 3 + ri) % len(grains_c)]))
            idx += 1
        y -= r * 1.6
    a.sil.append(union(*[circle(x, yy, r + 0.5) for x, yy, _ in heap]))
    for x, yy, c in heap:
        grain(x, yy, r, c, sil=False)
    # the stream falling from the mouth of the flask
    for i, (x, yy) in enumerate(((116, 62), (121, 72), (125, 82), (128, 92))):
        grain(x, yy, 5.2, grains_c[(i * 5 + 1) % len(grains_c)])
    # the flask, lying tilted with its mouth down to the right, grains inside
    ang, cx, cy = 112, 70, 36
    local = smooth(circle(cx, cy + 10, 27), rect(cx - 9, cy - 40, cx + 9, cy - 4, 3), 8)
    flask = turn(local, ang, cx, cy)
    a.part(flask, col("#e9f6ff", 150), line=2.5)
    inside = grow(flask, -2)
    for i in range(26):
        gx = 36 + (i % 7) * 9 + (noise(i, 1, 9) - 0.5) * 3 + (4 if (i // 7) % 2 else 0)
        gy = 56 - (i // 7) * 8 + (noise(i, 2, 9) - 0.5) * 2
        g = inter(circle(gx, gy, 4.6), inside)
        a.add(g, Vol(grains_c[(i * 3) % len(grains_c)], 0.3, 0.2))
        a.add(inter(cut(grow(circle(gx, gy, 4.6), 1.2), circle(gx, gy, 4.6)), inside), INK, 0.8)
    lip = turn(rect(cx - 11, cy - 44, cx + 11, cy - 36, 3), ang, cx, cy)
    a.part(lip, col("#e9f6ff", 230), line=2)
    a.shine(flask, 0.7, 4, 5, 3)
    a.spot(52, 20, 8, 3.5, 0.7, -30)
    # a spark above the heap
    a.glow(circle(204, 34, 8), "#fff3a8", 14, 0.8)
    a.part(star(204, 34, 20, 6, 4, -90, 1), Radial(204, 34, 20, [(0, "#ffffff"), (0.5, "#fff3a8"), (1, "#ffc21a")]),
           line=2)
    sparkle(a, 232, 60, 9, "#ffffff", outline=True)
    sparkle(a, 178, 16, 7, "#ffffff", outline=True)
    return a.render(512, 256)


# ---------------------------------------------------------------- output


def render(job):
    """("Items", type) or ("Kit", name) -> (relative path, width, height, rows)."""
    folder, name = job
    if folder == "Items":
        a = Art(128)
        ITEMS[name](a)
        cv = a.render()
    else:
        cv = KIT[name][0]()
    return folder + "/" + name + ".png", cv.w, cv.h, cv.rows()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Sprites", "UI"))
    parser.add_argument("--only", nargs="*", help="item types or kit names")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    jobs = [("Items", n) for n in ITEMS] + [("Kit", n) for n in KIT]
    if args.only:
        unknown = set(args.only) - set(ITEMS) - set(KIT)
        if unknown:
            parser.error("unknown pictures: " + ", ".join(sorted(unknown)))
        jobs = [j for j in jobs if j[1] in args.only]
    # Each picture depends on nothing but its own drawing, so the order of work does not matter.
    if args.jobs > 1 and len(jobs) > 1:
        import multiprocessing
        with multiprocessing.Pool(min(args.jobs, len(jobs))) as pool:
            results = pool.imap(render, jobs)
            for rel, w, h, rows in results:
                write_png(os.path.join(args.out, rel), w, h, rows)
                print("wrote", rel)
    else:
        for job in jobs:
            rel, w, h, rows = render(job)
            write_png(os.path.join(args.out, rel), w, h, rows)
            print("wrote", rel)


if __name__ == "__main__":
    main()
