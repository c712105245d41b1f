#!/usr/bin/env python3
"""Shared building blocks for the screen layouts under resources/UI/.

Every screen generator (tools/make_ui_*.py) builds its object tree with these helpers, so all screens
share one palette, one set of sizes and one look. Layouts are in canvas units of a screen 2500 units
tall; anchors are fractions of the parent (0,0 bottom left .. 1,1 top right), like the engine's UIRect.

    from ui_kit import *
    root = screen("PopupPause", "PopupPause", dim=True, children=[...])
    write_template("PopupPause", root)     # resources/UI/PopupPause.json
"""
import json
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "UI")

# ---------------------------------------------------------------- palette and sizes
INK = "#20242e"          # dark text and outlines
PAPER = "#fff8ec"        # dialog panels
CREAM = "#f3e6cf"        # inner panels, slots
SKY = "#3d8bff"          # primary action
GRASS = "#38b46a"        # confirm / play
SUN = "#ffb23e"          # highlights, toolbar accents
BERRY = "#ef4f5f"        # close / danger
NIGHT = "#1b2233"        # toolbar background
NIGHT_2 = "#2a3450"      # toolbar tabs
DIM = [0.05, 0.06, 0.1, 0.6]  # behind modal dialogs
WHITE = "#ffffff"

FONT_TITLE = 96
FONT_BUTTON = 64
FONT_BODY = 56
FONT_SMALL = 40

TOUCH = 150  # least size of anything a finger presses

# The canvas is never narrower or lower than this (a tall phone, a wide window), so whatever must be
# seen whole — a dialog card, a row of tabs — fits inside it, with a margin.
SAFE_WIDTH = 1200
SAFE_HEIGHT = 1786
MARGIN = 30

PANEL = "Sprites/UI/Kit/panel"           # nine-slice, border 32
PANEL_OUTLINE = "Sprites/UI/Kit/panel_outline"
SHADOW = "Sprites/UI/Kit/shadow"         # nine-slice, border 36
CIRCLE = "Sprites/UI/Kit/circle"
BAR = "Sprites/UI/Kit/bar"               # nine-slice, border 8


def icon(name):
    return "Sprites/UI/Kit/" + name


# ---------------------------------------------------------------- text widths
# The interface draws its texts with this font (the engine's default), so captions are fitted with
# its own advance widths rather than a guess.
FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
_advances = None


def _read_advances(path):
    """(units per em, {code point: advance}) from a TrueType file's head, hmtx and cmap tables."""
    with open(path, "rb") as f:
        data = f.read()
    tables = {}
    for i in range(struct.unpack(">H", data[4:6])[0]):
        tag, _, off, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag] = off
    head, hhea, hmtx, cmap = (tables[t] for t in (b"head", b"hhea", b"hmtx", b"cmap"))
    upem = struct.unpack(">H", data[head + 18:head + 20])[0]
    metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
    advance = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(metrics)]
    glyphs = {}
    for i in range(struct.unpack(">H", data[cmap + 2:cmap + 4])[0]):
        platform, _, off = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
        sub = cmap + off
        if platform != 3 or struct.unpack(">H", data[sub:sub + 2])[0] != 4:
            continue
        n2 = struct.unpack(">H", data[sub + 6:sub + 8])[0]
        n = n2 // 2
        ends = struct.unpack(">%dH" % n, data[sub + 14:sub + 14 + n2])
        starts = struct.unpack(">%dH" % n, data[sub + 16 + n2:sub + 16 + 2 * n2])
        deltas = struct.unpack(">%dh" % n, data[sub + 16 + 2 * n2:sub + 16 + 3 * n2])
        ranges = sub + 16 + 3 * n2
        offsets = struct.unpack(">%dH" % n, data[ranges:ranges + n2])
        for k in range(n):
            for c in range(starts[k], min(ends[k], 0x2FFF) + 1):  # enough for interface texts
                if offsets[k] == 0:
                    g = (c + deltas[k]) & 0xFFFF
                else:
                    at = ranges + 2 * k + offsets[k] + 2 * (c - starts[k])
                    g = struct.unpack(">H", data[at:at + 2])[0]
                    g = (g + deltas[k]) & 0xFFFF if g else 0
                glyphs[c] = advance[min(g, metrics - 1)]
        break
    return upem, glyphs


def text_width(content, size):
    """Width in canvas units of one line of `content` drawn `size` units tall."""
    global _advances
    if _advances is None:
        if not os.path.isfile(FONT_FILE):
            sys.exit("ui_kit: no interface font at " + FONT_FILE + " (fonts-dejavu-core)")
        _advances = _read_advances(FONT_FILE)
    upem, glyphs = _advances
    fallback = glyphs.get(ord("M"), upem)
    return sum(glyphs.get(ord(ch), fallback) for ch in content) * size / upem


