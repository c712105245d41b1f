#!/usr/bin/env python3
"""Writes the humanoid templates under resources/DotElements/Humanoid/ from one skeleton.

Every humanoid shares the same limbs, joints and effects; a type differs only in its pictures (by
type name under Sprites/DotElements/Humanoid/) and in a few numbers of the table below. The template
path of each type is read from its catalog row in core/GameConfig.cpp, so the two never disagree.

Usage: tools/make_humanoids.py [ROOT]   (ROOT defaults to the repository root)
"""
import json
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")

# Limb: (size or radius, centre when standing with feet on y = 0, mass, sorting order).
# Front limbs are the viewer's side and draw above the body, back limbs below it.
HEAD = dict(radius=0.17, centre=(0.02, 1.38), mass=0.30)
LIMBS = {
    "UpperBody": dict(size=(0.34, 0.40), centre=(0.00, 1.00), mass=0.80, order=22),
    "LowerBody": dict(size=(0.32, 0.22), centre=(0.00, 0.72), mass=0.55, order=21),
    "UpperArmFront": dict(size=(0.12, 0.30), centre=(0.05, 1.02), mass=0.12, order=26),
    "UpperArmBack": dict(size=(0.12, 0.30), centre=(-0.05, 1.02), mass=0.12, order=16),
    "HandFront": dict(size=(0.11, 0.32), centre=(0.05, 0.74), mass=0.10, order=27),
    "HandBack": dict(size=(0.11, 0.32), centre=(-0.05, 0.74), mass=0.10, order=15),
    "UpperLegFront": dict(size=(0.15, 0.30), centre=(0.06, 0.48), mass=0.30, order=25),
    "UpperLegBack": dict(size=(0.15, 0.30), centre=(-0.06, 0.48), mass=0.30, order=19),
    "LowerLegFront": dict(size=(0.13, 0.28), centre=(0.06, 0.20), mass=0.22, order=24),
    "LowerLegBack": dict(size=(0.13, 0.28), centre=(-0.06, 0.20), mass=0.22, order=18),
    "FootFront": dict(size=(0.22, 0.08), centre=(0.10, 0.04), mass=0.14, order=24),
    "FootBack": dict(size=(0.22, 0.08), centre=(-0.02, 0.04), mass=0.14, order=18),
}
HEAD_ORDER = 23

# Joints: limb -> (parent limb, joint point in world units when standing, lower, upper degrees).
# Angles are the limb's turn against its parent while facing right, counter-clockwise positive:
# a leg swings forward with a positive angle, a knee folds the shin backwards (negative), an
# elbow folds the forearm forwards (positive).
JOINTS = {
    "UpperBody": ("Head", (0.00, 1.21), -30, 30),
    "LowerBody": ("UpperBody", (0.00, 0.82), -25, 35),
    "UpperArmBack": ("UpperBody", (-0.05, 1.15), -60, 150),
    "HandBack": ("UpperArmBack", (-0.05, 0.88), 0, 140),
    "UpperArmFront": ("UpperBody", (0.05, 1.15), -60, 150),
    "HandFront": ("UpperArmFront", (0.05, 0.88), 0, 140),
    "UpperLegBack": ("LowerBody", (-0.06, 0.62), -35, 95),
    "LowerLegBack": ("UpperLegBack", (-0.06, 0.34), -120, 0),
    "FootBack": ("LowerLegBack", (-0.06, 0.07), -25, 30),
    "UpperLegFront": ("LowerBody", (0.06, 0.62), -35, 95),
    "LowerLegFront": ("UpperLegFront", (0.06, 0.34), -120, 0),
    "FootFront": ("LowerLegFront", (0.06, 0.07), -25, 30),
}
# Object tree, depth first: the hinge list of the controller follows this order.
TREE = {
    "Head": ["UpperBody"],
    "UpperBody": ["UpperArmBack", "LowerBody", "UpperArmFront"],
    "LowerBody": ["UpperLegBack", "UpperLegFront"],
    "UpperArmBack": ["HandBack"],
    "UpperArmFront": ["HandFront"],
    "UpperLegBack": ["LowerLegBack"],
    "UpperLegFront": ["LowerLegFront"],
    "LowerLegBack": ["FootBack"],
    "LowerLegFront": ["FootFront"],
}
# The weapon holder sits at the front hand's palm.
HOLDER = dict(centre=(0.07, 0.62), mass=0.02, lower=-50, upper=50)

# The upright support: a share of the body's weight lifted at the head. Enough to stand and step,
# not so much that a humanoid floats or cannot be knocked over.
SUPPORT_SHARE = 0.88
GRAVITY = 9.81

