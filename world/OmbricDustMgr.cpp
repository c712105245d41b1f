#include "world/OmbricDustMgr.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/Analytics.h"
#include "core/GameConfig.h"
#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/LayermaskMgr.h"
#include "ui/PopupMgr.h"
#include "core/PrefabsMgr.h"
#include "core/PrefsMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "maps/CreateMapController.h"
#include "maps/CurrentMapData.h"
#include "world/UIBoundary.h"
#include "world/ZoomController.h"

using engine::GameObject;
using engine::Input;
using engine::Vec2;
using engine::Vec3;
using T = DotElementType;

OmbricDustMgr* OmbricDustMgr::instance = nullptr;

namespace {

constexpr size_t MAX_LOGGED_DOCUMENT = 512;

// The primary pointer this frame. A press that begins and ends in the same frame still counts as
// held for that frame; the frame it is released in does not.
struct Touch {
    bool began = false, held = false;
};
Touch ReadTouch() {
    Touch t;
    t.began = Input::GetPointerDown();
    t.held = Input::GetPointer() && (!Input::GetPointerUp() || t.began);
    return t;
}

GameMgr* Game() {
    return GameMgr::instance;
}
PrefabsMgr* Prefabs() {
    return GameMgr::instance ? GameMgr::instance->prefabsMgr.get() : nullptr;
}

Vec2 RandomInCircle(float radius) {
    const float r = radius * std::sqrt(engine::Random::Value());
    const float a = engine::Random::Value() * 2 * engine::PI;
    return {r * std::cos(a), r * std::sin(a)};
}

std::string Clipped(const std::string& text) {
    if (text.size() <= MAX_LOGGED_DOCUMENT) return text;
    return text.substr(0, MAX_LOGGED_DOCUMENT) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

OmbricDustMgr::OmbricDustMgr() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
    hits_.reserve(64);
    humanObjects.reserve(32);
    weaponObjects.reserve(64);
}

OmbricDustMgr::~OmbricDustMgr() {
    if (instance == this) instance = nullptr;
}

void OmbricDustMgr::OnCreate() {
    if (instance && instance != this)
        engine::Log::Warning("OmbricDustMgr: a second world manager replaces the first");
    instance = this;
    if (!trContainBound) trContainBound = transform().Find("trContainBound");
    ComputeBoundGrid();
    lastTimeShowWarningLimit = static_cast<float>(engine::Time::time());
    dictCountElement.ResetAll();
    isPlayingGame = false;
}

void OmbricDustMgr::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// ---------------------------------------------------------------- selection

void OmbricDustMgr::SelectElement(DotElementType type) {
    StopCorouSpawnElement();
    std::optional<SpawnType> mode = GameConfig::SpawnMode(type);
    if (!mode) return;
    switch (*mode) {
        case SpawnType::SpawnHuman:
            StartPainting(ieSpawnHuman(type), type);
            break;
        case SpawnType::SpawnPlatform:
            StartPainting(ieSpawnGrid(type, true), type);
            break;
        case SpawnType::SpawnElement:
            StartPainting(ieSpawnGrid(type, false), type);
            break;
        case SpawnType::SpawnSeed:
            StartPainting(ieSpawnSeed(type), type);
            break;
        case SpawnType::Eraser:
            SelectEraser();
            break;
    }
}

void OmbricDustMgr::SelectEraser() {
    StopCorouSpawnElement();
    isErasing_ = true;
    corouSpawnElement = StartRoutine(ieEraser());
}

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
    return static_cast<bool>(corouSpawnElement) && IsRoutineRunning(corouSpawnElement);
}

// ---------------------------------------------------------------- the world

void OmbricDustMgr::ClearAll() {
    GameMgr* game = Game();
    // 1. Every live item returns itself and removes its own record, counter and list entries.
    if (game && game->gameEvents) game->gameEvents->onDespawnAllElement.Raise();
    // 2.
    if (game && game->zoomController) game->zoomController->ResetCamera();
    // 3.
    if (game) game->eventString.clear();
    // 4.
    cnt_dot_element = cnt_human_element = cnt_spark_element = 0;
    dictCountElement.ResetAll();
    // 5.
    listBugs.clear();
    listGoldfishs.clear();
    listPetFoods.clear();
    humanObjects.clear();
    weaponObjects.clear();
}

