/*
 * Runs the play area: it turns a selected type into one painting routine, derives the paint
 * rectangle from the walls, and clears, loads and saves the world. Items, counters and record
 * lists belong to the registry, while this class is the surface the brush paints through. A map is
 * entered by calling BackToHome, storing the choice in GeneralVariables and then calling
 * EnterGamelay, which loads it. The loaders share one record buffer and pass it to MapRebuilder.
 */
#include "world/OmbricDustMgr.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/Analytics.h"
#include "core/GameConfig.h"
#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PopupMgr.h"
#include "elements/BaseDotElement.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "engine/input/Input.h"
#include "world/BaseDotElementData.h"
#include "world/IMapStore.h"
#include "world/MapRebuilder.h"
#include "world/UIBoundary.h"
#include "world/ZoomController.h"

using engine::GameObject;
using engine::Vec2;

OmbricDustMgr* OmbricDustMgr::instance = nullptr;

namespace {

GameMgr* Game() {
    return GameMgr::instance;
}

const char* TypeName(DotElementType type) {
    const GameConfig::ElementInfo* row = GameConfig::Find(type);
    return row ? row->typeName : "?";
}

int CountLive(std::span<const engine::ObjectRef> list) {
    int n = 0;
    // A reference whose object is gone yields null and adds 0.
    for (const engine::ObjectRef& r : list) n += r.Get() != nullptr;
    return n;
}

}  // namespace

OmbricDustMgr::OmbricDustMgr() : brush_(*this) {
    // No per-frame callbacks are requested, because painting advances through routines.
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
    reportsState_ = true;
    loaded_.reserve(1024);
}

OmbricDustMgr::~OmbricDustMgr() {
    if (instance == this) instance = nullptr;
}

void OmbricDustMgr::OnCreate() {
    if (instance && instance != this)
        engine::Log::Warning("OmbricDustMgr: a second world manager replaces the first");
    instance = this;
    // The lambda captures nothing and goes through instance, so it follows a replacement manager
    // and answers false when there is none.
    ZoomController::isPaintingNow = [] { return instance && instance->IsSpawnElement(); };
    // The registry gets its root and the address of isPlayingGame before it is published, so
    // nobody finds it half set up.
    registry_.SetWorldRoot(&transform());
    registry_.SetPlayingFlag(&isPlayingGame);
    registry_.Publish();
    if (!trContainBound) trContainBound = transform().Find("trContainBound");
    ComputeBoundGrid();
    // Starting from the current time holds back the first limit message until the delay has passed
    // since creation.
    lastTimeShowWarningLimit = static_cast<float>(engine::Time::time());
    registry_.ResetCountersAndLists();
    isPlayingGame = false;
}

void OmbricDustMgr::OnDestroy() {
    if (instance == this) instance = nullptr;
    // If another manager has already taken over, instance is not null here and the hook stays in
    // place for it.
    if (!instance) ZoomController::isPaintingNow = nullptr;
    if (IWorldRegistry::instance == &registry_) IWorldRegistry::instance = nullptr;
}

void OmbricDustMgr::Describe(nlohmann::json& j) const {
    j["cnt_dot_element"] = registry_.cnt_dot_element();
    j["cnt_human_element"] = registry_.cnt_human_element();
    j["cnt_spark_element"] = registry_.cnt_spark_element();
    nlohmann::json counts = nlohmann::json::object();
    // Zero counts are left out, so a type missing from the report is either at 0 or has no cap.
    registry_.dictCountElement().ForEach([&](DotElementType t, int32_t n) {
        if (n != 0) counts[TypeName(t)] = n;
    });
    j["dictCountElement"] = counts;
    j["listObject"] = registry_.listObject().size();
    nlohmann::json live = nlohmann::json::object();
    // Counted by walking the active scene instead of reading the counters. The two can differ: the
    // counters cover only capped types and book a seed as its plant.
    engine::Scene::Current().ForEachObject([&](GameObject& g) {
        if (!g.activeInHierarchy()) return;
        if (auto* e = g.GetComponent<BaseDotElement>(); e && e->isActiveAndEnabled()) {
            // Indexing a missing key inserts null, which marks the first item of a type and starts
            // its count at 1.
            nlohmann::json& n = live[TypeName(e->elementType)];
            n = n.is_null() ? 1 : n.get<int>() + 1;
        }
    });
    j["live"] = live;
    j["humanObjects"] = CountLive(registry_.List(WorldList::Humans));
    j["weaponObjects"] = CountLive(registry_.List(WorldList::Weapons));
    j["minBoundGrid"] = {minBoundGrid.x, minBoundGrid.y};
    j["maxBoundGrid"] = {maxBoundGrid.x, maxBoundGrid.y};
    j["elementSelected"] = TypeName(elementSelected);
    j["isSpawnElement"] = IsSpawnElement();
    j["isPlayingGame"] = isPlayingGame;
}

