/*
 * Resolves catalog types, shared effect names and dogs to templates, loading each on demand. The
 * constructor fills three tables with paths only; a getter then checks its index, returns a kept
 * template or a remembered failure, and otherwise hands the record to Load. Failures come in two
 * kinds: a request without an entry is refused and logged once per flag, while a path that does
 * not load is marked missing and not tried again until the templates are released.
 */
#include "core/PrefabsMgr.h"

#include <string>

#include "core/LayermaskMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace {

// The name is stored beside the path so that the row order can be checked at compile time.
struct NamePath {
    PrefabName name;
    const char* nameText;  // for logs
    std::string_view path;
};
// Gives the first two fields of a row from one word: N(Smoke) becomes PrefabName::Smoke, "Smoke",
// so the logged name cannot drift from the enumerator.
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
// clang-format on
#undef N

// Painting a dog picks one of these instead of the Dog entry.
constexpr std::array<std::string_view, 2> DOG_PATHS = {"DotElements/Animals/dog2",
                                                       "DotElements/Animals/dog1"};

// A forgotten row is caught too: the array's unfilled tail is zeroed, so its last row would carry
// value 0 at index 22.
constexpr bool NamesInValueOrder() {
    for (size_t i = 0; i < PREFAB_PATHS.size(); ++i)
        if (static_cast<size_t>(PREFAB_PATHS[i].name) != i) return false;
    return true;
}
// GetPrefab picks nameText by enum value, so a swapped pair of rows would log the wrong effect.
// The paths themselves are placed by row.name.
static_assert(NamesInValueOrder(), "shared-effect rows must be in PrefabName value order");

// A type with a catalog row is described by its name and number; without one, only the number is
// available.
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
    for (const GameConfig::ElementInfo& row : GameConfig::Catalog()) {
        // Such a type keeps hasEntry false, so asking for its template is refused, not attempted
        // with an empty path.
        if (!row.templatePath) continue;
        Entry& e = dictElementPrefab_[static_cast<size_t>(row.type)];
        // A view, not a copy: the catalog's text must outlive this object.
        e.info.resoucePath = row.templatePath;
        e.hasEntry = true;
    }
    for (size_t i = 0; i < DOG_PATHS.size(); ++i) listDogs_[i].resoucePath = DOG_PATHS[i];
}

// The -1 must be tested before the cast to size_t, which would turn it into a huge index.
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

// HasEntry runs first and also guards the index, so the direct cast of the enum value stays in
// range.
std::string_view PrefabsMgr::ResourcePath(DotElementType elementType) const {
    return HasEntry(elementType) ? dictElementPrefab_[static_cast<size_t>(elementType)].info.resoucePath
                                 : std::string_view();
}

std::string_view PrefabsMgr::ResourcePath(PrefabName name) const {
    return HasEntry(name) ? dictPrefabs_[static_cast<size_t>(name)].info.resoucePath : std::string_view();
}

// The caller chooses which flag is passed, and so how widely one warning silences later ones.
void PrefabsMgr::Refuse(bool& isLogged, const std::string& what) {
    // Once per entry: a painting routine may ask every frame.
    if (isLogged) return;
    isLogged = true;
    engine::Log::Warning("PrefabsMgr: no template entry for " + what + "; nothing is created");
}

// Works on the registry's own record through the reference, so both outcomes are remembered.
// Callers come here only when neither a template nor a failure is recorded.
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
        // A value outside the catalog has no entry to hold a flag, so all such values share one,
        // also with GetPrefab: after the first warning the rest are silent.
        Refuse(i < 0 ? isInvalidRefusalLogged_ : dictElementPrefab_[static_cast<size_t>(i)].isRefusalLogged,
               Describe(elementType));
        return nullptr;
    }
    PrefabInfo& info = dictElementPrefab_[static_cast<size_t>(i)].info;
    // For a missing template this returns the null pointer without another load or warning.
    if (info.prefab || info.isMissing) return info.prefab;
    return Load(info, Describe(elementType));
}

const engine::Prefab* PrefabsMgr::GetPrefab(PrefabName name) {
    int i = Index(name);
    if (i < 0) {
        Refuse(isInvalidRefusalLogged_, "PrefabName " + std::to_string(static_cast<int32_t>(name)));
        return nullptr;
    }
    // hasEntry is not tested here because the constructor sets it for all 23 names.
    PrefabInfo& info = dictPrefabs_[static_cast<size_t>(i)].info;
    if (info.prefab || info.isMissing) return info.prefab;
    return Load(info, PREFAB_PATHS[static_cast<size_t>(i)].nameText);
}

const engine::Prefab* PrefabsMgr::GetRandomDog() {
    // Yields index 0 or 1. Each dog keeps its own load state, and one that is missing gives
    // nullptr with no fallback to the other.
    PrefabInfo& dog = listDogs_[static_cast<size_t>(engine::Random::Range(0, 2))];
    if (dog.prefab || dog.isMissing) return dog.prefab;
    return Load(dog, "a dog");
}

// The pointers are dropped, not deleted, since the resource cache owns the templates. Clearing
// isMissing lets failed paths be tried again; paths, hasEntry and the refusal flags are kept.
void PrefabsMgr::ReleaseTemplates() {
    auto release = [](PrefabInfo& info) {
        info.prefab = nullptr;
        info.isMissing = false;
    };
    for (Entry& e : dictPrefabs_) release(e.info);
    for (Entry& e : dictElementPrefab_) release(e.info);
    for (PrefabInfo& info : listDogs_) release(info);
}
