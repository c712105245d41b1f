#!/usr/bin/env python3
"""Writes the weapon templates under resources/DotElements/Weapons/ and the shots and effects they
spawn, from the tables below and the weapon pictures' art.json (picture sizes and named points).

A weapon's root sits on its grip, so a hand that takes it at its own origin holds it there; the
picture hangs on a child placed so the grip texel lands on the root. The muzzle ("trHeadGun") and
the flash sit on the picture's "muzzle" point. The template path of each item is read from its
catalog row in core/GameConfig.cpp, so the two never disagree.

Usage: tools/make_weapons.py [ROOT]   (ROOT defaults to the repository root)
"""
import json
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
PPU = 128.0
WEAPON_ART = "Sprites/DotElements/Weapons"
EFFECT_ART = "Sprites/Effects/Weapons"
WEAPON_ORDER = 26  # under the holding hand (27), over the body
SHOT_ORDER = 29

# What flying shots meet: solid things, bodies, plants, loose powder, walls, the floor, and held
# shields (the Weapon layer); they fly through water, gas and flames.
SHOT_LAYERS = ["element", "human", "flying", "tree", "solid", "powder", "animal", "wall", "ground", "Weapon"]


def r(v):
    return round(v, 4)


def catalog_paths():
    """Template path by catalog type name, from the catalog rows."""
    text = open(os.path.join(ROOT, "core", "GameConfig.cpp"), encoding="utf-8").read()
    return dict(re.findall(r'E\((\w+)\),.*?P\("([^"]+)"\)', text))


def art(folder):
    with open(os.path.join(ROOT, "resources", folder, "art.json"), encoding="utf-8") as f:
        return json.load(f)["pictures"]


WEAPONS = art(WEAPON_ART)
EFFECTS = art(EFFECT_ART)


def local(picture, point, origin="grip"):
    """A named point of a weapon picture relative to its origin point, in world units (y up)."""
    pts = WEAPONS[picture]["points"]
    ox, oy = pts[origin]
    px, py = pts[point]
    return [r((px - ox) / PPU), r((oy - py) / PPU)]


def centre_of(picture, origin="grip"):
    w, h = WEAPONS[picture]["size"]
    ox, oy = WEAPONS[picture]["points"][origin]
    return [r((w / 2 - ox) / PPU), r((oy - h / 2) / PPU)]


def flash_effect():
    """The muzzle flash, spawned in the world at the muzzle with each shot."""
    return {
        "name": "muzzleFlash",
        "components": [{
            "type": "ParticleSystem",
            "duration": 0.06,
            "looping": False,
            "playOnAwake": False,
            "startLifetime": [0.05, 0.07],
            "startSpeed": [0, 0],
            "startSize": [0.22, 0.3],
            "startRotation": [0, 0],
            "startColor": ["#ffffff", "#fff2c0"],
            "colorOverLifetime": ["#ffffff", "#ffffff40"],
            "maxParticles": 2,
            "simulationSpace": "World",
            "rateOverTime": 0,
            "bursts": [[0, 1]],
            "shape": {"type": "Circle", "radius": 0.001, "arc": 360},
            "sprite": EFFECT_ART + "/muzzleFlash1",
            "blendMode": "Additive",
            "sortingOrder": SHOT_ORDER,
        }, {"type": "DespawnParticle"}],
    }


def gun(item, picture, cls, fields, children=(), mass=0.35):
    w, h = WEAPONS[picture]["size"]
    centre = centre_of(picture)
    muzzle = local(picture, "muzzle")
    body = [
        {"type": "Rigidbody", "mass": mass, "angularDrag": 1.5, "linearDrag": 0.2},
        {"type": "BoxCollider", "size": [r(w * 0.9 / PPU), r(h * 0.7 / PPU)], "offset": centre, "friction": 0.6},
        dict({"type": cls, "elementType": item, "flashPrefab": "Effects/Weapons/muzzleFlash"}, **fields),
    ]
    return {
        "name": item,
        "layer": "Weapon",
        "components": body,
        "children": [
            {"name": "sprite", "position": centre,
             "components": [{"type": "SpriteRenderer", "sprite": f"{WEAPON_ART}/{picture}",
                             "sortingOrder": WEAPON_ORDER}]},
            {"name": "trHeadGun", "position": muzzle},
        ] + list(children),
    }


