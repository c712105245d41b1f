#!/usr/bin/env python3
"""The save slot widgets and the built-in map previews, as layout pieces.

Shared by the map dialogs (tools/make_ui_dialogs.py) and the home screen (tools/make_ui_shell.py), so a
slot and a map look the same everywhere:

    slot_widget(name, size)            one save slot: "img_preview", "Text" (empty), "txt_number", "selected"
    slot_list(name="slots", count=6, columns=3, cell=(370, 320), spacing=(36, 36), r=None)
                                       the slots as a grid; child order is the slot number
    map_preview(name, size)            one built-in map: "img_preview", "txt_name", "current"
    map_preview_list(name="ScrollView", content="containMapPreview", count=4, item=(620, 700),
                     spacing=40, r=None, template="UI/MapPreview")
                                       the previews in a horizontal snapping list
    home_slot_list(), home_map_list()  the two, sized for the home screen's panels

`r` is the UIRect of the list (default: centred in the parent); sizes are canvas units (2500 tall).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_kit import *  # noqa: E402,F401,F403

SLOT_COUNT = 6
MAP_COUNT = 4
MAP_PREVIEW_TEMPLATE = "UI/MapPreview"

GREY_TEXT = "#7d8394"
PREVIEW_BG = "#1d2436"  # the world's own background behind a picture


def offsets(left, bottom, right, top):
    """A rectangle stretched over its parent with its edges moved in by the given amounts."""
    return {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2], "sizeDelta": [-(left + right), -(bottom + top)]}


def marker(name, active=False, grow=10):
    """The glowing selection frame around a widget."""
    return node(name, [stretch(-grow), image(icon("marker_active"), SUN, border=32, raycast=False)], active=active)


def slot_widget(name, size=(370, 320)):
    w, h = size
    strip = 64  # the slot number under the picture
    return node(name, [rect(size=size), image(PANEL, CREAM, border=32), button_comp(), {"type": "SaveSlotWidget"}], [
        node("bg_preview", [offsets(16, strip, 16, 16), image(PANEL, PREVIEW_BG, border=32, raycast=False)]),
        node("img_preview", [offsets(22, strip + 6, 22, 22), image(None, WHITE, raycast=False, aspect=True)],
             active=False),
        node("Text", [offsets(16, strip + 14, 16, 16), text("Empty", FONT_SMALL, "#c8d2ea", align="Bottom")], [
            node("icon_empty", [rect((0.5, 0.5), pos=(0, 26), size=(w * 0.44, w * 0.275)),
                                image(icon("slot_empty"), [1, 1, 1, 0.55], raycast=False, aspect=True)]),
        ]),
        label("txt_number", "Slot", rect((0.5, 0), pos=(0, strip / 2 + 2), size=(w - 30, strip)), FONT_SMALL - 4,
              INK),
        marker("selected"),
    ])


def slot_list(name="slots", count=SLOT_COUNT, columns=3, cell=(370, 320), spacing=(36, 36), r=None):
    rows = (count + columns - 1) // columns
    size = (columns * cell[0] + (columns - 1) * spacing[0], rows * cell[1] + (rows - 1) * spacing[1])
    r = r or rect(size=size)
    cells = [slot_widget("slot%d" % i, cell) for i in range(count)]
    return node(name, [r, {"type": "LayoutGroup", "direction": "Grid", "cellSize": list(cell),
                           "constraintCount": columns, "spacing": list(spacing)}], cells)


def map_preview(name, size=(620, 700)):
    w, h = size
    strip = 130  # the map's name under the picture
    return node(name, [rect(size=size), image(PANEL, CREAM, border=32), button_comp(), {"type": "MapPreview"}], [
        node("bg_preview", [offsets(20, strip, 20, 20), image(PANEL, PREVIEW_BG, border=32, raycast=False)]),
        node("img_preview", [offsets(26, strip + 6, 26, 26), image(None, WHITE, raycast=False, aspect=True)]),
        node("frame", [offsets(20, strip, 20, 20), image(icon("map_frame"), [1, 1, 1, 0.9], border=32,
                                                         raycast=False)]),
        label("txt_name", "", rect((0.5, 0), pos=(0, strip / 2 + 4), size=(w - 40, strip - 20)), FONT_BODY + 8, INK),
        node("current", [stretch(-12), image(icon("marker_active"), SUN, border=32, raycast=False)], [
            node("badge", [rect((1, 1), pos=(-10, -10), size=(110, 110), pivot=(1, 1)), image(CIRCLE, GRASS,
                                                                                             raycast=False)], [
                node("icon", [rect(size=(70, 70)), image(icon("icon_check"), raycast=False, aspect=True)]),
            ]),
        ], active=False),
    ])


def map_preview_list(name="ScrollView", content="containMapPreview", count=MAP_COUNT, item=(620, 700), spacing=40,
                     r=None, template=MAP_PREVIEW_TEMPLATE):
    """A snapping horizontal list: the centred map is the chosen one. Previews beyond `count` are made from
    `template` when the game has more built-in maps."""
    r = r or rect(size=(1200, item[1] + 40))
    items = [map_preview("map%d" % i, item) for i in range(count)]
    cont = node(content, [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                           "anchoredPosition": [0, 0], "sizeDelta": [100, 0]},
                          {"type": "LayoutGroup", "direction": "Horizontal", "spacing": [spacing, 0],
                           "isFittingContent": True},
                          {"type": "SelectMapManager", "previewTemplate": template}], items)
    return node(name, [r, {"type": "ScrollList", "isHorizontal": True, "isVertical": False, "isSnapping": True}],
                [cont])


def grid_size(cell, spacing, columns=3, rows=2):
    return (columns * cell[0] + (columns - 1) * spacing[0], rows * cell[1] + (rows - 1) * spacing[1])


HOME_LIST_TOP = 150  # both lists hang under the panel's title
HOME_MAP_ITEM = (600, 660)
HOME_SLOT_CELL = (330, 290)  # three across the home panel of the narrowest screen
HOME_SLOT_SPACING = (30, 30)


def home_slot_list():
    """The slots for the home screen's load panel (below its title)."""
    size = grid_size(HOME_SLOT_CELL, HOME_SLOT_SPACING)
    return slot_list(cell=HOME_SLOT_CELL, spacing=HOME_SLOT_SPACING,
                     r={"type": "UIRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                        "anchoredPosition": [0, -HOME_LIST_TOP], "sizeDelta": list(size)})


def home_map_list():
    """The map previews for the home screen's new-game panel (below its title)."""
    r = {"type": "UIRect", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -HOME_LIST_TOP + 20], "sizeDelta": [-40, HOME_MAP_ITEM[1] + 40]}
    return map_preview_list(item=HOME_MAP_ITEM, r=r)


def map_preview_template():
    """The template SelectMapManager copies for maps beyond the laid-out previews."""
    return map_preview("map")
