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


BULLETS = {
    "Weapons/Shots/bullet": shot("bullet", "BaseBulletController", "tracer", "head",
                                  {"speed": 32, "maxLifeTime": 3}),
}

GUNS = [
    ("Pistol", "Pistol", "PistolGun",
     {"minFireRate": 0.7, "maxFireRate": 1.3, "bulletPrefab": "Weapons/Shots/bullet"}),
]

EFFECT_TEMPLATES = {
    "Effects/Weapons/muzzleFlash": flash_effect(),
    "Effects/sparkParticle": burst_effect("sparkParticle", EFFECT_ART + "/wallSpark", ["#ffffff", "#ffd070"],
                                          6, [1.2, 2.6], [0.05, 0.1], [0.12, 0.3], gravity=0.6, blend="Additive"),
}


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
    for item, picture, cls, fields, *rest in GUNS:
        write("DotElements/" + paths[item], gun(item, picture, cls, fields, *rest))


if __name__ == "__main__":
    main()
