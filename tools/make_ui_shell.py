#!/usr/bin/env python3
"""Writes the shell's screen layouts: the canvases, the launch screen, the home screen and the small
generic popups (pause, rate, update, text message).

    tools/make_ui_shell.py       # writes resources/UI/*.json and resources/Scenes/Loading.json
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_kit import *  # noqa: E402,F401,F403


def canvases():
    def canvas(name, order, shown):
        return node(name, [{"type": "Canvas", "sortOrder": order}], active=shown)

    loading = canvas("CanvasLoading", 90, True)
    loading["children"] = [node("firstLoading", [stretch(), image(None, NIGHT)], [
        node("logo", [rect((0.5, 0.5), pos=(0, 260), size=(900, 450)), image(icon("logo"), raycast=False,
                                                                               aspect=True)]),
        label("txt_title", "Ombric Sandbox", rect((0.5, 0.5), pos=(0, -60), size=(1400, 160)), 120, WHITE),
        label("txt_loading", "Loading...", rect((0.5, 0.5), pos=(0, -220), size=(900, 100)), FONT_BODY,
              "#c8d2ea"),
    ])]
    return node("Canvases", [], [
        canvas("CanvasHome", 0, False),
        canvas("CanvasPopupHome", 10, False),
        canvas("CanvasGameplay", 20, False),
        canvas("CanvasPopupGameplay", 30, False),
        canvas("CanvasPopupGeneral", 40, True),
        loading,
    ])


POPUP_TEXT = (780, 140)


def popup_text():
    # A dark pill at the top edge, between gameplay's corner buttons and above every dialog card and
    # panel title; it lets touches through to what lies under it.
    return node("PopupText", [stretch(), {"type": "BaseUI"}], [
        node("content", [rect((0.5, 1), pos=(0, -MARGIN - 10), size=POPUP_TEXT, pivot=(0.5, 1)),
                         image(PANEL, [0.08, 0.09, 0.13, 0.88], border=32, raycast=False)], [
            label("txt_content", "", stretch(20), FONT_BODY, "#ffeebb"),
        ]),
    ])


def title_block(y_logo, y_title, title_size=120, color=WHITE):
    return [
        node("logo", [rect((0.5, y_logo), size=(560, 280)), image(icon("logo"), raycast=False, aspect=True)]),
        label("txt_title", "Ombric Sandbox", rect((0.5, y_title), size=(1300, 150)), title_size, color),
    ]


def launch_scene():
    """The launch screen: the title on the night colour while the main scene gets ready."""
    return node("Loading", [{"type": "Canvas", "sortOrder": 100}, {"type": "LoadingMgr", "timeFakeLoading": 0.5}], [
        node("background", [stretch(), image(None, NIGHT)]),
        *title_block(0.58, 0.45),
        node("bar", [rect((0.5, 0.36), size=(700, 44)), image(icon("loading_bar"), "#3a4566", border=16,
                                                              raycast=False)], [
            node("fill", [rect((0, 0.5), pos=(0, 0), size=(700, 44), pivot=(0, 0.5)),
                          image(icon("loading_bar"), SUN, border=16, raycast=False)]),
        ]),
    ])


def top(y, size, x=0):
    """A rectangle hung from the top edge: its centre `y` canvas units below it."""
    return rect((0.5, 1), pos=(x, -y), size=size)


def tab_button(name, caption, highlight, x):
    return button(name, top(HOME_TABS_Y, (HOME_TAB_W, 150), x), caption, NIGHT_2, WHITE, FONT_BUTTON,
                  children=[node(highlight, [stretch(-10), image(icon("marker_active"), SUN, border=32,
                                                                  raycast=False)])])


# The home screen: a column (logo, title, tabs, the two panels) centred over a fixed strip at the bottom
# for the play button. The column is as tall as the lowest canvas allows (a wide window, about 1786
# units), so a tall phone (2500 and more) shows the same column with sky above and sand below it.
HOME_LOGO_Y, HOME_TITLE_Y, HOME_TABS_Y, HOME_PANEL_TOP = 150, 350, 510, 610  # from the column's top
HOME_PANEL_H = 860
HOME_PLAY_STRIP = 300
HOME_COLUMN_H = HOME_PANEL_TOP + HOME_PANEL_H
HOME_PANEL_SIDE = 50  # the panels' distance from the screen's sides
HOME_TAB_GAP = 20
# The two tabs together are as wide as the panels on the narrowest screen.
HOME_TAB_W = (SAFE_WIDTH - 2 * HOME_PANEL_SIDE - HOME_TAB_GAP) // 2
assert HOME_COLUMN_H + HOME_PLAY_STRIP <= SAFE_HEIGHT


def home_panel(name, title, body):
    """One of the two overlapping panels of the home screen."""
    return node(name, [rect((0, 1), (1, 1), pos=(0, -HOME_PANEL_TOP), size=(-2 * HOME_PANEL_SIDE, HOME_PANEL_H),
                            pivot=(0.5, 1)), panel_image(PAPER)], [
        label("txt_panelTitle", title, rect((0.5, 1), pos=(0, -70), size=(1000, 110)), FONT_BODY + 8),
        body,
    ])


def home(slot_list, map_list):
    column = node("column", [rect((0, 0.5), (1, 0.5), size=(0, HOME_COLUMN_H))], [
        node("logo", [top(HOME_LOGO_Y, (460, 230)), image(icon("logo"), raycast=False, aspect=True)]),
        label("txt_title", "Ombric Sandbox", top(HOME_TITLE_Y, (1100, 140)), 104, INK),
        tab_button("bt_newGame", "New Game", "tab_newGame", -(HOME_TAB_W + HOME_TAB_GAP) / 2),
        tab_button("bt_loadGame", "Load Game", "tab_loadGame", (HOME_TAB_W + HOME_TAB_GAP) / 2),
        home_panel("img_panelLoadGame", "Your saved worlds", slot_list),
        home_panel("img_panelNewGame", "Pick a world to play", map_list),
    ])
    above_play = {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                  "anchoredPosition": [0, HOME_PLAY_STRIP / 2], "sizeDelta": [0, -HOME_PLAY_STRIP]}
    return screen("UIHome", "UIHome", children=[
        node("background", [stretch(), image(icon("bg_home"), WHITE)]),
        node("body", [above_play], [column]),
        button("bt_ombricdust", rect((0.5, 0), pos=(0, HOME_PLAY_STRIP / 2), size=(680, 180)), "Play",
               GRASS, WHITE, FONT_TITLE, icon_sprite=icon("icon_play")),
    ])


def pause():
    return screen("PopupPause", "PopupPause", dim=True, children=dialog_panel((1000, 860), "Paused", [
        label("txt_hint", "The world is standing still.", rect((0.5, 1), pos=(0, -250), size=(860, 100)),
              FONT_SMALL + 4, "#5a6072"),
        button("bt_resume", rect((0.5, 0.5), pos=(0, -40), size=(720, 180)), "Resume", GRASS,
               icon_sprite=icon("icon_play")),
        button("bt_home", rect((0.5, 0.5), pos=(0, -260), size=(720, 180)), "Home", SKY,
               icon_sprite=icon("icon_home")),
    ]))


def rate():
    stars = [node("star%d" % i, [rect((0.5, 0.5), pos=((i - 2) * 170, 90), size=(150, 150)),
                                 image(icon("icon_star"), SUN, raycast=False, aspect=True)]) for i in range(5)]
    return screen("PopupRate", "PopupRate", dim=True, children=dialog_panel((1100, 980), "Having fun?", [
        *stars,
        label("txt_content", "A rating helps other players find this toy box.", rect((0.5, 0.5), pos=(0, -80),
                                                                                      size=(900, 160)),
              FONT_SMALL + 6, INK, wrap=True),
        button("bt_rate", rect((0.5, 0), pos=(200, 90), size=(440, 170), pivot=(0.5, 0)), "Rate", SUN, INK,
               icon_sprite=icon("icon_star")),
        button("bt_back", rect((0.5, 0), pos=(-250, 90), size=(340, 170), pivot=(0.5, 0)), "Later", "#b9bfcc", INK),
    ]))


def update_app():
    return screen("PopupUpdateApp", "PopupUpdateApp", dim=True, children=dialog_panel((1100, 1000), None, [
        close_button(),
        node("icon", [rect((0.5, 1), pos=(0, -120), size=(170, 170)), image(icon("icon_update"), SKY, raycast=False,
                                                                            aspect=True)]),
        label("txt_title", "", rect((0.5, 1), pos=(0, -300), size=(900, 120)), FONT_TITLE - 16),
        label("txt_content", "", rect((0.5, 0.5), pos=(0, -20), size=(900, 300)), FONT_SMALL + 6, INK, wrap=True),
        button("bt_action", rect((0.5, 0), pos=(0, 90), size=(620, 170), pivot=(0.5, 0)), None, GRASS, children=[
            label("txt_action", "", stretch(20), FONT_BUTTON, WHITE)]),
    ]))


def placeholder_slots():
    cells = []
    for i in range(6):
        cells.append(node("slot%d" % i, [rect(size=(360, 230)), image(PANEL, CREAM, border=32), button_comp()], [
            node("img_preview", [stretch(14), image(None, WHITE, raycast=False)], active=False),
            label("Text", "Empty", stretch(), FONT_SMALL, "#8a8f9c"),
            node("selected", [stretch(-8), image(icon("marker_active"), SUN, border=32, raycast=False)],
                 active=False),
        ]))
    return node("slots", [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                           "anchoredPosition": [0, -60], "sizeDelta": [-60, -200]},
                          {"type": "LayoutGroup", "direction": "Grid", "cellSize": [360, 230], "constraintCount": 3,
                           "spacing": [30, 30]}], cells)


def placeholder_maps():
    return node("ScrollView", [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                "anchoredPosition": [0, -60], "sizeDelta": [-60, -200]}], [])


def main():
    write_template("Canvases", canvases())
    write_template("PopupText", popup_text())
    write_template("PopupPause", pause())
    write_template("PopupRate", rate())
    write_template("PopupUpdateApp", update_app())
    try:
        import ui_maps  # the slot list and the map previews, shared with the map dialogs
        slots, maps = ui_maps.home_slot_list(), ui_maps.home_map_list()
    except (ImportError, AttributeError):
        slots, maps = placeholder_slots(), placeholder_maps()
    write_template("UIHome", home(slots, maps))
    out = os.path.join(ROOT, "..", "Scenes", "Loading.json")
    with open(out, "w") as f:
        json.dump(launch_scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