def shot(name, cls, picture, head, fields):
    """A flying shot: its picture hangs behind its position (the point that leads)."""
    w, h = EFFECTS[picture]["size"]
    hx, hy = EFFECTS[picture]["points"][head]
    return {
        "name": name,
        "tag": "bullet",
        "components": [dict({"type": cls, "layerCanCollide": SHOT_LAYERS}, **fields)],
        "children": [
            {"name": "sprite", "position": [r((w / 2 - hx) / PPU), r((hy - h / 2) / PPU)],
             "components": [{"type": "SpriteRenderer", "sprite": f"{EFFECT_ART}/{picture}",
                             "sortingOrder": SHOT_ORDER}]},
        ],
    }


def burst_effect(name, sprite, colours, count, speed, size, life, gravity=0.0, order=32, blend="Alpha"):
    """A one-off burst of particles that returns itself to the pool when done."""
    return {
        "name": name,
        "components": [
            {
                "type": "ParticleSystem",
                "duration": life[1],
                "looping": False,
                "startLifetime": life,
                "startSpeed": speed,
                "startSize": size,
                "startRotation": [0, 360],
                "startColor": colours,
                "colorOverLifetime": ["#ffffff", "#ffffff00"],
                "sizeOverLifetime": [1, 0.4],
                "gravityModifier": gravity,
                "maxParticles": count,
                "simulationSpace": "World",
                "rateOverTime": 0,
                "bursts": [[0, count]],
                "shape": {"type": "Circle", "radius": 0.03, "arc": 360},
                "sprite": sprite,
                "blendMode": blend,
                "sortingOrder": order,
            },
            {"type": "DespawnParticle"},
        ],
    }


SHOTS = "Weapons/Shots/"

BULLETS = {
    SHOTS + "bullet": shot("bullet", "BaseBulletController", "tracer", "head", {"speed": 32, "maxLifeTime": 3}),
    SHOTS + "sniperBullet": shot("sniperBullet", "BaseBulletController", "sniperTracer", "head",
                                 {"speed": 60, "maxLifeTime": 2}),
    SHOTS + "pellet": shot("pellet", "BaseBulletController", "pellet", "centre", {"speed": 26, "maxLifeTime": 1.2}),
    SHOTS + "bolt": shot("bolt", "CrossbowBullet", "bolt", "tip", {"speed": 18, "gravityScale": 0.35}),
    SHOTS + "flare": shot("flare", "FlareBullet", "flare", "centre", {"speed": 9, "gravityScale": 0.25,
                                                                       "explodeTime": 3}),
    SHOTS + "rocket": shot("rocket", "RocketBullet", "rocket", "nose", {"speed": 14, "maxLifeTime": 5}),
    SHOTS + "gravityShot": shot("gravityShot", "BaseBulletGravity", "gravityOrb", "centre",
                                {"speed": 12, "maxLifeTime": 4}),
}


def burst(bullet, lo, hi, count, reload, **extra):
    return dict({"minFireRate": lo, "maxFireRate": hi, "maxBullet1Spawn": count, "delay2Spawn": reload,
                 "bulletPrefab": SHOTS + bullet}, **extra)


# What beams meet: the same as the shots.
def beam(name, cls, colour_a, colour_b, width, tag=None):
    obj = {
        "name": name,
        "layer": "Weapon",
        "components": [
            {"type": "LineRenderer", "useWorldSpace": True, "startWidth": width, "endWidth": width * 0.8,
             "startColor": colour_a, "endColor": colour_b, "sortingOrder": SHOT_ORDER},
            {"type": "EdgeCollider", "isTrigger": True},
            {"type": cls, "layerCanCollide": SHOT_LAYERS},
        ],
    }
    if tag:
        obj["tag"] = tag
    return obj


