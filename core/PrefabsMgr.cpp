#include "core/PrefabsMgr.h"

#include <string>

#include "core/LayermaskMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace {

struct ElementPath {
    DotElementType type;
    std::string_view path;
};
struct NamePath {
    PrefabName name;
    const char* nameText;  // for logs
    std::string_view path;
};
#define N(name) PrefabName::name, #name

// clang-format off
constexpr std::array<NamePath, PrefabsMgr::PREFAB_NAME_COUNT> PREFAB_PATHS = {{
    {N(BaseCube), "Other/BaseCube"},
    {N(BodyLiana), "DotElements/Plants/bodyLiana"},
    {N(LeafLiana), "DotElements/Plants/leafLiana"},
    {N(BodyLianaAutoRespawn), "DotElements/Plants/bodyLianaAutoRespawn"},
    {N(LeafLianaAutoRespawn), "DotElements/Plants/leafLianaAutoRespawn"},
    {N(FireEffect), "EffectsCTS/FireEffect"},
    {N(CarExplosion), "EffectsCTS/CarExplosion"},
    {N(EffectThunderStrike), "EffectsCTS/EffectThunderStrike"},
    {N(BaseBullet), "DotElements/BaseBullet"},
    {N(BloodEffect), "Effects/bloodParticle"},
    {N(SparkEffect), "Effects/sparkParticle"},
    {N(GrenadeExplosion), "Effects/effectGrenadeExplosion"},
    {N(FlareEffect), "Effects/flareEffect"},
    {N(Poison), "DotElements/poison"},
    {N(IceExplode), "Effects/iceExplode"},
    {N(Smoke), "Effects/Smoke"},
    {N(BigSmoke), "Effects/BigSmoke"},
    {N(SmokeArcExplosion), "Effects/SmokeArcExplosion"},
    {N(SparkExplosion), "Effects/SparkExplosion"},
    {N(PartialEffect), "Effects/partialEffect"},
    {N(NuclearExplosion), "Effects/NuclearExplosion"},
    {N(RelativeJoint), "DotElements/Humanoid/TargetRelativeJoint"},
    {N(VehicleExplosion), "Effects/vehicleExplosion"},
}};
#undef N

