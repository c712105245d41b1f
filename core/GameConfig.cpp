/*
 * Holds the fixed table of element types and answers questions about a type from it. Each row sits
 * at the index equal to its type's number, so Find checks the range and then indexes, and the row
 * lookups build on it. Compile-time checks reject rows that are out of order or whose columns
 * clash. The toolbar order, the capped list and two maps are derived from the rows once, on first
 * use. Only the locked list changes at run time: it starts from a fixed array, Unlock removes from
 * it and ResetLocks refills it.
 */
#include "core/GameConfig.h"

#include <algorithm>

namespace {

using Info = GameConfig::ElementInfo;
using T = DotElementType;
using CounterKind = GameConfig::CounterKind;
using CounterRule = GameConfig::CounterRule;
using Placement = GameConfig::Placement;
// The NO_ names stand for an empty column and keep the rows readable. A null display name makes
// DisplayName return nothing and keeps the type out of dictNameKelbrinElement.
constexpr const char* NO_NAME = nullptr;
// A null button marks a type that the toolbar doesn't offer. RowsConsistent then demands that the
// row has no spawn mode, no toolbar order and no item tab either, as in the Ash row.
constexpr const char* NO_BUTTON = nullptr;
// A null path marks a row without a template. The compile-time checks don't look at this column,
// so code that reads it has to test for null itself.
constexpr const char* NO_TEMPLATE = nullptr;
// Marks a type without a cap of its own. HasCap, the capped list and the cap map all compare
// against this one value, so no real cap may be equal to it.
constexpr int32_t NO_CAP = GameConfig::NO_CAP;
// An empty optional and not a SpawnType value, so SpawnMode can return the column as it is for a
// type that has no mode.
constexpr std::optional<SpawnType> NO_SPAWN = std::nullopt;
// These name the two values of the locked-at-start column. The running lock state comes from
// Locks(), which is filled from INITIAL_LOCKS, so changing a row between LOCKED and FREE needs the
// same change in that array.
constexpr bool LOCKED = true, FREE = false;
// Short names keep each row on one line. SpawnSeed matters beyond its own column, since
// RowsConsistent accepts a placement other than PLAIN only together with it.
constexpr SpawnType SpawnHuman = SpawnType::SpawnHuman, SpawnPlatform = SpawnType::SpawnPlatform,
                    SpawnElement = SpawnType::SpawnElement, SpawnSeed = SpawnType::SpawnSeed;
// NO_TAB is ObjectType::None and goes with the rows that have no button. Tool gets no short name
// because no row uses it: RowsConsistent refuses it for a type that has a button.
constexpr ObjectType NO_TAB = ObjectType::None, Human = ObjectType::Human, Plant = ObjectType::Plant,
                     GunWeapon = ObjectType::GunWeapon, Animal = ObjectType::Animal,
                     NaturalElement = ObjectType::NaturalElement, Explosives = ObjectType::Explosives,
                     Metal = ObjectType::Metal, Special = ObjectType::Special,
                     HardWeapon = ObjectType::HardWeapon;
// A rule is a counter kind plus an optional type to count under. The empty braces leave that type
// unset, which CounterOf reads as the row's own type: Water with DOTS gives DotElement and Water,
// Bomb with COUNTED gives Dict and Bomb.
constexpr CounterRule NO_COUNT{}, DOTS{CounterKind::DotElement, {}}, SPARKS{CounterKind::Spark, {}},
    COUNTED{CounterKind::Dict, {}};
// Builds the rule for a seed that shares the counter of its grown plant. With CountedAs(T::Tree)
// on the SeedTree row, CounterOf sends both seed and tree to the Tree counter, whose cap is 25.
// The plant named here must have a cap and a Dict counter itself, or the build fails in
// RowsConsistent.
constexpr CounterRule CountedAs(T plant) {
    return {CounterKind::Dict, plant};
}
// Three rows use a variant: Dog is RANDOM_DOG, InfernoFire is TILTED and Thunder is NO_LIMIT. The
// table only records the choice; acting on it is up to the code that asks PlacementOf.
constexpr Placement PLAIN = Placement::Plain, RANDOM_DOG = Placement::RandomDog, TILTED = Placement::Tilted,
                    NO_LIMIT = Placement::NoLimit;
// Fills two columns from one word, the enum value and its spelling as text, so the two can't drift
// apart: E(Water) becomes T::Water, "Water". The display name is a separate column and may differ,
// as with Vapor, which is shown as "Cloud". Both helper macros are undefined right after the
// table, because such short names could clash with later code.
#define E(name) T::name, #name
// Joins two string literals at compile time, so P("water") is the single literal
// "DotElements/water". It works with literals only; a row without a template uses NO_TEMPLATE
// instead.
#define P(path) "DotElements/" path

// Categories: a player looks for guns under GunWeapon, blades and other hand weapons under
// HardWeapon, building blocks (stones, metals, wood, glass) under Metal, loose and natural materials
// under NaturalElement, people and monsters under Human, bombs and machines under Explosives, and the
// exotic things under Special. The Tool tab holds the tool buttons only.
//
// Counters: DOTS is the grain-and-tile counter that painting limits, SPARKS the spark counter,
// COUNTED a counter of the type's own (checked against its cap), CountedAs(plant) a seed that counts
// under the plant it grows into. A capped type with NO_COUNT keeps its counter at 0, so its cap
// never refuses it.
//
// value, type, display name, cap, spawn mode, toolbar button, toolbar order, locked at start,
// toolbar tab, counter, placement, template path
// clang-format off
constexpr std::array<Info, GameConfig::ELEMENT_TYPE_COUNT> CATALOG = {{
    {0,   E(Water),           "Water",            NO_CAP, SpawnElement,  "bt_water",            1,   FREE,   NaturalElement, DOTS,     PLAIN,      P("water")},
    {1,   E(Fire),            "Fire",             NO_CAP, SpawnElement,  "bt_fire",             2,   FREE,   NaturalElement, NO_COUNT, PLAIN,      P("fire")},
    {2,   E(Stone),           "Stone",            NO_CAP, SpawnPlatform, "bt_stone",            5,   FREE,   Metal,          DOTS,     PLAIN,      P("stone")},
    {3,   E(Vapor),           "Cloud",            NO_CAP, SpawnElement,  "bt_cloud",            8,   FREE,   NaturalElement, DOTS,     PLAIN,      P("vapor")},
    {4,   E(Human1),          "Human 1",          NO_CAP, SpawnHuman,    "bt_human1",           18,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Human_1")},
    {5,   E(Human2),          "Human 2",          NO_CAP, SpawnHuman,    "bt_human2",           19,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Human_2")},
    {6,   E(Human3),          "Human 3",          NO_CAP, SpawnHuman,    "bt_human3",           20,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Human_3")},
    {7,   E(Human4),          "Human 4",          NO_CAP, SpawnHuman,    "bt_human4",           21,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Human_4")},
    {8,   E(Ash),             NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         DOTS,     PLAIN,      P("ash")},
    {9,   E(Ladybug),         "Bug",              100,    SpawnSeed,     "bt_bug",              59,  FREE,   Animal,         COUNTED,  PLAIN,      P("Animals/ladybug")},
    {10,  E(Bird),            "Bird",             8,      SpawnSeed,     "bt_bird",             60,  FREE,   Animal,         COUNTED,  PLAIN,      P("Animals/bird")},
    {11,  E(SeedTree),        "Seed",             NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         CountedAs(T::Tree), PLAIN,      P("Plants/seedtree")},
    {12,  E(Tree),            "Tree",             25,     SpawnSeed,     "bt_seed",             51,  FREE,   Plant,          COUNTED,  PLAIN,      P("Plants/tree")},
    {13,  E(GunPowder),       "GunPowder",        NO_CAP, SpawnElement,  "bt_gunpowder",        86,  FREE,   Explosives,     DOTS,     PLAIN,      P("Weapons/Explosives/gunpowder")},
    {14,  E(Spark),           NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         SPARKS,   PLAIN,      P("Weapons/Explosives/spark")},
    {15,  E(GoldFish),        "Gold Fish",        8,      SpawnSeed,     "bt_goldfish",         61,  FREE,   Animal,         COUNTED,  PLAIN,      P("Animals/goldfish")},
    {16,  E(SeedGrass),       "Grass Seed",       NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         CountedAs(T::Grass), PLAIN,      P("Plants/seedgrass")},
    {17,  E(Grass),           "Grass",            50,     SpawnSeed,     "bt_grassSeed",        52,  FREE,   Plant,          COUNTED,  PLAIN,      P("Plants/grass")},
    {18,  E(FlowerSeed),      "Flower Seed",      NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         CountedAs(T::Flower), PLAIN,      P("Plants/flowerSeed")},
    {19,  E(Flower),          "Flower",           50,     SpawnSeed,     "bt_flowerSeed",       53,  FREE,   Plant,          COUNTED,  PLAIN,      P("Plants/flower")},
    {20,  E(Bomb),            "Bomb",             20,     SpawnSeed,     "bt_bomb",             80,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/bomb")},
    {21,  E(Dog),             "Dog",              10,     SpawnSeed,     "bt_dog",              62,  FREE,   Animal,         COUNTED,  RANDOM_DOG, P("Animals/dog2")},
    {22,  E(Cat),             "Cat",              10,     SpawnSeed,     "bt_cat",              63,  FREE,   Animal,         COUNTED,  PLAIN,      P("Animals/cat")},
    {23,  E(Chicken),         "Chicken",          20,     SpawnSeed,     "bt_chicken",          64,  FREE,   Animal,         COUNTED,  PLAIN,      P("Animals/chicken")},
    {24,  E(Dinosaur),        "Dinosaur",         10,     SpawnSeed,     "bt_dinosaur",         65,  FREE,   Animal,         COUNTED,  PLAIN,      P("Animals/dinosaur")},
    {25,  E(Shark),           "Shark",            10,     SpawnSeed,     "bt_shark",            66,  FREE,   Animal,         COUNTED,  PLAIN,      P("Animals/shark")},
    {26,  E(PetFood),         "Pet Food",         50,     SpawnSeed,     "bt_petFood",          67,  FREE,   Animal,         COUNTED,  PLAIN,      P("Animals/petFood")},
    {27,  E(Acid),            "Acid",             NO_CAP, SpawnElement,  "bt_acid",             78,  FREE,   NaturalElement, DOTS,     PLAIN,      P("acid")},
    {28,  E(Toxic),           "Toxic",            NO_CAP, SpawnElement,  "bt_toxic",            79,  FREE,   NaturalElement, DOTS,     PLAIN,      P("toxic")},
    {29,  E(Wood),            "Wood",             NO_CAP, SpawnPlatform, "bt_wood",             14,  FREE,   Metal,          DOTS,     PLAIN,      P("wood")},
    {30,  E(Liana),           "Liana",            10,     SpawnSeed,     "bt_lianaSeed",        54,  FREE,   Plant,          COUNTED,  PLAIN,      P("Plants/liana")},
    {31,  E(LianaSeed),       "Liana Seed",       10,     NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         COUNTED,  PLAIN,      P("Plants/lianaSeed")},
    {32,  E(Thunder),         "Thunder",          NO_CAP, SpawnSeed,     "bt_thunder",          9,   FREE,   NaturalElement, NO_COUNT, NO_LIMIT,   P("thunder")},
    {33,  E(Tiger),           "Tiger",            10,     SpawnSeed,     "bt_tiger",            68,  FREE,   Animal,         COUNTED,  PLAIN,      P("Animals/Tiger")},
    {34,  E(Virus),           "Virus",            300,    SpawnElement,  "bt_virus",            77,  FREE,   Special,        COUNTED,  PLAIN,      P("Weapons/Explosives/virus")},
    {35,  E(Pistol),          "Pistol",           5,      SpawnSeed,     "bt_pistol",           102, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/pistol")},
    {36,  E(MachineGun),      "MachineGun",       5,      SpawnSeed,     "bt_machinegun",       103, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/machineGun")},
    {37,  E(Knife),           "Knife",            5,      SpawnSeed,     "bt_knife",            118, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/knife")},
    {38,  E(Sword),           "Sword",            5,      SpawnSeed,     "bt_sword",            119, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/sword")},
    {39,  E(Mace),            "Mace",             5,      SpawnSeed,     "bt_mace",             120, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/mace")},
    {40,  E(Grenade),         "Grenade",          20,     SpawnSeed,     "bt_grenade",          82,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/grenade")},
    {41,  E(Coal),            "Coal",             NO_CAP, SpawnPlatform, "bt_coal",             146, FREE,   Metal,          DOTS,     PLAIN,      P("coal")},
    {42,  E(Diamond),         "Diamond",          NO_CAP, SpawnPlatform, "bt_diamond",          148, FREE,   Metal,          DOTS,     PLAIN,      P("diamond")},
    {43,  E(Glass),           "Glass",            NO_CAP, SpawnPlatform, "bt_glass",            147, FREE,   Metal,          DOTS,     PLAIN,      P("glass")},
    {44,  E(C4),              "C4",               NO_CAP, SpawnPlatform, "bt_c4",               84,  FREE,   Explosives,     DOTS,     PLAIN,      P("Weapons/Explosives/c4")},
    {45,  E(Soil),            "Soil",             NO_CAP, SpawnElement,  "bt_soil",             151, FREE,   NaturalElement, DOTS,     PLAIN,      P("soil")},
    {46,  E(Sand),            "Sand",             NO_CAP, SpawnElement,  "bt_sand",             150, FREE,   NaturalElement, DOTS,     PLAIN,      P("sand")},
    {47,  E(SawDust),         "SawDust",          NO_CAP, SpawnElement,  "bt_sawdust",          149, FREE,   NaturalElement, DOTS,     PLAIN,      P("sawdust")},
    {48,  E(Plasma),          "Plasma",           3,      SpawnSeed,     "bt_plasma",           10,  FREE,   Special,        NO_COUNT, PLAIN,      P("plasma")},
    {49,  E(SniperRifle),     "SniperRifle",      5,      SpawnSeed,     "bt_sniperrifle",      105, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/sniperRifle")},
    {50,  E(FlareGun),        "FlareGun",         5,      SpawnSeed,     "bt_flaregun",         109, LOCKED, GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/flareGun")},
    {51,  E(FlameGun),        "FlameThrower",     5,      SpawnSeed,     "bt_flamegun",         108, LOCKED, GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/flameGun")},
    {52,  E(LazeGun),         "LazeGun",          5,      SpawnSeed,     "bt_lazegun",          112, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/lazeGun")},
    {53,  E(MagicWand),       "MagicWand",        5,      SpawnSeed,     "bt_magicwand",        113, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/magicWand")},
    {54,  E(Crossbow),        "Crossbow",         5,      SpawnSeed,     "bt_crossbow",         101, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/crossbow")},
    {55,  E(Scimitar),        "Scimitar",         5,      SpawnSeed,     "bt_scimitar",         121, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/scimitar")},
    {56,  E(ExaggerationGun), "ExaggerationGun",  5,      SpawnSeed,     "bt_exaggerationgun",  110, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/exaggerationGun")},
    {57,  E(MinimizeGun),     "MinimizeGun",      5,      SpawnSeed,     "bt_minimizegun",      111, LOCKED, GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/minimizeGun")},
    {58,  E(ELF),             "ELF",              NO_CAP, SpawnHuman,    "bt_elf",              23,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Elf")},
    {59,  E(Dwarf),           "Dwarf",            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {60,  E(Orc),             "Orc",              NO_CAP, SpawnHuman,    "bt_orc",              22,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Orc")},
    {61,  E(WereWolf),        "WereWolf",         NO_CAP, SpawnHuman,    "bt_werewolf",         24,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Werewolf")},
    {62,  E(Minotaur),        "Minotaur",         NO_CAP, SpawnHuman,    "bt_minotaur",         25,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Minotaur")},
    {63,  E(Centaur),         "Centaur",          NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {64,  E(Devil),           "Devil",            NO_CAP, SpawnHuman,    "bt_devil",            29,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Devil")},
    {65,  E(SnowLord),        "SnowWitch",        NO_CAP, SpawnHuman,    "bt_snowlord",         30,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/SnowLord")},
    {66,  E(Crocodile),       "Crocodile",        10,     SpawnSeed,     "bt_crocodile",        71,  FREE,   Animal,         NO_COUNT, PLAIN,      P("Animals/crocodile")},
    {67,  E(Gorilla),         "Gorilla",          10,     SpawnSeed,     "bt_gorilla",          70,  FREE,   Animal,         NO_COUNT, PLAIN,      P("Animals/gorilla")},
    {68,  E(Ant),             "Ant",              150,    SpawnSeed,     "bt_ant",              76,  FREE,   Animal,         NO_COUNT, PLAIN,      P("Animals/ant")},
    {69,  E(Rhino),           "Rhino",            10,     SpawnSeed,     "bt_rhino",            69,  FREE,   Animal,         NO_COUNT, PLAIN,      P("Animals/rhino")},
    {70,  E(Duckweed),        "Duckweed",         50,     NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {71,  E(Steel),           "Steel",            NO_CAP, SpawnPlatform, "bt_steel",            143, FREE,   Metal,          DOTS,     PLAIN,      P("steel")},
    {72,  E(Gold),            "Gold",             NO_CAP, SpawnPlatform, "bt_gold",             144, FREE,   Metal,          DOTS,     PLAIN,      P("gold")},
    {73,  E(Titanium),        "Titanium",         NO_CAP, SpawnPlatform, "bt_titanium",         145, FREE,   Metal,          DOTS,     PLAIN,      P("titanium")},
    {74,  E(BlackHole),       "BlackHole",        10,     SpawnSeed,     "bt_blackHole",        11,  FREE,   Special,        COUNTED,  PLAIN,      P("blackHole")},
    {75,  E(Aerogel),         "Aerogel",          NO_CAP, SpawnPlatform, "bt_aerogel",          13,  FREE,   Metal,          DOTS,     PLAIN,      P("aerogel")},
    {76,  E(RocketGun),       "Rocket",           5,      SpawnSeed,     "bt_rocketgun",        107, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/rocketGun")},
    {77,  E(GatlingGun),      "GatlingGun",       5,      SpawnSeed,     "bt_gatlinggun",       106, LOCKED, GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/gatlingGun")},
    {78,  E(Riffle),          "Rifle",            5,      SpawnSeed,     "bt_riffle",           104, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/riffle")},
    {79,  E(LandMine),        "LandMine",         20,     SpawnSeed,     "bt_landmine",         83,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/landmine")},
    {80,  E(Katana),          "Katana",           5,      SpawnSeed,     "bt_katana",           123, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/katana")},
    {81,  E(GreatSword),      "GreatSword",       5,      SpawnSeed,     "bt_greatsword",       122, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/greatSword")},
    {82,  E(TwinBlade),       "Twinblade",        5,      SpawnSeed,     "bt_twinblade",        124, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/twinBlade")},
    {83,  E(GreatAxe),        "Great Axe",        5,      SpawnSeed,     "bt_greataxe",         125, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/greatAxe")},
    {84,  E(PoleAxe),         "Pole Axe",         5,      SpawnSeed,     "bt_poleaxe",          126, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/poleAxe")},
    {85,  E(Reaper),          "Reaper",           5,      SpawnSeed,     "bt_reaper",           127, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/reaper")},
    {86,  E(SmelterHammer),   "Smelter Hammer",   5,      SpawnSeed,     "bt_smelterhammer",    128, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/smelterHammer")},
    {87,  E(Uranium),         "Uranium",          30,     SpawnSeed,     "bt_uranium",          142, FREE,   Special,        COUNTED,  PLAIN,      P("uranium")},
    {88,  E(Molotov),         "Molotov",          20,     SpawnSeed,     "bt_molotov",          85,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/molotov")},
    {89,  E(LightSaber),      "LightSaber",       3,      SpawnSeed,     "bt_lightsaber",       137, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/lightSaber")},
    {90,  E(Lava),            "Lava",             NO_CAP, SpawnPlatform, "bt_lava",             15,  FREE,   NaturalElement, NO_COUNT, PLAIN,      P("lava")},
    {91,  E(Helicopter),      "Helicopter",       10,     SpawnSeed,     "bt_helicopter",       87,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/helicopter")},
    {92,  E(AirPlane),        "Fighter Aircraft", 10,     SpawnSeed,     "bt_plane",            90,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/plane")},
    {93,  E(BearTrap),        "Bear Trap",        10,     SpawnSeed,     "bt_bearTrap",         91,  FREE,   Explosives,     NO_COUNT, PLAIN,      P("Weapons/Explosives/bearTrap")},
    {94,  E(ThornWheel),      "Thorn Wheel",      10,     SpawnSeed,     "bt_thornWheel",       92,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/thornWheel")},
    {95,  E(FreezeTrap),      "FreezeTrap",       10,     SpawnSeed,     "bt_freezeTrap",       93,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/freezeTrap")},
    {96,  E(Mjolnir),         "Mjolnir",          5,      SpawnSeed,     "bt_mjolnir",          129, LOCKED, HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/mjolnir")},
    {97,  E(ExplosionStick),  "ExplosionStick",   5,      SpawnSeed,     "bt_explosionStick",   130, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/explosionStick")},
    {98,  E(LingCerberusDevilArm), "Ling Cerberus Devil Arm", 5,      SpawnSeed,     "bt_LingCerberusDevilArm", 131, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/LingCerberusDevilArm")},
    {99,  E(Shield),          "Shield",           10,     SpawnSeed,     "bt_shield",           132, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/shield")},
    {100, E(ChainSword),      "ChainSword",       5,      SpawnSeed,     "bt_chainSword",       133, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/chainSword")},
    {101, E(ElectricRod),     "Electric Rod",     5,      SpawnSeed,     "bt_electricRod",      134, LOCKED, HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/electricRod")},
    {102, E(GravityGun),      "GravityGun",       5,      SpawnSeed,     "bt_gravityGun",       114, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/gravityGun")},
    {103, E(ShotGun),         "ShotGun",          5,      SpawnSeed,     "bt_shotGun",          116, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/shotGun")},
    {104, E(SoundGun),        "SoundGun",         5,      SpawnSeed,     "bt_soundGun",         115, LOCKED, GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/soundGun")},
    {105, E(MrToots),         "MrToots",          5,      SpawnSeed,     "bt_mrtoots",          117, FREE,   GunWeapon,      NO_COUNT, PLAIN,      P("Weapons/Gun/mrToots")},
    {106, E(SwordFish),       "Sword Fish",       10,     SpawnSeed,     "bt_swordFish",        72,  FREE,   Animal,         NO_COUNT, PLAIN,      P("Animals/swordfish")},
    {107, E(Cannon),          "Cannon",           5,      SpawnSeed,     "bt_cannon",           94,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/cannon")},
    {108, E(Spider),          "Spider",           50,     SpawnSeed,     "bt_spider",           75,  FREE,   Animal,         NO_COUNT, PLAIN,      P("Animals/spider")},
    {109, E(Turtle),          "Turtle",           10,     SpawnSeed,     "bt_turtle",           73,  FREE,   Animal,         NO_COUNT, PLAIN,      P("Animals/turtle")},
    {110, E(ChoGath),         "Cho'Gath",         2,      SpawnSeed,     "bt_chogath",          74,  FREE,   Animal,         NO_COUNT, PLAIN,      P("Animals/chogath")},
    {111, E(Robot),           "Robot",            NO_CAP, SpawnHuman,    "bt_robot",            27,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Robot")},
    {112, E(Skeleton),        "Skeleton",         NO_CAP, SpawnHuman,    "bt_skeleton",         26,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Skeleton")},
    {113, E(Rocket),          "Rocket",           5,      SpawnSeed,     "bt_rocket",           96,  FREE,   Explosives,     NO_COUNT, PLAIN,      P("Weapons/Explosives/rocket")},
    {114, E(WhiteHole),       "WhiteHole",        10,     SpawnSeed,     "bt_whiteHole",        12,  FREE,   Special,        COUNTED,  PLAIN,      P("whiteHole")},
    {115, E(Firework),        "Firework",         10,     SpawnSeed,     "bt_firework",         97,  FREE,   Explosives,     NO_COUNT, PLAIN,      P("Weapons/Explosives/firework")},
    {116, E(PoisonGasTank),   "Poison Gas",       5,      SpawnSeed,     "bt_poisonGasTank",    98,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/poisonGasTank")},
    {117, E(Slime),           "Slime",            NO_CAP, SpawnSeed,     "bt_slime",            28,  FREE,   Human,          NO_COUNT, PLAIN,      NO_TEMPLATE},
    {118, E(Ice),             "Ice",              NO_CAP, SpawnElement,  "bt_ice",              16,  FREE,   NaturalElement, NO_COUNT, PLAIN,      P("ice")},
    {119, E(FreezeZone),      "FreezeZone",       20,     SpawnSeed,     "bt_freezeZone",       17,  FREE,   Special,        COUNTED,  PLAIN,      P("Weapons/Explosives/freezeZone")},
    {120, E(Spring),          "Spring",           10,     SpawnSeed,     "bt_spring",           99,  FREE,   Explosives,     NO_COUNT, PLAIN,      P("Weapons/Explosives/spring")},
    {121, E(AstronautHat),    "Astronaut Hat",    10,     SpawnSeed,     "bt_astronautHat",     100, FREE,   Special,        NO_COUNT, PLAIN,      P("Weapons/Explosives/astronautHat")},
    {122, E(UnBreakableWall), "Unbreakable Wall", NO_CAP, SpawnPlatform, "bt_unbreakableWall",  7,   FREE,   Metal,          DOTS,     PLAIN,      P("unbreakableWall")},
    {123, E(InfernoFire),     "Inferno Fire",     20,     SpawnSeed,     "bt_infernoFire",      3,   FREE,   NaturalElement, COUNTED,  TILTED,     P("infernoFire")},
    {124, E(Brick),           "Brick",            NO_CAP, SpawnPlatform, "bt_brick",            6,   FREE,   Metal,          DOTS,     PLAIN,      P("brick")},
    {125, E(Snow),            "Snow",             20,     SpawnSeed,     "bt_snow",             4,   FREE,   NaturalElement, COUNTED,  PLAIN,      P("snow")},
    {126, E(BatMan),          "Bat Ragdoll",      NO_CAP, SpawnHuman,    "bt_batman",           31,  LOCKED, Human,          NO_COUNT, PLAIN,      P("Humanoid/BatMan")},
    {127, E(Hacker),          "Hacker",           NO_CAP, SpawnHuman,    "bt_hacker",           33,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Hacker")},
    {128, E(SpiderMan),       "Spider Ragdoll",   NO_CAP, SpawnHuman,    "bt_spiderman",        32,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/SpiderMan")},
    {129, E(Spy),             "Spy",              NO_CAP, SpawnHuman,    "bt_spy",              34,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Spy")},
    {130, E(SwatMan),         "Swat Man",         NO_CAP, SpawnHuman,    "bt_swatman",          35,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/SwatMan")},
    {131, E(Terrorist),       "Terrorist",        NO_CAP, SpawnHuman,    "bt_terrorist",        36,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/Terrorist")},
    {132, E(TreeAutoRespawn), "Immortal Tree",    10,     SpawnSeed,     "bt_seedAutoRespawn",  55,  FREE,   Plant,          COUNTED,  PLAIN,      P("Plants/treeAutoRespawn")},
    {133, E(GrassAutoRespawn), "Immortal Grass",   25,     SpawnSeed,     "bt_grassSeedAutoRespawn", 56,  FREE,   Plant,          COUNTED,  PLAIN,      P("Plants/grassAutoRespawn")},
    {134, E(FlowerAutoRespawn), "Immortal Flower",  25,     SpawnSeed,     "bt_flowerSeedAutoRespawn", 57,  FREE,   Plant,          COUNTED,  PLAIN,      P("Plants/flowerAutoRespawn")},
    {135, E(LianaAutoRespawn), "Immortal Liana",   5,      SpawnSeed,     "bt_lianaSeedAutoRespawn", 58,  FREE,   Plant,          COUNTED,  PLAIN,      P("Plants/lianaAutoRespawn")},
    {136, E(CameraMan),       "Camera Man",       NO_CAP, SpawnHuman,    "bt_cameraMan",        37,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/CameraMan")},
    {137, E(SpeakerMan),      "Speaker Man",      NO_CAP, SpawnHuman,    "bt_speakerMan",       38,  LOCKED, Human,          NO_COUNT, PLAIN,      P("Humanoid/SpeakerMan")},
    {138, E(TVMan),           "TV Man",           NO_CAP, SpawnHuman,    "bt_tvMan",            39,  LOCKED, Human,          NO_COUNT, PLAIN,      P("Humanoid/TVMan")},
    {139, E(ToiletMonster),   "Toilet Monster",   10,     SpawnSeed,     "bt_toiletMonster",    40,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/ToiletMonster")},
    {140, E(TrashBinMonster), "Trash Bin Monster", 10,     SpawnSeed,     "bt_trashBinMonster",  41,  LOCKED, Human,          NO_COUNT, PLAIN,      P("Humanoid/TrashBinMonster")},
    {141, E(UrinalMonster),   "Urinal Monster",   10,     SpawnSeed,     "bt_urinalMonster",    42,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/UrinalMonster")},
    {142, E(Pig),             "Pig",              10,     NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {143, E(NeoSaber),        "NeoSaber",         5,      SpawnSeed,     "bt_neosaber",         135, FREE,   HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/neoSaber")},
    {144, E(TwinLightSaber),  "TwinLightSaber",   5,      SpawnSeed,     "bt_twinsaber",        136, LOCKED, HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/twinSaber")},
    {145, E(BombDrone),       "Bomb Drone",       5,      SpawnSeed,     "bt_bombdrone",        88,  FREE,   Explosives,     NO_COUNT, PLAIN,      P("Weapons/Explosives/BombDrone")},
    {146, E(MolotovDrone),    "Molotov Drone",    5,      SpawnSeed,     "bt_molotovdrone",     89,  FREE,   Explosives,     NO_COUNT, PLAIN,      P("Weapons/Explosives/MolotovDrone")},
    {147, E(ChainSawMan),     "ChainSaw Man",     NO_CAP, SpawnHuman,    "bt_chainsawman",      43,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/ChainSawMan")},
    {148, E(SquidGameSolider), "Ragdoll Solider",  NO_CAP, SpawnHuman,    "bt_squidgamesolider", 44,  FREE,   Human,          NO_COUNT, PLAIN,      P("Humanoid/SquidGameSolider")},
    {149, E(HuggyBlue),       "Green Monster",    NO_CAP, SpawnHuman,    "bt_huggyblue",        45,  LOCKED, Human,          NO_COUNT, PLAIN,      P("Humanoid/HuggyBlue")},
    {150, E(Venom),           "Ragdoll Dark Monster", NO_CAP, SpawnHuman,    "bt_venom",            47,  LOCKED, Human,          NO_COUNT, PLAIN,      P("Humanoid/Venom")},
    {151, E(TeddyBear),       "Ragdoll Bear",     NO_CAP, SpawnHuman,    "bt_teddybear",        46,  LOCKED, Human,          NO_COUNT, PLAIN,      P("Humanoid/TeddyBear")},
    {152, E(ChocoTrainMonster), NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {153, E(Imposter),        NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {154, E(TheWitch),        NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {155, E(SaberTooth),      NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {156, E(Lion),            NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {157, E(Elephant),        NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {158, E(GrizzlyBears),    NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {159, E(Wolf),            NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {160, E(PineTree),        "Pine Tree",        25,     SpawnSeed,     "bt_pinetree",         48,  FREE,   Plant,          NO_COUNT, PLAIN,      P("Plants/pineTree")},
    {161, E(DeadTree),        "Dead Tree",        25,     SpawnSeed,     "bt_deadtree",         49,  FREE,   Plant,          NO_COUNT, PLAIN,      P("Plants/deadTree")},
    {162, E(BirchTree),       "Birch Tree",       25,     SpawnSeed,     "bt_birchtree",        50,  FREE,   Plant,          NO_COUNT, PLAIN,      P("Plants/birchTree")},
    {163, E(GreenLightSaber), "GreenLightSaber",  3,      SpawnSeed,     "bt_greenlightsaber",  138, LOCKED, HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/greenlightSaber")},
    {164, E(YellowLightSaber), "YellowLightSaber", 3,      SpawnSeed,     "bt_yellowlightsaber", 141, LOCKED, HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/yellowlightSaber")},
    {165, E(PurpleLightSaber), "PurpleLightSaber", 3,      SpawnSeed,     "bt_purplelightsaber", 139, LOCKED, HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/purplelightSaber")},
    {166, E(RedLightSaber),   "RedLightSaber",    3,      SpawnSeed,     "bt_redlightsaber",    140, LOCKED, HardWeapon,     NO_COUNT, PLAIN,      P("Weapons/Sword/redlightSaber")},
    {167, E(NuclearBomb),     "Nuclear Bomb",     5,      SpawnSeed,     "bt_nuclearbomb",      81,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/NuclearBomb")},
    {168, E(BreakObject),     NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         NO_COUNT, PLAIN,      NO_TEMPLATE},
    {169, E(CannonBomb),      NO_NAME,            30,     NO_SPAWN,      NO_BUTTON,             0,   FREE,   NO_TAB,         COUNTED,  PLAIN,      NO_TEMPLATE},
    {170, E(Turret),          "Turret",           5,      SpawnSeed,     "bt_turret",           95,  FREE,   Explosives,     COUNTED,  PLAIN,      P("Weapons/Explosives/turret")},
}};
// clang-format on
#undef P
#undef E

// Checks that row i describes the type with number i, in both the value column and the enum
// column. Find, Cap and the counter check in RowsConsistent index the table by type number without
// searching, so a row in the wrong place would hand out another type's data.
constexpr bool RowsInValueOrder() {
    // If rows 12 and 13 changed places, i = 12 would meet value 13 and the result would be false.
    // With fewer rows than ELEMENT_TYPE_COUNT, the entries left empty at the end would not match
    // their index either.
    for (size_t i = 0; i < CATALOG.size(); ++i)
        if (CATALOG[i].value != static_cast<int32_t>(i) ||
            static_cast<int32_t>(CATALOG[i].type) != CATALOG[i].value)
            return false;
    return true;
}
// A new type goes at the end of the table with the next number, 171 as the table stands, together
// with its enum value and a larger ELEMENT_TYPE_COUNT. If one of these is forgotten, the build
// stops.
static_assert(RowsInValueOrder(), "catalog rows must be in value order, one per value");

// The columns that only make sense together: a toolbar button comes with a mode and a tab, a counter
// of its own with a cap to check it against, a placement variant with the one-per-touch mode.
constexpr bool RowsConsistent() {
    // Walks the rows during compilation and gives up at the first contradiction, so the message of
    // the assertion below can't tell which row is wrong. After a failed build, look at the rows
    // edited last.
    for (const Info& row : CATALOG) {
        // The button is the column that the others are measured against. With one, a row needs a
        // spawn mode, an order above 0 and an item tab; without one it may have none of them.
        // Stone has "bt_stone", SpawnPlatform, 5 and Metal, while Ash has none of the four.
        const bool onToolbar = row.toolbarButton != nullptr;
        // Comparing two truth values with != catches both directions: a button without a mode as
        // well as a mode without a button.
        if (row.spawnType.has_value() != onToolbar || (row.toolbarOrder > 0) != onToolbar) return false;
        // None and Tool both count as having no item tab here, so a row with a button that names
        // either of them is refused.
        if ((row.category != ObjectType::None && row.category != ObjectType::Tool) != onToolbar) return false;
        const CounterRule& c = row.counter;
        // Testing countsAs asks whether a type was given, not whether its number is nonzero, so a
        // rule pointing to Water, number 0, is noticed as well. Only the Dict kind may send its
        // count to another type.
        if (c.countsAs && c.kind != CounterKind::Dict) return false;
        if (c.kind == CounterKind::Dict) {
            // Picks the row whose cap applies: the grown plant for a seed, otherwise the row
            // itself. SeedGrass leads to Grass with cap 50, Ladybug stays on its own row with cap
            // 100. Indexing directly relies on the row order proved above.
            const Info& entry = CATALOG[static_cast<size_t>(c.countsAs.value_or(row.type))];
            // A counter of this kind needs a cap to be compared with. When the count goes to
            // another type, that type has to use the Dict kind too, because CounterOf returns the
            // seed's kind with the plant's type and would otherwise name a counter that the plant
            // doesn't use. The seed's own cap is not looked at: SeedTree has NO_CAP and passes.
            if (entry.cap == NO_CAP || (c.countsAs && entry.counter.kind != CounterKind::Dict)) return false;
        }
        // An empty optional is unequal to SpawnSeed, so a row without a spawn mode also fails here
        // if it asks for a variant.
        if (row.placement != Placement::Plain && row.spawnType != SpawnType::SpawnSeed) return false;
    }
    return true;
}
// The check runs while compiling and costs nothing at run time. The functions below can therefore
// rely on the columns agreeing and don't compare them again.
static_assert(RowsConsistent(), "a catalog row's columns contradict each other");

// The locked list at start, in its fixed order.
constexpr std::array<DotElementType, 19> INITIAL_LOCKS = {
    DotElementType::TeddyBear,
    DotElementType::HuggyBlue,
    DotElementType::Venom,
    DotElementType::SpeakerMan,
    DotElementType::TrashBinMonster,
    DotElementType::BatMan,
    DotElementType::TVMan,
    DotElementType::FlameGun,
    DotElementType::MinimizeGun,
    DotElementType::SoundGun,
    DotElementType::FlareGun,
    DotElementType::GatlingGun,
    DotElementType::TwinLightSaber,
    DotElementType::Mjolnir,
    DotElementType::ElectricRod,
    DotElementType::GreenLightSaber,
    DotElementType::RedLightSaber,
    DotElementType::PurpleLightSaber,
    DotElementType::YellowLightSaber,
};

// Does for tabs what E does for elements: C(Human) becomes ObjectType::Human, "Human".
#define C(name) ObjectType::name, #name
// value, name, tab button, tab registration order
constexpr std::array<GameConfig::TabInfo, 11> TABS = {{
    {C(None), nullptr, 0},
    {C(Human), "bt_human", 1},
    {C(Plant), "bt_plant", 2},
    {C(GunWeapon), "bt_gunweapon", 3},
    {C(Animal), "bt_animal", 5},
    {C(NaturalElement), "bt_natural", 6},
    {C(Explosives), "bt_explosives", 7},
    {C(Metal), "bt_metal", 8},
    {C(Special), "bt_special", 9},
    {C(Tool), "bt_tool", 10},
    {C(HardWeapon), "bt_hardweapon", 4},
}};
#undef C

// Proves that TABS can be indexed by the number of an ObjectType. The last column is an order of
// its own: HardWeapon sits at index 10 but has registration order 4, between GunWeapon with 3 and
// Animal with 5.
constexpr bool TabsInValueOrder() {
    for (size_t i = 0; i < TABS.size(); ++i)
        if (static_cast<size_t>(TABS[i].type) != i) return false;
    return true;
}
// A new ObjectType value needs its row at the matching index and a larger array size than 11. Its
// registration order can be chosen freely, since this check doesn't look at it.
static_assert(TabsInValueOrder(), "tab rows must be in ObjectType value order");

// Lists derived from the rows, built once.
struct Derived {
    // Slot n holds the type whose toolbar order is n + 1. The braces first set each slot to type
    // number 0, so an order that no row used would leave Water in its slot.
    std::array<DotElementType, GameConfig::TOOLBAR_ITEM_COUNT> toolbar{};
    // Types with a cap of their own, in value order because the rows are walked that way: Ladybug,
    // Bird, Tree and so on. SeedTree is not in it, since the cap that applies to it stands in the
    // Tree row.
    std::vector<DotElementType> capped;
    // One pass over the table fills both lists. Nothing changes them afterwards, so the spans
    // handed out by ToolbarItems and CappedTypes stay valid.
    Derived() {
        for (const Info& row : CATALOG) {
            // Orders start at 1 and 0 means no place on the toolbar, so the test keeps the
            // subtraction from going below zero. Water with order 1 goes to slot 0, Soil with 151
            // to slot 150. Orders have to be unique and no larger than TOOLBAR_ITEM_COUNT: a
            // repeated one would overwrite the slot of an earlier row, and a larger one would
            // write past the array.
            if (row.toolbarOrder > 0) toolbar[static_cast<size_t>(row.toolbarOrder - 1)] = row.type;
            // The counter column plays no part here: Pistol has a cap of 5 with NO_COUNT and is
            // listed all the same.
            if (row.cap != NO_CAP) capped.push_back(row.type);
        }
    }
};
// Builds the derived lists at the first call and returns the same object from then on. As a local
// static it is ready whenever it is asked for, even during the static initialisation of another
// source file, which a global object could not promise.
const Derived& D() {
    static const Derived d;
    return d;
}

// The one list here that changes while the game runs. It is copied from the constant array at the
// first call, so Unlock can remove entries while INITIAL_LOCKS stays whole for ResetLocks. These
// functions keep it in memory only, so a new process starts with the full 19 entries again.
std::vector<DotElementType>& Locks() {
    static std::vector<DotElementType> locks(INITIAL_LOCKS.begin(), INITIAL_LOCKS.end());
    return locks;
}

}  // namespace

// Gives a view of the table itself, not a copy. The rows exist for the whole run, so the span and
// pointers into it may be kept.
std::span<const GameConfig::ElementInfo> GameConfig::Catalog() {
    return CATALOG;
}

// Takes 64 bits so that a number can be tested before it is narrowed to the enum: 4294967296 cut
// down to 32 bits would turn into 0 and pass for Water. The numbers 0 to 170 are accepted, -1 and
// 171 are not.
bool GameConfig::IsValidValue(int64_t value) {
    return value >= 0 && value < ELEMENT_TYPE_COUNT;
}
// An enum variable can hold a number that no row has, for example after a cast from an integer, so
// even a typed argument needs the range test.
bool GameConfig::IsValid(DotElementType type) {
    return IsValidValue(static_cast<int64_t>(type));
}

// The way into the table for the row lookups below: the range is tested first, then the type's
// number serves as the index. An unknown type gives null, so each caller here tests the pointer
// before using it. The row belongs to the table and must not be deleted.
const GameConfig::ElementInfo* GameConfig::Find(DotElementType type) {
    return IsValid(type) ? &CATALOG[static_cast<size_t>(type)] : nullptr;
}

// Returns nothing both for an unknown type and for a known one without a name, such as Spark;
// IsValid tells the two apart. The text is not the enum name: FlameGun gives "FlameThrower".
std::optional<std::string_view> GameConfig::DisplayName(DotElementType type) {
    const Info* row = Find(type);
    // The null name has to be caught here, because a string_view must not be made from a null
    // pointer.
    if (!row || !row->displayName) return std::nullopt;
    return std::string_view(row->displayName);
}

// False for an unknown type, which lets Cap use it as range check and cap check in one. It tells
// only that the row has a cap, not that a counter is compared with it: Pistol answers true
// although its rule is NO_COUNT.
bool GameConfig::HasCap(DotElementType type) {
    const Info* row = Find(type);
    return row && row->cap != NO_CAP;
}

// An empty result means no cap, so callers don't get to see the NO_CAP marker. For a seed that
// counts under its plant, ask with the type from CounterOf: Cap(SeedTree) is empty, but
// CounterOf(SeedTree) names Tree, and Cap(Tree) is 25.
std::optional<int32_t> GameConfig::Cap(DotElementType type) {
    if (!HasCap(type)) return std::nullopt;
    // HasCap has already proved that the number is in range, which this direct index depends on.
    // Bird gives 8 here; Water has left at the line above.
    return CATALOG[static_cast<size_t>(type)].cap;
}

// Empty for an unknown type and for one without a toolbar button, as RowsConsistent ties the two
// columns together. The mode can't be guessed from the tab: ToiletMonster is under Human but uses
// SpawnSeed, where Human1 uses SpawnHuman.
std::optional<SpawnType> GameConfig::SpawnMode(DotElementType type) {
    const Info* row = Find(type);
    return row ? row->spawnType : std::nullopt;
}

// An unknown type and a type without a button both give an empty view, so test with empty() before
// use. The view points to a string literal and outlives the call. FindByToolbarButton goes the
// other way.
std::string_view GameConfig::ToolbarButton(DotElementType type) {
    const Info* row = Find(type);
    return row && row->toolbarButton ? std::string_view(row->toolbarButton) : std::string_view();
}

// Index 0 is the type with toolbar order 1, so the sequence follows the order column and not the
// type numbers: it starts with Water, Fire, InfernoFire and Snow, although InfernoFire is number
// 123.
std::span<const DotElementType> GameConfig::ToolbarItems() {
    return D().toolbar;
}

// Compares the text row by row, so spelling and case must match exactly: "bt_seed" gives Tree and
// "bt_riffle" gives Riffle. Button names have to be unique, because of two equal ones only the row
// with the lower number would be found. An empty string finds nothing.
std::optional<DotElementType> GameConfig::FindByToolbarButton(std::string_view button) {
    // The null test comes first, since comparing a string_view with a null pointer would read
    // through that pointer.
    for (const Info& row : CATALOG)
        if (row.toolbarButton && button == row.toolbarButton) return row.type;
    return std::nullopt;
}

// Selected by each type's own cap column, in value order. LianaSeed is therefore listed with its
// cap of 10, while SeedTree, SeedGrass and FlowerSeed, which count under their plants, are not.
std::span<const DotElementType> GameConfig::CappedTypes() {
    return D().capped;
}

// The answer comes from the list listDotElements and not from the row's counter column, so giving
// a row DOTS does not by itself change the result.
bool GameConfig::IsSharedLimitMaterial(DotElementType type) {
    return std::find(listDotElements.begin(), listDotElements.end(), type) != listDotElements.end();
}

// Resolves a type to the kind of counter it uses and the type to count under. SeedTree gives Dict
// and Tree, LianaSeed gives Dict and LianaSeed, Water gives DotElement and Water. The link is
// followed for one step only, so a plant that seeds count under should not point to yet another
// type.
GameConfig::Counter GameConfig::CounterOf(DotElementType type) {
    const Info* row = Find(type);
    // A type with NO_COUNT, such as Fire, and a number outside the table end here alike, with a
    // default Counter.
    if (!row || row->counter.kind == CounterKind::None) return {};
    return {row->counter.kind, row->counter.countsAs.value_or(type)};
}

// An unknown type falls back to Plain, so callers get a usable value in every case and can't tell
// from it whether the type exists.
GameConfig::Placement GameConfig::PlacementOf(DotElementType type) {
    const Info* row = Find(type);
    return row ? row->placement : Placement::Plain;
}

// The rows come in ObjectType order, so a tab's value can be used as the index; for the
// registration order go by the last column. The first entry, None, has a null button and order 0,
// so test the button before making text from it.
std::span<const GameConfig::TabInfo> GameConfig::Tabs() {
    return TABS;
}

// Returns the live list and not a copy, so a later Unlock or ResetLocks shows through the same
// reference. Don't call either of them while looping over the list, because both can invalidate
// its iterators.
const std::vector<DotElementType>& GameConfig::elementKelbrinLock() {
    return Locks();
}

// The list as it was at the start, which Unlock does not touch: TeddyBear stays in it after being
// unlocked. For what is locked now, use elementKelbrinLock or IsLocked.
std::span<const DotElementType> GameConfig::InitialLockedItems() {
    return INITIAL_LOCKS;
}

// Searches the running list and not the LOCKED column of the table, so the answer changes after
// Unlock. A type that isn't in the list counts as unlocked, and that includes a number without a
// row.
bool GameConfig::IsLocked(DotElementType type) {
    const auto& locks = Locks();
    return std::find(locks.begin(), locks.end(), type) != locks.end();
}

// Removes the type and tells whether it was locked until now. From the start list, the first
// Unlock(FlameGun) returns true; a second one returns false and changes nothing, so a caller can
// react just once to a real unlock.
bool GameConfig::Unlock(DotElementType type) {
    auto& locks = Locks();
    auto it = std::find(locks.begin(), locks.end(), type);
    if (it == locks.end()) return false;
    // The entries behind the removed one move up and keep their order. One erase is enough because
    // INITIAL_LOCKS names each type once.
    locks.erase(it);
    return true;
}

// Refills the same vector, so references taken from elementKelbrinLock stay usable and show the 19
// types in their first order again. Unlocks made since then are lost.
void GameConfig::ResetLocks() {
    Locks().assign(INITIAL_LOCKS.begin(), INITIAL_LOCKS.end());
}

// The display names as a map from type to text. A type without a name, such as Ash, has no entry,
// so look up with find and test the result. Don't use the text as a key the other way round:
// RocketGun and Rocket are both shown as "Rocket". The map has no fixed walking order; take
// Catalog when the order matters.
const std::unordered_map<DotElementType, std::string_view>& GameConfig::dictNameKelbrinElement() {
    // The lambda runs once, when the static is first needed, and later calls return the same map.
    // Its values are views of the literals in the rows, so no text is copied.
    static const auto names = [] {
        std::unordered_map<DotElementType, std::string_view> m;
        for (const Info& row : CATALOG)
            if (row.displayName) m.emplace(row.type, row.displayName);
        return m;
    }();
    return names;
}

// The caps as a map, with the same types as CappedTypes and the same numbers as Cap, since all
// three read the one column: BlackHole gives 10, Pistol 5. A missing key means that the type has
// no cap, not that its cap is 0.
const std::unordered_map<DotElementType, int32_t>& GameConfig::LIMIT_KELBRIN_ELEMENT() {
    // Built once from the constant table and not updated afterwards, so a cap is changed by
    // editing its row, and the map, the list and Cap then follow together.
    static const auto caps = [] {
        std::unordered_map<DotElementType, int32_t> m;
        for (const Info& row : CATALOG)
            if (row.cap != NO_CAP) m.emplace(row.type, row.cap);
        return m;
    }();
    return caps;
}