# Per type: the type name (pictures and catalog row) and what sets it apart from the plain build.
# "mass": a factor on every limb's mass.
TYPES = [
    ("Human1", {}),
    ("Human2", {}),
    ("Human3", {}),
    ("Human4", {}),
    ("Orc", {"mass": 1.25}),
    ("ELF", {"mass": 0.9}),
    ("WereWolf", {"mass": 1.15}),
    ("Minotaur", {"mass": 1.35}),
    ("Skeleton", {"mass": 0.7}),
    ("Robot", {"mass": 1.4}),
    ("Devil", {}),
    ("SnowLord", {}),
    ("BatMan", {}),
    ("SpiderMan", {"mass": 0.9}),
    ("Hacker", {}),
    ("Spy", {}),
    ("SwatMan", {"mass": 1.1}),
    ("Terrorist", {}),
    ("SquidGameSolider", {}),
    ("CameraMan", {}),
    ("SpeakerMan", {}),
    ("TVMan", {}),
    ("ChainSawMan", {"mass": 1.1}),
    ("HuggyBlue", {"mass": 0.9}),
    ("TeddyBear", {"mass": 0.9}),
    ("Venom", {"mass": 1.15}),
]


def r4(v):
    return round(v + 0.0, 4)


def centre_of(name):
    return HEAD["centre"] if name == "Head" else LIMBS[name]["centre"]


def sprite(type_name, limb):
    return "Sprites/DotElements/Humanoid/%s/%s" % (type_name, limb)


def catalog_paths():
    text = open(os.path.join(ROOT, "core", "GameConfig.cpp")).read()
    out = {}
    for m in re.finditer(r'E\((\w+)\),.*?P\("([^"]+)"\)', text):
        out[m.group(1)] = "DotElements/" + m.group(2)
    return out


def flames(name, position, size, rate, blend, colours, order):
    return {
        "name": name,
        "position": position,
        "components": [{
            "type": "ParticleSystem",
            "duration": 0.25,
            "looping": True,
            "startLifetime": [0.4, 0.7],
            "startSpeed": [0.4, 0.8],
            "startSize": size,
            "startRotation": [-25, 25],
            "startColor": colours,
            "colorOverLifetime": ["#ffffff", "#ff380600"],
            "sizeOverLifetime": [1, 0.3],
            "gravityModifier": -0.2,
            "maxParticles": 40,
            "simulationSpace": "World",
            "rateOverTime": rate,
            "shape": {"type": "Circle", "radius": 0.13, "arc": 360},
            "sprite": "Sprites/Effects/flame",
            "blendMode": blend,
            "sortingOrder": order,
        }],
    }


def effect_fire():
    # The world's flame picture and colours, grown to a body's size: on the chest and the hips.
    outer = ["#ff9018d0", "#f85a0ac0"]
    inner = ["#ffb03070", "#ff882060"]
    return {
        "name": "effectFire",
        "active": False,
        "children": [
            flames("flameChest", [0, 0.02], [0.2, 0.32], 40, "Alpha", outer, 29),
            flames("flameChestCore", [0, 0.0], [0.12, 0.2], 30, "Additive", inner, 30),
            flames("flameHips", [0, -0.3], [0.18, 0.28], 30, "Alpha", outer, 29),
        ],
    }


def particle_effect(name, sprite_path, colours, speed, size, gravity, rate, lifetime, radius, order):
    return {
        "name": name,
        "active": False,
        "components": [{
            "type": "ParticleSystem",
            "duration": 0.5,
            "looping": True,
            "startLifetime": lifetime,
            "startSpeed": speed,
            "startSize": size,
            "startRotation": [-30, 30],
            "startColor": colours,
            "colorOverLifetime": ["#ffffff", "#ffffff00"],
            "sizeOverLifetime": [1, 0.6],
            "gravityModifier": gravity,
            "maxParticles": 24,
            "simulationSpace": "World",
            "rateOverTime": rate,
            "shape": {"type": "Circle", "radius": radius, "arc": 360},
            "sprite": sprite_path,
            "blendMode": "Alpha",
            "sortingOrder": order,
        }],
    }


def effects():
    return [
        effect_fire(),
        particle_effect("effectPoison", "Sprites/Effects/poisonBubble", ["#7cff5ae0", "#3fd43ad0"],
                        [0.15, 0.35], [0.06, 0.1], -0.05, 10, [0.8, 1.2], 0.16, 30),
        particle_effect("effectErode", "Sprites/Effects/erodeDrip", ["#d8f040e0", "#a8d82ad0"],
                        [0.05, 0.15], [0.05, 0.08], 0.35, 12, [0.5, 0.8], 0.16, 30),
        particle_effect("electricShockEffect", "Sprites/Effects/shockSpark", ["#e8f4ffff", "#7fc4ffff"],
                        [0.4, 0.9], [0.08, 0.14], 0, 30, [0.08, 0.16], 0.22, 31),
    ]


