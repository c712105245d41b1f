#!/usr/bin/env python3
"""Writes the gameplay toolbar's layout, resources/UI/UIGamePlayOmbric.json.

The toolbar is a band along the bottom of the screen: ten category tabs ("bar_title"), a horizontally
scrolling two-row panel of item buttons ("Scroll View" / "ContentElement") and, on the Tool tab, the six
tool buttons ("tools"). Pause and a second clear button sit in the top corners, the toast near the top.
ToolbarLayout arranges the band for the window's shape: tabs above the items on tall screens, beside
them on wide ones.

The items and tabs come from the program's catalog, read from `ombric --print-catalog`: every row with
a toolbar button, in toolbar order, with its type (also the name of its icon under Sprites/UI/Items/),
display name, button and tab; the tabs with their buttons and order. So build the program first, then
run this after any change to the catalog's toolbar columns. Which items are locked comes from the
catalog when the screen opens. Only the look (sizes, colours, tab pictograms and captions) is here.

    tools/make_ui_toolbar.py                        # reads the catalog from build/ombric
    tools/make_ui_toolbar.py --ombric PATH/ombric   # from another build
"""
import argparse
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_kit import *  # noqa: E402,F401,F403

REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# Each tab's pictogram and caption, by category.
TAB_LOOK = {
    "Human": ("tab_human", "Humans"),
    "Plant": ("tab_plant", "Plants"),
    "GunWeapon": ("tab_gunweapon", "Guns"),
    "HardWeapon": ("tab_hardweapon", "Melee"),
    "Animal": ("tab_animal", "Animals"),
    "NaturalElement": ("tab_natural", "Nature"),
    "Explosives": ("tab_explosives", "Explosives"),
    "Metal": ("tab_metal", "Blocks"),
    "Special": ("tab_special", "Special"),
    "Tool": ("tab_tool", "Tools"),
}