constexpr std::array<ElementPath, PrefabsMgr::ELEMENT_ENTRY_COUNT> ELEMENT_PATHS = {{
    // "DotElements/"
    {DotElementType::Water, "DotElements/water"},
    {DotElementType::Fire, "DotElements/fire"},
    {DotElementType::InfernoFire, "DotElements/infernoFire"},
    {DotElementType::Snow, "DotElements/snow"},
    {DotElementType::Ice, "DotElements/ice"},
    {DotElementType::Thunder, "DotElements/thunder"},
    {DotElementType::Plasma, "DotElements/plasma"},
    {DotElementType::Vapor, "DotElements/vapor"},
    {DotElementType::Ash, "DotElements/ash"},
    {DotElementType::Acid, "DotElements/acid"},
    {DotElementType::Toxic, "DotElements/toxic"},
    {DotElementType::Uranium, "DotElements/uranium"},
    {DotElementType::Lava, "DotElements/lava"},
    {DotElementType::BlackHole, "DotElements/blackHole"},
    {DotElementType::WhiteHole, "DotElements/whiteHole"},
    {DotElementType::UnBreakableWall, "DotElements/unbreakableWall"},
    {DotElementType::Stone, "DotElements/stone"},
    {DotElementType::Brick, "DotElements/brick"},
    {DotElementType::Coal, "DotElements/coal"},
    {DotElementType::Wood, "DotElements/wood"},
    {DotElementType::SawDust, "DotElements/sawdust"},
    {DotElementType::Glass, "DotElements/glass"},
    {DotElementType::Diamond, "DotElements/diamond"},
    {DotElementType::Sand, "DotElements/sand"},
    {DotElementType::Soil, "DotElements/soil"},
    {DotElementType::Steel, "DotElements/steel"},
    {DotElementType::Gold, "DotElements/gold"},
    {DotElementType::Titanium, "DotElements/titanium"},
    {DotElementType::Aerogel, "DotElements/aerogel"},
    // "DotElements/Plants/"
    {DotElementType::PineTree, "DotElements/Plants/pineTree"},
    {DotElementType::DeadTree, "DotElements/Plants/deadTree"},
    {DotElementType::BirchTree, "DotElements/Plants/birchTree"},
    {DotElementType::SeedTree, "DotElements/Plants/seedtree"},
    {DotElementType::Tree, "DotElements/Plants/tree"},
    {DotElementType::TreeAutoRespawn, "DotElements/Plants/treeAutoRespawn"},
    {DotElementType::Grass, "DotElements/Plants/grass"},
    {DotElementType::GrassAutoRespawn, "DotElements/Plants/grassAutoRespawn"},
    {DotElementType::SeedGrass, "DotElements/Plants/seedgrass"},
    {DotElementType::FlowerSeed, "DotElements/Plants/flowerSeed"},
    {DotElementType::Flower, "DotElements/Plants/flower"},
    {DotElementType::FlowerAutoRespawn, "DotElements/Plants/flowerAutoRespawn"},
    {DotElementType::LianaSeed, "DotElements/Plants/lianaSeed"},
    {DotElementType::Liana, "DotElements/Plants/liana"},
    {DotElementType::LianaAutoRespawn, "DotElements/Plants/lianaAutoRespawn"},
    // "DotElements/Humanoid/"
    {DotElementType::Human1, "DotElements/Humanoid/Human_1"},
    {DotElementType::Human2, "DotElements/Humanoid/Human_2"},
    {DotElementType::Human3, "DotElements/Humanoid/Human_3"},
    {DotElementType::Human4, "DotElements/Humanoid/Human_4"},
    {DotElementType::Orc, "DotElements/Humanoid/Orc"},
    {DotElementType::ELF, "DotElements/Humanoid/Elf"},
    {DotElementType::WereWolf, "DotElements/Humanoid/Werewolf"},
    {DotElementType::Minotaur, "DotElements/Humanoid/Minotaur"},
    {DotElementType::Skeleton, "DotElements/Humanoid/Skeleton"},
    {DotElementType::Robot, "DotElements/Humanoid/Robot"},
    {DotElementType::Devil, "DotElements/Humanoid/Devil"},
    {DotElementType::SnowLord, "DotElements/Humanoid/SnowLord"},
    {DotElementType::BatMan, "DotElements/Humanoid/BatMan"},
    {DotElementType::SpiderMan, "DotElements/Humanoid/SpiderMan"},
    {DotElementType::Hacker, "DotElements/Humanoid/Hacker"},
    {DotElementType::Spy, "DotElements/Humanoid/Spy"},
    {DotElementType::SwatMan, "DotElements/Humanoid/SwatMan"},
    {DotElementType::Terrorist, "DotElements/Humanoid/Terrorist"},
    {DotElementType::CameraMan, "DotElements/Humanoid/CameraMan"},
    {DotElementType::SpeakerMan, "DotElements/Humanoid/SpeakerMan"},
    {DotElementType::TVMan, "DotElements/Humanoid/TVMan"},
    {DotElementType::ToiletMonster, "DotElements/Humanoid/ToiletMonster"},
    {DotElementType::TrashBinMonster, "DotElements/Humanoid/TrashBinMonster"},
    {DotElementType::UrinalMonster, "DotElements/Humanoid/UrinalMonster"},
    {DotElementType::ChainSawMan, "DotElements/Humanoid/ChainSawMan"},
    {DotElementType::SquidGameSolider, "DotElements/Humanoid/SquidGameSolider"},
    {DotElementType::HuggyBlue, "DotElements/Humanoid/HuggyBlue"},
    {DotElementType::TeddyBear, "DotElements/Humanoid/TeddyBear"},
    {DotElementType::Venom, "DotElements/Humanoid/Venom"},
    // "DotElements/Animals/"
    {DotElementType::Tiger, "DotElements/Animals/Tiger"},
    {DotElementType::GoldFish, "DotElements/Animals/goldfish"},
    {DotElementType::Ladybug, "DotElements/Animals/ladybug"},
    {DotElementType::Bird, "DotElements/Animals/bird"},
    {DotElementType::Dog, "DotElements/Animals/dog2"},
    {DotElementType::Cat, "DotElements/Animals/cat"},
    {DotElementType::Chicken, "DotElements/Animals/chicken"},
    {DotElementType::Dinosaur, "DotElements/Animals/dinosaur"},
    {DotElementType::Shark, "DotElements/Animals/shark"},
    {DotElementType::PetFood, "DotElements/Animals/petFood"},
    {DotElementType::Crocodile, "DotElements/Animals/crocodile"},
    {DotElementType::Rhino, "DotElements/Animals/rhino"},
    {DotElementType::Gorilla, "DotElements/Animals/gorilla"},
    {DotElementType::Ant, "DotElements/Animals/ant"},
    {DotElementType::Turtle, "DotElements/Animals/turtle"},
    {DotElementType::Spider, "DotElements/Animals/spider"},
    {DotElementType::ChoGath, "DotElements/Animals/chogath"},
    {DotElementType::SwordFish, "DotElements/Animals/swordfish"},
    // "DotElements/Weapons/Explosives/"
    {DotElementType::GunPowder, "DotElements/Weapons/Explosives/gunpowder"},
    {DotElementType::Spark, "DotElements/Weapons/Explosives/spark"},
    {DotElementType::Virus, "DotElements/Weapons/Explosives/virus"},
    {DotElementType::C4, "DotElements/Weapons/Explosives/c4"},
    {DotElementType::Bomb, "DotElements/Weapons/Explosives/bomb"},
    {DotElementType::NuclearBomb, "DotElements/Weapons/Explosives/NuclearBomb"},
    {DotElementType::Grenade, "DotElements/Weapons/Explosives/grenade"},
    {DotElementType::LandMine, "DotElements/Weapons/Explosives/landmine"},
    {DotElementType::Molotov, "DotElements/Weapons/Explosives/molotov"},
    {DotElementType::AirPlane, "DotElements/Weapons/Explosives/plane"},
    {DotElementType::BombDrone, "DotElements/Weapons/Explosives/BombDrone"},
    {DotElementType::MolotovDrone, "DotElements/Weapons/Explosives/MolotovDrone"},
    {DotElementType::Helicopter, "DotElements/Weapons/Explosives/helicopter"},
    {DotElementType::BearTrap, "DotElements/Weapons/Explosives/bearTrap"},
    {DotElementType::ThornWheel, "DotElements/Weapons/Explosives/thornWheel"},
    {DotElementType::FreezeTrap, "DotElements/Weapons/Explosives/freezeTrap"},
    {DotElementType::Cannon, "DotElements/Weapons/Explosives/cannon"},
    {DotElementType::Turret, "DotElements/Weapons/Explosives/turret"},
    {DotElementType::Rocket, "DotElements/Weapons/Explosives/rocket"},
    {DotElementType::Firework, "DotElements/Weapons/Explosives/firework"},
    {DotElementType::PoisonGasTank, "DotElements/Weapons/Explosives/poisonGasTank"},
    {DotElementType::FreezeZone, "DotElements/Weapons/Explosives/freezeZone"},
    {DotElementType::Spring, "DotElements/Weapons/Explosives/spring"},
    {DotElementType::AstronautHat, "DotElements/Weapons/Explosives/astronautHat"},
    // "DotElements/Weapons/Gun/"
    {DotElementType::Pistol, "DotElements/Weapons/Gun/pistol"},
    {DotElementType::MachineGun, "DotElements/Weapons/Gun/machineGun"},
    {DotElementType::Crossbow, "DotElements/Weapons/Gun/crossbow"},
    {DotElementType::FlameGun, "DotElements/Weapons/Gun/flameGun"},
    {DotElementType::FlareGun, "DotElements/Weapons/Gun/flareGun"},
    {DotElementType::GatlingGun, "DotElements/Weapons/Gun/gatlingGun"},
    {DotElementType::Riffle, "DotElements/Weapons/Gun/riffle"},
    {DotElementType::SniperRifle, "DotElements/Weapons/Gun/sniperRifle"},
    {DotElementType::RocketGun, "DotElements/Weapons/Gun/rocketGun"},
    {DotElementType::ExaggerationGun, "DotElements/Weapons/Gun/exaggerationGun"},
    {DotElementType::MinimizeGun, "DotElements/Weapons/Gun/minimizeGun"},
    {DotElementType::LazeGun, "DotElements/Weapons/Gun/lazeGun"},
    {DotElementType::MagicWand, "DotElements/Weapons/Gun/magicWand"},
    {DotElementType::GravityGun, "DotElements/Weapons/Gun/gravityGun"},
    {DotElementType::SoundGun, "DotElements/Weapons/Gun/soundGun"},
    {DotElementType::ShotGun, "DotElements/Weapons/Gun/shotGun"},
    {DotElementType::MrToots, "DotElements/Weapons/Gun/mrToots"},
    // "DotElements/Weapons/Sword/"
    {DotElementType::Knife, "DotElements/Weapons/Sword/knife"},
    {DotElementType::Sword, "DotElements/Weapons/Sword/sword"},
    {DotElementType::Mace, "DotElements/Weapons/Sword/mace"},
    {DotElementType::Scimitar, "DotElements/Weapons/Sword/scimitar"},
    {DotElementType::GreatSword, "DotElements/Weapons/Sword/greatSword"},
    {DotElementType::Katana, "DotElements/Weapons/Sword/katana"},
    {DotElementType::TwinBlade, "DotElements/Weapons/Sword/twinBlade"},
    {DotElementType::GreatAxe, "DotElements/Weapons/Sword/greatAxe"},
    {DotElementType::PoleAxe, "DotElements/Weapons/Sword/poleAxe"},
    {DotElementType::Reaper, "DotElements/Weapons/Sword/reaper"},
    {DotElementType::SmelterHammer, "DotElements/Weapons/Sword/smelterHammer"},
    {DotElementType::Mjolnir, "DotElements/Weapons/Sword/mjolnir"},
    {DotElementType::ExplosionStick, "DotElements/Weapons/Sword/explosionStick"},
    {DotElementType::LingCerberusDevilArm, "DotElements/Weapons/Sword/LingCerberusDevilArm"},
    {DotElementType::Shield, "DotElements/Weapons/Sword/shield"},
    {DotElementType::ChainSword, "DotElements/Weapons/Sword/chainSword"},
    {DotElementType::ElectricRod, "DotElements/Weapons/Sword/electricRod"},
    {DotElementType::NeoSaber, "DotElements/Weapons/Sword/neoSaber"},
    {DotElementType::TwinLightSaber, "DotElements/Weapons/Sword/twinSaber"},
    {DotElementType::LightSaber, "DotElements/Weapons/Sword/lightSaber"},
    {DotElementType::GreenLightSaber, "DotElements/Weapons/Sword/greenlightSaber"},
    {DotElementType::PurpleLightSaber, "DotElements/Weapons/Sword/purplelightSaber"},
    {DotElementType::RedLightSaber, "DotElements/Weapons/Sword/redlightSaber"},
    {DotElementType::YellowLightSaber, "DotElements/Weapons/Sword/yellowlightSaber"},
}};
// clang-format on

