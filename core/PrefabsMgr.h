#pragma once
// The template registry: every catalog type by its row's template path and every shared effect by
// its resource path. Templates load on first request and are kept; start-up only fills the tables.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DotElementType.h"
#include "core/GameConfig.h"

namespace engine {
class Prefab;
}
class GameMgr;

// Shared effects and helper objects spawned by name.
enum class PrefabName : int32_t {
    BaseCube = 0,
    BodyLiana = 1,
    LeafLiana = 2,
    BodyLianaAutoRespawn = 3,
    LeafLianaAutoRespawn = 4,
    FireEffect = 5,
    CarExplosion = 6,
    EffectThunderStrike = 7,
    BaseBullet = 8,
    BloodEffect = 9,
    SparkEffect = 10,
    GrenadeExplosion = 11,
    FlareEffect = 12,
    Poison = 13,
    IceExplode = 14,
    Smoke = 15,
    BigSmoke = 16,
    SmokeArcExplosion = 17,
    SparkExplosion = 18,
    PartialEffect = 19,
    NuclearExplosion = 20,
    RelativeJoint = 21,
    VehicleExplosion = 22,
};

// A registry entry: the resource path and the template, empty until first use.
struct PrefabInfo {
    std::string_view resoucePath;
    const engine::Prefab* prefab = nullptr;
    bool isMissing = false;  // the path did not resolve; not tried again until ReleaseTemplates()
};

class PrefabsMgr {
public:
    static constexpr int32_t PREFAB_NAME_COUNT = 23;

    explicit PrefabsMgr(GameMgr& owner);
    PrefabsMgr(const PrefabsMgr&) = delete;
    PrefabsMgr& operator=(const PrefabsMgr&) = delete;

    GameMgr& gameMgr;

    // The template of a catalog type. nullptr when the type has no entry (a caller error, logged)
    // or its path does not resolve (logged with the path): the caller then creates nothing.
    const engine::Prefab* GetDotElementPrefab(DotElementType elementType);
    // The template of a shared effect; nullptr as above.
    const engine::Prefab* GetPrefab(PrefabName name);
    // One of the two dog templates, chosen uniformly with the game's random source.
    const engine::Prefab* GetRandomDog();

    bool HasEntry(DotElementType elementType) const;
    bool HasEntry(PrefabName name) const;
    // Empty when there is no entry.
    std::string_view ResourcePath(DotElementType elementType) const;
    std::string_view ResourcePath(PrefabName name) const;
    const std::array<PrefabInfo, 2>& listDogs() const { return listDogs_; }

    // Forgets every kept template, so the next request loads again. Call it whenever the resource
    // cache is cleared: the kept pointers belong to that cache.
    void ReleaseTemplates();

private:
    struct Entry {
        PrefabInfo info;
        bool hasEntry = false;
        bool isRefusalLogged = false;
    };
    static int Index(DotElementType elementType);  // -1 outside the catalog
    static int Index(PrefabName name);
    static const engine::Prefab* Load(PrefabInfo& info, const std::string& what);
    static void Refuse(bool& isLogged, const std::string& what);

    std::array<Entry, PREFAB_NAME_COUNT> dictPrefabs_{};                     // by PrefabName value
    std::array<Entry, GameConfig::ELEMENT_TYPE_COUNT> dictElementPrefab_{};  // by DotElementType value
    std::array<PrefabInfo, 2> listDogs_{};
    bool isInvalidRefusalLogged_ = false;
};
