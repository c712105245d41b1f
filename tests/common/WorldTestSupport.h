#pragma once
// A running game on the gameplay screen, driven through the engine's input as a player would:
// the root manager, the gameplay scene from its template (camera, walls, world manager, palette)
// and the empty built-in map, on a throw-away settings store.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Registration.h"
#include "app/GameBootstrap.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefabsMgr.h"
#include "elements/BaseDotElement.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "maps/CurrentMapData.h"
#include "tests/common/CoreTestSupport.h"
#include "core/PopupMgr.h"
#include "ui/SceneMgr.h"
#include "world/GameplayScene.h"
#include "world/OmbricDustMgr.h"

namespace worldtest {

constexpr float FRAME = 1.0f / 60.0f;

// The template of an item whose own class may not be written yet: the real one when it exists,
// else a plain element under the type's own path, with a static tile body or none.
inline const engine::Prefab* TemplateOrStandIn(DotElementType type, const char* typeName,
                                               bool hasBody = true) {
    const std::string path(GameMgr::instance->prefabsMgr->ResourcePath(type));
    if (const engine::Prefab* p = engine::Resources::LoadPrefab(path)) return p;
    const std::string body = hasBody ? R"({"type": "Rigidbody", "bodyType": "static"},
                                          {"type": "BoxCollider", "size": [0.1, 0.1]},)"
                                     : "";
    auto prefab =
        engine::Prefab::FromJson(R"({"name": "standin", "layer": "solid", "components": [)" + body +
                                     R"({"type": "BaseDotElement", "elementType": ")" + typeName + R"("}]})",
                                 path);
    return engine::Resources::AddPrefab(path, std::move(prefab));
}

// The start-up, frame steps, presses and popup texts of a fixture of the running game, which has the
// members `engine`, `game` and `dust`.
template <class Fixture>
class GameDriver {
public:
    void Tick(int frames = 1) { self().engine->Run(frames, FRAME); }
    void Wait(float seconds) { Tick(static_cast<int>(std::ceil(seconds / FRAME))); }
    // Presses a shown button as a finger does: down, a frame drawn pressed, up; then one frame more,
    // so the next press does not land in the frame of this release.
    void Press(std::string_view button) {
        std::string why;
        ASSERT_TRUE(engine::UISystem::PressButton(button, why)) << button << ": " << why;
        Tick(3);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& t : self().game->popupMgr->popupTexts()) out.push_back(t.text);
        return out;
    }

protected:
    // The root manager and the gameplay scene from its template; fills `game` and `dust`. Call it
    // inside ASSERT_NO_FATAL_FAILURE.
    void StartGame() {
        GameBootstrap::Start();
        self().game = GameMgr::instance;
        ASSERT_NE(self().game, nullptr);
        ASSERT_NE(GameplayScene::Build(), nullptr);
        self().dust = OmbricDustMgr::instance;
        ASSERT_NE(self().dust, nullptr);
    }

private:
    Fixture& self() { return static_cast<Fixture&>(*this); }
    const Fixture& self() const { return static_cast<const Fixture&>(*this); }
};

class WorldFixture : public ::testing::Test, public GameDriver<WorldFixture> {
public:
    static void SetUpTestSuite() { RegisterAllComponents(); }

    TempSettingsStore store;  // opened before the game starts, outlives the engine
    LogCapture log;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(7);
    OmbricDustMgr* dust = nullptr;
    GameMgr* game = nullptr;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        // Start-up ends on the home screen; the play button's path opens gameplay on the empty map.
        Wait(GameMgr::TIME_LOADING + 0.05f);
        ASSERT_TRUE(game->isStartupDone());
        game->generalVariables->isPlayingDefaultMap = true;
        game->generalVariables->currentDefaultMap = 0;
        game->sceneMgr->LoadGameplayOmbric();
        Wait(0.2f);  // the toolbar places the floor
    }

    static engine::Vec2 Screen(engine::Vec2 world) {
        return engine::Camera::main()->WorldToScreenPoint(world);
    }
    void Down(engine::Vec2 w) {
        engine->input.FeedPointerDown(Screen(w));
        Tick();
    }
    void Move(engine::Vec2 w) {
        engine->input.FeedPointerMove(Screen(w));
        Tick();
    }
    void Up() {
        engine->input.FeedPointerUp();
        Tick();
    }
    void Tap(engine::Vec2 w) {
        Down(w);
        Up();
    }

    // Active placed items of a type.
    std::vector<BaseDotElement*> Live(DotElementType type) const {
        std::vector<BaseDotElement*> out;
        engine::Scene::Current().ForEachObject([&](engine::GameObject& g) {
            auto* e = g.GetComponent<BaseDotElement>();
            if (g.activeInHierarchy() && e && e->elementType == type) out.push_back(e);
        });
        return out;
    }
    // Grid cells (x, y indices of 0.1) of the live items of a type.
    std::set<std::pair<int, int>> CellsOf(DotElementType type) const {
        std::set<std::pair<int, int>> cells;
        for (BaseDotElement* e : Live(type)) {
            engine::Vec3 p = e->transform().position();
            cells.insert(
                {static_cast<int>(std::lround(p.x / 0.1f)), static_cast<int>(std::lround(p.y / 0.1f))});
        }
        return cells;
    }
    int Events(std::string_view name) const {
        return log.Count(std::string("analytics: ") + std::string(name), engine::LogLevel::Info);
    }
    // A document of `count` items of one type on a grid starting at `from`, `perRow` to a row.
    static std::string Document(DotElementType type, int count, engine::Vec2 from, int perRow = 40) {
        CurrentMapData doc;
        for (int i = 0; i < count; ++i) {
            BaseDotElementData r;
            r.elementType = type;
            r.position = {from.x + 0.1f * static_cast<float>(i % perRow),
                          from.y + 0.1f * static_cast<float>(i / perRow), 0};
            doc.listElement.push_back(r);
        }
        return doc.ToJson();
    }
};

}  // namespace worldtest
