#pragma once
// The game's named physics layers and the layer masks that queries use. The layer numbers live in
// one table (LayerTable()); the masks are computed from the names once, on first use.
#include <cstdint>
#include <span>
#include <string_view>

class LayermaskMgr {
public:
    static constexpr std::string_view Layer_CorePlanet = "corePlanet";
    static constexpr std::string_view Layer_Weapon = "Weapon";
    static constexpr std::string_view Layer_Element = "element";
    static constexpr std::string_view Layer_Human = "human";
    static constexpr std::string_view Layer_Flying = "flying";
    static constexpr std::string_view Layer_Tree = "tree";
    static constexpr std::string_view Layer_Spark = "spark";
    static constexpr std::string_view Layer_Gas = "gas";
    static constexpr std::string_view Layer_Solid = "solid";
    static constexpr std::string_view Layer_Liquid = "liquid";
    static constexpr std::string_view Layer_Fire = "fire";
    static constexpr std::string_view Layer_Powder = "powder";
    static constexpr std::string_view Layer_Animal = "animal";
    static constexpr std::string_view Layer_Debris = "debris";
    static constexpr std::string_view Layer_Ground = "ground";
    static constexpr std::string_view Layer_Wall = "wall";

    struct LayerSlot {
        int index;
        std::string_view name;
    };
    // The 16 game layers and their numbers.
    static std::span<const LayerSlot> LayerTable();
    // Names the game layers in the engine's layer list. Safe to call again; templates need it
    // before they load.
    static void DefineLayers();

    // The layer number of "element" itself (not a mask).
    static int maskElementSimple();
    static uint32_t maskWeapon();
    static uint32_t maskCorePlanet();
    static uint32_t maskDebris();
    static uint32_t maskGround();         // debris, element, ground, wall, solid
    static uint32_t maskElement();        // the eleven element layers
    static uint32_t maskTriggerEraser();  // the element layers and Weapon
    static uint32_t maskSolid();
    static uint32_t maskAnimal();           // human, flying, animal
    static uint32_t maskWood();             // tree
    static uint32_t maskWater();            // liquid
    static uint32_t maskBullet();           // the element layers
    static uint32_t maskUranium();          // the element layers and Weapon
    static uint32_t maskBlackHoleEffect();  // Weapon, human, flying, tree, spark, gas, fire, powder, animal
    static uint32_t maskUraniumEffect();    // human, flying, tree, animal
};
