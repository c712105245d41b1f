/*
 * Gives the game's layers their fixed numbers and turns groups of them into bit masks for the rest
 * of the game. The table feeds DefineLayers, which names the slots and switches off some collision
 * pairs. The first accessor call builds the whole set of masks through M(), and later calls read
 * that cached copy. Building defines the layers first, so an accessor also works before start-up
 * has called DefineLayers.
 */
#include "core/LayermaskMgr.h"

#include <array>
#include <initializer_list>
#include <string>

#include "engine/Layers.h"
#include "engine/Log.h"

namespace {

using L = LayermaskMgr;

// Layer number, name. 0-7 stay with the engine's built-in layers ("UI" is 5).
constexpr std::array<LayermaskMgr::LayerSlot, 16> LAYERS = {{
    {8, L::Layer_CorePlanet},
    {9, L::Layer_Weapon},
    {10, L::Layer_Element},
    {11, L::Layer_Human},
    {12, L::Layer_Flying},
    {13, L::Layer_Tree},
    {14, L::Layer_Spark},
    {15, L::Layer_Gas},
    {16, L::Layer_Solid},
    {17, L::Layer_Liquid},
    {18, L::Layer_Fire},
    {19, L::Layer_Powder},
    {20, L::Layer_Animal},
    {21, L::Layer_Debris},
    {22, L::Layer_Ground},
    {23, L::Layer_Wall},
}};

// Limits the name clash check in DefineLayers to the first call; defining and collision setup
// ignore it.
bool isDefined = false;

// ORs one bit per named layer. DefineLayers runs first because names resolve only once their slots
// are defined.
uint32_t MaskOf(std::initializer_list<std::string_view> names) {
    LayermaskMgr::DefineLayers();
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = engine::Layers::NameToLayer(name);
        // An unknown name is logged and left out, so the mask still covers the remaining layers;
        // shifting by a negative number would be undefined.
        if (layer < 0) {
            engine::Log::Error("LayermaskMgr: unknown layer '" + std::string(name) + "'");
            continue;
        }
        // Weapon, layer 9, adds 1 << 9 = 0x200.
        mask |= 1u << layer;
    }
    return mask;
}

// The int holds a plain layer number, the uint32_t fields hold bit masks; the two are not
// interchangeable.
struct Masks {
    int maskElementSimple;
    uint32_t maskWeapon, maskCorePlanet, maskDebris, maskGround, maskElement, maskTriggerEraser, maskSolid,
        maskAnimal, maskWood, maskWater, maskBullet, maskUranium, maskBlackHoleEffect, maskUraniumEffect;
};

// Built once, on first use. The cached bits stay right after a slot is renamed because
// DefineLayers puts the same names back on the same numbers. DefineLayers must not call an
// accessor: that would re-enter this initializer while it runs.
const Masks& M() {
    static const Masks masks = [] {
        const auto element = {L::Layer_Element, L::Layer_Human,  L::Layer_Flying, L::Layer_Tree,
                              L::Layer_Spark,   L::Layer_Gas,    L::Layer_Solid,  L::Layer_Liquid,
                              L::Layer_Fire,    L::Layer_Powder, L::Layer_Animal};
        // Layers 10 to 20 without a gap, so bits 10 to 20: 0x1FFC00.
        const uint32_t elementMask = MaskOf(element);
        const uint32_t weaponMask = MaskOf({L::Layer_Weapon});
        Masks m{};
        // Looked up directly, which relies on the MaskOf calls above having defined the layers.
        m.maskElementSimple = engine::Layers::NameToLayer(L::Layer_Element);
        m.maskWeapon = weaponMask;
        m.maskCorePlanet = MaskOf({L::Layer_CorePlanet});
        m.maskDebris = MaskOf({L::Layer_Debris});
        m.maskGround =
            MaskOf({L::Layer_Debris, L::Layer_Element, L::Layer_Ground, L::Layer_Wall, L::Layer_Solid});
        m.maskElement = elementMask;
        // Adds the weapon bit to the element bits: 0x1FFC00 | 0x200 = 0x1FFE00.
        m.maskTriggerEraser = elementMask | weaponMask;
        m.maskSolid = MaskOf({L::Layer_Solid});
        m.maskAnimal = MaskOf({L::Layer_Human, L::Layer_Flying, L::Layer_Animal});
        m.maskWood = MaskOf({L::Layer_Tree});
        m.maskWater = MaskOf({L::Layer_Liquid});
        m.maskBullet = elementMask;
        m.maskUranium = elementMask | weaponMask;
        // Unlike maskUranium, leaves out the Element, Solid and Liquid layers.
        m.maskBlackHoleEffect =
            MaskOf({L::Layer_Weapon, L::Layer_Human, L::Layer_Flying, L::Layer_Tree, L::Layer_Spark,
                    L::Layer_Gas, L::Layer_Fire, L::Layer_Powder, L::Layer_Animal});
        m.maskUraniumEffect = MaskOf({L::Layer_Human, L::Layer_Flying, L::Layer_Tree, L::Layer_Animal});
        return m;
    }();
    return masks;
}

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run.
std::span<const LayermaskMgr::LayerSlot> LayermaskMgr::LayerTable() {
    return LAYERS;
}