def flame_jet(at):
    return {
        "name": "flameJet",
        "tag": "fire",
        "position": at,
        "rotation": -90,  # particles leave along the up axis: turn it to the barrel's
        "components": [
            {
                "type": "ParticleSystem",
                "duration": 1,
                "looping": True,
                "playOnAwake": False,
                "startLifetime": [0.35, 0.55],
                "startSpeed": [3.2, 4.2],
                "startSize": [0.1, 0.18],
                "startRotation": [0, 360],
                "startColor": ["#ffd060", "#ff7020"],
                "colorOverLifetime": ["#ffffff", "#ff301000"],
                "sizeOverLifetime": [0.6, 1.6],
                "gravityModifier": -0.1,
                "maxParticles": 60,
                "simulationSpace": "World",
                "rateOverTime": 70,
                "shape": {"type": "Cone", "radius": 0.02, "arc": 18},
                "sprite": EFFECT_ART + "/flameJet",
                "blendMode": "Alpha",
                "sortingOrder": SHOT_ORDER,
                "collision": {"enabled": True, "collidesWith": ["element", "human", "flying", "tree", "solid",
                                                                "powder", "animal"],
                              "bounce": 0.1, "dampen": 0.7, "lifetimeLoss": 0.5},
            },
            {"type": "FlameGunBullet"},
        ],
    }


def area(name, cls, picture, origin, fields, length):
    """An area object beginning at the muzzle and reaching `length` units forward."""
    w, h = EFFECTS[picture]["size"]
    scale = length / (w / PPU)
    ox, oy = EFFECTS[picture]["points"][origin]
    return {
        "name": name,
        "layer": "Weapon",
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [r(length), r(h / PPU)],
             "offset": [r(length / 2), 0]},
            dict({"type": cls}, **fields),
        ],
        "children": [
            {"name": "sprite", "position": [r((w / 2 - ox) / PPU * scale), r((oy - h / 2) / PPU)],
             "scale": [r(scale), 1],
             "components": [{"type": "SpriteRenderer", "sprite": f"{EFFECT_ART}/{picture}",
                             "color": "#ffffffc0", "sortingOrder": SHOT_ORDER}]},
        ],
    }


def inside(picture, *objects):
    """Objects of a gun placed on its muzzle."""
    at = local(picture, "muzzle")
    out = []
    for o in objects:
        o = dict(o)
        if o.get("position") is None:
            o["position"] = at
        out.append(o)
    return out


GUNS = [
    ("Pistol", "Pistol", "PistolGun",
     {"minFireRate": 0.7, "maxFireRate": 1.3, "bulletPrefab": SHOTS + "bullet"}),
    ("MachineGun", "MachineGun", "MachineGunController", burst("bullet", 0.08, 0.12, 8, 1.2, spread=3)),
    ("Riffle", "Riffle", "MachineGunController", burst("bullet", 0.25, 0.35, 3, 0.9, spread=1)),
    ("GatlingGun", "GatlingGun", "MachineGunController", burst("bullet", 0.04, 0.06, 20, 1.6, spread=5)),
    ("ShotGun", "ShotGun", "MachineGunController", burst("pellet", 0.6, 0.8, 2, 1.4, spread=9, bulletsPerShot=6)),
    ("SniperRifle", "SniperRifle", "SniperRifle", {"delay2Spawn": 2.2, "bulletPrefab": SHOTS + "sniperBullet"}),
    ("Crossbow", "Crossbow", "CrossBow", burst("bolt", 0.9, 1.2, 1, 0.4)),
    ("FlareGun", "FlareGun", "FlareGun", burst("flare", 0.8, 1.1, 2, 1.5, spread=4)),
    ("RocketGun", "RocketGun", "RocketGunController", burst("rocket", 0.6, 0.9, 1, 2.5)),
    ("GravityGun", "GravityGun", "GravityGun", burst("gravityShot", 0.5, 0.8, 2, 2)),
    ("LazeGun", "LazeGun", "LazeGun", {"delay2Spawn": 1.5, "bulletPrefab": "laser"}),
    ("MagicWand", "MagicWand", "MagicWand", {"delay2Spawn": 1.5, "bulletPrefab": "wandBeam"}),
    ("FlameGun", "FlameGun", "FlameGun", {"delay2Spawn": 1.2, "bulletPrefab": "flameJet"}),
    ("SoundGun", "SoundGun", "SoundGun", {"delay2Spawn": 1.5, "bulletPrefab": "wave"}),
    ("ExaggerationGun", "ExaggerationGun", "SungPhongTo", {"delay2Spawn": 1.5, "bulletPrefab": "light"}),
    ("MinimizeGun", "MinimizeGun", "SungThuNho", {"delay2Spawn": 1.5, "bulletPrefab": "light"}),
]