# ---------------------------------------------------------------- nodes
def node(name, comps=None, children=None, active=True):
    n = {"name": name, "components": comps or []}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    """A UIRect. With anchor_max different from anchor_min the size is added to the anchored span."""
    anchor_max = anchor_max or anchor_min
    return {"type": "UIRect", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    """Fills the parent, `inset` canvas units in from every edge."""
    return {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [-2 * inset, -2 * inset]}


def image(sprite=None, color=WHITE, border=None, raycast=True, aspect=False):
    c = {"type": "Image", "color": color, "isRaycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if border is not None:
        c["border"] = [border] * 4 if isinstance(border, (int, float)) else list(border)
    if aspect:
        c["isAspectPreserved"] = True
    return c


def panel_image(color=PAPER, raycast=True):
    return image(PANEL, color, border=32, raycast=raycast)


def text(content, size=FONT_BODY, color=INK, align="Center", wrap=False):
    return {"type": "Text", "text": content, "fontSize": size, "color": color, "alignment": align,
            "isWrapping": wrap, "isRaycastTarget": False}


def button_comp():
    return {"type": "Button"}


def label(name, content, r, size=FONT_BODY, color=INK, align="Center", wrap=False):
    return node(name, [r, text(content, size, color, align, wrap)])


def button(name, r, caption=None, color=SKY, caption_color=WHITE, size=FONT_BUTTON, icon_sprite=None,
           children=None, sprite=PANEL, active=True):
    """A rounded button with an optional caption ("Text" child) and/or icon ("icon" child)."""
    kids = []
    if icon_sprite:
        w, h = r["sizeDelta"]
        s = min(w, h) * 0.62
        if caption:
            kids.append(node("icon", [rect((0, 0.5), pos=(h * 0.55, 0), size=(s, s)),
                                      image(icon_sprite, raycast=False, aspect=True)]))
        else:
            kids.append(node("icon", [rect(size=(s, s)), image(icon_sprite, raycast=False, aspect=True)]))
    if caption:
        off = r["sizeDelta"][1] * 0.45 if icon_sprite else 0
        kids.append(node("Text", [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                   "anchoredPosition": [off / 2, 0], "sizeDelta": [-off - 30, 0]},
                                  text(caption, size, caption_color)]))
    kids += children or []
    border = 32 if sprite == PANEL else None
    return node(name, [r, image(sprite, color, border=border), button_comp()], kids, active)


def round_button(name, r, icon_sprite, color=SKY, children=None, active=True):
    return button(name, r, icon_sprite=icon_sprite, color=color, sprite=CIRCLE, children=children, active=active)


def screen(name, component, dim=False, children=None, extra=None):
    """A screen's root: stretched over its canvas, with its screen component (and a dim backdrop that
    also swallows touches for modal dialogs)."""
    comps = [stretch()]
    if dim:
        comps.append(image(None, DIM))
    if component:
        comps.append({"type": component} if isinstance(component, str) else component)
    comps += extra or []
    return node(name, comps, children)


def dialog_panel(size, title=None, children=None, name="content", color=PAPER, pos=(0, 0), title_size=FONT_TITLE,
                 has_close=False):
    """A centred dialog card with a soft shadow and an optional title ("txt_title"); the card must fit
    the narrowest and the lowest canvas. With `has_close` the title keeps clear of the close button in the
    top-right corner (close_button() among the children)."""
    w, h = size
    if w > SAFE_WIDTH - 2 * MARGIN or h > SAFE_HEIGHT - 2 * MARGIN:
        sys.exit("ui_kit: a %d x %d dialog card does not fit a %d x %d canvas" % (w, h, SAFE_WIDTH, SAFE_HEIGHT))
    title_w = w - 2 * (CLOSE_INSET + TOUCH + 20) if has_close else w - 120
    if title and text_width(title, title_size) > title_w:
        sys.exit("ui_kit: the title %r is wider than its %d-unit card" % (title, w))
    kids = [node("shadow", [rect(pos=(0, -18), size=(w + 60, h + 60)), image(SHADOW, [0, 0, 0, 0.55], border=36,
                                                                              raycast=False)])]
    card = []
    if title is not None:
        card.append(label("txt_title", title, rect((0.5, 1), pos=(0, -110), size=(title_w, 140)), title_size))
    card += children or []
    kids.append(node(name, [rect(pos=pos, size=size), panel_image(color)], card))
    return kids


CLOSE_INSET = 20


def close_button(name="bt_close"):
    """The round red X in a dialog's top-right corner."""
    return round_button(name, rect((1, 1), pos=(-CLOSE_INSET, -CLOSE_INSET), size=(TOUCH, TOUCH), pivot=(1, 1)),
                        icon("icon_close"), BERRY)


# ---------------------------------------------------------------- output
def write_template(path, root):
    """Writes resources/UI/<path>.json (pretty, stable key order)."""
    out = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        json.dump(root, f, indent=1)
        f.write("\n")
    return out
