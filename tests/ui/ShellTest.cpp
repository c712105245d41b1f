// The shell around the world: start-up to the home screen, the play button, the pause popup, the
// rate and update prompts, the back key and the text messages, driven as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "app/GameBootstrap.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
#include "services/RemoteConfigMgr.h"
#include "tests/common/CoreTestSupport.h"
#include "tests/common/WorldTestSupport.h"
#include "core/PopupMgr.h"
#include "ui/SceneMgr.h"
#include "world/GameplayScene.h"
#include "world/OmbricDustMgr.h"

namespace {

// The class passes itself to GameDriver as the template argument, so the driver's Press, Wait and
// Tick can work on the members declared here. Nothing in this class assigns game, yet Launch reads
// it right after StartGame, so the driver must have filled it in by then.
class ShellTest : public ::testing::Test, public worldtest::GameDriver<ShellTest> {
public:
    static void SetUpTestSuite() { RegisterAllComponents(); }

    // Declared before the engine on purpose. Members are destroyed in reverse order, so the
    // settings outlive the engine that reads and writes them.
    TempSettingsStore store;
    LogCapture log;
    std::unique_ptr<engine::Engine> engine;
    GameMgr* game = nullptr;
    OmbricDustMgr* dust = nullptr;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Launch()); }
    // The engine goes first, while the store and the log still exist. The application state is
    // static and would otherwise carry over: one test here ends with a quit requested, and others
    // expect none.
    void TearDown() override {
        engine.reset();
        engine::Application::Reset();
    }

    // One run of the program, up to the home screen.
    void Launch() {
        // On the first launch this pointer is null and the reset does nothing. On a restart it
        // ends the old run before the application state is cleared and a new engine is built.
        engine.reset();
        engine::Application::Reset();
        engine = std::make_unique<engine::Engine>(3);
        // A fatal assertion inside a helper only returns from that helper. Without this wrapper a
        // failed start would go on to the lines below and use a null game.
        ASSERT_NO_FATAL_FAILURE(StartGame());
        // The small margin on top of the loading time keeps frame rounding from ending the wait
        // just short of the home screen.
        Wait(GameMgr::TIME_LOADING + 0.05f);
        ASSERT_TRUE(game->isStartupDone());
    }
    // Quits and starts again on the same settings, so saved counters survive while every object is
    // new. The engine must be gone before the store reopens, and a pointer or reference taken from
    // the old game must not be used afterwards.
    void Restart() {
        engine.reset();
        store.Reopen();
        ASSERT_NO_FATAL_FAILURE(Launch());
    }
    bool Shown(PopupName p) const { return game->popupMgr->IsShown(p); }
    GeneralVariables& gv() { return *game->generalVariables; }
    // Feeds the key, then runs three frames so that the game has read it and finished closing or
    // opening a popup before the test looks.
    void Back() {
        engine->input.FeedBackKey();
        Tick(3);
    }
    void Space() {
        engine->input.FeedSpaceKey();
        Tick(3);
    }
};

TEST_F(ShellTest, StartUpEndsOnTheHomeAndPlayOpensGameplayOnTheChosenMap) {
    EXPECT_TRUE(Shown(PopupName::UIHome));
    EXPECT_FALSE(game->popupMgr->isLoadingShown);
    EXPECT_TRUE(gv().isInSceneHome);
    Press("bt_ombricdust");
    EXPECT_FALSE(Shown(PopupName::UIHome));
    EXPECT_FALSE(gv().isInSceneHome);
    EXPECT_EQ(gv().currentGameMode, GameMode::Kelbrin);
    EXPECT_TRUE(OmbricDustMgr::instance->isPlayingGame);
    // Entering gameplay restarts the clock that spaces out interstitials, so the mark must lie
    // within a tenth of a second of now.
    EXPECT_NEAR(gv().markTimeLastShowInter, engine::Time::time(), 0.1);
    EXPECT_EQ(log.Count("analytics: Kelbrin", engine::LogLevel::Info), 1);
}

