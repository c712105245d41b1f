#include "core/GameConfig.h"

#include <algorithm>

namespace {

using Info = GameConfig::ElementInfo;
constexpr const char* NO_NAME = nullptr;
constexpr const char* NO_BUTTON = nullptr;
constexpr int32_t NO_CAP = GameConfig::NO_CAP;
constexpr std::optional<SpawnType> NO_SPAWN = std::nullopt;
constexpr bool LOCKED = true, FREE = false;
constexpr SpawnType SpawnHuman = SpawnType::SpawnHuman, SpawnPlatform = SpawnType::SpawnPlatform,
                    SpawnElement = SpawnType::SpawnElement, SpawnSeed = SpawnType::SpawnSeed;
#define E(name) DotElementType::name, #name

// value, type, display name, cap, spawn mode, toolbar button, toolbar order, locked at start
// clang-format off
constexpr std::array<Info, GameConfig::ELEMENT_TYPE_COUNT> CATALOG = {{
    {0,   E(Water),           "Water",            NO_CAP, SpawnElement,  "bt_water",            1,   FREE},
    {1,   E(Fire),            "Fire",             NO_CAP, SpawnElement,  "bt_fire",             2,   FREE},
    {2,   E(Stone),           "Stone",            NO_CAP, SpawnPlatform, "bt_stone",            5,   FREE},
    {3,   E(Vapor),           "Cloud",            NO_CAP, SpawnElement,  "bt_cloud",            8,   FREE},
    {4,   E(Human1),          "Human 1",          NO_CAP, SpawnHuman,    "bt_human1",           18,  FREE},
    {5,   E(Human2),          "Human 2",          NO_CAP, SpawnHuman,    "bt_human2",           19,  FREE},
    {6,   E(Human3),          "Human 3",          NO_CAP, SpawnHuman,    "bt_human3",           20,  FREE},
    {7,   E(Human4),          "Human 4",          NO_CAP, SpawnHuman,    "bt_human4",           21,  FREE},
    {8,   E(Ash),             NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {9,   E(Ladybug),         "Bug",              100,    SpawnSeed,     "bt_bug",              59,  FREE},
    {10,  E(Bird),            "Bird",             8,      SpawnSeed,     "bt_bird",             60,  FREE},
    {11,  E(SeedTree),        "Seed",             NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {12,  E(Tree),            "Tree",             25,     SpawnSeed,     "bt_seed",             51,  FREE},
    {13,  E(GunPowder),       "GunPowder",        NO_CAP, SpawnElement,  "bt_gunpowder",        86,  FREE},
    {14,  E(Spark),           NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {15,  E(GoldFish),        "Gold Fish",        8,      SpawnSeed,     "bt_goldfish",         61,  FREE},
    {16,  E(SeedGrass),       "Grass Seed",       NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {17,  E(Grass),           "Grass",            50,     SpawnSeed,     "bt_grassSeed",        52,  FREE},
    {18,  E(FlowerSeed),      "Flower Seed",      NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {19,  E(Flower),          "Flower",           50,     SpawnSeed,     "bt_flowerSeed",       53,  FREE},
    {20,  E(Bomb),            "Bomb",             20,     SpawnSeed,     "bt_bomb",             80,  FREE},
    {21,  E(Dog),             "Dog",              10,     SpawnSeed,     "bt_dog",              62,  FREE},
    {22,  E(Cat),             "Cat",              10,     SpawnSeed,     "bt_cat",              63,  FREE},
    {23,  E(Chicken),         "Chicken",          20,     SpawnSeed,     "bt_chicken",          64,  FREE},
    {24,  E(Dinosaur),        "Dinosaur",         10,     SpawnSeed,     "bt_dinosaur",         65,  FREE},
    {25,  E(Shark),           "Shark",            10,     SpawnSeed,     "bt_shark",            66,  FREE},
    {26,  E(PetFood),         "Pet Food",         50,     SpawnSeed,     "bt_petFood",          67,  FREE},
    {27,  E(Acid),            "Acid",             NO_CAP, SpawnElement,  "bt_acid",             78,  FREE},
    {28,  E(Toxic),           "Toxic",            NO_CAP, SpawnElement,  "bt_toxic",            79,  FREE},
    {29,  E(Wood),            "Wood",             NO_CAP, SpawnPlatform, "bt_wood",             14,  FREE},
    {30,  E(Liana),           "Liana",            10,     SpawnSeed,     "bt_lianaSeed",        54,  FREE},
    {31,  E(LianaSeed),       "Liana Seed",       10,     NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {32,  E(Thunder),         "Thunder",          NO_CAP, SpawnSeed,     "bt_thunder",          9,   FREE},
    {33,  E(Tiger),           "Tiger",            10,     SpawnSeed,     "bt_tiger",            68,  FREE},
    {34,  E(Virus),           "Virus",            300,    SpawnElement,  "bt_virus",            77,  FREE},
    {35,  E(Pistol),          "Pistol",           5,      SpawnSeed,     "bt_pistol",           102, FREE},
    {36,  E(MachineGun),      "MachineGun",       5,      SpawnSeed,     "bt_machinegun",       103, FREE},
    {37,  E(Knife),           "Knife",            5,      SpawnSeed,     "bt_knife",            118, FREE},
    {38,  E(Sword),           "Sword",            5,      SpawnSeed,     "bt_sword",            119, FREE},
    {39,  E(Mace),            "Mace",             5,      SpawnSeed,     "bt_mace",             120, FREE},
    {40,  E(Grenade),         "Grenade",          20,     SpawnSeed,     "bt_grenade",          82,  FREE},
    {41,  E(Coal),            "Coal",             NO_CAP, SpawnPlatform, "bt_coal",             146, FREE},
    {42,  E(Diamond),         "Diamond",          NO_CAP, SpawnPlatform, "bt_diamond",          148, FREE},
    {43,  E(Glass),           "Glass",            NO_CAP, SpawnPlatform, "bt_glass",            147, FREE},
    {44,  E(C4),              "C4",               NO_CAP, SpawnPlatform, "bt_c4",               84,  FREE},
    {45,  E(Soil),            "Soil",             NO_CAP, SpawnElement,  "bt_soil",             151, FREE},
    {46,  E(Sand),            "Sand",             NO_CAP, SpawnElement,  "bt_sand",             150, FREE},
    {47,  E(SawDust),         "SawDust",          NO_CAP, SpawnElement,  "bt_sawdust",          149, FREE},
    {48,  E(Plasma),          "Plasma",           3,      SpawnSeed,     "bt_plasma",           10,  FREE},
    {49,  E(SniperRifle),     "SniperRifle",      5,      SpawnSeed,     "bt_sniperrifle",      105, FREE},
    {50,  E(FlareGun),        "FlareGun",         5,      SpawnSeed,     "bt_flaregun",         109, LOCKED},
    {51,  E(FlameGun),        "FlameThrower",     5,      SpawnSeed,     "bt_flamegun",         108, LOCKED},
    {52,  E(LazeGun),         "LazeGun",          5,      SpawnSeed,     "bt_lazegun",          112, FREE},
    {53,  E(MagicWand),       "MagicWand",        5,      SpawnSeed,     "bt_magicwand",        113, FREE},
    {54,  E(Crossbow),        "Crossbow",         5,      SpawnSeed,     "bt_crossbow",         101, FREE},
    {55,  E(Scimitar),        "Scimitar",         5,      SpawnSeed,     "bt_scimitar",         121, FREE},
    {56,  E(ExaggerationGun), "ExaggerationGun",  5,      SpawnSeed,     "bt_exaggerationgun",  110, FREE},
    {57,  E(MinimizeGun),     "MinimizeGun",      5,      SpawnSeed,     "bt_minimizegun",      111, LOCKED},
    {58,  E(ELF),             "ELF",              NO_CAP, SpawnHuman,    "bt_elf",              23,  FREE},
    {59,  E(Dwarf),           "Dwarf",            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {60,  E(Orc),             "Orc",              NO_CAP, SpawnHuman,    "bt_orc",              22,  FREE},
    {61,  E(WereWolf),        "WereWolf",         NO_CAP, SpawnHuman,    "bt_werewolf",         24,  FREE},
    {62,  E(Minotaur),        "Minotaur",         NO_CAP, SpawnHuman,    "bt_minotaur",         25,  FREE},
    {63,  E(Centaur),         "Centaur",          NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {64,  E(Devil),           "Devil",            NO_CAP, SpawnHuman,    "bt_devil",            29,  FREE},
    {65,  E(SnowLord),        "SnowWitch",        NO_CAP, SpawnHuman,    "bt_snowlord",         30,  FREE},
    {66,  E(Crocodile),       "Crocodile",        10,     SpawnSeed,     "bt_crocodile",        71,  FREE},
    {67,  E(Gorilla),         "Gorilla",          10,     SpawnSeed,     "bt_gorilla",          70,  FREE},
    {68,  E(Ant),             "Ant",              150,    SpawnSeed,     "bt_ant",              76,  FREE},
    {69,  E(Rhino),           "Rhino",            10,     SpawnSeed,     "bt_rhino",            69,  FREE},
    {70,  E(Duckweed),        "Duckweed",         50,     NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {71,  E(Steel),           "Steel",            NO_CAP, SpawnPlatform, "bt_steel",            143, FREE},
    {72,  E(Gold),            "Gold",             NO_CAP, SpawnPlatform, "bt_gold",             144, FREE},
    {73,  E(Titanium),        "Titanium",         NO_CAP, SpawnPlatform, "bt_titanium",         145, FREE},
    {74,  E(BlackHole),       "BlackHole",        10,     SpawnSeed,     "bt_blackHole",        11,  FREE},
    {75,  E(Aerogel),         "Aerogel",          NO_CAP, SpawnPlatform, "bt_aerogel",          13,  FREE},
    {76,  E(RocketGun),       "Rocket",           5,      SpawnSeed,     "bt_rocketgun",        107, FREE},
    {77,  E(GatlingGun),      "GatlingGun",       5,      SpawnSeed,     "bt_gatlinggun",       106, LOCKED},
    {78,  E(Riffle),          "Rifle",            5,      SpawnSeed,     "bt_riffle",           104, FREE},
    {79,  E(LandMine),        "LandMine",         20,     SpawnSeed,     "bt_landmine",         83,  FREE},
    {80,  E(Katana),          "Katana",           5,      SpawnSeed,     "bt_katana",           123, FREE},
    {81,  E(GreatSword),      "GreatSword",       5,      SpawnSeed,     "bt_greatsword",       122, FREE},
    {82,  E(TwinBlade),       "Twinblade",        5,      SpawnSeed,     "bt_twinblade",        124, FREE},
    {83,  E(GreatAxe),        "Great Axe",        5,      SpawnSeed,     "bt_greataxe",         125, FREE},
    {84,  E(PoleAxe),         "Pole Axe",         5,      SpawnSeed,     "bt_poleaxe",          126, FREE},
    {85,  E(Reaper),          "Reaper",           5,      SpawnSeed,     "bt_reaper",           127, FREE},
    {86,  E(SmelterHammer),   "Smelter Hammer",   5,      SpawnSeed,     "bt_smelterhammer",    128, FREE},
    {87,  E(Uranium),         "Uranium",          30,     SpawnSeed,     "bt_uranium",          142, FREE},
    {88,  E(Molotov),         "Molotov",          20,     SpawnSeed,     "bt_molotov",          85,  FREE},
    {89,  E(LightSaber),      "LightSaber",       3,      SpawnSeed,     "bt_lightsaber",       137, FREE},
    {90,  E(Lava),            "Lava",             NO_CAP, SpawnPlatform, "bt_lava",             15,  FREE},
    {91,  E(Helicopter),      "Helicopter",       10,     SpawnSeed,     "bt_helicopter",       87,  FREE},
    {92,  E(AirPlane),        "Fighter Aircraft", 10,     SpawnSeed,     "bt_plane",            90,  FREE},
    {93,  E(BearTrap),        "Bear Trap",        10,     SpawnSeed,     "bt_bearTrap",         91,  FREE},
    {94,  E(ThornWheel),      "Thorn Wheel",      10,     SpawnSeed,     "bt_thornWheel",       92,  FREE},
    {95,  E(FreezeTrap),      "FreezeTrap",       10,     SpawnSeed,     "bt_freezeTrap",       93,  FREE},
    {96,  E(Mjolnir),         "Mjolnir",          5,      SpawnSeed,     "bt_mjolnir",          129, LOCKED},
    {97,  E(ExplosionStick),  "ExplosionStick",   5,      SpawnSeed,     "bt_explosionStick",   130, FREE},
    {98, E(LingCerberusDevilArm), "Ling Cerberus Devil Arm", 5, SpawnSeed, "bt_LingCerberusDevilArm", 131, FREE},
    {99,  E(Shield),          "Shield",           10,     SpawnSeed,     "bt_shield",           132, FREE},
    {100, E(ChainSword),      "ChainSword",       5,      SpawnSeed,     "bt_chainSword",       133, FREE},
    {101, E(ElectricRod),     "Electric Rod",     5,      SpawnSeed,     "bt_electricRod",      134, LOCKED},
    {102, E(GravityGun),      "GravityGun",       5,      SpawnSeed,     "bt_gravityGun",       114, FREE},
    {103, E(ShotGun),         "ShotGun",          5,      SpawnSeed,     "bt_shotGun",          116, FREE},
    {104, E(SoundGun),        "SoundGun",         5,      SpawnSeed,     "bt_soundGun",         115, LOCKED},
    {105, E(MrToots),         "MrToots",          5,      SpawnSeed,     "bt_mrtoots",          117, FREE},
    {106, E(SwordFish),       "Sword Fish",       10,     SpawnSeed,     "bt_swordFish",        72,  FREE},
    {107, E(Cannon),          "Cannon",           5,      SpawnSeed,     "bt_cannon",           94,  FREE},
    {108, E(Spider),          "Spider",           50,     SpawnSeed,     "bt_spider",           75,  FREE},
    {109, E(Turtle),          "Turtle",           10,     SpawnSeed,     "bt_turtle",           73,  FREE},
    {110, E(ChoGath),         "Cho'Gath",         2,      SpawnSeed,     "bt_chogath",          74,  FREE},
    {111, E(Robot),           "Robot",            NO_CAP, SpawnHuman,    "bt_robot",            27,  FREE},
    {112, E(Skeleton),        "Skeleton",         NO_CAP, SpawnHuman,    "bt_skeleton",         26,  FREE},
    {113, E(Rocket),          "Rocket",           5,      SpawnSeed,     "bt_rocket",           96,  FREE},
    {114, E(WhiteHole),       "WhiteHole",        10,     SpawnSeed,     "bt_whiteHole",        12,  FREE},
    {115, E(Firework),        "Firework",         10,     SpawnSeed,     "bt_firework",         97,  FREE},
    {116, E(PoisonGasTank),   "Poison Gas",       5,      SpawnSeed,     "bt_poisonGasTank",    98,  FREE},
    {117, E(Slime),           "Slime",            NO_CAP, SpawnSeed,     "bt_slime",            28,  FREE},
    {118, E(Ice),             "Ice",              NO_CAP, SpawnElement,  "bt_ice",              16,  FREE},
    {119, E(FreezeZone),      "FreezeZone",       20,     SpawnSeed,     "bt_freezeZone",       17,  FREE},
    {120, E(Spring),          "Spring",           10,     SpawnSeed,     "bt_spring",           99,  FREE},
    {121, E(AstronautHat),    "Astronaut Hat",    10,     SpawnSeed,     "bt_astronautHat",     100, FREE},
    {122, E(UnBreakableWall), "Unbreakable Wall", NO_CAP, SpawnPlatform, "bt_unbreakableWall",  7,   FREE},
    {123, E(InfernoFire),     "Inferno Fire",     20,     SpawnSeed,     "bt_infernoFire",      3,   FREE},
    {124, E(Brick),           "Brick",            NO_CAP, SpawnPlatform, "bt_brick",            6,   FREE},
    {125, E(Snow),            "Snow",             20,     SpawnSeed,     "bt_snow",             4,   FREE},
    {126, E(BatMan),          "Bat Ragdoll",      NO_CAP, SpawnHuman,    "bt_batman",           31,  LOCKED},
    {127, E(Hacker),          "Hacker",           NO_CAP, SpawnHuman,    "bt_hacker",           33,  FREE},
    {128, E(SpiderMan),       "Spider Ragdoll",   NO_CAP, SpawnHuman,    "bt_spiderman",        32,  FREE},
    {129, E(Spy),             "Spy",              NO_CAP, SpawnHuman,    "bt_spy",              34,  FREE},
    {130, E(SwatMan),         "Swat Man",         NO_CAP, SpawnHuman,    "bt_swatman",          35,  FREE},
    {131, E(Terrorist),       "Terrorist",        NO_CAP, SpawnHuman,    "bt_terrorist",        36,  FREE},
    {132, E(TreeAutoRespawn), "Immortal Tree",    10,     SpawnSeed,     "bt_seedAutoRespawn",  55,  FREE},
    {133, E(GrassAutoRespawn), "Immortal Grass",  25,     SpawnSeed,     "bt_grassSeedAutoRespawn", 56, FREE},
    {134, E(FlowerAutoRespawn), "Immortal Flower", 25, SpawnSeed, "bt_flowerSeedAutoRespawn", 57, FREE},
    {135, E(LianaAutoRespawn), "Immortal Liana",  5,      SpawnSeed,     "bt_lianaSeedAutoRespawn", 58, FREE},
    {136, E(CameraMan),       "Camera Man",       NO_CAP, SpawnHuman,    "bt_cameraMan",        37,  FREE},
    {137, E(SpeakerMan),      "Speaker Man",      NO_CAP, SpawnHuman,    "bt_speakerMan",       38,  LOCKED},
    {138, E(TVMan),           "TV Man",           NO_CAP, SpawnHuman,    "bt_tvMan",            39,  LOCKED},
    {139, E(ToiletMonster),   "Toilet Monster",   10,     SpawnSeed,     "bt_toiletMonster",    40,  FREE},
    {140, E(TrashBinMonster), "Trash Bin Monster", 10,    SpawnSeed,     "bt_trashBinMonster",  41,  LOCKED},
    {141, E(UrinalMonster),   "Urinal Monster",   10,     SpawnSeed,     "bt_urinalMonster",    42,  FREE},
    {142, E(Pig),             "Pig",              10,     NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {143, E(NeoSaber),        "NeoSaber",         5,      SpawnSeed,     "bt_neosaber",         135, FREE},
    {144, E(TwinLightSaber),  "TwinLightSaber",   5,      SpawnSeed,     "bt_twinsaber",        136, LOCKED},
    {145, E(BombDrone),       "Bomb Drone",       5,      SpawnSeed,     "bt_bombdrone",        88,  FREE},
    {146, E(MolotovDrone),    "Molotov Drone",    5,      SpawnSeed,     "bt_molotovdrone",     89,  FREE},
    {147, E(ChainSawMan),     "ChainSaw Man",     NO_CAP, SpawnHuman,    "bt_chainsawman",      43,  FREE},
    {148, E(SquidGameSolider), "Ragdoll Solider", NO_CAP, SpawnHuman,    "bt_squidgamesolider", 44,  FREE},
    {149, E(HuggyBlue),       "Green Monster",    NO_CAP, SpawnHuman,    "bt_huggyblue",        45,  LOCKED},
    {150, E(Venom),           "Ragdoll Dark Monster", NO_CAP, SpawnHuman, "bt_venom",           47,  LOCKED},
    {151, E(TeddyBear),       "Ragdoll Bear",     NO_CAP, SpawnHuman,    "bt_teddybear",        46,  LOCKED},
    {152, E(ChocoTrainMonster), NO_NAME,          NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {153, E(Imposter),        NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {154, E(TheWitch),        NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {155, E(SaberTooth),      NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {156, E(Lion),            NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {157, E(Elephant),        NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {158, E(GrizzlyBears),    NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {159, E(Wolf),            NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {160, E(PineTree),        "Pine Tree",        25,     SpawnSeed,     "bt_pinetree",         48,  FREE},
    {161, E(DeadTree),        "Dead Tree",        25,     SpawnSeed,     "bt_deadtree",         49,  FREE},
    {162, E(BirchTree),       "Birch Tree",       25,     SpawnSeed,     "bt_birchtree",        50,  FREE},
    {163, E(GreenLightSaber), "GreenLightSaber",  3,      SpawnSeed,     "bt_greenlightsaber",  138, LOCKED},
    {164, E(YellowLightSaber), "YellowLightSaber", 3,     SpawnSeed,     "bt_yellowlightsaber", 141, LOCKED},
    {165, E(PurpleLightSaber), "PurpleLightSaber", 3,     SpawnSeed,     "bt_purplelightsaber", 139, LOCKED},
    {166, E(RedLightSaber),   "RedLightSaber",    3,      SpawnSeed,     "bt_redlightsaber",    140, LOCKED},
    {167, E(NuclearBomb),     "Nuclear Bomb",     5,      SpawnSeed,     "bt_nuclearbomb",      81,  FREE},
    {168, E(BreakObject),     NO_NAME,            NO_CAP, NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {169, E(CannonBomb),      NO_NAME,            30,     NO_SPAWN,      NO_BUTTON,             0,   FREE},
    {170, E(Turret),          "Turret",           5,      SpawnSeed,     "bt_turret",           95,  FREE},
}};
// clang-format on
#undef E

constexpr bool RowsInValueOrder() {
    for (size_t i = 0; i < CATALOG.size(); ++i)
        if (CATALOG[i].value != static_cast<int32_t>(i) ||
            static_cast<int32_t>(CATALOG[i].type) != CATALOG[i].value)
            return false;
    return true;
}
static_assert(RowsInValueOrder(), "catalog rows must be in value order, one per value");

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

// value, tab button, tab registration order
constexpr std::array<GameConfig::TabInfo, 11> TABS = {{
    {ObjectType::None, nullptr, 0},
    {ObjectType::Human, "bt_human", 1},
    {ObjectType::Plant, "bt_plant", 2},
    {ObjectType::GunWeapon, "bt_gunweapon", 3},
    {ObjectType::Animal, "bt_animal", 5},
    {ObjectType::NaturalElement, "bt_natural", 6},
    {ObjectType::Explosives, "bt_explosives", 7},
    {ObjectType::Metal, "bt_metal", 8},
    {ObjectType::Special, "bt_special", 9},
    {ObjectType::Tool, "bt_tool", 10},
    {ObjectType::HardWeapon, "bt_hardweapon", 4},
}};

// Lists derived from the rows, built once.
struct Derived {
    std::array<DotElementType, GameConfig::TOOLBAR_ITEM_COUNT> toolbar{};
    std::vector<DotElementType> capped;
    Derived() {
        for (const Info& row : CATALOG) {
            if (row.toolbarOrder > 0) toolbar[static_cast<size_t>(row.toolbarOrder - 1)] = row.type;
            if (row.cap != NO_CAP) capped.push_back(row.type);
        }
    }
};
const Derived& D() {
    static const Derived d;
    return d;
}

std::vector<DotElementType>& Locks() {
    static std::vector<DotElementType> locks(INITIAL_LOCKS.begin(), INITIAL_LOCKS.end());
    return locks;
}

}  // namespace

std::span<const GameConfig::ElementInfo> GameConfig::Catalog() {
    return CATALOG;
}

bool GameConfig::IsValidValue(int64_t value) {
    return value >= 0 && value < ELEMENT_TYPE_COUNT;
}
bool GameConfig::IsValid(DotElementType type) {
    return IsValidValue(static_cast<int64_t>(type));
}

const GameConfig::ElementInfo* GameConfig::Find(DotElementType type) {
    return IsValid(type) ? &CATALOG[static_cast<size_t>(type)] : nullptr;
}

std::optional<std::string_view> GameConfig::DisplayName(DotElementType type) {
    const Info* row = Find(type);
    if (!row || !row->displayName) return std::nullopt;
    return std::string_view(row->displayName);
}

bool GameConfig::HasCap(DotElementType type) {
    const Info* row = Find(type);
    return row && row->cap != NO_CAP;
}

std::optional<int32_t> GameConfig::Cap(DotElementType type) {
    if (!HasCap(type)) return std::nullopt;
    return CATALOG[static_cast<size_t>(type)].cap;
}

std::optional<SpawnType> GameConfig::SpawnMode(DotElementType type) {
    const Info* row = Find(type);
    return row ? row->spawnType : std::nullopt;
}

std::string_view GameConfig::ToolbarButton(DotElementType type) {
    const Info* row = Find(type);
    return row && row->toolbarButton ? std::string_view(row->toolbarButton) : std::string_view();
}

std::span<const DotElementType> GameConfig::ToolbarItems() {
    return D().toolbar;
}

std::optional<DotElementType> GameConfig::FindByToolbarButton(std::string_view button) {
    for (const Info& row : CATALOG)
        if (row.toolbarButton && button == row.toolbarButton) return row.type;
    return std::nullopt;
}

std::span<const DotElementType> GameConfig::CappedTypes() {
    return D().capped;
}

bool GameConfig::IsSharedLimitMaterial(DotElementType type) {
    return std::find(listDotElements.begin(), listDotElements.end(), type) != listDotElements.end();
}

std::span<const GameConfig::TabInfo> GameConfig::Tabs() {
    return TABS;
}

const std::vector<DotElementType>& GameConfig::elementKelbrinLock() {
    return Locks();
}

std::span<const DotElementType> GameConfig::InitialLockedItems() {
    return INITIAL_LOCKS;
}

bool GameConfig::IsLocked(DotElementType type) {
    const auto& locks = Locks();
    return std::find(locks.begin(), locks.end(), type) != locks.end();
}

bool GameConfig::Unlock(DotElementType type) {
    auto& locks = Locks();
    auto it = std::find(locks.begin(), locks.end(), type);
    if (it == locks.end()) return false;
    locks.erase(it);
    return true;
}

void GameConfig::ResetLocks() {
    Locks().assign(INITIAL_LOCKS.begin(), INITIAL_LOCKS.end());
}

const std::unordered_map<DotElementType, std::string_view>& GameConfig::dictNameKelbrinElement() {
    static const auto names = [] {
        std::unordered_map<DotElementType, std::string_view> m;
        for (const Info& row : CATALOG)
            if (row.displayName) m.emplace(row.type, row.displayName);
        return m;
    }();
    return names;
}

const std::unordered_map<DotElementType, int32_t>& GameConfig::LIMIT_KELBRIN_ELEMENT() {
    static const auto caps = [] {
        std::unordered_map<DotElementType, int32_t> m;
        for (const Info& row : CATALOG)
            if (row.cap != NO_CAP) m.emplace(row.type, row.cap);
        return m;
    }();
    return caps;
}
