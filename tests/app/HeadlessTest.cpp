// Drives the real executable headless, as a player's script would.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "engine/Texture.h"
#include "tests/common/RunGame.h"
#include "engine/services/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

using RunResult = testrun::Run;

// The redirect folds the error stream into the captured output, so one text search covers both
// results and complaints.
RunResult RunGame(const std::string& args) {
    return testrun::RunGame("--headless " + args + " 2>&1");
}

// Gives a test its own scratch folder, named after the process and the test so that parallel runs
// do not collide, and removes it afterwards. Run starts the game on a new data folder; RunIn takes
// an existing one, for tests that need two runs to share a store.
struct HeadlessTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("ombric_headless_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // Each run gets a fresh data folder: the player's own settings and slots never leak in.
    RunResult Run(const std::string& args) {
        // The counter goes up with each call: the first run of a test gets data0, the second
        // data1.
        const fs::path data = dir / ("data" + std::to_string(runs++));
        fs::create_directories(data);
        return RunIn(data, args);
    }
    RunResult RunIn(const fs::path& data, const std::string& args) {
        return RunGame("--data-dir '" + data.string() + "' " + args);
    }
    int runs = 0;
    // Writes a script file and returns its path. The stream is a temporary, so the file is flushed
    // and closed before the path is handed out; a second call with the same name overwrites the
    // first script.
    std::string Script(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        std::ofstream(p) << text;
        return p.string();
    }
};

TEST_F(HeadlessTest, SameSeedAndScriptGiveTheSameStateEveryFrame) {
    std::string s = Script("pour.txt",
                           "wait 2\n"
                           "press bt_ombricdust\n"
                           "select Water\n"
                           "down -1 2\n"
                           "drag 1 2 20\n"
                           "up\n"
                           "state\n"
                           "wait 1\n"
                           "state\n"
                           "frames 30\n"
                           "state\n");
    // The two runs use separate data folders, so equal output cannot come from one run reading
    // what the other stored.
    RunResult a = Run("--seed 7 --script " + s);
    RunResult b = Run("--seed 7 --script " + s);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("\"hash\""), std::string::npos) << a.out;
    // grains were poured and are falling: the hash changes between the samples
    size_t first = a.out.find("\"hash\""), second = a.out.find("\"hash\"", first + 1);
    ASSERT_NE(second, std::string::npos);
    // The 26 characters are the 6 of the quoted key and the 20 after it, enough to reach into the
    // value. The samples compared are the first two of three, one second of game time apart.
    EXPECT_NE(a.out.substr(first, 26), a.out.substr(second, 26));
}

// Loading the file back proves that it decodes as a PNG, and its size must be the one asked for
// with --screen.
TEST_F(HeadlessTest, ScreenshotIsAPngOfTheScene) {
    std::string png = (dir / "shot.png").string();
    RunResult r = Run("--screen 360x640 --frames 120 --screenshot " + png);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    auto tex = engine::Texture::LoadPng(png);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 360);
    EXPECT_EQ(tex->height(), 640);
    // the home screen is drawn: its panel differs from the background around it
    EXPECT_NE(tex->GetPixelRgba8(180, 320), tex->GetPixelRgba8(180, 6)) << "the home screen is drawn";
}