// ---------------------------------------------------------------- selection

void OmbricDustMgr::SelectElement(DotElementType type) {
    // Stopping comes before the mode lookup, so choosing a type without a painting mode still ends
    // the current painting.
    StopCorouSpawnElement();
    std::optional<SpawnType> mode = GameConfig::SpawnMode(type);
    if (!mode) return;
    switch (*mode) {
        case SpawnType::SpawnHuman:
            StartPainting(brush_.ieSpawnHuman(type), type);
            break;
        case SpawnType::SpawnPlatform:
            StartPainting(brush_.ieSpawnGrid(type, true), type);
            break;
        case SpawnType::SpawnElement:
            StartPainting(brush_.ieSpawnGrid(type, false), type);
            break;
        case SpawnType::SpawnSeed:
            StartPainting(brush_.ieSpawnSeed(type), type);
            break;
        case SpawnType::Eraser:
            SelectEraser();
            break;
    }
}

// Leaves elementSelected alone, so the type painted last stays known while erasing.
void OmbricDustMgr::SelectEraser() {
    StopCorouSpawnElement();
    isErasing_ = true;
    corouSpawnElement = StartRoutine(brush_.ieEraser());
}

// The previous routine must already be stopped. Its handle is overwritten here, and
// StopCorouSpawnElement could no longer reach it.
void OmbricDustMgr::StartPainting(engine::Routine routine, DotElementType type) {
    elementSelected = type;
    isErasing_ = false;
    corouSpawnElement = StartRoutine(std::move(routine));
}

void OmbricDustMgr::StopCorouSpawnElement() {
    if (corouSpawnElement) StopRoutine(corouSpawnElement);
    corouSpawnElement = {};
}

bool OmbricDustMgr::IsSpawnElement() const {
    // A stored handle is not enough, since the routine may have ended by itself.
    return static_cast<bool>(corouSpawnElement) && IsRoutineRunning(corouSpawnElement);
}

// ---------------------------------------------------------------- the world

void OmbricDustMgr::ClearAll() {
    GameMgr* game = Game();
    // Every live item returns itself and removes its own record, counter and list entries.
    if (game && game->gameEvents) game->gameEvents->onDespawnAllElement.Raise();
    if (game && game->zoomController) game->zoomController->ResetCamera();
    // With this list empty, the next placement of a type sends its usage event again.
    if (game) game->eventString.clear();
    // Comes after the despawn event; the other way round, the items' own removals would hit
    // counters already set to 0.
    registry_.ResetCountersAndLists();
}

void OmbricDustMgr::BackToHome() {
    StopAllRoutines();
    // StopAllRoutines has ended the painting routine too, so the handle only needs dropping.
    corouSpawnElement = {};
    if (trContainBound) trContainBound->gameObject().SetActive(false);
    // Cleared before ClearAll, so the registry's flag already reads false while the items despawn.
    isPlayingGame = false;
    ClearAll();
}

// Expects the map choice to be in GeneralVariables already. Without them the play area opens but
// no map is loaded.
void OmbricDustMgr::EnterGamelay() {
    if (trContainBound) trContainBound->gameObject().SetActive(true);
    // Set before the map loads, so items adopted during loading find the flag true.
    isPlayingGame = true;
    // The camera rig back at rest.
    if (engine::Camera* cam = WorldCamera()) {
        engine::Transform& t = cam->transform();
        // Up to two parents are reset as well, because an offset left on them would still shift
        // the camera when its own local pose is at rest.
        if (engine::Transform* parent = t.parent()) {
            parent->SetLocalRotation({});
            parent->SetLocalPosition({});
            if (engine::Transform* grandparent = parent->parent()) {
                grandparent->SetLocalRotation({});
                grandparent->SetLocalPosition({});
            }
        }
        t.SetLocalRotation({});
        t.SetLocalPosition({0, 0, ZoomController::CAMERA_Z});
    }
    GameMgr* game = Game();
    if (!game || !game->generalVariables) return;
    const GeneralVariables& gv = *game->generalVariables;
    if (gv.isPlayingDefaultMap)
        LoadCurrentDefaultMap(gv.currentDefaultMap);
    else
        LoadCurrentUserMap(gv.currentUserMap);
}

bool OmbricDustMgr::isWallsShown() const {
    return trContainBound && trContainBound->gameObject().activeSelf();
}

engine::Transform* OmbricDustMgr::Wall(const char* name) const {
    return trContainBound ? trContainBound->Find(name) : nullptr;
}