TEST_F(ShellTest, PlayWithAnEmptyChosenSlotSaysSoAndStaysHome) {
    // The load tab switches the play button from built-in maps to saved slots. This test has saved
    // nothing, so the chosen slot is empty.
    Press("bt_loadGame");
    EXPECT_FALSE(gv().isPlayingDefaultMap);
    Press("bt_ombricdust");
    EXPECT_TRUE(Shown(PopupName::UIHome));
    // Fatal, because the next line reads element 0.
    ASSERT_EQ(game->popupMgr->popupTexts().size(), 1u);
    EXPECT_EQ(game->popupMgr->popupTexts()[0].text, "Slot is empty!");
    EXPECT_FALSE(OmbricDustMgr::instance->isPlayingGame);

    // the new-game tab plays a built-in map whatever the slots hold
    Press("bt_newGame");
    Press("bt_ombricdust");
    EXPECT_FALSE(Shown(PopupName::UIHome));
}

TEST_F(ShellTest, PauseStopsTheWorldAndHomeClearsItAndReturns) {
    Press("bt_ombricdust");
    game->popupMgr->ShowPopup(PopupName::PopupPause, CanvasType::CanvasPopupGameplay);
    Tick();
    // Pausing does two things, a time scale of 0 and the gameplay lock, and each way out has to
    // undo both. That is why they are checked after resume and again after home.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(gv().isLockGameplay);
    Press("bt_resume");
    EXPECT_FALSE(Shown(PopupName::PopupPause));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(gv().isLockGameplay);

    OmbricDustMgr::instance->SelectElement(DotElementType::Water);
    game->popupMgr->ShowPopup(PopupName::PopupPause, CanvasType::CanvasPopupGameplay);
    Tick();
    // Home is pressed without resuming first, so this path has to restore the time scale and the
    // lock by itself.
    Press("bt_home");
    EXPECT_TRUE(Shown(PopupName::UIHome));
    EXPECT_FALSE(Shown(PopupName::PopupPause));
    EXPECT_FALSE(OmbricDustMgr::instance->isPlayingGame);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(gv().isLockGameplay);
}

