#pragma once
// A running game on the gameplay screen, reached through the home screen's play button and driven
// through the engine's input as a player would, with an advertising network of our own that can have
// an interstitial and a rewarded video ready.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Registration.h"
#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/SpriteMgr.h"
#include "elements/BaseDotElement.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "services/AdsMgr.h"
#include "services/BaseAds.h"
#include "tests/common/CoreTestSupport.h"
#include "tests/common/WorldTestSupport.h"
#include "ui/BtnElementType.h"
#include "core/PopupMgr.h"
#include "ui/Toast.h"
#include "ui/UIGameplayOmbric.h"
#include "world/OmbricDustMgr.h"

namespace toolbartest {

using worldtest::FRAME;

// A network whose ads are there when the test says so. Showing one calls back at once, as a player
// watching it to the end would.
class TestAds : public TavrinFramework::BaseAds {
public:
    bool hasInterstitial = false, hasRewardVideo = false;
    int interstitialsShown = 0, rewardVideosShown = 0;
    std::function<void()> onInterstitial;  // runs when one is shown, before it closes

    bool IsAvailable() const override { return true; }
    bool IsInterstitialLoaded(AdditionAdsType) override { return hasInterstitial; }
    bool IsRewardVideoLoaded(AdditionAdsType) override { return hasRewardVideo; }
    void ShowInterstitial(AdditionAdsType, Callback close) override {
        if (!hasInterstitial) return;
        ++interstitialsShown;
        if (onInterstitial) onInterstitial();
        if (close) close();
    }
    void ShowRewardvideo(AdditionAdsType, Callback rewardDone) override {
        if (!hasRewardVideo) return;
        ++rewardVideosShown;
        if (rewardDone) rewardDone();
    }
};

class ToolbarFixture : public ::testing::Test, public worldtest::GameDriver<ToolbarFixture> {
public:
    static void SetUpTestSuite() { RegisterAllComponents(); }

    TempSettingsStore store;  // opened before the game starts, outlives the engine
    LogCapture log;
    std::unique_ptr<engine::Engine> engine;
    GameMgr* game = nullptr;
    OmbricDustMgr* dust = nullptr;
    TestAds* ads = nullptr;
    // Two distinct pictures for each of the screen's two-state pictures, whatever the art holds.
    const engine::Sprite* stopPictures[2] = {};
    const engine::Sprite* pumpActive = nullptr;
    const engine::Sprite* pumpInactive = nullptr;

    void SetUp() override {
        GameConfig::ResetLocks();
        engine::Application::Reset();
        engine = std::make_unique<engine::Engine>(11);
        ASSERT_NO_FATAL_FAILURE(StartGame());
        auto network = std::make_unique<TestAds>();
        ads = network.get();
        ASSERT_NE(AdsMgr::instance, nullptr);
        AdsMgr::instance->SetNetwork(AdsNetwork::Applovin, std::move(network));
        ASSERT_NE(game->spriteMgr, nullptr);
        stopPictures[0] = engine::Resources::LoadSprite("builtin/square");
        stopPictures[1] = engine::Resources::LoadSprite("builtin/circle");
        game->spriteMgr->pauseStopBtn = {stopPictures[0], stopPictures[1]};
        pumpActive = stopPictures[1];
        pumpInactive = stopPictures[0];
        game->spriteMgr->sprite_pump_active = pumpActive;
        game->spriteMgr->sprite_pump_deactive = pumpInactive;
        Wait(GameMgr::TIME_LOADING + 0.05f);
        ASSERT_TRUE(game->isStartupDone());
    }
    void TearDown() override {
        engine.reset();
        engine::Application::Reset();
        GameConfig::ResetLocks();
    }

    // The home screen's play button, then the moment the toolbar places the floor.
    void OpenGameplay() {
        Press("bt_ombricdust");
        Wait(UIGameplayOmbric::FLOOR_DELAY + 0.05f);
        ASSERT_NE(Toolbar(), nullptr);
        ASSERT_TRUE(Toolbar()->IsFloorPlaced());
    }
    UIGameplayOmbric* Toolbar() const {
        engine::GameObject* obj = game->popupMgr->GetShown(PopupName::UIGameplayOmbric);
        return obj ? obj->GetComponent<UIGameplayOmbric>() : nullptr;
    }
    const UIGameplayOmbric::ItemButton& Item(DotElementType type) const {
        const UIGameplayOmbric::ItemButton* item = Toolbar()->FindItem(type);
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // The item's tab when another is shown, then its button, scrolled into view as a finger would.
    void PressItem(DotElementType type) {
        UIGameplayOmbric* toolbar = Toolbar();
        ASSERT_NE(toolbar, nullptr);
        const ObjectType tab = Item(type).info->type;
        if (toolbar->shownType() != tab) Press(GameConfig::Tabs()[static_cast<size_t>(tab)].button);
        toolbar->ScrollIntoView(type);
        Press(GameConfig::ToolbarButton(type));
    }
    std::vector<const engine::Sprite*> Pumps() const {
        std::vector<const engine::Sprite*> out;
        for (const auto& item : Toolbar()->itemButtons) out.push_back(item.info->pump());
        return out;
    }
    std::vector<DotElementType> ShownPumps() const {
        std::vector<DotElementType> out;
        for (const auto& item : Toolbar()->itemButtons)
            if (item.info->isPumpShown()) out.push_back(item.type);
        return out;
    }
    std::vector<DotElementType> ActiveMarkers() const {
        std::vector<DotElementType> out;
        for (const auto& item : Toolbar()->itemButtons)
            if (item.info->isActiveMarkerShown()) out.push_back(item.type);
        return out;
    }
    std::string ToastText() const {
        const Toast* toast = Toolbar()->animator_toast;
        return toast && toast->isShown() ? toast->text() : std::string("<hidden>");
    }

    // A world point in the middle of the paint rectangle.
    engine::Vec2 WorldMiddle() const { return (dust->minBoundGrid + dust->maxBoundGrid) * 0.5f; }
    void Tap(engine::Vec2 world) {
        engine->input.FeedPointerDown(engine::Camera::main()->WorldToScreenPoint(world));
        Tick();
        engine->input.FeedPointerUp();
        Tick();
    }
    int Live(DotElementType type) const {
        int n = 0;
        engine::Scene::Current().ForEachObject([&](engine::GameObject& g) {
            auto* e = g.GetComponent<BaseDotElement>();
            n += g.activeInHierarchy() && e && e->elementType == type;
        });
        return n;
    }
    int Events(const std::string& name) const {
        return log.Count("analytics: " + name, engine::LogLevel::Info);
    }
    bool Shown(PopupName p) const { return game->popupMgr->IsShown(p); }
    GeneralVariables& gv() { return *game->generalVariables; }
};

}  // namespace toolbartest
