// The back key and the space bar through the headless driver's `key` verb, as a desktop player
// presses Escape and space.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/RunGame.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 until Play has copied the real exit code.
    int exitCode = -1;
    std::vector<nlohmann::json> states;  // the `state` lines, in order
    std::string out;
};

class KeysDriverTest : public ::testing::Test {
public:
    // The process id and the test's name keep test processes running at the same time out of each
    // other's folders.
    fs::path dir =
        fs::path(::testing::TempDir()) / ("ombric-keys-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir / "data"); }
    void TearDown() override { fs::remove_all(dir); }

    // Runs a script on this test's own data folder (kept between runs, as a player's would be).
    Outcome Play(const std::string& script) {
        const fs::path file = dir / "script.txt";
        // The temporary stream is closed at the end of this statement, so the script is fully
        // written before the game opens it.
        std::ofstream(file) << script;
        // The error stream is dropped, which leaves only standard output to search for state
        // lines. The quotes keep paths with spaces whole.
        const testrun::Run run = testrun::RunGame("--headless --data-dir '" + (dir / "data").string() +
                                                  "' --script '" + file.string() + "' 2>/dev/null");
        Outcome r;
        r.exitCode = run.exitCode;
        r.out = run.out;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);) {
            // With exceptions off, a line that is not JSON gives a discarded value. That is not an
            // object, so the next line skips it.
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object() && j.contains("screens")) r.states.push_back(std::move(j));
        }
        return r;
    }
    static bool HasScreen(const nlohmann::json& state, const std::string& name) {
        // Reading a missing key of a const json object is undefined, so the state must have
        // "screens". Play keeps only those that do.
        for (const auto& s : state["screens"])
            if (s == name) return true;
        return false;
    }
};

TEST_F(KeysDriverTest, EscapePausesGameplayClosesWhatIsOpenAndQuitsFromTheBareHome) {
    const Outcome r = Play(
        "wait 2\n"
        "press bt_ombricdust\n"
        "wait 0.5\n"
        "key back\n"  // nothing open: the pause popup
        "state\n"
        "key back\n"  // closes it, as its resume button
        "state\n"
        "press bt_tool\n"
        "press bt_loadMap\n"
        "key back\n"  // closes the load dialog; gameplay stays
        "state\n"
        "press bt_pause\n"
        "press bt_home\n"
        "wait 0.5\n"
        "key back\n"  // the bare home screen: quits, and the script ends here
        "state\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // Four `state` lines were written but three are expected: the last back key quits the game
    // before the fourth is reached.
    ASSERT_EQ(r.states.size(), 3u) << r.out;
    EXPECT_TRUE(HasScreen(r.states[0], "PopupPause"));
    EXPECT_EQ(r.states[0]["timeScale"], 0);
    EXPECT_FALSE(HasScreen(r.states[1], "PopupPause"));
    EXPECT_EQ(r.states[1]["timeScale"], 1);
    EXPECT_FALSE(HasScreen(r.states[2], "PopupLoad"));
    EXPECT_TRUE(HasScreen(r.states[2], "UIGameplayOmbric"));
    EXPECT_EQ(r.states[2]["isPauseGame"], false);
}

TEST_F(KeysDriverTest, OnTheThirdStartEscapeFirstClosesTheRatePrompt) {
    // Both runs use this test's data folder, so the starts add up and the run below is the third.
    // An early failure stops the test here, as the prompt would then not be due.
    for (int start = 1; start <= 2; ++start) ASSERT_EQ(Play("wait 2\n").exitCode, 0);
    const Outcome r = Play(
        "wait 2\n"
        "state\n"
        "key back\n"
        "state\n"
        "prefs\n"
        "key back\n"
        "state\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // The second back key finds the bare home screen and quits, so the third `state` prints
    // nothing.
    ASSERT_EQ(r.states.size(), 2u) << r.out;
    EXPECT_TRUE(HasScreen(r.states[0], "PopupRate"));
    EXPECT_FALSE(HasScreen(r.states[1], "PopupRate"));
    EXPECT_TRUE(HasScreen(r.states[1], "UIHome"));
    // Searched in the raw output because `states` holds only lines with "screens", and the
    // preferences are printed by a verb of their own.
    EXPECT_NE(r.out.find("\"dislikegame\":1"), std::string::npos)
        << "closed as its later button does: " << r.out;
}

TEST_F(KeysDriverTest, SpaceTogglesTheStopButton) {
    const Outcome r = Play(
        "wait 2\n"
        "press bt_ombricdust\n"
        "wait 0.5\n"
        "key space\n"
        "state\n"
        "key space\n"
        "state\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    ASSERT_EQ(r.states.size(), 2u) << r.out;
    // The first press stops time and shows the toast; the second must bring the scale back to 1,
    // which shows that the key toggles.
    EXPECT_EQ(r.states[0]["timeScale"], 0);
    EXPECT_EQ(r.states[0]["toast"], "Stop");
    EXPECT_EQ(r.states[1]["timeScale"], 1);
}

}  // namespace