// Painting a dog picks one of these instead of the Dog entry.
constexpr std::array<std::string_view, 2> DOG_PATHS = {"DotElements/Animals/dog2",
                                                       "DotElements/Animals/dog1"};

constexpr bool NamesInValueOrder() {
    for (size_t i = 0; i < PREFAB_PATHS.size(); ++i)
        if (static_cast<size_t>(PREFAB_PATHS[i].name) != i) return false;
    return true;
}
static_assert(NamesInValueOrder(), "shared-effect rows must be in PrefabName value order");

constexpr bool ElementTypesDistinct() {
    for (size_t i = 0; i < ELEMENT_PATHS.size(); ++i)
        for (size_t j = i + 1; j < ELEMENT_PATHS.size(); ++j)
            if (ELEMENT_PATHS[i].type == ELEMENT_PATHS[j].type) return false;
    return true;
}
static_assert(ElementTypesDistinct(), "each catalog type has at most one template path");

std::string Describe(DotElementType type) {
    const GameConfig::ElementInfo* row = GameConfig::Find(type);
    std::string number = std::to_string(static_cast<int32_t>(type));
    return row ? std::string(row->typeName) + " (" + number + ")" : "DotElementType " + number;
}

}  // namespace

PrefabsMgr::PrefabsMgr(GameMgr& owner) : gameMgr(owner) {
    // Templates name their layers; the layer table must be in place before the first one loads.
    LayermaskMgr::DefineLayers();
    for (const NamePath& row : PREFAB_PATHS) {
        Entry& e = dictPrefabs_[static_cast<size_t>(row.name)];
        e.info.resoucePath = row.path;
        e.hasEntry = true;
    }
    for (const ElementPath& row : ELEMENT_PATHS) {
        Entry& e = dictElementPrefab_[static_cast<size_t>(row.type)];
        e.info.resoucePath = row.path;
        e.hasEntry = true;
    }
    for (size_t i = 0; i < DOG_PATHS.size(); ++i) listDogs_[i].resoucePath = DOG_PATHS[i];
}

