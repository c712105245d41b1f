#!/usr/bin/env python3
"""Writes the gameplay toolbar's layout, resources/UI/UIGamePlayOmbric.json.

The toolbar is a band along the bottom of the screen: ten category tabs ("bar_title"), a horizontally
scrolling two-row panel of item buttons ("Scroll View" / "ContentElement") and, on the Tool tab, the six
tool buttons ("tools"). Pause and a second clear button sit in the top corners, the toast near the top.
ToolbarLayout arranges the band for the window's shape: tabs above the items on tall screens, beside
them on wide ones.

    tools/make_ui_toolbar.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_kit import *  # noqa: E402,F401,F403

# ---------------------------------------------------------------- the items
# Every toolbar item in the order the toolbar registers its buttons: its type (also the name of its
# icon under Sprites/UI/Items/), its display name, its button, and the tab it is shown under; which
# items are locked comes from the catalog when the screen opens. A player looks for guns under
# GunWeapon, blades and other hand weapons under HardWeapon, building blocks (stones, metals, wood,
# glass) under Metal, loose and natural materials under NaturalElement, people and monsters under
# Human, bombs and machines under Explosives, and the exotic things under Special. The Tool tab holds
# the tool buttons only.
ITEMS = [
    ("Water",                "Water",                  "bt_water",                 "NaturalElement"),
    ("Fire",                 "Fire",                   "bt_fire",                  "NaturalElement"),
    ("InfernoFire",          "Inferno Fire",           "bt_infernoFire",           "NaturalElement"),
    ("Snow",                 "Snow",                   "bt_snow",                  "NaturalElement"),
    ("Stone",                "Stone",                  "bt_stone",                 "Metal"),
    ("Brick",                "Brick",                  "bt_brick",                 "Metal"),
    ("UnBreakableWall",      "Unbreakable Wall",       "bt_unbreakableWall",       "Metal"),
    ("Vapor",                "Cloud",                  "bt_cloud",                 "NaturalElement"),
    ("Thunder",              "Thunder",                "bt_thunder",               "NaturalElement"),
    ("Plasma",               "Plasma",                 "bt_plasma",                "Special"),
    ("BlackHole",            "BlackHole",              "bt_blackHole",             "Special"),
    ("WhiteHole",            "WhiteHole",              "bt_whiteHole",             "Special"),
    ("Aerogel",              "Aerogel",                "bt_aerogel",               "Metal"),
    ("Wood",                 "Wood",                   "bt_wood",                  "Metal"),
    ("Lava",                 "Lava",                   "bt_lava",                  "NaturalElement"),
    ("Ice",                  "Ice",                    "bt_ice",                   "NaturalElement"),
    ("FreezeZone",           "FreezeZone",             "bt_freezeZone",            "Special"),
    ("Human1",               "Human 1",                "bt_human1",                "Human"),
    ("Human2",               "Human 2",                "bt_human2",                "Human"),
    ("Human3",               "Human 3",                "bt_human3",                "Human"),
    ("Human4",               "Human 4",                "bt_human4",                "Human"),
    ("Orc",                  "Orc",                    "bt_orc",                   "Human"),
    ("ELF",                  "ELF",                    "bt_elf",                   "Human"),
    ("WereWolf",             "WereWolf",               "bt_werewolf",              "Human"),
    ("Minotaur",             "Minotaur",               "bt_minotaur",              "Human"),
    ("Skeleton",             "Skeleton",               "bt_skeleton",              "Human"),
    ("Robot",                "Robot",                  "bt_robot",                 "Human"),
    ("Slime",                "Slime",                  "bt_slime",                 "Human"),
    ("Devil",                "Devil",                  "bt_devil",                 "Human"),
    ("SnowLord",             "SnowWitch",              "bt_snowlord",              "Human"),
    ("BatMan",               "Bat Ragdoll",            "bt_batman",                "Human"),
    ("SpiderMan",            "Spider Ragdoll",         "bt_spiderman",             "Human"),
    ("Hacker",               "Hacker",                 "bt_hacker",                "Human"),
    ("Spy",                  "Spy",                    "bt_spy",                   "Human"),
    ("SwatMan",              "Swat Man",               "bt_swatman",               "Human"),
    ("Terrorist",            "Terrorist",              "bt_terrorist",             "Human"),
    ("CameraMan",            "Camera Man",             "bt_cameraMan",             "Human"),
    ("SpeakerMan",           "Speaker Man",            "bt_speakerMan",            "Human"),
    ("TVMan",                "TV Man",                 "bt_tvMan",                 "Human"),
    ("ToiletMonster",        "Toilet Monster",         "bt_toiletMonster",         "Human"),
    ("TrashBinMonster",      "Trash Bin Monster",      "bt_trashBinMonster",       "Human"),
    ("UrinalMonster",        "Urinal Monster",         "bt_urinalMonster",         "Human"),
    ("ChainSawMan",          "ChainSaw Man",           "bt_chainsawman",           "Human"),
    ("SquidGameSolider",     "Ragdoll Solider",        "bt_squidgamesolider",      "Human"),
    ("HuggyBlue",            "Green Monster",          "bt_huggyblue",             "Human"),
    ("TeddyBear",            "Ragdoll Bear",           "bt_teddybear",             "Human"),
    ("Venom",                "Ragdoll Dark Monster",   "bt_venom",                 "Human"),
    ("PineTree",             "Pine Tree",              "bt_pinetree",              "Plant"),
    ("DeadTree",             "Dead Tree",              "bt_deadtree",              "Plant"),
    ("BirchTree",            "Birch Tree",             "bt_birchtree",             "Plant"),
    ("Tree",                 "Tree",                   "bt_seed",                  "Plant"),
    ("Grass",                "Grass",                  "bt_grassSeed",             "Plant"),
    ("Flower",               "Flower",                 "bt_flowerSeed",            "Plant"),
    ("Liana",                "Liana",                  "bt_lianaSeed",             "Plant"),
    ("TreeAutoRespawn",      "Immortal Tree",          "bt_seedAutoRespawn",       "Plant"),
    ("GrassAutoRespawn",     "Immortal Grass",         "bt_grassSeedAutoRespawn",  "Plant"),
    ("FlowerAutoRespawn",    "Immortal Flower",        "bt_flowerSeedAutoRespawn", "Plant"),
    ("LianaAutoRespawn",     "Immortal Liana",         "bt_lianaSeedAutoRespawn",  "Plant"),
    ("Ladybug",              "Bug",                    "bt_bug",                   "Animal"),
    ("Bird",                 "Bird",                   "bt_bird",                  "Animal"),
    ("GoldFish",             "Gold Fish",              "bt_goldfish",              "Animal"),
    ("Dog",                  "Dog",                    "bt_dog",                   "Animal"),
    ("Cat",                  "Cat",                    "bt_cat",                   "Animal"),
    ("Chicken",              "Chicken",                "bt_chicken",               "Animal"),
    ("Dinosaur",             "Dinosaur",               "bt_dinosaur",              "Animal"),
    ("Shark",                "Shark",                  "bt_shark",                 "Animal"),
    ("PetFood",              "Pet Food",               "bt_petFood",               "Animal"),
    ("Tiger",                "Tiger",                  "bt_tiger",                 "Animal"),
    ("Rhino",                "Rhino",                  "bt_rhino",                 "Animal"),
    ("Gorilla",              "Gorilla",                "bt_gorilla",               "Animal"),
    ("Crocodile",            "Crocodile",              "bt_crocodile",             "Animal"),
    ("SwordFish",            "Sword Fish",             "bt_swordFish",             "Animal"),
    ("Turtle",               "Turtle",                 "bt_turtle",                "Animal"),
    ("ChoGath",              "Cho'Gath",               "bt_chogath",               "Animal"),
    ("Spider",               "Spider",                 "bt_spider",                "Animal"),
    ("Ant",                  "Ant",                    "bt_ant",                   "Animal"),
    ("Virus",                "Virus",                  "bt_virus",                 "Special"),
    ("Acid",                 "Acid",                   "bt_acid",                  "NaturalElement"),
    ("Toxic",                "Toxic",                  "bt_toxic",                 "NaturalElement"),
    ("Bomb",                 "Bomb",                   "bt_bomb",                  "Explosives"),
    ("NuclearBomb",          "Nuclear Bomb",           "bt_nuclearbomb",           "Explosives"),
    ("Grenade",              "Grenade",                "bt_grenade",               "Explosives"),
    ("LandMine",             "LandMine",               "bt_landmine",              "Explosives"),
    ("C4",                   "C4",                     "bt_c4",                    "Explosives"),
    ("Molotov",              "Molotov",                "bt_molotov",               "Explosives"),
    ("GunPowder",            "GunPowder",              "bt_gunpowder",             "Explosives"),
    ("Helicopter",           "Helicopter",             "bt_helicopter",            "Explosives"),
    ("BombDrone",            "Bomb Drone",             "bt_bombdrone",             "Explosives"),
    ("MolotovDrone",         "Molotov Drone",          "bt_molotovdrone",          "Explosives"),
    ("AirPlane",             "Fighter Aircraft",       "bt_plane",                 "Explosives"),
    ("BearTrap",             "Bear Trap",              "bt_bearTrap",              "Explosives"),
    ("ThornWheel",           "Thorn Wheel",            "bt_thornWheel",            "Explosives"),
    ("FreezeTrap",           "FreezeTrap",             "bt_freezeTrap",            "Explosives"),
    ("Cannon",               "Cannon",                 "bt_cannon",                "Explosives"),
    ("Turret",               "Turret",                 "bt_turret",                "Explosives"),
    ("Rocket",               "Rocket",                 "bt_rocket",                "Explosives"),
    ("Firework",             "Firework",               "bt_firework",              "Explosives"),
    ("PoisonGasTank",        "Poison Gas",             "bt_poisonGasTank",         "Explosives"),
    ("Spring",               "Spring",                 "bt_spring",                "Explosives"),
    ("AstronautHat",         "Astronaut Hat",          "bt_astronautHat",          "Special"),
    ("Crossbow",             "Crossbow",               "bt_crossbow",              "GunWeapon"),
    ("Pistol",               "Pistol",                 "bt_pistol",                "GunWeapon"),
    ("MachineGun",           "MachineGun",             "bt_machinegun",            "GunWeapon"),
    ("Riffle",               "Rifle",                  "bt_riffle",                "GunWeapon"),
    ("SniperRifle",          "SniperRifle",            "bt_sniperrifle",           "GunWeapon"),
    ("GatlingGun",           "GatlingGun",             "bt_gatlinggun",            "GunWeapon"),
    ("RocketGun",            "Rocket",                 "bt_rocketgun",             "GunWeapon"),
    ("FlameGun",             "FlameThrower",           "bt_flamegun",              "GunWeapon"),
    ("FlareGun",             "FlareGun",               "bt_flaregun",              "GunWeapon"),
    ("ExaggerationGun",      "ExaggerationGun",        "bt_exaggerationgun",       "GunWeapon"),
    ("MinimizeGun",          "MinimizeGun",            "bt_minimizegun",           "GunWeapon"),
    ("LazeGun",              "LazeGun",                "bt_lazegun",               "GunWeapon"),
    ("MagicWand",            "MagicWand",              "bt_magicwand",             "GunWeapon"),
    ("GravityGun",           "GravityGun",             "bt_gravityGun",            "GunWeapon"),
    ("SoundGun",             "SoundGun",               "bt_soundGun",              "GunWeapon"),
    ("ShotGun",              "ShotGun",                "bt_shotGun",               "GunWeapon"),
    ("MrToots",              "MrToots",                "bt_mrtoots",               "GunWeapon"),
    ("Knife",                "Knife",                  "bt_knife",                 "HardWeapon"),
    ("Sword",                "Sword",                  "bt_sword",                 "HardWeapon"),
    ("Mace",                 "Mace",                   "bt_mace",                  "HardWeapon"),
    ("Scimitar",             "Scimitar",               "bt_scimitar",              "HardWeapon"),
    ("GreatSword",           "GreatSword",             "bt_greatsword",            "HardWeapon"),
    ("Katana",               "Katana",                 "bt_katana",                "HardWeapon"),
    ("TwinBlade",            "Twinblade",              "bt_twinblade",             "HardWeapon"),
    ("GreatAxe",             "Great Axe",              "bt_greataxe",              "HardWeapon"),
    ("PoleAxe",              "Pole Axe",               "bt_poleaxe",               "HardWeapon"),
    ("Reaper",               "Reaper",                 "bt_reaper",                "HardWeapon"),
    ("SmelterHammer",        "Smelter Hammer",         "bt_smelterhammer",         "HardWeapon"),
    ("Mjolnir",              "Mjolnir",                "bt_mjolnir",               "HardWeapon"),
    ("ExplosionStick",       "ExplosionStick",         "bt_explosionStick",        "HardWeapon"),
    ("LingCerberusDevilArm", "Ling Cerberus Devil Arm", "bt_LingCerberusDevilArm", "HardWeapon"),
    ("Shield",               "Shield",                 "bt_shield",                "HardWeapon"),
    ("ChainSword",           "ChainSword",             "bt_chainSword",            "HardWeapon"),
    ("ElectricRod",          "Electric Rod",           "bt_electricRod",           "HardWeapon"),
    ("NeoSaber",             "NeoSaber",               "bt_neosaber",              "HardWeapon"),
    ("TwinLightSaber",       "TwinLightSaber",         "bt_twinsaber",             "HardWeapon"),
    ("LightSaber",           "LightSaber",             "bt_lightsaber",            "HardWeapon"),
    ("GreenLightSaber",      "GreenLightSaber",        "bt_greenlightsaber",       "HardWeapon"),
    ("PurpleLightSaber",     "PurpleLightSaber",       "bt_purplelightsaber",      "HardWeapon"),
    ("RedLightSaber",        "RedLightSaber",          "bt_redlightsaber",         "HardWeapon"),
    ("YellowLightSaber",     "YellowLightSaber",       "bt_yellowlightsaber",      "HardWeapon"),
    ("Uranium",              "Uranium",                "bt_uranium",               "Special"),
    ("Steel",                "Steel",                  "bt_steel",                 "Metal"),
    ("Gold",                 "Gold",                   "bt_gold",                  "Metal"),
    ("Titanium",             "Titanium",               "bt_titanium",              "Metal"),
    ("Coal",                 "Coal",                   "bt_coal",                  "Metal"),
    ("Glass",                "Glass",                  "bt_glass",                 "Metal"),
    ("Diamond",              "Diamond",                "bt_diamond",               "Metal"),
    ("SawDust",              "SawDust",                "bt_sawdust",               "NaturalElement"),
    ("Sand",                 "Sand",                   "bt_sand",                  "NaturalElement"),
    ("Soil",                 "Soil",                   "bt_soil",                  "NaturalElement"),
]

# Tabs in the order the toolbar registers them: category, button, pictogram, caption.
TABS = [
    ("Human", "bt_human", "tab_human", "Humans"),
    ("Plant", "bt_plant", "tab_plant", "Plants"),
    ("GunWeapon", "bt_gunweapon", "tab_gunweapon", "Guns"),
    ("HardWeapon", "bt_hardweapon", "tab_hardweapon", "Melee"),
    ("Animal", "bt_animal", "tab_animal", "Animals"),
    ("NaturalElement", "bt_natural", "tab_natural", "Nature"),
    ("Explosives", "bt_explosives", "tab_explosives", "Explosives"),
    ("Metal", "bt_metal", "tab_metal", "Blocks"),
    ("Special", "bt_special", "tab_special", "Special"),
    ("Tool", "bt_tool", "tab_tool", "Tools"),
]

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
TAB_DIM = [0.06, 0.08, 0.14, 0.5]
SCROLL_BG = "#141a2a"
TOAST_BG = [0.08, 0.09, 0.13, 0.9]

LABEL_WIDTH = ITEM[0] - 12
LABEL_FONTS = (28, 26, 24, 22)  # the largest that fits wins
CHAR_EM = 0.62                  # a generous average advance of the interface font, in em


def lines_of(tokens, font):
    """Greedy wrap, as the text widget does, with an estimated width per character. Tokens are
    (separator before, text): a space where the name has one, nothing between joined words."""
    lines, line = [], ""
    for sep, t in tokens:
        candidate = t if not line else line + sep + t
        if line and len(candidate) * CHAR_EM * font > LABEL_WIDTH:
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
    """The button's caption and font size: at most two lines within the button (three at the smallest
    size). A long one-word name may break between its joined words ("Sniper" / "Rifle"); the toast
    shows the name as it is."""
    words = display.split(" ")
    whole = [(" ", w) for w in words]
    joined = [(" " if i == 0 else "", p) for w in words for i, p in enumerate(split_camel(w))]
    for most_lines in (2, 3):
        for font in LABEL_FONTS if most_lines == 2 else LABEL_FONTS[-1:]:
            for tokens in (whole, joined):
                lines = lines_of(tokens, font)
                if len(lines) <= most_lines and all(len(l) * CHAR_EM * font <= LABEL_WIDTH for l in lines):
                    return "\n".join(lines), font
    return display, LABEL_FONTS[-1]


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
        node("txt_name", [rect((0, 0), (1, 0), pos=(0, 4), size=(-12, 68), pivot=(0.5, 0)),
                          text(*fit_label(display), ITEM_TEXT, "Center", wrap=True)]),
        node("go_ads", [rect((1, 1), pos=(-4, -4), size=(66, 44), pivot=(1, 1)),
                        image(icon("badge_ads"), raycast=False, aspect=True)], active=False),
        node("pump_icon", [rect((0, 1), pos=(8, -8), size=(28, 28), pivot=(0, 1)),
                           image(icon("pump_inactive"), raycast=False, aspect=True)]),
    ])


def tab_button(category, name, pictogram, caption):
    return node(name, [rect(size=TAB_TALL), image(PANEL, TAB_BG, border=32), button_comp(),
                       {"type": "BtnTypeObject", "objectType": category}], [
        node("icon", [rect((0.5, 1), pos=(0, -8), size=(96, 96), pivot=(0.5, 1)),
                      image(icon(pictogram), raycast=False, aspect=True)]),
        node("txt_name", [rect((0, 0), (1, 0), pos=(0, 4), size=(-10, 44), pivot=(0.5, 0)),
                          text(caption, 32, WHITE)]),
        node("inactive", [stretch(), image(PANEL, TAB_DIM, border=32, raycast=False)]),
    ])


def tool_button(name, caption, pictogram, color):
    return node(name, [rect(size=TOOL), image(PANEL, color, border=32), button_comp()], [
        marker(),
        node("icon", [rect((0, 0.5), pos=(24, 0), size=(120, 120), pivot=(0, 0.5)),
                      image(icon(pictogram), raycast=False, aspect=True)]),
        node("Text", [rect((0, 0), (1, 1), pos=(75, 0), size=(-160, 0)), text(caption, FONT_BODY, WHITE)]),
    ], active=False)


def footer():
    tabs = node("bar_title", [rect((0.5, 1), pos=(0, -PAD), size=(100, 100), pivot=(0.5, 1)),
                              {"type": "LayoutGroup", "direction": "Grid", "constraintCount": 5,
                               "cellSize": list(TAB_TALL), "spacing": [TAB_GAP, TAB_GAP],
                               "isFittingContent": True}],
                [tab_button(*t) for t in TABS])
    content = node("ContentElement", [rect((0, 1), pos=(0, 0), size=(100, ITEMS_HEIGHT), pivot=(0, 1)),
                                      {"type": "LayoutGroup", "direction": "Grid", "constraintCount": 2,
                                       "isColumnFirst": True, "cellSize": list(ITEM),
                                       "spacing": list(ITEM_GAP), "padding": [8, 8, 0, 0],
                                       "isFittingContent": True}],
                   [item_button(t, d, b, c) for t, d, b, c in ITEMS])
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


def toolbar():
    return screen("UIGameplayOmbric", {"type": "UIGameplayOmbric", "spacing_item": SPACING_ITEM},
                  children=[footer()] + corner_buttons() + [toast()])


def main():
    assert len(ITEMS) == 151, len(ITEMS)
    categories = {c for c, *_ in TABS}
    assert all(c in categories and c != "Tool" for *_, c in ITEMS)
    print(write_template("UIGamePlayOmbric", toolbar()))


if __name__ == "__main__":
    main()
