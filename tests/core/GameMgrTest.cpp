/*
 * Starts the root manager through GameBootstrap and steps the engine by fixed frames to watch
 * start-up, pausing, delays and the stored counters. Start-up has two parts: GameBootstrap::Start
 * goes through the first steps at once, and the rest follows after one second of game time, so
 * several tests run 62 frames before they look further. Settings live in the store and survive a
 * restart, while the manager is destroyed with its engine. The item locks are static in
 * GameConfig, so the fixture resets them after each test.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "app/GameBootstrap.h"
#include "core/GameConfig.h"
#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PopupMgr.h"
#include "core/PrefabsMgr.h"
#include "core/PrefsMgr.h"
#include "services/RemoteConfigMgr.h"
#include "core/SpriteMgr.h"
#include "core/Timer.h"
#include "core/UIMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "tests/common/CoreTestSupport.h"

using engine::LogLevel;
using engine::SettingsStore;
using engine::Time;

namespace {

// At this step 60 frames make one second. The tests stay a few frames clear of a deadline on
// either side, so that rounding in the summed time cannot decide the result.
constexpr float FRAME = 1.0f / 60.0f;

struct GameMgrTest : ::testing::Test {
    static void SetUpTestSuite() { RegisterAllComponents(); }  // the home screen's template
    TempSettingsStore store;  // outlives the engine
    LogCapture log;
    // Held by pointer so that Restart can destroy and rebuild it, and declared last so that it is
    // destroyed before the log and the store.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();

    GameMgr& Start() {
        GameBootstrap::Start();
        EXPECT_NE(GameMgr::instance, nullptr);
        return *GameMgr::instance;
    }
    // Quits and starts the program again on the same store file.
    GameMgr& Restart() {
        // The old engine goes while its store is still open, then the store is reopened and the
        // new engine starts on it. A reference from an earlier Start is dangling from here on.
        engine.reset();
        EXPECT_EQ(GameMgr::instance, nullptr) << "the root manager goes with its scene";
        store.Reopen();
        engine = std::make_unique<engine::Engine>();
        return Start();
    }
    void TearDown() override { GameConfig::ResetLocks(); }
};

TEST_F(GameMgrTest, StartsInOrderAndEndsOnTheHomeScreenAfterOneSecond) {
    engine::GameObject* camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    // Half the visible height, so start-up must later report a screenHeight of 2 * 4 = 8.
    cam->orthographicSize = 4;

    GameMgr& gm = Start();
    const std::vector<std::string> beforeDelay = {"CountGame",
                                                  "instance",
                                                  "GeneralVariables",
                                                  "PopupMgr",
                                                  "AudioMgr",
                                                  "PrefabsMgr",
                                                  "PrefsMgr",
                                                  "SceneMgr",
                                                  "GameEvents",
                                                  "XmlMgr",
                                                  "TutorialMgr",
                                                  "GameDataMgr",
                                                  "UIMgr",
                                                  "ServerMgr",
                                                  "RemoteConfigMgr",
                                                  "SpriteMgr",
                                                  "LoadDefaultConfig",
                                                  "markTimeOpenGame",
                                                  "uiBoundary",
                                                  "targetFrameRate",
                                                  "totalLoadAsync",
                                                  "sessionplay",
                                                  "loading"};
    // The whole trace must match, so a step added, dropped or moved in the first part of start-up
    // fails here.
    EXPECT_EQ(std::vector<std::string>(gm.startupTrace().begin(), gm.startupTrace().end()), beforeDelay);
    // What the steps left behind.
    ASSERT_TRUE(gm.generalVariables && gm.popupMgr && gm.audioMgr && gm.prefabsMgr && gm.prefsMgr &&
                gm.sceneMgr && gm.gameEvents && gm.xmlMgr && gm.tutorialMgr && gm.gameDataMgr && gm.uiMgr &&
                gm.serverMgr && gm.remoteConfigMgr);
    EXPECT_EQ(&gm.generalVariables->gameMgr, &gm);
    ASSERT_NE(gm.spriteMgr, nullptr);
    EXPECT_EQ(log.Count("no SpriteMgr from template", LogLevel::Warning), 0);
    EXPECT_NE(gm.spriteMgr->sprite_pump_active, nullptr);
    EXPECT_EQ(gm.spriteMgr->pauseStopBtn.size(), 2u);
    EXPECT_TRUE(gm.remoteConfigMgr->isDefaultConfigLoaded);
    EXPECT_EQ(Time::targetFrameRate(), GameMgr::TARGET_FRAME_RATE);
    // Start-up is complete once this value becomes 0, which the start-up routine assigns after the
    // delay.
    EXPECT_EQ(gm.ReportLoadAsyncDone(), 1);
    EXPECT_FALSE(gm.isStartupDone());
    EXPECT_TRUE(gm.popupMgr->isLoadingShown);
    EXPECT_EQ(gm.generalVariables->screenHeight, 0);

    // 58 frames are about 0.97 seconds, and the 4 that follow bring the time to 1.03.
    engine->Run(58, FRAME);
    EXPECT_FALSE(gm.isStartupDone()) << "not before one second of game time";
    engine->Run(4, FRAME);
    ASSERT_TRUE(gm.isStartupDone());
    EXPECT_EQ(gm.ReportLoadAsyncDone(), 0);
    const std::vector<std::string> afterDelay = {"firstplay", "home", "hideLoading"};
    EXPECT_EQ(std::vector<std::string>(gm.startupTrace().end() - 3, gm.startupTrace().end()), afterDelay);
    EXPECT_TRUE(gm.popupMgr->IsShown(PopupName::UIHome));
    EXPECT_FALSE(gm.popupMgr->isLoadingShown);
    EXPECT_FLOAT_EQ(gm.generalVariables->screenHeight, 8);
    EXPECT_FLOAT_EQ(gm.generalVariables->screenWidth, 8.0f * cam->pixelWidth() / cam->pixelHeight());
}

TEST_F(GameMgrTest, FirstPlayIsWrittenAfterTheDelayAndSessionPlayCountsStarts) {
    GameMgr* gm = &Start();
    // The session is counted in the first part of start-up, before a frame has run, unlike the
    // first-play mark.
    EXPECT_EQ(gm->prefsMgr->GetSessionPlay(), 1);
    engine->Run(58, FRAME);
    EXPECT_FALSE(gm->prefsMgr->HasFirstPlay()) << "a decision taken during start-up still sees a first start";
    engine->Run(4, FRAME);
    EXPECT_TRUE(gm->prefsMgr->HasFirstPlay());
    EXPECT_EQ(SettingsStore::Get().GetInt(PrefsMgr::KEY_FIRST_PLAY), 1);

    for (int start = 2; start <= 3; ++start) {
        // The old manager is gone after a restart, so the pointer is taken anew. No frames are run
        // in this loop, so the first-play mark has to come from the store.
        gm = &Restart();
        EXPECT_EQ(gm->prefsMgr->GetSessionPlay(), start);
        EXPECT_TRUE(gm->prefsMgr->HasFirstPlay()) << "kept from the first start";
    }
}

// Assigning 0 asks for a reload of the stored count, while the other values tried, 8 and -3, are
// stored and sent as an event.
TEST_F(GameMgrTest, CountGameZeroReloadsAndNeverErases) {
    SettingsStore::Get().SetInt(PrefsMgr::KEY_COUNT_GAME, 7);
    GameMgr& gm = Start();
    EXPECT_EQ(gm.CountGame(), 7) << "start-up reloads the stored count";

    struct Step {
        int assign;
        int stored;  // written by someone else before the assignment; -1: leave
        int count, storedAfter;
        // Cumulative over the steps, so a row that sends nothing repeats the number of the row
        // before.
        int events;  // "Play_Count_" events sent so far
    };
    // In the third row 11 is put into the store without the manager's knowledge and then 0 is
    // assigned: the count goes from 8 to 11, the store keeps 11 and the events stay at 1.
    const std::vector<Step> steps = {
        {0, -1, 7, 7, 0},    // reload: nothing stored, nothing sent
        {8, -1, 8, 8, 1},    // stores and sends
        {0, 11, 11, 11, 1},  // reload picks up the stored value, does not write 0
        {-3, -1, -3, -3, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.assign);
        if (s.stored >= 0) SettingsStore::Get().SetInt(PrefsMgr::KEY_COUNT_GAME, s.stored);
        gm.SetCountGame(s.assign);
        EXPECT_EQ(gm.CountGame(), s.count);
        EXPECT_EQ(SettingsStore::Get().GetInt(PrefsMgr::KEY_COUNT_GAME), s.storedAfter);
        EXPECT_EQ(log.Count("analytics: Play_Count_", LogLevel::Info), s.events);
    }
    EXPECT_EQ(log.Count("analytics: Play_Count_8", LogLevel::Info), 1);
    EXPECT_EQ(log.Count("analytics: Play_Count_-3", LogLevel::Info), 1);

    // Without a stored count, a reload gives 0 and writes nothing.
    SettingsStore::Get().DeleteKey(PrefsMgr::KEY_COUNT_GAME);
    gm.SetCountGame(0);
    EXPECT_EQ(gm.CountGame(), 0);
    EXPECT_FALSE(SettingsStore::Get().HasKey(PrefsMgr::KEY_COUNT_GAME));
}

struct Owner : engine::Component {};

TEST_F(GameMgrTest, PausingStopsGameTimeDelaysButNotRealTimeOnes) {
    GameMgr& gm = Start();
    engine->Run(62, FRAME);  // past start-up
    auto* owner = engine::GameObject::Create("owner")->AddComponent<Owner>();
    std::vector<std::string> fired;
    // Makes a callback that notes its own name. It refers to the list itself, which has to live
    // until the last callback has run.
    auto mark = [&fired](const char* what) { return [&fired, what] { fired.push_back(what); }; };

    gm.gameEvents->onPauseGame.Raise();
    EXPECT_TRUE(gm.generalVariables->isPauseGame);
    EXPECT_EQ(Time::timeScale(), 0);

    // Scheduled while the time scale is 0, so this delay cannot advance until the game resumes.
    gm.DelayActionGameTime(0.5f, mark("game"));
    // Shorter than the other delays, so it would fire within the 25 frames after resuming if the
    // cancelling had no effect.
    engine::RoutineId cancelled = gm.DelayActionGameTime(0.2f, mark("cancelled"));
    gm.DelayAction(0.5f, mark("real"));
    // Despite the plainer name, this timer runs on through a pause just like the RealTime one.
    Timer::DelayAndDoTask(*owner, 0.5f, mark("timer"));
    Timer::DelayAndDoTaskRealTime(*owner, 0.5f, mark("timerRealTime"));
    EXPECT_EQ(Timer::LastOwner(), owner);
    gm.CancelDelayActionGameTime(cancelled);

    engine->Run(120, FRAME);  // two seconds of real time while paused
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "timer", "timerRealTime"}));

    gm.gameEvents->onResumeGame.Raise();
    EXPECT_FALSE(gm.generalVariables->isPauseGame);
    EXPECT_EQ(Time::timeScale(), 1);
    // 25 frames are about 0.42 of the half second, and the 10 after them bring it to 0.58.
    engine->Run(25, FRAME);
    EXPECT_EQ(fired.size(), 3u) << "the game-time delay has all of its half second still to run";
    engine->Run(10, FRAME);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "timer", "timerRealTime", "game"}));

    engine::Destroy(&owner->gameObject());
    // Timer remembers the component last passed to it. That pointer would dangle once the object
    // is destroyed, so it has to be null by the end of this tick.
    engine->Tick(FRAME);
    EXPECT_EQ(Timer::LastOwner(), nullptr) << "forgotten with its object";
}

TEST_F(GameMgrTest, DefaultMapNames) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Basic"}, {1, "Forest"}, {2, "Platform"}, {3, "Ice"}, {4, ""}, {5, ""}, {-1, ""}, {1 << 30, ""}};
    // Index 4 is the first one past the names. The function is static, so it needs no running
    // game.
    for (const auto& [index, name] : cases)
        EXPECT_EQ(GeneralVariables::GetDefaultMapName(index), name) << index;
    GameMgr& gm = Start();
    gm.generalVariables->currentDefaultMap = 2;
    EXPECT_EQ(gm.generalVariables->currentDefaultMapName(), "Platform");
}

TEST_F(GameMgrTest, AFreshStartLocksEveryItemAgainAndUnlocksAreNotSaved) {
    Start();
    engine->Run(62, FRAME);
    const std::vector<std::string> keysBefore = SettingsStore::Get().Keys();
    ASSERT_TRUE(GameConfig::Unlock(DotElementType::TeddyBear));
    ASSERT_TRUE(GameConfig::Unlock(DotElementType::Mjolnir));
    EXPECT_EQ(SettingsStore::Get().Keys(), keysBefore);

    // ResetLocks is not called before this, so the restart itself has to bring the locks back.
    Restart();
    EXPECT_EQ(std::vector<DotElementType>(GameConfig::elementKelbrinLock()),
              std::vector<DotElementType>(GameConfig::InitialLockedItems().begin(),
                                          GameConfig::InitialLockedItems().end()));
}

TEST_F(GameMgrTest, ASecondRootManagerStaysIdle) {
    GameMgr& first = Start();
    GameBootstrap::Start();
    EXPECT_EQ(log.Count("already started", LogLevel::Warning), 1);
    // Adding the component directly goes round the check in GameBootstrap::Start that gave the
    // warning, so the manager has to notice by itself that it is the second and leave its own
    // members null.
    auto* second = engine::GameObject::Create("GameMgr 2")->AddComponent<GameMgr>();
    EXPECT_EQ(GameMgr::instance, &first);
    EXPECT_EQ(second->generalVariables, nullptr);
    EXPECT_EQ(SettingsStore::Get().GetInt(PrefsMgr::KEY_SESSION_PLAY), 1) << "one start counted";
    // Destroying the second manager must not clear the static pointer, which belongs to the first.
    engine::Destroy(&second->gameObject());
    EXPECT_EQ(GameMgr::instance, &first);
}

TEST_F(GameMgrTest, OnlyZeroCompletesStartUpAndOnlyOnce) {
    GameMgr& gm = Start();
    gm.SetReportLoadAsyncDone(5);
    EXPECT_EQ(gm.ReportLoadAsyncDone(), 5);
    EXPECT_FALSE(gm.isStartupDone());
    gm.SetReportLoadAsyncDone(0);
    EXPECT_TRUE(gm.isStartupDone());
    engine->Run(62, FRAME);  // the start-up routine assigns 0 again
    gm.SetReportLoadAsyncDone(0);
    // Zero has been assigned three times by now, yet the step that opens the home screen is in the
    // trace once.
    EXPECT_EQ(std::count(gm.startupTrace().begin(), gm.startupTrace().end(), std::string_view("home")), 1);
}

}  // namespace
