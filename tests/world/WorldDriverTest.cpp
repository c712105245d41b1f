// The world verbs of the headless driver, run through the real executable as a player's script.
#include <gtest/gtest.h>
#include <sys/wait.h>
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

// Each test writes a player's script, has Play run the game on it as a separate process, and
// judges the run by its exit code and output. Play collects the JSON lines printed by `state`
// verbs in script order, so a test reads states[i] as the i-th `state` in its script. The fixture
// gives each test its own folder, with the script beside the data folder that saves go to. The
// tests cover loading with the eraser chosen, choosing items, a full paint-save-load round trip,
// the element limit and the refusal of bad scripts.
struct PlayResult {
    int exitCode = -1;
    std::string out;
    std::vector<nlohmann::json> states;  // every `state` line, in order
};

class WorldDriverTest : public ::testing::Test {
protected:
    // The process id and test name keep test processes running side by side out of each other's
    // saves.
    fs::path dir =
        fs::temp_directory_path() / ("ombric_world_driver_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir / "data"); }
    void TearDown() override { fs::remove_all(dir); }

    PlayResult Play(const std::string& script, bool isFromHome = true) {
        // The stream that writes this file is a temporary, destroyed at the end of its statement.
        // The script is therefore flushed and closed before the game opens it.
        const fs::path file = dir / "script.txt";
        // The game opens on its home screen: play the empty built-in map first, as a player does.
        std::ofstream(file) << (isFromHome ? "wait 2\npress bt_ombricdust\nframes 12\n" : "") << script;
        // The fixed seed makes two runs of one script comparable. Standard error is folded into
        // the output, so error messages can be searched for in `out`.
        const testrun::Run run = testrun::RunGame("--headless --seed 3 --data-dir '" + (dir / "data").string() +
                                                  "' --script '" + file.string() + "' 2>&1");
        PlayResult r;
        r.exitCode = run.exitCode;
        r.out = run.out;
        std::istringstream lines(r.out);
        // A line that starts like a JSON object but does not parse gives a discarded value instead
        // of an exception. It still takes a place in states, so the size checks count it.
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("{\"")) r.states.push_back(nlohmann::json::parse(line, nullptr, false));
        return r;
    }
};

// A type with no entry under "live" counts as 0. The state must have a "live" object, since a
// const lookup cannot add a missing key.
int Live(const nlohmann::json& state, const char* type) {
    return state["live"].value(type, 0);
}

TEST_F(WorldDriverTest, ALoadedWorldIsNotErasedByTheEraserChosenBeforeTheLoad) {
    PlayResult a = Play(
        "select Brick\n"
        "down -1 -1\n"
        "drag 1 -1 10\n"
        "up\n"
        "save 1\n"
        "eraser\n"
        "state\n"
        "load 1\n"
        "frames 3\n"
        "state\n"
        "down -1 -1\n"
        "drag 1 -1 10\n"
        "up\n"
        "state\n");
    ASSERT_EQ(a.exitCode, 0) << a.out;
    // The count is asserted, not just expected, because the lines below index states and would
    // read past the end if the run stopped early.
    ASSERT_EQ(a.states.size(), 3u) << a.out;
    EXPECT_EQ(a.states[0]["chosen"], "eraser");
    EXPECT_EQ(a.states[1]["chosen"], nullptr) << "the toolbar shows what the finger does";
    EXPECT_EQ(a.states[1]["isSpawnElement"], false);
    // The lower bound proves that the load brought the bricks back. Without it the comparison
    // below would also hold for an empty world.
    EXPECT_GT(a.states[1]["listObject"].get<int>(), 20);
    EXPECT_EQ(a.states[2]["listObject"], a.states[1]["listObject"]) << "a drag after the load erases nothing";
}

TEST_F(WorldDriverTest, PressScrollsAButtonOfAScrollingListIntoViewFirst) {
    PlayResult a = Play(
        "press bt_hardweapon\n"
        "press bt_lightsaber\n"  // far along the melee panel, out of view until scrolled
        "frames 2\n"
        "state\n"
        "select cloud\n"  // a display name, in any case
        "frames 2\n"
        "state\n");
    ASSERT_EQ(a.exitCode, 0) << a.out;
    ASSERT_EQ(a.states.size(), 2u) << a.out;
    EXPECT_EQ(a.states[0]["chosen"], "LightSaber");
    // The script chose the item by a display name, but the state reports its type name, hence
    // "Vapor" for "cloud".
    EXPECT_EQ(a.states[1]["chosen"], "Vapor");
}