// Runs one faulty script or command line per row and looks for its message. The number between
// colons is the script line, counted from 1: "jump" on the second line gives ":2:". The limits
// agree at 60 frames a second: 86400 s is 5184000 frames, so 5184001 is the first count refused.
TEST_F(HeadlessTest, BadScriptLinesStopWithExitCodeTwo) {
    const struct {
        std::string text;  // the script, or empty for `args` alone
        std::string args;
        std::string expect;
    } cases[] = {
        {"frames 2\njump 1 2\n", "", ":2: unknown command 'jump'"},
        {"down 1\n", "", ":1: down: takes 2 numbers"},
        {"wait soon\n", "", ":1: wait: 'soon' is not a number"},
        {"key home\n", "", ":1: key: knows only 'key back'"},
        {"select rocket\n", "", ":1: select: 'rocket' names several items: RocketGun Rocket"},
        {"select Marble\n", "", "'Marble' is neither a DotElementType nor an item's display name"},
        // Counts that would overflow the frame counter, and so run nothing, are refused.
        {"wait 1e30\n", "", ":1: wait: takes seconds from 0 to 86400"},
        {"wait 40000000\n", "", ":1: wait: takes seconds from 0 to 86400"},
        {"wait -1\n", "", ":1: wait: takes seconds from 0 to 86400"},
        {"frames 4294967296\n", "", ":1: frames: takes a whole number of frames from 0 to 5184000"},
        {"drag 1 2 1e9\n", "", ":1: drag: takes from 1 to 5184000 steps"},
        {"sdown 1e30 10\n", "", ":1: sdown: '1e30' is out of reach: points lie within +-100000"},
        {"at 1 -100001\n", "", ":1: at: '-100001' is out of reach"},
        {"", "--frames 4294967296", "ombric: --frames takes a whole number from 0 to 5184000"},
        {"", "--frames 5184001", "ombric: --frames takes a whole number from 0 to 5184000"},
        {"", "--script " + dir.string(), "ombric: script " + dir.string() + " is a folder, not a file"},
        {"", "--script /dev/zero", "ombric: script /dev/zero is larger than 16 MiB"},
    };
    for (auto& c : cases) {
        // A row with script text ignores its args. The same bad.txt is rewritten for each such
        // row.
        RunResult r = Run(c.text.empty() ? c.args : "--script " + Script("bad.txt", c.text));
        EXPECT_EQ(r.exitCode, 2) << c.text << c.args;
        // Searched for as a part of the output, since what surrounds the message, such as a
        // script's path, varies from run to run.
        EXPECT_NE(r.out.find(c.expect), std::string::npos) << r.out;
    }
}

// Damages a settings file in two ways, then starts the game twice on the same folder: the first
// start must report the damage on screen, the second must show no text.
TEST_F(HeadlessTest, ADamagedStoreIsReportedOnceAtStartUpWithWhatCameBack) {
    const struct {
        const char* name;
        bool isTruncated;  // else garbage
        const char* text;
    } cases[] = {
        {"truncated", true, R"("texts":\["Save data damaged: [1-9][0-9]* restored"\])"},
        {"garbage", false, R"("texts":\["Save data damaged, none restored"\])"},
    };
    const std::string script = Script("look.txt", "wait 2\nstate\nprefs\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / c.name;
        fs::create_directories(data);
        const std::string file = (data / "settings.db").string();
        if (c.isTruncated) {
            ASSERT_TRUE(engine::SettingsStore::Open(file));
            engine::SettingsStore::Get().SetInt("CountGame", 5);
            // 200 notes of 300 bytes put about 60000 bytes behind CountGame, so the cut below
            // removes part of the data and still leaves something to restore.
            for (int i = 0; i < 200; ++i)
                engine::SettingsStore::Get().SetString("note" + std::to_string(i), std::string(300, 'n'));
            // The store has to be closed before the file is cut, or later writes through the open
            // store could undo the damage.
            engine::SettingsStore::Close();
            // Keeps the first six tenths: a file of 100000 bytes would end at 60000.
            fs::resize_file(file, fs::file_size(file) * 6 / 10);
        } else {
            std::ofstream(file, std::ios::binary) << std::string(5000, '\x5a');
        }
        RunResult first = RunIn(data, "--script " + script);
        ASSERT_EQ(first.exitCode, 0) << first.out;
        // The truncated case's pattern starts its count with a digit from 1 to 9, so "0 restored"
        // would not pass.
        EXPECT_TRUE(std::regex_search(first.out, std::regex(c.text))) << first.out;
        if (c.isTruncated) {
            EXPECT_NE(first.out.find("\"CountGame\":5"), std::string::npos)
                << "a setting came back: " << first.out;
        }
        RunResult second = RunIn(data, "--script " + script);
        EXPECT_NE(second.out.find("\"texts\":[]"), std::string::npos) << "told once: " << second.out;
    }
}

