#!/usr/bin/env python3
"""Writes the layouts of the map dialogs: save/load, load, overwrite confirmation, built-in map chooser,
clear confirmation, and the map preview template.

    tools/make_ui_dialogs.py      # writes resources/UI/Popup{SaveLoad,Load,ConfirmSave,ChooseDefaultMap,
                                  #        ConfirmClear}.json and resources/UI/MapPreview.json

Every dialog is a card in the middle of the screen that fits the lowest canvas (a landscape phone, about
1786 units) and the narrowest (a tall phone, 1200 units) and holds its 3 x 2 slot grid; its buttons are at
least 150 units tall.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_kit import *  # noqa: E402,F401,F403
import ui_maps  # noqa: E402

HINT = "#5a6072"
QUIET = "#b9bfcc"  # cancel buttons

SLOT_CELL = (320, 280)
SLOT_SPACING = (30, 30)
SLOT_GRID = ui_maps.grid_size(SLOT_CELL, SLOT_SPACING)  # 1020 x 590

WIDE = SAFE_WIDTH - 2 * MARGIN - 20  # card width of the slot dialogs and the chooser
BUTTON_H = 180


def bottom_button(name, caption, x, w, color, icon_name=None, caption_color=WHITE):
    return button(name, rect((0.5, 0), pos=(x, 70), size=(w, BUTTON_H), pivot=(0.5, 0)), caption, color,
                  caption_color, FONT_BUTTON, icon_sprite=icon(icon_name) if icon_name else None)


def hint(content, y):
    return label("txt_hint", content, rect((0.5, 1), pos=(0, y), size=(WIDE - 160, 80)), FONT_SMALL, HINT)


def slots():
    return ui_maps.slot_list(cell=SLOT_CELL, spacing=SLOT_SPACING,
                             r=rect((0.5, 1), pos=(0, -300), size=SLOT_GRID, pivot=(0.5, 1)))


def save_load():
    h = 300 + SLOT_GRID[1] + 60 + BUTTON_H + 70
    return screen("PopupSaveLoad", "PopupSaveLoad", dim=True,
                  children=dialog_panel((WIDE, h), "Save or Load", has_close=True, children=[
        close_button(),
        hint("Pick a slot, then save into it or load from it.", -205),
        slots(),
        bottom_button("bt_load", "Load", -250, 460, SKY, "icon_load"),
        bottom_button("bt_save", "Save", 250, 460, GRASS, "icon_save"),
    ]))


def load():
    h = 300 + SLOT_GRID[1] + 60 + BUTTON_H + 70
    return screen("PopupLoad", "PopupLoad", dim=True,
                  children=dialog_panel((WIDE, h), "Load a World", has_close=True, children=[
        close_button(),
        hint("Pick a saved world to play with.", -205),
        slots(),
        bottom_button("bt_load", "Load", 0, 640, SKY, "icon_load"),
    ]))


def confirm_save():
    return screen("PopupConfirmSave", "PopupConfirmSave", dim=True, children=dialog_panel((1100, 760),
                                                                                          "Save Over This Slot?", [
        node("icon", [rect((0.5, 1), pos=(0, -300), size=(150, 150)), image(CIRCLE, SUN, raycast=False)], [
            node("icon", [rect(size=(96, 96)), image(icon("icon_save"), raycast=False, aspect=True)]),
        ]),
        label("txt_content", "The world saved there will be replaced.", rect((0.5, 1), pos=(0, -440),
                                                                             size=(940, 90)), FONT_SMALL + 4, HINT),
        bottom_button("bt_cancel", "Cancel", -250, 440, QUIET, caption_color=INK),
        bottom_button("bt_confirm", "Save", 250, 440, GRASS, "icon_check"),
    ], title_size=FONT_TITLE - 8))


def confirm_clear():
    return screen("PopupConfirmClear", "PopupConfirmClear", dim=True, children=dialog_panel((1100, 760),
                                                                                            "Clear the World?", [
        node("icon", [rect((0.5, 1), pos=(0, -300), size=(150, 150)), image(CIRCLE, BERRY, raycast=False)], [
            node("icon", [rect(size=(96, 96)), image(icon("icon_clear"), raycast=False, aspect=True)]),
        ]),
        label("txt_content", "Everything you placed will be removed.", rect((0.5, 1), pos=(0, -440),
                                                                            size=(940, 90)), FONT_SMALL + 4, HINT),
        bottom_button("bt_cancel", "Keep", -250, 440, QUIET, caption_color=INK),
        bottom_button("bt_confirm", "Clear", 250, 440, BERRY, "icon_clear"),
    ]))


def choose_default_map():
    item = (580, 640)
    view_h = item[1] + 40
    h = 230 + view_h + 40 + BUTTON_H + 70
    arrow_y = 70 + BUTTON_H + 40 + view_h / 2
    arrow_x = 30  # from the card's sides; the list lies between the arrows
    # Chevrons drawn as text: the kit has a back arrow but no forward one.
    arrows = [
        button(name, rect((x, 0), pos=(dx, arrow_y), size=(TOUCH, TOUCH), pivot=(x, 0.5)), glyph, NIGHT_2, WHITE,
               FONT_TITLE, sprite=CIRCLE)
        for name, x, dx, glyph in (("bt_prev", 0, arrow_x, "\u276e"), ("bt_next", 1, -arrow_x, "\u276f"))
    ]
    view_w = WIDE - 2 * (arrow_x + TOUCH + 20)
    view = ui_maps.map_preview_list(item=item, r=rect((0.5, 0), pos=(0, 70 + BUTTON_H + 40), size=(view_w, view_h),
                                                      pivot=(0.5, 0)))
    return screen("PopupChooseDefaultMap", "PopupChooseDefaultMap", dim=True,
                  children=dialog_panel((WIDE, h), "Choose a World", has_close=True, title_size=FONT_TITLE - 8,
                                        children=[
                      close_button(),
                      view,
                      *arrows,
                      bottom_button("bt_ombricdust", "Play", 0, 640, GRASS, "icon_play"),
                  ]))


def main():
    write_template("PopupSaveLoad", save_load())
    write_template("PopupLoad", load())
    write_template("PopupConfirmSave", confirm_save())
    write_template("PopupConfirmClear", confirm_clear())
    write_template("PopupChooseDefaultMap", choose_default_map())
    write_template("MapPreview", ui_maps.map_preview_template())


if __name__ == "__main__":
    main()