# The shot objects that live inside their gun.
INSIDE = {
    "LazeGun": lambda: inside("LazeGun", beam("laser", "LazeBullet", "#ff4040", "#ff9090c0", 0.035)),
    "MagicWand": lambda: inside("MagicWand", beam("wandBeam", "MagicWandBullet", "#a0e8ff", "#ffffffa0", 0.05,
                                                  tag="ice")),
    "FlameGun": lambda: inside("FlameGun", flame_jet(None)),
    "SoundGun": lambda: inside("SoundGun", area("wave", "BaseBulletSoundGun", "soundWave", "centre", {}, 1.0)),
    "ExaggerationGun": lambda: inside("ExaggerationGun", area("light", "ChangeSizeLight", "resizeGrow", "origin",
                                                              {"changeSizeType": "Maximize"}, 1.2)),
    "MinimizeGun": lambda: inside("MinimizeGun", area("light", "ChangeSizeLight", "resizeShrink", "origin",
                                                      {"changeSizeType": "Minimize"}, 1.2)),
}
# A shotgun is also marked as one.
MARKS = {"ShotGun": [{"type": "ShotGun"}]}

# The rocket's smoke ring is the blasts' own effect (Effects/SmokeArcExplosion), drawn with them.
EFFECT_TEMPLATES = {
    "Effects/Weapons/muzzleFlash": flash_effect(),
    "Effects/sparkParticle": burst_effect("sparkParticle", EFFECT_ART + "/wallSpark", ["#ffffff", "#ffd070"],
                                          6, [1.2, 2.6], [0.05, 0.1], [0.12, 0.3], gravity=0.6, blend="Additive"),
    "Effects/flareEffect": burst_effect("flareEffect", EFFECT_ART + "/flare", ["#ffffff", "#ffb040"],
                                        10, [0.8, 2.0], [0.08, 0.16], [0.4, 0.9], gravity=0.3, blend="Additive"),
}


def melee(item, picture, cls, fields=None, children=(), mass=0.45, tag=None):
    """A blade or club: its collider covers the picture; held, it becomes the blade's trigger."""
    w, h = WEAPONS[picture]["size"]
    centre = centre_of(picture)
    obj = {
        "name": item,
        "layer": "Weapon",
        "components": [
            {"type": "Rigidbody", "mass": mass, "angularDrag": 1.5, "linearDrag": 0.2},
            {"type": "BoxCollider", "size": [r(w * 0.95 / PPU), r(h * 0.7 / PPU)], "offset": centre,
             "friction": 0.6},
            dict({"type": cls, "elementType": item}, **(fields or {})),
        ],
        "children": [
            {"name": "sprite", "position": centre,
             "components": [{"type": "SpriteRenderer", "sprite": f"{WEAPON_ART}/{picture}",
                             "sortingOrder": WEAPON_ORDER}]},
        ] + list(children),
    }
    if tag:
        obj["tag"] = tag
    return obj


def blade_fire(picture):
    """The scimitar's flames along its blade, shown while it is held."""
    grip, tip = local(picture, "grip"), local(picture, "tip")
    return {
        "name": "effectFire",
        "position": [r((grip[0] + tip[0]) / 2), r((grip[1] + tip[1]) / 2)],
        "components": [{
            "type": "ParticleSystem",
            "duration": 1,
            "looping": True,
            "playOnAwake": False,
            "startLifetime": [0.25, 0.45],
            "startSpeed": [0.2, 0.5],
            "startSize": [0.06, 0.11],
            "startRotation": [0, 360],
            "startColor": ["#ffb030", "#ff6010"],
            "colorOverLifetime": ["#ffffff", "#ff301000"],
            "gravityModifier": -0.2,
            "maxParticles": 30,
            "simulationSpace": "World",
            "rateOverTime": 40,
            "shape": {"type": "Edge", "length": r(tip[0] - grip[0])},
            "sprite": "Sprites/Effects/flame",
            "blendMode": "Alpha",
            "sortingOrder": WEAPON_ORDER + 1,
        }],
    }


