// The headless driver's interface verbs: press NAME and the state fields.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StateReport.h"
#include "app/UiVerbs.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::FRAME;
using ui_test::UiFixture;

namespace {

// Runs small scripts through a ScriptRunner and checks what the press verb does to real widgets,
// how it fails and what the state report lists. The fixture registers the verbs, then builds a
// home screen whose one button counts its clicks. Start loads a script and runs its first
// commands, but the frames they ask for are left to the test, which must Tick them for a click to
// happen. The last test runs the whole program instead and checks its exit code and output.
struct UiVerbsTest : UiFixture {
    ScriptRunner runner;
    Canvas* home = nullptr;
    Button* play = nullptr;
    int plays = 0;
    void SetUp() override {
        UiFixture::SetUp();
        // Has to come before any Start, so that the runner knows the verb when a script is loaded.
        AddUiVerbs(runner);
        home = MakeCanvas("CanvasHome", 0);
        UIRect* screen = MakeRect(*home, "UIHome", {}, {}, {}, false);
        // The screen fills the canvas but has no image of its own, so it takes no presses meant
        // for what lies behind it.
        screen->Stretch();
        screen->gameObject().AddComponent<UIScreen>();
        play = MakeButton(*screen, "bt_ombricdust", {0.5f, 0.3f}, {}, {500, 200}, &plays);
        Tick();
    }
    // Loads `text`; returns the frames the first commands ask for (-1: failed, see runner.error()).
    int Start(const std::string& text, std::string* loadError = nullptr) {
        ScriptError err;
        auto script = Script::Parse(text, err);
        if (!script || !runner.Load(std::move(*script), err)) {
            if (loadError) *loadError = err.message;
            // Kept apart from -1: here the script was refused while parsing or loading and no
            // command has run.
            return -2;
        }
        return runner.Advance(FRAME);
    }
};

TEST_F(UiVerbsTest, PressClicksThroughThePointerWithAPressedFrameBetween) {
    ASSERT_EQ(Start("press bt_ombricdust\n"), 2);
    Tick();
    EXPECT_TRUE(play->isPressed()) << "the frame between down and up is drawn pressed";
    EXPECT_EQ(plays, 0);
    Tick();
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(play->isPressed());
    // Nothing is left to run, so the script asks for no more frames.
    EXPECT_EQ(runner.Advance(FRAME), 0);
    Tick(3);
    EXPECT_EQ(plays, 1) << "exactly one click";
}

TEST_F(UiVerbsTest, PressPicksTheTopmostScreenThatHasTheButton) {
    // A dialog on a higher canvas with its own button of the same name, and a second name only below.
    Canvas* popup = MakeCanvas("CanvasPopupGeneral", 4);
    // Placed near the top, the dialog doesn't overlap the home button at 30% of the height, so the
    // higher canvas decides the choice, not one button covering the other.
    UIRect* dialog = MakeRect(*popup, "PopupPause", {0.5f, 0.9f}, {}, {800, 300}, false);
    dialog->gameObject().AddComponent<UIScreen>();
    int popupPlays = 0;
    MakeButton(*dialog, "bt_ombricdust", {0.5f, 0.5f}, {}, {300, 150}, &popupPlays);
    ASSERT_EQ(Start("press bt_ombricdust\n"), 2);
    Tick(2);
    EXPECT_EQ(popupPlays, 1);
    EXPECT_EQ(plays, 0);

    auto state = nlohmann::json::parse(StateReport::Line());
    // Arrays compare in order, so home has to be listed before the popup.
    EXPECT_EQ(state["canvases"], nlohmann::json::array({"CanvasHome", "CanvasPopupGeneral"}));
    EXPECT_EQ(state["screens"], nlohmann::json::array({"UIHome", "PopupPause"}));
}

TEST_F(UiVerbsTest, PressOfANameNoShownScreenHasStopsTheScript) {
    Canvas* popup = MakeCanvas("CanvasPopupGeneral", 4);
    // It has an image but no UIScreen, so it blocks the pointer and is named as the cover, yet is
    // missing from the list of shown screens.
    UIRect* cover = MakeRect(*popup, "PopupText", {}, {}, {});
    cover->Stretch();  // a full-screen dialog background over the home screen
    Tick();
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"press bt_nothing\n", "no shown screen has a button named 'bt_nothing' (shown: UIHome)"},
        {"press bt_ombricdust\n",
         "button 'bt_ombricdust' cannot be reached at its centre (covered by 'PopupText')"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Start(c.script), -1) << c.script;
        EXPECT_EQ(runner.error().line, 1);
        EXPECT_EQ(runner.error().message, std::string("press: ") + c.message);
    }
    // The cover goes first; otherwise the button would still be out of reach and the next reason
    // could not show.
    popup->Hide();
    play->isInteractable = false;
    EXPECT_EQ(Start("press bt_ombricdust\n"), -1);
    EXPECT_EQ(runner.error().message, "press: button 'bt_ombricdust' is not interactable");
    home->Hide();
    // The button is still not interactable, but the search for a shown screen comes first and
    // gives its own message.
    EXPECT_EQ(Start("press bt_ombricdust\n"), -1);
    EXPECT_EQ(runner.error().message,
              "press: no shown screen has a button named 'bt_ombricdust' (no screen is shown)");
    Tick(2);
    EXPECT_EQ(plays, 0);

    std::string why;
    // A wrong number of arguments is caught at load, hence -2 and a message through `why`.
    EXPECT_EQ(Start("press\n", &why), -2);
    EXPECT_EQ(why, "press: takes one button name");
}

TEST(UiVerbsExecutableTest, AnUnknownButtonEndsTheRunWithExitCodeTwo) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time from sharing a file.
    fs::path script = fs::temp_directory_path() / ("ombric_press_" + std::to_string(::getpid()) + ".txt");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // program starts.
    std::ofstream(script) << "frames 2\npress bt_missing\nframes 2\n";
    // popen reads standard output alone, so errors are sent there too.
    std::string cmd = std::string(OMBRIC_EXE) + " --headless --script " + script.string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // Called once the output has been read to its end; it waits for the program and returns its
    // wait status, not the bare exit code.
    int status = pclose(p);
    // Removed before the checks, so a failing ASSERT leaves no file behind.
    fs::remove(script);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 2) << out;
    // The 2 is the script line of the press command, after the first frames command has run.
    EXPECT_NE(out.find(":2: press: no shown screen has a button named 'bt_missing'"), std::string::npos)
        << out;
}

}  // namespace