def limb_node(type_name, name, parent, mass_factor):
    spec = LIMBS[name]
    parent_name, joint, lower, upper = JOINTS[name]
    assert parent_name == parent
    cx, cy = spec["centre"]
    px, py = centre_of(parent)
    node = {
        "name": name,
        "tag": "bodyPart",
        "layer": "human",
        "position": [r4(cx - px), r4(cy - py)],
        "components": [
            {"type": "SpriteRenderer", "sprite": sprite(type_name, name), "sortingOrder": spec["order"]},
            {"type": "Rigidbody", "mass": r4(spec["mass"] * mass_factor), "angularDrag": 0.8, "linearDrag": 0.1},
            {"type": "BoxCollider", "size": list(spec["size"]), "friction": 0.9 if name.startswith("Foot") else 0.5},
            {
                "type": "HingeJoint",
                "connectedBody": path_to(parent),
                "anchor": [r4(joint[0] - cx), r4(joint[1] - cy)],
                "useLimits": True,
                "lowerAngle": lower,
                "upperAngle": upper,
            },
            {"type": "BodyPartController"},
        ],
    }
    children = [limb_node(type_name, c, name, mass_factor) for c in TREE.get(name, [])]
    if name == "HandFront":
        hx, hy = HOLDER["centre"]
        children.append({
            "name": "trContainWeapon",
            "layer": "human",
            "position": [r4(hx - cx), r4(hy - cy)],
            "components": [
                {"type": "Rigidbody", "mass": HOLDER["mass"], "angularDrag": 2},
                {
                    "type": "HingeJoint",
                    "connectedBody": path_to("HandFront"),
                    "anchor": [0, 0],
                    "useLimits": True,
                    "lowerAngle": HOLDER["lower"],
                    "upperAngle": HOLDER["upper"],
                },
            ],
        })
    if name == "UpperBody":
        children.extend(effects())
    if children:
        node["children"] = children
    return node


def path_to(name):
    """The object path of a limb inside the template ("" is the root)."""
    if name == "Head":
        return ""
    chain = [name]
    while True:
        parent = JOINTS[chain[-1]][0]
        if parent == "Head":
            break
        chain.append(parent)
    return "/".join(reversed(chain))


def template(type_name, extra):
    factor = extra.get("mass", 1.0)
    total = (HEAD["mass"] + sum(l["mass"] for l in LIMBS.values()) + HOLDER["mass"]) * factor
    support = r4(total * GRAVITY * SUPPORT_SHARE)
    return {
        "name": "Head",
        "tag": "human",
        "layer": "human",
        "components": [
            {"type": "SpriteRenderer", "sprite": sprite(type_name, "Head"), "sortingOrder": HEAD_ORDER},
            {"type": "Rigidbody", "mass": r4(HEAD["mass"] * factor), "angularDrag": 2, "linearDrag": 0.1},
            {"type": "CircleCollider", "radius": HEAD["radius"], "friction": 0.5},
            {"type": "ConstantForce", "force": [0, support]},
            {"type": "HumanController", "elementType": type_name, "delayChangeState": 0.15},
        ],
        "children": [limb_node(type_name, c, "Head", factor) for c in TREE["Head"]],
    }


def write(path, data):
    full = os.path.join(ROOT, "resources", path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    paths = catalog_paths()
    for type_name, extra in TYPES:
        if type_name not in paths:
            sys.exit("make_humanoids: no catalog row with a template for " + type_name)
        write(paths[type_name], template(type_name, extra))
    # The finger's anchor while a humanoid is dragged: a body the drag joint pulls towards.
    write("DotElements/Humanoid/TargetRelativeJoint", {
        "name": "TargetRelativeJoint",
        "components": [{"type": "Rigidbody", "bodyType": "kinematic"}],
    })
    # Chips knocked off a limb; the limb sets their colour.
    write("Effects/partialEffect", {
        "name": "partialEffect",
        "components": [
            {
                "type": "ParticleSystem",
                "duration": 0.6,
                "looping": False,
                "startLifetime": [0.35, 0.7],
                "startSpeed": [0.8, 1.8],
                "startSize": [0.03, 0.06],
                "startRotation": [0, 360],
                "startColor": ["#ffffff", "#ffffff"],
                "colorOverLifetime": ["#ffffff", "#ffffff00"],
                "gravityModifier": 1,
                "maxParticles": 10,
                "simulationSpace": "World",
                "rateOverTime": 0,
                "bursts": [[0, 7]],
                "shape": {"type": "Circle", "radius": 0.04, "arc": 360},
                "sprite": "builtin/square",
                "blendMode": "Alpha",
                "sortingOrder": 32,
            },
            {"type": "DespawnParticle"},
        ],
    })


if __name__ == "__main__":
    main()
