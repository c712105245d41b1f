// The scenery behind the world: the sky, hills and ground fill every view the camera allows, at every
// screen shape, and every placed item draws in front of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/GameConfig.h"
#include "core/PrefabsMgr.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/common/WorldTestSupport.h"
#include "world/ZoomController.h"

using engine::Rect;
using engine::Vec2;
using worldtest::WorldFixture;

namespace {

struct BackdropTest : WorldFixture {
    engine::Transform& Floor() { return *dust->trContainBound->Find("down"); }
    // The pictures drawn behind everything: the sprites under the floor wall on a sorting layer below 0.
    std::vector<engine::SpriteRenderer*> Scenery() {
        std::vector<engine::SpriteRenderer*> all, out;
        Floor().gameObject().GetComponentsInChildren(all);
        for (auto* r : all)
            if (r->sortingLayer < 0 && r->sprite) out.push_back(r);
        return out;
    }
    // The floor wall's own art below the floor line.
    Rect Ground() {
        return Floor().Find("art")->gameObject().GetComponent<engine::SpriteRenderer>()->bounds();
    }
};

TEST_F(BackdropTest, SkyHillsAndGroundFillEveryViewTheCameraAllows) {
    const std::pair<int, int> screens[] = {{720, 1280}, {1280, 720}, {1024, 768}, {768, 1024},
                                           {720, 1600}, {1600, 720}, {2520, 1080}};
    ZoomController& zc = *game->zoomController;
    engine::Camera& cam = *zc.cam;
    for (auto [w, h] : screens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        zc.ResetCamera();
        engine->renderer.SetScreenSize(w, h);
        Tick(3);  // the toolbar lays out and the floor follows its top
        const float floor = Floor().position().y;
        // The sky is the tallest picture; the others are the hill pieces along the horizon.
        std::vector<Rect> hills;
        for (auto* r : Scenery()) hills.push_back(r->bounds());
        ASSERT_GE(hills.size(), 2u);
        auto tallest = std::max_element(hills.begin(), hills.end(),
                                        [](const Rect& a, const Rect& b) { return a.max.y < b.max.y; });
        const Rect sky = *tallest;
        hills.erase(tallest);
        std::sort(hills.begin(), hills.end(), [](const Rect& a, const Rect& b) { return a.min.x < b.min.x; });
        // The sky reaches down behind the ground, so no strip of clear colour shows at the floor line.
        EXPECT_LE(sky.min.y, floor);
        EXPECT_NEAR(Ground().max.y, floor, 1e-3f) << "the ground starts at the floor line";

        for (float increment : {0.0f, 100.0f}) {  // at rest, and zoomed in as far as it goes
            zc.ResetCamera();
            zc.zoom(increment);
            for (Vec2 at : {Vec2{zc.minX, zc.minY}, Vec2{zc.maxX, zc.minY}, Vec2{zc.minX, zc.maxY},
                            Vec2{zc.maxX, zc.maxY}}) {
                cam.transform().SetPosition({at, ZoomController::CAMERA_Z});
                const Rect view = cam.viewRect();
                SCOPED_TRACE("size " + std::to_string(cam.orthographicSize) + " at " + std::to_string(at.x) +
                             ", " + std::to_string(at.y));
                EXPECT_LE(sky.min.x, view.min.x);
                EXPECT_GE(sky.max.x, view.max.x);
                EXPECT_GE(sky.max.y, view.max.y);
                const Rect ground = Ground();
                EXPECT_LE(ground.min.x, view.min.x);
                EXPECT_GE(ground.max.x, view.max.x);
                EXPECT_LE(ground.min.y, view.min.y) << "the view's bottom edge is still in the ground";
                // Along the horizon the hill pieces leave no gap across the view.
                float covered = hills.front().min.x;
                EXPECT_LE(covered, view.min.x);
                for (const Rect& piece : hills) {
                    EXPECT_LE(piece.min.x, covered + 1e-3f) << "a gap between hill pieces";
                    covered = std::max(covered, piece.max.x);
                }
                EXPECT_GE(covered, view.max.x);
            }
        }
    }
}

TEST_F(BackdropTest, EveryPlacedItemDrawsInFrontOfTheScenery) {
    std::pair<int, int> back{-1000, -1000};  // the scenery's frontmost sorting key
    for (auto* r : Scenery()) back = std::max(back, {r->sortingLayer, r->sortingOrder});
    ASSERT_GT(back.first, -1000);
    int checked = 0;
    for (const GameConfig::ElementInfo& info : GameConfig::Catalog()) {
        const engine::Prefab* prefab = game->prefabsMgr->GetDotElementPrefab(info.type);
        if (!prefab) continue;
        engine::GameObject* item = prefab->InstantiateInactive({}, {});
        ASSERT_NE(item, nullptr) << info.typeName;
        std::vector<engine::Renderable*> renderables;
        item->GetComponentsInChildren(renderables, true);
        for (engine::Renderable* r : renderables) {
            EXPECT_GT(std::make_pair(r->sortingLayer, r->sortingOrder), back)
                << info.typeName << ": " << r->gameObject().name() << " is hidden behind the scenery";
            ++checked;
        }
        engine::Destroy(item);
    }
    EXPECT_GT(checked, 20);
}

}  // namespace