TEST_F(ShellTest, OnTheHomeScreenTheBackKeyClosesAPopupFirstAndQuitsOnlyWhenNoneIsOpen) {
    // Loading home again starts the watch delay anew, so the key fed next falls inside it however
    // long start-up took.
    game->sceneMgr->LoadSceneHome();
    engine->input.FeedBackKey();  // too early: the watcher waits before it listens
    Tick(2);
    EXPECT_FALSE(engine::Application::isQuitRequested());
    Wait(SceneMgr::WATCH_DELAY + 0.05f);

    // the rate prompt goes as its "later" button does; the update prompt as its close button
    game->popupMgr->ShowPopup(PopupName::PopupRate, CanvasType::CanvasPopupGeneral);
    Back();
    EXPECT_FALSE(Shown(PopupName::PopupRate));
    // Backing out counts as a refusal, 0 to 1. This is the counter that stops the rate prompt once
    // it reaches 2.
    EXPECT_EQ(game->prefsMgr->GetDislikeGame(), 1);
    game->popupMgr->ShowPopup(PopupName::PopupUpdateApp, CanvasType::CanvasPopupGeneral);
    game->popupMgr->ShowPopupText("Slot is empty!");  // a message is not a dialog: the key passes it by
    Back();
    EXPECT_FALSE(Shown(PopupName::PopupUpdateApp));
    EXPECT_FALSE(engine::Application::isQuitRequested());
    EXPECT_TRUE(Shown(PopupName::UIHome));

    // At most the text message is still up, and it does not count as a dialog, so this press
    // reaches the quit.
    Back();
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(ShellTest, InGameplayTheBackKeyClosesEachDialogAsItsCancelWouldAndElsePauses) {
    Press("bt_ombricdust");
    Wait(SceneMgr::WATCH_DELAY + 0.05f);
    // Taken after entering, since opening gameplay raises the count itself.
    const int games = game->CountGame();
    const struct {
        PopupName dialog;
        std::vector<std::string> presses;  // how a player opens it
        std::vector<std::string> texts;    // what closing it says
    } cases[] = {
        {PopupName::PopupPause, {"bt_pause"}, {}},
        {PopupName::PopupSaveLoad, {"bt_tool", "bt_saveMap"}, {}},
        {PopupName::PopupLoad, {"bt_loadMap"}, {}},
        {PopupName::PopupLoad, {"bt_loadMap", "bt_load"}, {"Slot is empty!"}},  // under its message
        {PopupName::PopupChooseDefaultMap, {"bt_chooseMap"}, {}},
        {PopupName::PopupConfirmClear, {"bt_clearOnTop"}, {}},
        {PopupName::PopupConfirmSave, {}, {"Saving Failed !"}},
    };
    for (const auto& c : cases) {
        // Names the dialog in each failure message, since the same checks run for every row.
        SCOPED_TRACE(PopupMgr::ResourcePath(c.dialog));
        for (const std::string& b : c.presses) Press(b);
        // A row with no presses has its dialog opened directly through the popup manager.
        if (c.presses.empty()) game->popupMgr->ShowPopup(c.dialog, CanvasType::CanvasPopupGeneral);
        Tick();
        ASSERT_TRUE(Shown(c.dialog));
        Back();
        EXPECT_FALSE(Shown(c.dialog));
        // Shown covers only this row's dialog. This check also catches another dialog opened in
        // its place by the same key press.
        EXPECT_FALSE(game->sceneMgr->IsDialogShown());
        EXPECT_TRUE(Shown(PopupName::UIGameplayOmbric));
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(gv().isPauseGame);
        EXPECT_FALSE(gv().isLockGameplay);
        // The whole list is compared, so a row with no texts must close silently, and a message
        // left from the row before would fail here. Hence the wait that follows, longer than a
        // message stays.
        EXPECT_EQ(Texts(), c.texts);
        Wait(1.6f);  // the messages leave
    }
    EXPECT_EQ(game->CountGame(), games) << "backing out of the clear question clears nothing";
    EXPECT_FALSE(engine::Application::isQuitRequested());

    // with nothing open: a desktop's Escape pauses, and closes the pause popup again
    Back();
    EXPECT_TRUE(Shown(PopupName::PopupPause));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Back();
    EXPECT_FALSE(Shown(PopupName::PopupPause));
    // a phone's back button is ignored there
    game->sceneMgr->isBackPausing = false;
    Back();
    EXPECT_FALSE(game->sceneMgr->IsDialogShown());
    EXPECT_TRUE(Shown(PopupName::UIGameplayOmbric));
    EXPECT_FALSE(engine::Application::isQuitRequested());
}

TEST_F(ShellTest, TheSpaceBarPressesStopInGameplayWithNothingOpen) {
    // The stop button belongs to gameplay, so on the home screen the key must leave the time scale
    // at 1.
    engine->input.FeedSpaceKey();
    Tick(2);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "not on the home screen";
    Press("bt_ombricdust");
    Wait(SceneMgr::WATCH_DELAY + 0.05f);
    Space();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Space();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Press("bt_clearOnTop");
    ASSERT_EQ(engine::Time::timeScale(), 0);  // the dialog holds the world still itself
    // The scale is already 0, so a press that leaked through to the stop button would turn it back
    // to 1, as the second press above did.
    Space();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the stop button behind the dialog was pressed";
    EXPECT_TRUE(Shown(PopupName::PopupConfirmClear));
}

TEST_F(ShellTest, TwoTextMessagesAreBothShownAndEachLeavesOnItsOwnTime) {
    game->popupMgr->ShowPopupText("one");
    Wait(0.5f);
    game->popupMgr->ShowPopupText("two");
    Tick();
    ASSERT_EQ(game->popupMgr->popupTexts().size(), 2u);
    // The manager's list alone could hold two entries for one screen, so the screens really shown
    // are counted too. Each comparison adds 0 or 1.
    std::vector<engine::UIScreen*> shown;
    engine::UISystem::GetShownScreens(shown);
    int texts = 0;
    for (auto* s : shown) texts += s->screenName() == "PopupText";
    EXPECT_EQ(texts, 2);
    // the time is real time: a paused world does not hold them
    engine::Time::SetTimeScale(0);
    // By now "one" is about 1.55 seconds old and "two" about 1.05, so only the first has run out.
    // The next half second brings "two" to the same age.
    Wait(1.05f);
    ASSERT_EQ(game->popupMgr->popupTexts().size(), 1u);
    EXPECT_EQ(game->popupMgr->popupTexts()[0].text, "two");
    Wait(0.5f);
    EXPECT_TRUE(game->popupMgr->popupTexts().empty());
    engine::Time::SetTimeScale(1);
}

TEST_F(ShellTest, TheRatePromptComesOnTheThirdAndFifthStartUnlessRatedOrRefusedTwice) {
    // start 1 was SetUp
    const struct {
        int start;
        bool isShown;
    } plain[] = {{2, false}, {3, true}, {4, false}, {5, true}, {6, false}};
    // Each row is one more start, so the row's number is also the session count. The prompt at
    // start 3 is left unanswered and still returns at 5: ignoring it is no refusal.
    for (auto c : plain) {
        Restart();
        EXPECT_EQ(game->prefsMgr->GetSessionPlay(), c.start);
        EXPECT_EQ(Shown(PopupName::PopupRate), c.isShown) << "start " << c.start;
    }

    // refused twice: not again
    engine::SettingsStore::Get().DeleteKey("sessionplay");
    Restart();  // 1
    Restart();  // 2
    Restart();  // 3
    ASSERT_TRUE(Shown(PopupName::PopupRate));
    Press("bt_back");
    Restart();  // 4
    Restart();  // 5: one refusal so far, still asks
    ASSERT_TRUE(Shown(PopupName::PopupRate));
    Press("bt_back");
    EXPECT_EQ(game->prefsMgr->GetDislikeGame(), 2);
    // Only the session count is cleared. The two refusals stay, so they alone can keep the prompt
    // away on the new third start.
    engine::SettingsStore::Get().DeleteKey("sessionplay");
    Restart();
    Restart();
    Restart();  // 3 again
    EXPECT_FALSE(Shown(PopupName::PopupRate));

    // rated: never again (the store page itself is not opened in tests)
    engine::SettingsStore::Get().DeleteKey("dislikegame");
    engine::SettingsStore::Get().DeleteKey("sessionplay");
    game->prefsMgr->SetRateGame();
    Restart();
    Restart();
    Restart();
    EXPECT_FALSE(Shown(PopupName::PopupRate));
}

TEST_F(ShellTest, TheUpdatePromptWaitsTwoSecondsOnTheHomeScreenOnly) {
    // A reference into the running game's settings, changed in place. It is valid only while this
    // engine lives, so this test must not restart.
    ModelConfigGameServer& config = game->remoteConfigMgr->GetConfigPlatform();
    config.update_mode = 1;
    config.update_is_ads = 0;
    config.version_code = 5;  // this build: no update
    EXPECT_FALSE(game->sceneMgr->IsUpdateWanted());
    config.version_code = 6;
    EXPECT_TRUE(game->sceneMgr->IsUpdateWanted());
    config.update_tile = "New worlds";

    // Home was first loaded before the settings above were made, so it is loaded again to start
    // the prompt's wait with an update on offer.
    game->sceneMgr->LoadSceneHome();
    // 1.9 seconds and then 0.2 more bracket the two-second mark: nothing at 1.9, the prompt by
    // 2.1.
    Wait(1.9f);
    EXPECT_FALSE(Shown(PopupName::PopupUpdateApp));
    Wait(0.2f);
    ASSERT_TRUE(Shown(PopupName::PopupUpdateApp));
    Press("bt_close");
    EXPECT_FALSE(Shown(PopupName::PopupUpdateApp));

    // entering gameplay within the two seconds: no prompt, also when home is shown again later
    game->sceneMgr->LoadSceneHome();
    Wait(1.0f);
    Press("bt_ombricdust");
    // One second at home and 1.5 here make 2.5, past the moment at which the prompt would have
    // come.
    Wait(1.5f);
    EXPECT_FALSE(Shown(PopupName::PopupUpdateApp));
    game->sceneMgr->LoadSceneHome();
    Wait(2.5f);
    EXPECT_FALSE(Shown(PopupName::PopupUpdateApp));
}

}  // namespace
