#pragma once
// The world manager of the gameplay screen: turns touches into placed items by the selected item's
// painting mode, enforces the population limits, erases, clears the world, and keeps the world
// registry (the counters and lists through which the rest of the game finds and counts what is
// placed, and the saveable records a map is saved from). One instance for the whole run.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/DotElementType.h"
#include "core/SharedEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "world/ElementCountTable.h"
#include "world/ElementRecordList.h"

namespace engine {
class Camera;
class Collider;
class Prefab;
class Transform;
}  // namespace engine
class CurrentMapData;

class OmbricDustMgr : public engine::Component {
public:
    static OmbricDustMgr* instance;

    // Scene data: the walls, four children "left", "right", "top", "down"; the first child of each
    // marks the inner edge of that wall.
    engine::Transform* trContainBound = nullptr;
    // The paint rectangle, from the edge markers.
    engine::Vec2 minBoundGrid{}, maxBoundGrid{};
    float sizeTile = 0.1f;
    // Scene data: how far around the cell centre a loose grain lands, and the eraser's reach.
    float spawnRadius = 0.1f;
    float eraserRadius = 0.1f;
    float eraserRadiusCreateMap = 0.005f;
    // How far beyond the screen-edge markers the side walls go when the camera can zoom and pan.
    float zoomWallMargin = 2.0f;

    DotElementType elementSelected = DotElementType::Water;
    engine::RoutineId corouSpawnElement{};

    // The world registry. Items add and remove themselves when they become active and inactive.
    std::vector<engine::ObjectRef> listBugs, listGoldfishs, listPetFoods;
    ElementCountTable dictCountElement;
    int32_t cnt_dot_element = 0, cnt_human_element = 0, cnt_spark_element = 0;
    float lastTimeShowWarningLimit = 0;
    std::vector<engine::ObjectRef> humanObjects;   // live humanoids, in activation order
    std::vector<engine::ObjectRef> weaponObjects;  // weapons lying free
    ElementRecordList listObject;
    bool isPlayingGame = false;

    OmbricDustMgr();
    ~OmbricDustMgr() override;
    void OnCreate() override;
    void OnDestroy() override;

    // Stops the running routine and starts the painting routine of the type's mode (none without one).
    void SelectElement(DotElementType dotElementType);
    void SelectEraser();
    void StopCorouSpawnElement();
    bool IsSpawnElement() const;
    // Whether the running routine is the eraser.
    bool IsErasing() const { return isErasing_ && IsSpawnElement(); }
    // Every live item returns itself; the camera, the usage events, the counters and lists reset.
    void ClearAll();
    void BackToHome();
    void EnterGamelay();
    // Re-places the floor at a screen point and the side walls at the screen-edge markers.
    void ResizeRangePlay(engine::Vec2 anchorPosFloor);
    void ComputeBoundGrid();
    bool IsPosInsideGrid(engine::Vec2 posCheck) const;
    bool IsPointerOverUIElement() const;
    // The gameplay lock: painting ignores touches while it is set.
    bool CheckOverGameobject() const;
    // The nearest entry in the x-y plane; ties go to the earlier entry; nullptr when none.
    engine::GameObject* FindNearstWeapon(const engine::Transform& trtarget) const;
    engine::GameObject* FindNearstHuman(const engine::Transform& trtarget) const;
    // "Limit Element", at most once per 3 s of game time.
    void ShowWarningLimit();

    // Slots and built-in maps.
    void SaveCurrentUserMap(int32_t currentUserMap);
    void LoadCurrentUserMap(int32_t currentUserMap);
    void SaveCurrentDefaultMap(int32_t currentDefaultMap);
    void LoadCurrentDefaultMap(int32_t currentDefaultMap);
    // Rebuilds items from a document's text (the world should be cleared first); no limits apply.
    // Returns the number of items created.
    int LoadMapText(std::string_view text);
    int RebuildWorld(const CurrentMapData& doc);

    // The cell index of a coordinate divided by the cell size; halves round to the even integer.
    static int SnapIndex(float ratio);
    // The world point under the primary pointer (z = 0).
    engine::Vec2 PointerWorldPoint() const;
    // Makes a spawned item a child of the world root, keeping its world pose.
    void AdoptIntoWorld(engine::GameObject& item);
    // Whether the map-authoring controller is in the scene with its flag set.
    static bool IsCreateMapMode();
    // The display name event "Use_<name>", once per name until the next clear.
    void SendUsageEvent(DotElementType type);
    bool isWallsShown() const;

private:
    engine::Routine ieSpawnHuman(DotElementType type);
    engine::Routine ieSpawnSeed(DotElementType type);
    engine::Routine ieSpawnGrid(DotElementType type, bool isPlatform);
    engine::Routine ieEraser();

    void StartPainting(engine::Routine routine, DotElementType type);
    engine::Camera* WorldCamera() const;
    bool IsFreeCell(engine::Vec2 p) const;
    bool IsFreePoint(engine::Vec2 p) const;
    bool IsGridAtLimit(DotElementType type, bool isPlatform) const;
    bool IsCapReached(DotElementType type) const;
    void PaintCells(DotElementType type, const engine::Prefab& prefab, bool isPlatform, engine::Vec2 p);
    engine::GameObject* Place(const engine::Prefab& prefab, engine::Vec2 at);
    void PlaceTilted(const engine::Prefab& prefab, engine::Vec2 at, engine::Vec3 euler);
    void ShowWarningLimitInside(engine::Vec2 worldPoint);
    void EraseAt(engine::Vec2 worldPoint);
    engine::Transform* Wall(const char* name) const;
    engine::Vec2 EdgeMarker(const char* wall) const;

    std::vector<engine::Collider*> hits_;  // eraser scratch, reserved
    bool isErasing_ = false;
};