TEST_F(HeadlessTest, MissingResourcesAreNamedWithTheirFolderAndExitOne) {
    // Every resource but the canvases, linked from the real folder.
    const fs::path partial = dir / "partial";
    // UI is a real folder here, not a link, because one of its files has to be left out; linking
    // the whole folder would bring Canvases.json back.
    fs::create_directories(partial / "UI");
    for (const auto& e : fs::directory_iterator(OMBRIC_RESOURCE_DIR))
        if (e.path().filename() != "UI")
            fs::create_directory_symlink(e.path(), partial / e.path().filename());
    for (const auto& e : fs::directory_iterator(fs::path(OMBRIC_RESOURCE_DIR) / "UI"))
        if (e.path().filename() != "Canvases.json")
            fs::create_symlink(e.path(), partial / "UI" / e.path().filename());
    fs::create_directories(dir / "empty");
    // In the row for the empty folder the comma after the first name shows that the list goes on.
    // In the partial row the canvases must come first in the list, and "Scenes/" must not appear,
    // since those files are present through the links.
    const struct {
        fs::path root;
        std::string expect;
        const char* notExpected;
    } cases[] = {
        {dir / "nowhere", "no resource folder at " + (dir / "nowhere").string(), nullptr},
        {dir / "empty", "resources missing from " + (dir / "empty").string() + ": Scenes/Loading.json, ",
         nullptr},
        {partial, "resources missing from " + partial.string() + ": UI/Canvases.json (", "Scenes/"},
    };
    for (const auto& c : cases) {
        RunResult r = Run("--resources '" + c.root.string() + "' --frames 10");
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find(c.expect), std::string::npos) << r.out;
        if (c.notExpected) {
            EXPECT_EQ(r.out.find(c.notExpected), std::string::npos) << r.out;
        }
    }
    // The counter-check: with the complete folder the same option succeeds, so the failures above
    // come from the missing files and not from --resources itself.
    EXPECT_EQ(Run("--resources " + std::string(OMBRIC_RESOURCE_DIR) + " --frames 10").exitCode, 0);
}

TEST_F(HeadlessTest, TheTerminalShowsRoutineLinesOnlyWhenAskedFor) {
    for (const bool isVerbose : {false, true}) {
        RunResult r = Run(std::string(isVerbose ? "--verbose " : "") + "--frames 150");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        // Compares presence with the flag, so the line must appear in the verbose run and be
        // absent from the quiet one.
        EXPECT_EQ(r.out.find("analytics: OpenGame") != std::string::npos, isVerbose) << r.out;
    }
}

TEST_F(HeadlessTest, DrawingEveryFrameShowsAndChangesNothingElse) {
    // The same painting run drawn only when read and drawn every frame: the same states, the same pictures.
    auto shot = [this](const std::string& mode, const char* when) { return (dir / (mode + when + ".png")).string(); };
    std::string out[2];
    const std::string modes[2] = {"lazy", "every"};
    // Pass 0 draws when read, pass 1 adds --draw-every-frame. No seed is given, so the comparison
    // also relies on headless runs repeating themselves without one.
    for (int m = 0; m < 2; ++m) {
        const std::string script = Script(modes[m] + ".txt", "wait 2\npress bt_ombricdust\nwait 1\nselect Sand\n"
                                                            "screenshot " + shot(modes[m], "before") + "\n"
                                                            "down -1 2\ndrag 1 2 20\nup\nstate\nwait 0.5\n"
                                                            "screenshot " + shot(modes[m], "after") + "\nstate\n");
        RunResult r = Run(std::string(m ? "--draw-every-frame " : "") + "--screen 360x640 --script " + script);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        out[m] = r.out;
    }
    // The script names and picture paths differ between the two passes, so this holds only while
    // the run prints neither of them.
    EXPECT_EQ(out[0], out[1]);
    auto lazyBefore = engine::Texture::LoadPng(shot("lazy", "before"));
    auto lazyAfter = engine::Texture::LoadPng(shot("lazy", "after"));
    auto everyAfter = engine::Texture::LoadPng(shot("every", "after"));
    ASSERT_TRUE(lazyBefore && lazyAfter && everyAfter);
    // Without this check two pictures that both missed the sand would pass the comparison below.
    EXPECT_NE(lazyBefore->data(), lazyAfter->data()) << "the poured sand is in the picture";
    EXPECT_EQ(lazyAfter->data(), everyAfter->data());
}

}  // namespace