// The wall's first child marks the edge, which lets the paint limit lie away from the wall's own
// origin. A wall without children marks it itself, and a missing wall gives (0, 0).
Vec2 OmbricDustMgr::EdgeMarker(const char* name) const {
    engine::Transform* wall = Wall(name);
    if (!wall) return {};
    engine::Transform* marker = wall->childCount() > 0 ? wall->GetChild(0) : wall;
    return marker->position().xy();
}

// Each wall supplies only the coordinate it limits. Markers at x -5 and 5 for left and right, and
// y -3 and 8 for down and top, give a rectangle from (-5, -3) to (5, 8). Without the wall
// container the old bounds stay.
void OmbricDustMgr::ComputeBoundGrid() {
    if (!trContainBound) return;
    minBoundGrid = {EdgeMarker("left").x, EdgeMarker("down").y};
    maxBoundGrid = {EdgeMarker("right").x, EdgeMarker("top").y};
}

// Fits the floor to a screen position and the side walls to the boundary's markers. The top wall
// is not moved, and without a boundary only the floor moves.
void OmbricDustMgr::ResizeRangePlay(Vec2 anchorPosFloor) {
    engine::Camera* cam = WorldCamera();
    if (!cam || !trContainBound) return;
    if (engine::Transform* down = Wall("down"))
        down->SetPosition({cam->ScreenToWorldPoint(anchorPosFloor), 0});
    GameMgr* game = Game();
    UIBoundary* boundary = game ? game->uIBoundary : nullptr;
    if (boundary) {
        const bool isZoom = game->zoomController && game->zoomController->active;
        // The margin pushes both side walls outward while zoom is active: with markers at x -4 and
        // 4 and a margin of 1, the walls go to -5 and 5.
        const float margin = isZoom ? zoomWallMargin : 0;
        if (engine::Transform* left = Wall("left")) {
            Vec2 p = cam->ScreenToWorldPoint(boundary->MarkerScreenPoint("left"));
            left->SetPosition({p.x - margin, p.y, 0});
        }
        if (engine::Transform* right = Wall("right")) {
            Vec2 p = cam->ScreenToWorldPoint(boundary->MarkerScreenPoint("right"));
            right->SetPosition({p.x + margin, p.y, 0});
        }
    }
    // Must come last, because it reads the edge markers after the walls have carried them along.
    ComputeBoundGrid();
}

bool OmbricDustMgr::IsPosInsideGrid(Vec2 p) const {
    // Points exactly on an edge count as inside: with a right bound of 5, x = 5 passes and 5.01
    // does not.
    return minBoundGrid.x <= p.x && p.x <= maxBoundGrid.x && minBoundGrid.y <= p.y && p.y <= maxBoundGrid.y;
}

bool OmbricDustMgr::IsPointerOverUIElement() const {
    return engine::UISystem::IsPointerOverUIElement();
}

// Reports only the gameplay lock and does not look at the pointer; IsPointerOverUIElement covers
// the interface.
bool OmbricDustMgr::CheckOverGameobject() const {
    GameMgr* game = Game();
    return game && game->generalVariables && game->generalVariables->isLockGameplay;
}

GameObject* OmbricDustMgr::FindNearstWeapon(const engine::Transform& trtarget) const {
    return registry_.FindNearstWeapon(trtarget);
}

GameObject* OmbricDustMgr::FindNearstHuman(const engine::Transform& trtarget) const {
    return registry_.FindNearstHuman(trtarget);
}

void OmbricDustMgr::ShowWarningLimit() {
    const float now = static_cast<float>(engine::Time::time());
    // A call exactly at the delay is still held back. Suppressed calls do not move the timestamp,
    // so steady painting at the limit cannot postpone the next message forever.
    if (now - lastTimeShowWarningLimit <= GameConfig::TIME_DELAY_SHOW_LIMIT_ELEMENT) return;
    lastTimeShowWarningLimit = now;
    if (GameMgr* game = Game(); game && game->popupMgr) game->popupMgr->ShowPopupText("Limit Element");
}

// Logs each display name once until ClearAll empties the list; a type without a name sends
// nothing. For a name such as "Sand" the stored text is "Use_Sand": a length of 4 + 4 = 8 with
// matching prefix and ending can only be that same text.
void OmbricDustMgr::SendUsageEvent(DotElementType type) {
    GameMgr* game = Game();
    std::optional<std::string_view> name = GameConfig::DisplayName(type);
    if (!game || !name) return;
    constexpr std::string_view PREFIX = "Use_";
    // Compared in place: a long display name would otherwise cost an allocation per placement.
    for (const std::string& sent : game->eventString)
        if (sent.size() == PREFIX.size() + name->size() && sent.starts_with(PREFIX) && sent.ends_with(*name))
            return;
    std::string text = std::string(PREFIX) + std::string(*name);
    Analytics::LogEvent(text);
    game->eventString.push_back(std::move(text));
}

