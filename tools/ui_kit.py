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

PANEL = "Sprites/UI/Kit/panel"           # nine-slice, border 32
PANEL_OUTLINE = "Sprites/UI/Kit/panel_outline"
SHADOW = "Sprites/UI/Kit/shadow"         # nine-slice, border 36
CIRCLE = "Sprites/UI/Kit/circle"
BAR = "Sprites/UI/Kit/bar"               # nine-slice, border 8


def icon(name):
    return "Sprites/UI/Kit/" + name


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


def dialog_panel(size, title=None, children=None, name="content", color=PAPER, pos=(0, 0)):
    """A centred dialog card with a soft shadow and an optional title ("txt_title")."""
    w, h = size
    kids = [node("shadow", [rect(pos=(0, -18), size=(w + 60, h + 60)), image(SHADOW, [0, 0, 0, 0.55], border=36,
                                                                              raycast=False)])]
    card = []
    if title is not None:
        card.append(label("txt_title", title, rect((0.5, 1), pos=(0, -110), size=(w - 120, 140)), FONT_TITLE))
    card += children or []
    kids.append(node(name, [rect(pos=pos, size=size), panel_image(color)], card))
    return kids


def close_button(name="bt_close", w=None, h=None):
    """The round red X in a dialog's top-right corner."""
    return round_button(name, rect((1, 1), pos=(-20, -20), size=(TOUCH, TOUCH), pivot=(1, 1)), icon("icon_close"),
                        BERRY)


# ---------------------------------------------------------------- output
def write_template(path, root):
    """Writes resources/UI/<path>.json (pretty, stable key order)."""
    out = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        json.dump(root, f, indent=1)
        f.write("\n")
    return out