int PrefabsMgr::Index(DotElementType elementType) {
    return GameConfig::IsValid(elementType) ? static_cast<int>(elementType) : -1;
}

int PrefabsMgr::Index(PrefabName name) {
    auto v = static_cast<int32_t>(name);
    return v >= 0 && v < PREFAB_NAME_COUNT ? v : -1;
}

bool PrefabsMgr::HasEntry(DotElementType elementType) const {
    int i = Index(elementType);
    return i >= 0 && dictElementPrefab_[static_cast<size_t>(i)].hasEntry;
}

bool PrefabsMgr::HasEntry(PrefabName name) const {
    int i = Index(name);
    return i >= 0 && dictPrefabs_[static_cast<size_t>(i)].hasEntry;
}

std::string_view PrefabsMgr::ResourcePath(DotElementType elementType) const {
    return HasEntry(elementType) ? dictElementPrefab_[static_cast<size_t>(elementType)].info.resoucePath
                                 : std::string_view();
}

std::string_view PrefabsMgr::ResourcePath(PrefabName name) const {
    return HasEntry(name) ? dictPrefabs_[static_cast<size_t>(name)].info.resoucePath : std::string_view();
}

void PrefabsMgr::Refuse(bool& isLogged, const std::string& what) {
    // Once per entry: a painting routine may ask every frame.
    if (isLogged) return;
    isLogged = true;
    engine::Log::Warning("PrefabsMgr: no template entry for " + what + "; nothing is created");
}

