#pragma once
// The world manager of the gameplay screen and the world's face to the rest of the game: it holds
// the walls and the paint rectangle, runs the painting routine of the selected item, clears the
// world, enters and leaves gameplay, and saves and loads the world through the map store. What is
// placed is counted and listed by its world registry. One instance for the whole run.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/DotElementType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "world/BaseDotElementData.h"
#include "world/BrushSpawner.h"
#include "world/IMapStore.h"
#include "world/IPaintSurface.h"
#include "world/WorldRegistry.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class OmbricDustMgr : public engine::Component, public IPaintSurface {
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
    float lastTimeShowWarningLimit = 0;
    bool isPlayingGame = false;

    OmbricDustMgr();
    ~OmbricDustMgr() override;
    void OnCreate() override;
    void OnDestroy() override;
    // The world's counters, records, live items by type, lists, paint rectangle and painting state.
    void Describe(nlohmann::json& out) const override;

    // The counters, the records and the lists of what is placed.
    WorldRegistry& registry() override { return registry_; }
    const WorldRegistry& registry() const { return registry_; }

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
    bool IsPosInsideGrid(engine::Vec2 posCheck) const override;
    bool IsPointerOverUIElement() const;
    // The gameplay lock: painting ignores touches while it is set.
    bool CheckOverGameobject() const;
    engine::GameObject* FindNearstWeapon(const engine::Transform& trtarget) const;
    engine::GameObject* FindNearstHuman(const engine::Transform& trtarget) const;
    // "Limit Element", at most once per 3 s of game time.
    void ShowWarningLimit() override;

    // Slots and built-in maps, through the map store.
    MapWriteResult SaveCurrentUserMap(int32_t currentUserMap);
    void LoadCurrentUserMap(int32_t currentUserMap);
    bool SaveCurrentDefaultMap(int32_t currentDefaultMap);
    void LoadCurrentDefaultMap(int32_t currentDefaultMap);
    // Rebuilds items from a document's text (the world should be cleared first); no limits apply.
    // Returns the number of items created.
    int LoadMapText(std::string_view text);
    int RebuildWorld(std::span<const BaseDotElementData> records);

    // The cell index of a coordinate divided by the cell size; halves round to the even integer.
    static int SnapIndex(float ratio);
    // The world point under the primary pointer (z = 0).
    engine::Vec2 PointerWorldPoint() const override;
    // Makes a spawned item a child of the world root, keeping its world pose.
    void AdoptIntoWorld(engine::GameObject& item) override;
    // Whether the map-authoring mode is on.
    static bool IsCreateMapMode();
    // The display name event "Use_<name>", once per name until the next clear.
    void SendUsageEvent(DotElementType type) override;
    bool isWallsShown() const;
    engine::Camera* WorldCamera() const;

    float CellSize() const override { return sizeTile; }
    float SpawnRadius() const override { return spawnRadius; }
    float EraserRadius() const override;
    bool IsTouchBlocked() const override { return CheckOverGameobject() || IsPointerOverUIElement(); }

private:
    void StartPainting(engine::Routine routine, DotElementType type);
    engine::Transform* Wall(const char* name) const;
    engine::Vec2 EdgeMarker(const char* wall) const;

    WorldRegistry registry_;
    BrushSpawner brush_;
    std::vector<BaseDotElementData> loaded_;  // scratch for the records of a map being loaded
    bool isErasing_ = false;
};
