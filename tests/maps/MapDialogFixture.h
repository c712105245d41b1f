#pragma once
// A running game on its gameplay screen, drawn into an off-screen frame (so the preview camera really
// renders), with a throw-away settings store and data folder. The dialogs are opened as their opener
// does (through the popup manager) and driven by pressing their buttons through the input layer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/platform/Platform.h"
#include "engine/services/DataFolder.h"
#include "engine/ui/UISystem.h"
#include "maps/CurrentMapData.h"
#include "maps/ScreenCapture.h"
#include "tests/common/CoreTestSupport.h"
#include "tests/common/WorldTestSupport.h"
#include "core/PopupMgr.h"
#include "world/GameplayScene.h"
#include "world/OmbricDustMgr.h"

namespace maptest {

using worldtest::FRAME;

// The data folder moved into a fresh temporary folder for the life of the object.
class TempDataFolder {
public:
    TempDataFolder() {
        static std::atomic<int> serial{0};
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("ombric-maps-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(dir_);
        engine::DataFolder::SetOverride(dir_.string());
    }
    ~TempDataFolder() {
        engine::DataFolder::SetOverride("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

class MapDialogFixture : public ::testing::Test, public worldtest::GameDriver<MapDialogFixture> {
public:
    static void SetUpTestSuite() { RegisterAllComponents(); }

    // Declared in this order so the engine goes first, then the device, the folder and the store.
    TempSettingsStore store;
    TempDataFolder data;
    LogCapture log;
    std::unique_ptr<engine::Platform> platform = engine::CreateHeadlessPlatform();
    std::unique_ptr<engine::Engine> engine;
    GameMgr* game = nullptr;
    OmbricDustMgr* dust = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform->Init(360, 640, error)) << error;
        engine = std::make_unique<engine::Engine>(7);
        engine->renderer.SetDevice(&platform->device());
        ASSERT_NO_FATAL_FAILURE(StartGame());
        Wait(GameMgr::TIME_LOADING + 0.2f);  // start-up ends on the home screen
        ASSERT_TRUE(game->popupMgr->IsShown(PopupName::UIHome));
        Press("bt_ombricdust");
        Wait(0.3f);  // the toolbar places the floor
        ASSERT_TRUE(game->popupMgr->IsShown(PopupName::UIGameplayOmbric));
    }
    void TearDown() override {
        if (engine) engine->renderer.SetDevice(nullptr);
        engine.reset();
    }

    void Show(PopupName name) {
        ASSERT_NE(game->popupMgr->ShowPopup(name, CanvasType::CanvasPopupGeneral), nullptr);
        Tick(2);
    }
    bool IsShown(PopupName name) const { return game->popupMgr->IsShown(name); }

    // Replaces the world with `count` bricks in a row from (x, y).
    void BuildWorld(float x, float y, int count) {
        dust->ClearAll();
        CurrentMapData doc;
        for (int i = 0; i < count; ++i) {
            BaseDotElementData r;
            r.elementType = DotElementType::Brick;
            r.position = {x + 0.1f * static_cast<float>(i), y, 0};
            doc.listElement.push_back(r);
        }
        ASSERT_EQ(dust->RebuildWorld(doc.listElement), count);
        Tick(2);  // drawn into the preview picture
    }
    int Placed() const { return dust->registry().cnt_dot_element(); }
    std::string Document(int slot) const { return game->prefsMgr->GetUserMapData(slot); }
    std::filesystem::path Picture(int slot) const { return ScreenCapture::UserMapPictureFile(slot); }
    bool HasText(const std::string& text) const {
        for (const std::string& t : Texts())
            if (t == text) return true;
        return false;
    }
    // Saves the current world into `slot` through the save/load dialog, confirming an overwrite.
    void SaveThroughDialog(int slot) {
        Show(PopupName::PopupSaveLoad);
        Press("slot" + std::to_string(slot));
        Press("bt_save");
        if (IsShown(PopupName::PopupConfirmSave)) Press("bt_confirm");
    }
};

}  // namespace maptest
