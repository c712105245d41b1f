/*
 * Ties the scene names of the world components and of their scene fields to classes and members.
 * ZoomController, UIBoundary and SpawnWater list the same fields here as in the REGISTER_COMPONENT
 * blocks of their own sources, so a change to one list belongs in the other too.
 */
#include "world/RegisterWorld.h"

#include "engine/ComponentRegistry.h"
#include "world/OmbricDustMgr.h"
#include "world/SpawnWater.h"
#include "world/UIBoundary.h"
#include "world/ZoomController.h"

void RegisterWorldComponents() {
    auto& r = engine::ComponentRegistry::Get();
    // minBoundGrid and maxBoundGrid are not listed: they are worked out from the wall markers, so
    // a scene sets them by placing the walls.
    r.Add<OmbricDustMgr>("OmbricDustMgr")
        .Field("trContainBound", &OmbricDustMgr::trContainBound)
        .Field("sizeTile", &OmbricDustMgr::sizeTile)
        .Field("spawnRadius", &OmbricDustMgr::spawnRadius)
        .Field("eraserRadius", &OmbricDustMgr::eraserRadius)
        .Field("eraserRadiusCreateMap", &OmbricDustMgr::eraserRadiusCreateMap)
        .Field("zoomWallMargin", &OmbricDustMgr::zoomWallMargin);
    r.Add<ZoomController>("ZoomController")
        .Field("minSize", &ZoomController::minSize)
        .Field("maxSize", &ZoomController::maxSize)
        .Field("active", &ZoomController::active)
        .Field("zoomPerStep", &ZoomController::zoomPerStep)
        .Field("ZoomChange", &ZoomController::ZoomChange)
        .Field("smoothChange", &ZoomController::smoothChange)
        .Field("touchDist", &ZoomController::touchDist)
        .Field("lastDist", &ZoomController::lastDist);
    r.Add<UIBoundary>("UIBoundary").Field("alignBottom", &UIBoundary::alignBottom);
    r.Add<SpawnWater>("SpawnWater")
        .Field("water", &SpawnWater::water)
        .Field("radius", &SpawnWater::radius)
        .Field("trParent", &SpawnWater::trParent);
}