const engine::Prefab* PrefabsMgr::Load(PrefabInfo& info, const std::string& what) {
    info.prefab = engine::Resources::LoadPrefab(info.resoucePath);
    if (!info.prefab) {
        info.isMissing = true;
        engine::Log::Warning("PrefabsMgr: the template of " + what + " at '" + std::string(info.resoucePath) +
                             "' did not load; nothing is created");
    }
    return info.prefab;
}

const engine::Prefab* PrefabsMgr::GetDotElementPrefab(DotElementType elementType) {
    int i = Index(elementType);
    if (i < 0 || !dictElementPrefab_[static_cast<size_t>(i)].hasEntry) {
        Refuse(i < 0 ? isInvalidRefusalLogged_ : dictElementPrefab_[static_cast<size_t>(i)].isRefusalLogged,
               Describe(elementType));
        return nullptr;
    }
    PrefabInfo& info = dictElementPrefab_[static_cast<size_t>(i)].info;
    if (info.prefab || info.isMissing) return info.prefab;
    return Load(info, Describe(elementType));
}

const engine::Prefab* PrefabsMgr::GetPrefab(PrefabName name) {
    int i = Index(name);
    if (i < 0) {
        Refuse(isInvalidRefusalLogged_, "PrefabName " + std::to_string(static_cast<int32_t>(name)));
        return nullptr;
    }
    PrefabInfo& info = dictPrefabs_[static_cast<size_t>(i)].info;
    if (info.prefab || info.isMissing) return info.prefab;
    return Load(info, PREFAB_PATHS[static_cast<size_t>(i)].nameText);
}

const engine::Prefab* PrefabsMgr::GetRandomDog() {
    PrefabInfo& dog = listDogs_[static_cast<size_t>(engine::Random::Range(0, 2))];
    if (dog.prefab || dog.isMissing) return dog.prefab;
    return Load(dog, "a dog");
}

void PrefabsMgr::ReleaseTemplates() {
    auto release = [](PrefabInfo& info) {
        info.prefab = nullptr;
        info.isMissing = false;
    };
    for (Entry& e : dictPrefabs_) release(e.info);
    for (Entry& e : dictElementPrefab_) release(e.info);
    for (PrefabInfo& info : listDogs_) release(info);
}