void OmbricDustMgr::BackToHome() {
    StopAllRoutines();
    corouSpawnElement = {};
    if (trContainBound) trContainBound->gameObject().SetActive(false);
    isPlayingGame = false;
    ClearAll();
}

void OmbricDustMgr::EnterGamelay() {
    // 1.
    if (trContainBound) trContainBound->gameObject().SetActive(true);
    isPlayingGame = true;
    // 2. The camera rig back at rest.
    if (engine::Camera* cam = WorldCamera()) {
        engine::Transform& t = cam->transform();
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
    // 3.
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

Vec2 OmbricDustMgr::EdgeMarker(const char* name) const {
    engine::Transform* wall = Wall(name);
    if (!wall) return {};
    engine::Transform* marker = wall->childCount() > 0 ? wall->GetChild(0) : wall;
    return marker->position().xy();
}

void OmbricDustMgr::ComputeBoundGrid() {
    if (!trContainBound) return;
    minBoundGrid = {EdgeMarker("left").x, EdgeMarker("down").y};
    maxBoundGrid = {EdgeMarker("right").x, EdgeMarker("top").y};
}

void OmbricDustMgr::ResizeRangePlay(Vec2 anchorPosFloor) {
    engine::Camera* cam = WorldCamera();
    if (!cam || !trContainBound) return;
    if (engine::Transform* down = Wall("down"))
        down->SetPosition({cam->ScreenToWorldPoint(anchorPosFloor), 0});
    GameMgr* game = Game();
    UIBoundary* boundary = game ? game->uIBoundary : nullptr;
    if (boundary) {
        const bool isZoom = game->zoomController && game->zoomController->active;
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
    ComputeBoundGrid();
}

bool OmbricDustMgr::IsPosInsideGrid(Vec2 p) const {
    return minBoundGrid.x <= p.x && p.x <= maxBoundGrid.x && minBoundGrid.y <= p.y && p.y <= maxBoundGrid.y;
}

bool OmbricDustMgr::IsPointerOverUIElement() const {
    return engine::UISystem::IsPointerOverUIElement();
}

bool OmbricDustMgr::CheckOverGameobject() const {
    GameMgr* game = Game();
    return game && game->generalVariables && game->generalVariables->isLockGameplay;
}

namespace {
GameObject* Nearest(const std::vector<engine::ObjectRef>& list, const engine::Transform& target,
                    bool skipTarget) {
    const Vec2 at = target.position().xy();
    float best = 2147483648.0f;
    GameObject* found = nullptr;
    for (const engine::ObjectRef& ref : list) {
        GameObject* obj = ref.Get();
        if (!obj || (skipTarget && obj == &target.gameObject())) continue;
        const float d = Vec2::Distance(obj->transform().position().xy(), at);
        if (d < best) {  // strictly: ties keep the earlier entry
            best = d;
            found = obj;
        }
    }
    return found;
}
}  // namespace

GameObject* OmbricDustMgr::FindNearstWeapon(const engine::Transform& trtarget) const {
    return Nearest(weaponObjects, trtarget, false);
}

GameObject* OmbricDustMgr::FindNearstHuman(const engine::Transform& trtarget) const {
    return Nearest(humanObjects, trtarget, true);
}

void OmbricDustMgr::ShowWarningLimit() {
    const float now = static_cast<float>(engine::Time::time());
    if (now - lastTimeShowWarningLimit <= GameConfig::TIME_DELAY_SHOW_LIMIT_ELEMENT) return;
    lastTimeShowWarningLimit = now;
    if (GameMgr* game = Game(); game && game->popupMgr) game->popupMgr->ShowPopupText("Limit Element");
}

void OmbricDustMgr::ShowWarningLimitInside(Vec2 worldPoint) {
    if (IsPosInsideGrid(worldPoint)) ShowWarningLimit();
}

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

bool OmbricDustMgr::IsCreateMapMode() {
    return CreateMapController::instance && CreateMapController::instance->isCreateMap;
}

// ---------------------------------------------------------------- placing

int OmbricDustMgr::SnapIndex(float ratio) {
    // nearbyint rounds halves to even in the default rounding mode: 2.5 -> 2, 3.5 -> 4.
    return static_cast<int>(std::nearbyint(ratio));
}

engine::Camera* OmbricDustMgr::WorldCamera() const {
    GameMgr* game = Game();
    if (game && game->mainCamera) return game->mainCamera;
    return engine::Camera::main();
}

Vec2 OmbricDustMgr::PointerWorldPoint() const {
    engine::Camera* cam = WorldCamera();
    return cam ? cam->ScreenToWorldPoint(Input::pointerPosition()) : Input::pointerPosition();
}

bool OmbricDustMgr::IsFreeCell(Vec2 p) const {
    return !engine::Physics2D::Raycast(p, {1, 0}, 0.0001f, LayermaskMgr::maskElement());
}

bool OmbricDustMgr::IsFreePoint(Vec2 p) const {
    return !engine::Physics2D::Raycast(p, {0, 0}, 0.001f, LayermaskMgr::maskElement());
}

void OmbricDustMgr::AdoptIntoWorld(GameObject& item) {
    if (item.transform().parent() != &transform()) item.transform().SetParent(&transform(), true);
}

GameObject* OmbricDustMgr::Place(const engine::Prefab& prefab, Vec2 at) {
    GameObject* obj = engine::ObjectPool::Spawn(prefab, {at, 0}, {});
    if (obj) AdoptIntoWorld(*obj);
    return obj;
}

void OmbricDustMgr::PlaceTilted(const engine::Prefab& prefab, Vec2 at, Vec3 euler) {
    // Registers again once tilted, so its record holds the final rotation.
    GameObject* obj = engine::ObjectPool::Spawn(prefab, {at, 0}, {});
    if (!obj) return;
    obj->SetActive(false);
    AdoptIntoWorld(*obj);
    obj->transform().SetEulerAngles(euler);
    obj->SetActive(true);
}

bool OmbricDustMgr::IsCapReached(DotElementType type) const {
    std::optional<int32_t> cap = GameConfig::Cap(type);
    return cap && dictCountElement.Get(type) >= *cap;
}

bool OmbricDustMgr::IsGridAtLimit(DotElementType type, bool isPlatform) const {
    if (isPlatform || IsCreateMapMode()) return cnt_dot_element >= GameConfig::LIMIT_DOT_ELEMENT;
    if (GameConfig::IsSharedLimitMaterial(type)) return cnt_dot_element > GameConfig::LIMIT_DOT_ELEMENT - 1;
    if (GameConfig::HasCap(type)) return IsCapReached(type);
    return false;  // sand, soil, sawdust, fire, ice: never refused
}

void OmbricDustMgr::PaintCells(DotElementType type, const engine::Prefab& prefab, bool isPlatform, Vec2 p) {
    static constexpr int BLOCK[4][2] = {{-1, -1}, {-1, 0}, {0, -1}, {0, 0}};
    static constexpr int SINGLE[1][2] = {{0, 0}};
    const bool isAuthoring = !isPlatform && IsCreateMapMode();
    const bool isCellCapped =
        !isPlatform && !isAuthoring && !GameConfig::IsSharedLimitMaterial(type) && GameConfig::HasCap(type);
    const int cx = SnapIndex(p.x / sizeTile), cy = SnapIndex(p.y / sizeTile);
    if (!IsPosInsideGrid({static_cast<float>(cx) * sizeTile, static_cast<float>(cy) * sizeTile})) return;
    const int(*offsets)[2] = isAuthoring ? SINGLE : BLOCK;
    const int count = isAuthoring ? 1 : 4;
    for (int i = 0; i < count; ++i) {
        const Vec2 cell{static_cast<float>(cx + offsets[i][0]) * sizeTile,
                        static_cast<float>(cy + offsets[i][1]) * sizeTile};
        if (!IsPosInsideGrid(cell) || !IsFreeCell(cell)) continue;
        if (isCellCapped && IsCapReached(type)) continue;
        const Vec2 at = isPlatform || isAuthoring ? cell : cell + RandomInCircle(spawnRadius);
        SendUsageEvent(type);
        Place(prefab, at);
    }
}

// ---------------------------------------------------------------- painting routines

engine::Routine OmbricDustMgr::ieSpawnHuman(DotElementType type) {
    while (true) {
        const Touch touch = ReadTouch();
        if (touch.began && !CheckOverGameobject() && !IsPointerOverUIElement()) {
            const Vec2 p = PointerWorldPoint();
            if (IsPosInsideGrid(p) && IsFreePoint(p)) {
                if (cnt_human_element < GameConfig::LIMIT_HUMAN_ELEMENT) {
                    PrefabsMgr* prefabs = Prefabs();
                    if (const engine::Prefab* prefab =
                            prefabs ? prefabs->GetDotElementPrefab(type) : nullptr) {
                        SendUsageEvent(type);
                        Place(*prefab, p);
                    }
                } else {
                    ShowWarningLimit();
                }
            }
        }
        co_await engine::WaitNextFrame();
    }
}

engine::Routine OmbricDustMgr::ieSpawnSeed(DotElementType type) {
    while (true) {
        const Touch touch = ReadTouch();
        if (touch.began && !CheckOverGameobject() && !IsPointerOverUIElement()) {
            const Vec2 p = PointerWorldPoint();
            PrefabsMgr* prefabs = Prefabs();
            if (IsPosInsideGrid(p) && IsFreePoint(p) && prefabs) {
                SendUsageEvent(type);
                if (type == T::Dog) {
                    if (IsCapReached(type))
                        ShowWarningLimit();
                    else if (const engine::Prefab* dog = prefabs->GetRandomDog())
                        Place(*dog, p);
                } else if (type == T::InfernoFire) {
                    if (IsCapReached(type))
                        ShowWarningLimit();
                    else if (const engine::Prefab* fire = prefabs->GetDotElementPrefab(type))
                        PlaceTilted(*fire, p, {-90, 0, 0});
                } else if (type == T::Thunder) {
                    if (const engine::Prefab* thunder = prefabs->GetDotElementPrefab(type))
                        Place(*thunder, p);
                } else if (!GameConfig::HasCap(type)) {
                    // Nothing to count it against (only a type without a template gets here):
                    // painting stops until another item is selected.
                    co_return;
                } else if (IsCapReached(type)) {
                    ShowWarningLimit();
                } else if (const engine::Prefab* prefab = prefabs->GetDotElementPrefab(type)) {
                    Place(*prefab, p);
                }
            }
        }
        co_await engine::WaitNextFrame();
    }
}

engine::Routine OmbricDustMgr::ieSpawnGrid(DotElementType type, bool isPlatform) {
    PrefabsMgr* prefabs = Prefabs();
    const engine::Prefab* prefab = prefabs ? prefabs->GetDotElementPrefab(type) : nullptr;
    if (!prefab) co_return;  // logged by the registry; nothing could be placed
    Vec2 lastMousePos{0, 0};
    bool isStroke = false;  // the current press has a starting point on the world
    while (true) {
        const Touch touch = ReadTouch();
        if ((touch.began || touch.held) && !CheckOverGameobject() && !IsPointerOverUIElement()) {
            const Vec2 wp = PointerWorldPoint();
            if (touch.began) {
                lastMousePos = wp;
                isStroke = true;
                if (IsGridAtLimit(type, isPlatform)) ShowWarningLimitInside(wp);
            }
            if (touch.held) {
                // A press that began on the interface starts its stroke where it enters the world,
                // not at the end of the previous stroke.
                if (!isStroke) {
                    lastMousePos = wp;
                    isStroke = true;
                }
                if (IsGridAtLimit(type, isPlatform)) {
                    ShowWarningLimitInside(wp);  // the stroke resumes from lastMousePos later
                } else {
                    const float d = Vec2::Distance(lastMousePos, wp);
                    const float n = d / sizeTile;
                    if (d > sizeTile) {
                        for (int k = 0; static_cast<float>(k) < n; ++k) {
                            const float t = engine::mathf::Clamp01(static_cast<float>(k) / n);
                            PaintCells(type, *prefab, isPlatform, lastMousePos + (wp - lastMousePos) * t);
                        }
                    } else {
                        PaintCells(type, *prefab, isPlatform, wp);
                    }
                    lastMousePos = wp;
                }
            }
        }
        if (!touch.held) isStroke = false;
        co_await engine::WaitNextFrame();
    }
}

engine::Routine OmbricDustMgr::ieEraser() {
    while (true) {
        // The eraser works over the interface and under the gameplay lock alike.
        if (ReadTouch().held) {
            const Vec2 p = PointerWorldPoint();
            if (IsPosInsideGrid(p)) EraseAt(p);
        }
        co_await engine::WaitNextFrame();
    }
}

void OmbricDustMgr::EraseAt(Vec2 p) {
    const float radius = IsCreateMapMode() ? eraserRadiusCreateMap : eraserRadius;
    engine::Physics2D::OverlapCircleAll(p, radius, LayermaskMgr::maskTriggerEraser(), hits_);
    for (engine::Collider* c : hits_) {
        GameObject& hit = c->gameObject();
        if (!hit.activeInHierarchy()) continue;  // an earlier hit already took it
        // Lianas, limbs and plants have their own ways to go, added with those items. Everything
        // else goes back whole: the pooled item that owns the collider, not one of its parts.
        GameObject* item = &hit;
        for (engine::Transform* t = &hit.transform(); t; t = t->parent())
            if (t->gameObject().poolMarker) {
                item = &t->gameObject();
                break;
            }
        engine::ObjectPool::Return(item);
    }
}

// ---------------------------------------------------------------- maps

void OmbricDustMgr::SaveCurrentUserMap(int32_t currentUserMap) {
    GameMgr* game = Game();
    if (!game || !game->prefsMgr) return;
    game->prefsMgr->SetUserMapData(currentUserMap, CurrentMapData::FromRecords(listObject).ToJson());
}

void OmbricDustMgr::LoadCurrentUserMap(int32_t currentUserMap) {
    GameMgr* game = Game();
    if (!game || !game->prefsMgr) return;
    const std::string text = game->prefsMgr->GetUserMapData(currentUserMap);
    // Clipped: a slot may hold megabytes.
    engine::Log::Warning("LoadCurrentUserMap: " + Clipped(text));
    if (!text.empty()) LoadMapText(text);
}

void OmbricDustMgr::LoadCurrentDefaultMap(int32_t currentDefaultMap) {
    Analytics::LogEvent("Play_Map_Name_" +
                        std::string(GeneralVariables::GetDefaultMapName(currentDefaultMap)));
    if (currentDefaultMap == 0) return;  // the empty world
    const std::string path = "MapData/Datas/Map " + std::to_string(currentDefaultMap);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning("LoadCurrentDefaultMap: no built-in map '" + path + "'");
        return;
    }
    LoadMapText(*text);
    engine::Log::Warning("2. Curren Dot Element: " + std::to_string(cnt_dot_element));
}

void OmbricDustMgr::SaveCurrentDefaultMap(int32_t currentDefaultMap) {
    const std::string path = CreateMapController::AuthoredMapFile(currentDefaultMap);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << CurrentMapData::FromRecords(listObject).ToJson();
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
    engine::Log::Warning("filepath: " + path);
}

int OmbricDustMgr::LoadMapText(std::string_view text) {
    CurrentMapData doc;
    if (!CurrentMapData::Parse(text, doc).isValid) return 0;
    return RebuildWorld(doc);
}

int OmbricDustMgr::RebuildWorld(const CurrentMapData& doc) {
    PrefabsMgr* prefabs = Prefabs();
    if (!prefabs) return 0;
    int created = 0;
    // No population limit applies: a document may hold more than painting allows.
    for (const BaseDotElementData& r : doc.listElement) {
        const engine::Prefab* prefab = prefabs->GetDotElementPrefab(r.elementType);
        if (!prefab) {
            engine::Log::Warning("map document: no template for type " +
                                 std::to_string(static_cast<int32_t>(r.elementType)) +
                                 "; loading stops after " + std::to_string(created) + " items");
            break;
        }
        GameObject* obj = engine::ObjectPool::Spawn(*prefab, r.position, {});
        if (!obj) break;
        // The inferno fire registers again once turned, so its record keeps the rotation.
        if (r.elementType == T::InfernoFire) obj->SetActive(false);
        AdoptIntoWorld(*obj);
        obj->transform().SetEulerAngles(r.rotation);
        obj->SetActive(true);
        ++created;
    }
    return created;
}