void LayermaskMgr::DefineLayers() {
    // Defined again on every call: a test or tool may have renamed a slot in between.
    for (const LayerSlot& slot : LAYERS) engine::Layers::Define(slot.index, slot.name);
    // A burst throws its sparks from one point: they fly apart instead of shoving each other.
    const int spark = engine::Layers::NameToLayer(Layer_Spark);
    if (spark >= 0) engine::Layers::SetCollision(spark, spark, false);
    // Rain falls through the clouds it comes from.
    const int gas = engine::Layers::NameToLayer(Layer_Gas);
    const int liquid = engine::Layers::NameToLayer(Layer_Liquid);
    // Both lookups must succeed, as a negative result is no layer to pair.
    if (gas >= 0 && liquid >= 0) engine::Layers::SetCollision(gas, liquid, false);
    // Flames and fire sources overlap freely: a fire source falling onto flames is not held up by them.
    const int fire = engine::Layers::NameToLayer(Layer_Fire);
    if (fire >= 0) engine::Layers::SetCollision(fire, fire, false);
    if (isDefined) return;
    isDefined = true;
    // Runs after all slots are named. A name that resolves to another number would put that other
    // layer's bit into the masks.
    for (const LayerSlot& slot : LAYERS)
        if (engine::Layers::NameToLayer(slot.name) != slot.index)
            engine::Log::Error("LayermaskMgr: layer name '" + std::string(slot.name) +
                               "' is also used by layer " +
                               std::to_string(engine::Layers::NameToLayer(slot.name)));
}

// A layer number, 10 for Element, where a mask would be 1 << 10 = 1024.
int LayermaskMgr::maskElementSimple() {
    return M().maskElementSimple;
}
uint32_t LayermaskMgr::maskWeapon() {
    return M().maskWeapon;
}
uint32_t LayermaskMgr::maskCorePlanet() {
    return M().maskCorePlanet;
}
uint32_t LayermaskMgr::maskDebris() {
    return M().maskDebris;
}
uint32_t LayermaskMgr::maskGround() {
    return M().maskGround;
}
uint32_t LayermaskMgr::maskElement() {
    return M().maskElement;
}
uint32_t LayermaskMgr::maskTriggerEraser() {
    return M().maskTriggerEraser;
}
uint32_t LayermaskMgr::maskSolid() {
    return M().maskSolid;
}
uint32_t LayermaskMgr::maskAnimal() {
    return M().maskAnimal;
}
uint32_t LayermaskMgr::maskWood() {
    return M().maskWood;
}
uint32_t LayermaskMgr::maskWater() {
    return M().maskWater;
}
uint32_t LayermaskMgr::maskBullet() {
    return M().maskBullet;
}
uint32_t LayermaskMgr::maskUranium() {
    return M().maskUranium;
}
uint32_t LayermaskMgr::maskBlackHoleEffect() {
    return M().maskBlackHoleEffect;
}
// Bits 11, 12, 13 and 20, together 0x103800.
uint32_t LayermaskMgr::maskUraniumEffect() {
    return M().maskUraniumEffect;
}