// Without a store this is false, so the normal eraser radius applies.
bool OmbricDustMgr::IsCreateMapMode() {
    return IMapStore::instance && IMapStore::instance->isCreateMap();
}

// ---------------------------------------------------------------- placing

int OmbricDustMgr::SnapIndex(float ratio) {
    return BrushSpawner::SnapIndex(ratio);
}

float OmbricDustMgr::EraserRadius() const {
    return IsCreateMapMode() ? eraserRadiusCreateMap : eraserRadius;
}

// The result can still be null when neither source has a camera, so callers have to check it.
engine::Camera* OmbricDustMgr::WorldCamera() const {
    GameMgr* game = Game();
    if (game && game->mainCamera) return game->mainCamera;
    return engine::Camera::main();
}

Vec2 OmbricDustMgr::PointerWorldPoint() const {
    engine::Camera* cam = WorldCamera();
    return cam ? cam->ScreenToWorldPoint(engine::Input::pointerPosition()) : engine::Input::pointerPosition();
}

void OmbricDustMgr::AdoptIntoWorld(GameObject& item) {
    registry_.AdoptIntoWorld(item);
}

// ---------------------------------------------------------------- maps

MapWriteResult OmbricDustMgr::SaveCurrentUserMap(int32_t currentUserMap) {
    // The store receives records, not the items themselves, so their poses are refreshed before it
    // writes them. Without a store both result flags stay false.
    registry_.RefreshPoses();
    IMapStore* store = IMapStore::instance;
    return store ? store->WriteUserMap(currentUserMap, registry_.listObject()) : MapWriteResult{};
}

void OmbricDustMgr::LoadCurrentUserMap(int32_t currentUserMap) {
    IMapStore* store = IMapStore::instance;
    if (store && store->ReadUserMap(currentUserMap, loaded_)) RebuildWorld(loaded_);
    // Cleared after failed reads too, so no leftover records reach the next load. The vector keeps
    // its capacity for reuse.
    loaded_.clear();
}

void OmbricDustMgr::LoadCurrentDefaultMap(int32_t currentDefaultMap) {
    Analytics::LogEvent("Play_Map_Name_" +
                        std::string(GeneralVariables::GetDefaultMapName(currentDefaultMap)));
    // Map 0 skips only the loading; its play event has already been sent above.
    if (currentDefaultMap == 0) return;  // the empty world
    IMapStore* store = IMapStore::instance;
    if (store && store->ReadDefaultMap(currentDefaultMap, loaded_)) RebuildWorld(loaded_);
    loaded_.clear();
    engine::Log::Info("2. Curren Dot Element: " + std::to_string(registry_.cnt_dot_element()));
}

bool OmbricDustMgr::SaveCurrentDefaultMap(int32_t currentDefaultMap) {
    registry_.RefreshPoses();
    IMapStore* store = IMapStore::instance;
    return store && store->WriteDefaultMap(currentDefaultMap, registry_.listObject());
}

// Adds to whatever the world already holds, since nothing is cleared first. A result of 0 can mean
// no store, unreadable text or a document without records.
int OmbricDustMgr::LoadMapText(std::string_view text) {
    IMapStore* store = IMapStore::instance;
    int created = 0;
    if (store && store->ReadDocument(text, loaded_)) created = RebuildWorld(loaded_);
    loaded_.clear();
    return created;
}

// The count can be lower than the number of records, because rebuilding stops at the first one
// whose template is missing or whose item cannot be spawned.
int OmbricDustMgr::RebuildWorld(std::span<const BaseDotElementData> records) {
    return MapRebuilder::Rebuild(records, registry_);
}

// The strings are keys separate from the C++ names, so renaming a member does not rename its key.
// trContainBound may stay unset, as OnCreate then looks for a child of that name.
REGISTER_COMPONENT(OmbricDustMgr) {
    engine::ComponentRegistry::Get().Add<OmbricDustMgr>("OmbricDustMgr")
        .Field("trContainBound", &OmbricDustMgr::trContainBound)
        .Field("sizeTile", &OmbricDustMgr::sizeTile)
        .Field("spawnRadius", &OmbricDustMgr::spawnRadius)
        .Field("eraserRadius", &OmbricDustMgr::eraserRadius)
        .Field("eraserRadiusCreateMap", &OmbricDustMgr::eraserRadiusCreateMap)
        .Field("zoomWallMargin", &OmbricDustMgr::zoomWallMargin);
}