def saber_blade(picture, name, base, tip, turn):
    pts = WEAPONS[picture]["points"]
    length = abs(pts[tip][0] - pts[base][0]) / PPU
    return {
        "name": name,
        "layer": "Weapon",
        "position": local(picture, base),
        "rotation": turn,  # the blade runs along its up axis
        "components": [
            {"type": "LineRenderer", "useWorldSpace": True, "startWidth": 0.065, "endWidth": 0.05,
             "sortingOrder": WEAPON_ORDER + 1},
            {"type": "EdgeCollider", "isTrigger": True},
            {"type": "LightSaberBullet", "swordLength": r(length), "layerCanCollide": SHOT_LAYERS},
        ],
    }


SABER_COLOURS = {
    "LightSaber": ["#40c0ff", "#50ff60", "#ffe040", "#c060ff", "#ff4040", "#ff9030"],
    "GreenLightSaber": ["#50ff60"],
    "YellowLightSaber": ["#ffe040"],
    "PurpleLightSaber": ["#c060ff"],
    "RedLightSaber": ["#ff4040"],
    "TwinLightSaber": ["#ff4040", "#40c0ff"],
}


def saber(item):
    blades = [saber_blade(item, "blade", "blade", "tip", -90)]
    if "blade2" in WEAPONS[item]["points"]:
        blades.append(saber_blade(item, "blade2", "blade2", "tip2", 90))
    return melee(item, item, "LightSaber",
                 {"bulletPrefabs": [b["name"] for b in blades], "colors": SABER_COLOURS[item]}, blades, mass=0.2)


MELEE = [
    melee("Knife", "Knife", "HardWeapon", mass=0.15),
    melee("Sword", "Sword", "HardWeapon"),
    melee("Mace", "Mace", "HardWeapon", mass=0.6),
    melee("GreatSword", "GreatSword", "HardWeapon", mass=0.7),
    melee("TwinBlade", "TwinBlade", "HardWeapon", mass=0.6),
    melee("GreatAxe", "GreatAxe", "HardWeapon", mass=0.8),
    melee("PoleAxe", "PoleAxe", "HardWeapon", mass=0.8),
    melee("SmelterHammer", "SmelterHammer", "HardWeapon", mass=0.9),
    melee("ChainSword", "ChainSword", "HardWeapon", mass=0.6),
    melee("NeoSaber", "NeoSaber", "HardWeapon"),
    melee("ElectricRod", "ElectricRod", "Katana"),
    melee("Katana", "Katana", "Katana"),
    melee("Reaper", "Reaper", "Reaper", mass=0.7),
    melee("Scimitar", "Scimitar", "Scimitar", {"effectFire": "effectFire"}, [blade_fire("Scimitar")]),
    melee("Mjolnir", "Mjolnir", "Mjolnir", mass=0.9),
    melee("ExplosionStick", "ExplosionStick", "ExplosionStick"),
    melee("LingCerberusDevilArm", "LingCerberusDevilArm", "LingCerberusDevilArm"),
    melee("Shield", "Shield", "Shield", mass=0.7, tag="Shield"),
] + [saber(item) for item in SABER_COLOURS]


def write(rel, obj):
    path = os.path.join(ROOT, "resources", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(obj, indent=2) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    paths = catalog_paths()
    for rel, obj in BULLETS.items():
        write(rel, obj)
    for rel, obj in EFFECT_TEMPLATES.items():
        write(rel, obj)
    for item, picture, cls, fields in GUNS:
        children = INSIDE[item]() if item in INSIDE else []
        obj = gun(item, picture, cls, fields, children)
        obj["components"] += MARKS.get(item, [])
        write("DotElements/" + paths[item], obj)
    for obj in MELEE:
        write("DotElements/" + paths[obj["name"]], obj)


if __name__ == "__main__":
    main()