def read_catalog(ombric):
    """The catalog export of the built program: {"items": [...], "tabs": [...]}."""
    if not os.path.isfile(ombric):
        sys.exit(f"make_ui_toolbar: no program at {ombric}; build it first or pass --ombric")
    out = subprocess.run([ombric, "--print-catalog"], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def toolbar_items(catalog):
    """(type, display name, button, category) of every toolbar item, in the order the toolbar registers
    its buttons."""
    rows = sorted((r for r in catalog["items"] if r["toolbarButton"]), key=lambda r: r["toolbarOrder"])
    return [(r["type"], r["displayName"], r["toolbarButton"], r["category"]) for r in rows]


def toolbar_tabs(catalog):
    """(category, button, pictogram, caption) of every tab, in the order the toolbar registers them."""
    tabs = sorted((t for t in catalog["tabs"] if t["button"]), key=lambda t: t["order"])
    missing = [t["name"] for t in tabs if t["name"] not in TAB_LOOK]
    if missing:
        sys.exit("make_ui_toolbar: no pictogram and caption for the tabs " + ", ".join(missing))
    return [(t["name"], t["button"]) + TAB_LOOK[t["name"]] for t in tabs]


# Tool buttons: name, caption, pictogram, colour.
TOOLS = [
    ("bt_eraser", "Eraser", "icon_eraser", "#8a63d2"),
    ("bt_stop", "Stop", "icon_stop", SUN),
    ("bt_clear", "Clear", "icon_clear", BERRY),
    ("bt_saveMap", "Save", "icon_save", GRASS),
    ("bt_chooseMap", "Maps", "icon_map", SKY),
    ("bt_loadMap", "Load", "icon_load", "#2fa7a0"),
]

# ---------------------------------------------------------------- sizes (canvas units)
SPACING_ITEM = 195            # one column of item buttons
ITEM = (180, 180)             # an item button
ITEM_GAP = (SPACING_ITEM - ITEM[0], 10)
ITEMS_HEIGHT = 2 * ITEM[1] + ITEM_GAP[1]
TAB_TALL = (260, 150)         # tabs above the items: the widest a tab grows
TAB_WIDE = (190, 180)         # tabs beside the items
TAB_GAP = 10
TOOL = (370, 180)
TOOL_GAP = 12
PAD = 16                      # inside the band
TOP_MARGIN = 30               # the corner buttons from the screen's edges

ITEM_BG = "#303c5c"
ITEM_TEXT = "#eef1f8"
TAB_BG = "#4f74ff"
TAB_OFF = "#283352"  # an unchosen tab
TAB_FONT = 32
SCROLL_BG = "#141a2a"
TOAST_BG = [0.08, 0.09, 0.13, 0.9]

LABEL_WIDTH = ITEM[0] - 12     # the caption keeps 6 units from the card's edges
LABEL_COMFORT = ITEM[0] - 30   # and 15 where a second line allows it
LABEL_FONT = 23                # every caption's size: the longest names still fit two lines
LABEL_LINES = 2
# Room for the font's own rounding: a caption is drawn at a whole number of pixels, up to about 3 %
# larger than asked on a small screen.
LABEL_SLACK = 1.03


def fits(line, width=LABEL_WIDTH):
    return text_width(line, LABEL_FONT) * LABEL_SLACK <= width


def lines_of(tokens, width):
    """Greedy wrap, as the text widget does. Tokens are (separator before, text): a space where the
    name has one, nothing between joined words."""
    lines, line = [], ""
    for sep, t in tokens:
        candidate = t if not line else line + sep + t
        if line and not fits(candidate, width):
            lines.append(line)
            line = t
        else:
            line = candidate
    lines.append(line)
    return lines


def split_camel(word):
    """"ExaggerationGun" -> ["Exaggeration", "Gun"]; words without an inner capital stay whole."""
    parts, start = [], 0
    for i in range(1, len(word)):
        if word[i].isupper() and word[i - 1].islower():
            parts.append(word[start:i])
            start = i
    parts.append(word[start:])
    return parts


def fit_label(display):
    """The button's caption: the name in at most two lines of one size, broken at spaces or, for a long
    joined name, between its words ("Sniper" / "Rifle"). The toast shows the name as it is."""
    words = display.split(" ")
    whole = [(" ", w) for w in words]
    joined = [(" " if i == 0 else "", p) for w in words for i, p in enumerate(split_camel(w))]
    for width in (LABEL_COMFORT, LABEL_WIDTH):
        for tokens in (whole, joined):
            lines = lines_of(tokens, width)
            if len(lines) <= LABEL_LINES and all(fits(l, width) for l in lines):
                return "\n".join(lines)
    sys.exit("make_ui_toolbar: the name %r does not fit an item button in %d lines" % (display, LABEL_LINES))


def item_icon(type_name):
    return "Sprites/UI/Items/" + type_name


def marker():
    """The glowing frame of a selected button; its holder is the button's first child."""
    return node("frame", [stretch(), image(None, [0, 0, 0, 0], raycast=False)], [
        node("active", [stretch(-6), image(icon("marker_active"), WHITE, border=32, raycast=False)], active=False),
    ])


def item_button(type_name, display, button_name, category):
    return node(button_name, [rect(size=ITEM), image(PANEL, ITEM_BG, border=32), button_comp(),
                              {"type": "BtnElementType", "objectType": category}], [
        marker(),
        node("icon", [rect((0.5, 1), pos=(0, -12), size=(104, 104), pivot=(0.5, 1)),
                      image(item_icon(type_name), raycast=False, aspect=True)]),
        node("txt_name", [rect((0, 0), (1, 0), pos=(0, 4), size=(LABEL_WIDTH - ITEM[0], 60), pivot=(0.5, 0)),
                          text(fit_label(display), LABEL_FONT, ITEM_TEXT, "Center", wrap=True)]),
        node("go_ads", [rect((1, 1), pos=(-4, -4), size=(66, 44), pivot=(1, 1)),
                        image(icon("badge_ads"), raycast=False, aspect=True)], active=False),
        # Lit on the one item a video unlocked last; hidden everywhere else.
        node("pump_icon", [rect((0, 1), pos=(8, -8), size=(36, 36), pivot=(0, 1)),
                           image(icon("pump_inactive"), raycast=False, aspect=True)], active=False),
    ])


def tab_button(category, name, pictogram, caption):
    if text_width(caption, TAB_FONT) > TAB_WIDE[0] - 16:
        sys.exit("make_ui_toolbar: the tab caption %r is wider than a tab" % caption)
    # The "inactive" plate lies under the pictogram and the caption: an unchosen tab is darker, its
    # caption as easy to read as the chosen one's.
    return node(name, [rect(size=TAB_TALL), image(PANEL, TAB_BG, border=32), button_comp(),
                       {"type": "BtnTypeObject", "objectType": category}], [
        node("inactive", [stretch(), image(PANEL, TAB_OFF, border=32, raycast=False)]),
        node("icon", [rect((0.5, 1), pos=(0, -8), size=(96, 96), pivot=(0.5, 1)),
                      image(icon(pictogram), raycast=False, aspect=True)]),
        node("txt_name", [rect((0, 0), (1, 0), pos=(0, 4), size=(-10, 44), pivot=(0.5, 0)),
                          text(caption, TAB_FONT, WHITE)]),
    ])


def tool_button(name, caption, pictogram, color):
    return node(name, [rect(size=TOOL), image(PANEL, color, border=32), button_comp()], [
        marker(),
        node("icon", [rect((0, 0.5), pos=(24, 0), size=(120, 120), pivot=(0, 0.5)),
                      image(icon(pictogram), raycast=False, aspect=True)]),
        node("Text", [rect((0, 0), (1, 1), pos=(75, 0), size=(-160, 0)), text(caption, FONT_BODY, WHITE)]),
    ], active=False)


def footer(items, tab_rows):
    tabs = node("bar_title", [rect((0.5, 1), pos=(0, -PAD), size=(100, 100), pivot=(0.5, 1)),
                              {"type": "LayoutGroup", "direction": "Grid", "constraintCount": 5,
                               "cellSize": list(TAB_TALL), "spacing": [TAB_GAP, TAB_GAP],
                               "isFittingContent": True}],
                [tab_button(*t) for t in tab_rows])
    content = node("ContentElement", [rect((0, 1), pos=(0, 0), size=(100, ITEMS_HEIGHT), pivot=(0, 1)),
                                      {"type": "LayoutGroup", "direction": "Grid", "constraintCount": 2,
                                       "isColumnFirst": True, "cellSize": list(ITEM),
                                       "spacing": list(ITEM_GAP), "padding": [8, 8, 0, 0],
                                       "isFittingContent": True}],
                   [item_button(t, d, b, c) for t, d, b, c in items])
    # ToolbarLayout places the tabs, the item panel and the tool grid for the window's shape.
    panel = rect((0, 0), (1, 0), pos=(0, PAD), size=(-2 * PAD, ITEMS_HEIGHT), pivot=(0.5, 0))
    scroll = node("Scroll View", [panel, image(PANEL, SCROLL_BG, border=32),
                                  {"type": "ScrollList", "isHorizontal": True, "isVertical": False}],
                  [content])
    tools = node("tools", [dict(panel)], [
        node("grid", [rect(size=(100, 100)),
                      {"type": "LayoutGroup", "direction": "Grid", "constraintCount": 3,
                       "cellSize": list(TOOL), "spacing": [TOOL_GAP, TOOL_GAP], "isFittingContent": True}],
             [tool_button(*t) for t in TOOLS]),
    ])
    edge = node("edge", [rect((0, 1), (1, 1), size=(0, 8), pivot=(0.5, 1)),
                         image(BAR, SUN, border=8, raycast=False)])
    floor_point = node("floorPoint", [rect((0.5, 1), size=(8, 8))])
    layout = {"type": "ToolbarLayout", "wideMinWidth": 2000, "padding": PAD, "gap": 12,
              "tabSizeTall": list(TAB_TALL), "tabSizeWide": list(TAB_WIDE), "tabColumns": 5,
              "itemsHeight": ITEMS_HEIGHT}
    return node("footer", [rect((0, 0), (1, 0), size=(0, 724), pivot=(0.5, 0)), image(BAR, NIGHT, border=8),
                           layout],
                [edge, tabs, scroll, tools, floor_point])


def corner_buttons():
    s = TOUCH
    return [
        round_button("bt_pause", rect((0, 1), pos=(TOP_MARGIN, -TOP_MARGIN), size=(s, s), pivot=(0, 1)),
                     icon("icon_pause"), SKY),
        round_button("bt_clearOnTop", rect((1, 1), pos=(-TOP_MARGIN, -TOP_MARGIN), size=(s, s), pivot=(1, 1)),
                     icon("icon_clear"), BERRY),
    ]


def toast():
    # A pill under the top buttons; touches go through it to the world.
    comps = [rect((0.5, 1), pos=(0, -250), size=(1000, 130), pivot=(0.5, 1)),
             image(PANEL, TOAST_BG, border=32, raycast=False),
             {"type": "Toast", "popScale": 0.6, "popDuration": 0.18, "holdDuration": 1.1, "hideDuration": 0.2}]
    return node("Toast", comps, [label("txt_content", "", stretch(12), FONT_BODY, "#ffeebb")], active=False)


def toolbar(items, tab_rows):
    return screen("UIGameplayOmbric", {"type": "UIGameplayOmbric", "spacing_item": SPACING_ITEM},
                  children=[footer(items, tab_rows)] + corner_buttons() + [toast()])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ombric", default=os.path.join(REPO, "build", "ombric"),
                        help="the built program whose catalog to read (default build/ombric)")
    args = parser.parse_args()
    catalog = read_catalog(args.ombric)
    items, tab_rows = toolbar_items(catalog), toolbar_tabs(catalog)
    categories = {c for c, *_ in tab_rows}
    stray = [t for t, _, _, c in items if c not in categories or c == "Tool"]
    if stray:
        sys.exit("make_ui_toolbar: items without an item tab: " + ", ".join(stray))
    print(write_template("UIGamePlayOmbric", toolbar(items, tab_rows)))


if __name__ == "__main__":
    main()