TEST_F(WorldDriverTest, PaintSaveClearLoadEraseAndLoadABuiltInMap) {
    const std::string script =
        "select Sand\n"
        "down -1 1\n"
        "drag 1 1 10\n"
        "up\n"
        "select Brick\n"
        "down -2 -1\n"
        "drag 2 -1 20\n"
        "up\n"
        "frames 30\n"
        "state\n"
        "save 0\n"
        "clear\n"
        "state\n"
        "load 0\n"
        "state\n"
        "eraser\n"
        "down 1.6 -1\n"
        "drag 1.9 -1 3\n"
        "up\n"
        "state\n"
        "loadmap 2\n"
        "state\n";
    PlayResult a = Play(script);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    ASSERT_EQ(a.states.size(), 5u) << a.out;
    const auto& painted = a.states[0];
    EXPECT_GT(Live(painted, "Sand"), 20);
    EXPECT_GT(Live(painted, "Brick"), 20);
    // Sand and Brick share one material counter, so their live counts must add up to it exactly. A
    // grain counted twice or dropped from the counter shows up here.
    EXPECT_EQ(painted["cnt_dot_element"], Live(painted, "Sand") + Live(painted, "Brick"));
    EXPECT_EQ(painted["listObject"], painted["cnt_dot_element"]);
    EXPECT_EQ(painted["elementSelected"], "Brick");
    EXPECT_EQ(painted["isSpawnElement"], true);
    EXPECT_EQ(painted["texts"], nlohmann::json::array());

    const auto& cleared = a.states[1];
    EXPECT_EQ(cleared["cnt_dot_element"], 0);
    EXPECT_EQ(cleared["listObject"], 0);
    EXPECT_EQ(cleared["live"], nlohmann::json::object());

    const auto& loaded = a.states[2];
    // No `frames` line stands between `load 0` and its `state`, so the counts are compared before
    // the script asks for any further simulation.
    EXPECT_EQ(loaded["live"], painted["live"]);
    EXPECT_EQ(loaded["cnt_dot_element"], painted["cnt_dot_element"]);
    EXPECT_EQ(loaded["currentUserMap"], 0);
    EXPECT_EQ(loaded["isPlayingDefaultMap"], false);

    const auto& erased = a.states[3];
    // The eraser works from x = 1.6 to 1.9 on the Brick line, which was drawn to x = 2. Sand was
    // painted no further than x = 1, so its count must not change.
    EXPECT_LT(Live(erased, "Brick"), Live(loaded, "Brick"));
    EXPECT_EQ(Live(erased, "Sand"), Live(loaded, "Sand"));
    EXPECT_EQ(erased["cnt_dot_element"], Live(erased, "Sand") + Live(erased, "Brick"));

    const auto& platform = a.states[4];
    EXPECT_EQ(platform["currentDefaultMapName"], "Platform");
    EXPECT_GT(platform["cnt_dot_element"].get<int>(), 100);
    EXPECT_EQ(Live(platform, "Sand") + Live(platform, "Brick") > 0, true);

    // the same script on a fresh data folder gives the same world, hash included
    fs::remove_all(dir / "data");
    // The saved slot went with the old folder, so the second run cannot lean on anything the first
    // one stored.
    fs::create_directories(dir / "data");
    PlayResult b = Play(script);
    ASSERT_EQ(b.states.size(), a.states.size());
    for (size_t i = 0; i < a.states.size(); ++i) EXPECT_EQ(a.states[i]["hash"], b.states[i]["hash"]) << i;
}

TEST_F(WorldDriverTest, PaintingPastTheLimitShowsTheWarning) {
    std::string script = "wait 3.1\nselect Water\n";
    // Ten strokes, each nine units wide, are stacked from y = 0 to y = 2.7. They ask for more
    // water than the limit lets through.
    for (int row = 0; row < 10; ++row) {
        const std::string y = std::to_string(0.3 * row);
        script += "down -4.5 " + y + "\ndrag 4.5 " + y + " 8\nup\n";
    }
    script += "state\n";
    PlayResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_EQ(r.states.size(), 1u);
    const auto& s = r.states[0];
    // The limit is checked with some slack: a frame that begins below 700 may finish its batch, so
    // 700 to 759 passes and 760 fails.
    EXPECT_GE(s["cnt_dot_element"].get<int>(), 700);
    EXPECT_LT(s["cnt_dot_element"].get<int>(), 760) << "one frame may pass 700, no more";
    EXPECT_EQ(s["texts"], nlohmann::json::array({"Limit Element"}));
}

TEST_F(WorldDriverTest, BadWorldVerbsStopTheScriptBeforeItRuns) {
    // The two unknown-item cases differ: 'Lava2' matches no item at all, while 'Ash' is a known
    // item that the toolbar does not offer. The `frames 1` before 'Ash' moves the expected line
    // number to 2.
    const struct {
        const char* text;
        const char* expect;
    } cases[] = {
        {"select Lava2\n", ":1: select: 'Lava2' is neither a DotElementType nor an item's display name"},
        {"frames 1\nselect Ash\n", ":2: select: 'Ash' has no toolbar button"},
        {"select\n", ":1: select: takes one item name"},
        {"save -1\n", ":1: save: takes one whole number"},
        {"load one\n", ":1: load: takes one whole number"},
        {"loadmap 1 2\n", ":1: loadmap: takes one whole number"},
        {"eraser now\n", ":1: eraser: takes no arguments"},
    };
    for (const auto& c : cases) {
        PlayResult r = Play(c.text, false);
        // Exit code 2 marks a refused script, as opposed to the 0 of a completed run.
        EXPECT_EQ(r.exitCode, 2) << c.text;
        EXPECT_NE(r.out.find(c.expect), std::string::npos) << r.out;
    }
}

}  // namespace
