// The headless driver with humanoids: the same script gives the same world, state and point
// queries describe them, the finger carries them, and a saved world brings them back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/common/RunGame.h"

namespace {

// Runs a script in the real program on a fresh settings store; returns its state lines.
std::vector<nlohmann::json> RunScript(const std::string& name, const std::string& script) {
    const std::string path = ::testing::TempDir() + "/" + name + ".txt";
    FILE* f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr);
    // EXPECT_NE doesn't stop the function, and ASSERT can't be used where a value is returned, so
    // a failed open leaves here with no lines, and the caller's size check then fails too.
    if (!f) return {};
    std::fputs(script.c_str(), f);
    std::fclose(f);
    const std::string dir = ::testing::TempDir() + "/" + name + "-" + std::to_string(::getpid());
    // Each run must start from an empty store: a second call with the same name in this process
    // gets the same directory and would otherwise see what the first run left there.
    std::filesystem::remove_all(dir);
    // Stderr is dropped so that log text can't mix with the JSON lines parsed below.
    testrun::Run r = testrun::RunGame("--headless --data-dir " + dir + " --script " + path + " 2>/dev/null");
    EXPECT_EQ(r.exitCode, 0);
    std::vector<nlohmann::json> lines;
    // Takes one JSON value per newline-ended line; a tail without a newline is ignored. For
    // "{}\n[]\n" it cuts 0..2, then 3..5, and stops at 6.
    for (size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(nlohmann::json::parse(r.out.substr(at, end - at)));
    return lines;
}

TEST(HumanDriverTest, TwentyHumanoidsGiveTheSameHashAndTheDriverDescribesThem) {
    std::string script = "wait 2\npress bt_ombricdust\nwait 1\nselect Human1\n";
    // Taps from x = -3.8 to -3.8 + 0.4 * 19 = 3.8, all at height 1.5, so the humanoids drop side
    // by side.
    for (int i = 0; i < 20; ++i)
        script += "tap " + std::to_string(-3.8f + 0.4f * static_cast<float>(i)) + " 1.5\n";
    // `state` and `at` print one line each, which makes the two lines expected below.
    script += "wait 4\nstate\nat 0 -1.2\n";
    const auto first = RunScript("humans20", script), second = RunScript("humans20", script);
    ASSERT_EQ(first.size(), 2u);
    // Compares the whole parsed output of both runs, so a difference in any reported value fails,
    // not just one in the hash.
    EXPECT_EQ(first, second) << "the same world, hash and all";
    const auto& state = first[0];
    ASSERT_EQ(state["humans"].size(), 20u);
    for (const auto& hum : state["humans"]) {
        EXPECT_EQ(hum["type"], "Human1");
        EXPECT_EQ(hum["maxHealth"], 300);
        EXPECT_TRUE(hum["facing"] == 1 || hum["facing"] == -1);
        EXPECT_EQ(hum["limbsAttached"], 14);
        EXPECT_TRUE(hum["weapon"].is_null());
        for (const char* flag : {"isDied", "isFire", "isPoison", "isErode", "isFrozen", "isLightningStrike"})
            EXPECT_EQ(hum[flag], false) << flag;
        EXPECT_EQ(hum["isGravity"], true);
        EXPECT_GT(hum["position"][1].get<float>(), -1.9f) << "nobody sank into the floor";
    }
    const auto& at = first[1];
    ASSERT_FALSE(at["items"].empty()) << at;
    EXPECT_EQ(at["items"][0]["owner"], "Human1");
    EXPECT_TRUE(at["items"][0]["limb"].is_string());
    EXPECT_TRUE(at["items"][0]["health"].is_number());
}

TEST(HumanDriverTest, SavedHumanoidsComeBackWhereTheyStood) {
    // Three `state` commands give the three lines: after the save, after the clear, and one frame
    // after the load.
    const auto lines =
        RunScript("humansave",
                  "wait 2\npress bt_ombricdust\nwait 1\nselect Orc\nwait 1.6\ntap -1.5 0\n"
                  "select Skeleton\nwait 1.6\ntap 1.5 0\nwait 2\nsave 1\nstate\nwait 2\nclear\n"
                  "wait 1\nstate\nload 1\nframes 1\nstate\n");
    ASSERT_EQ(lines.size(), 3u);
    const auto &saved = lines[0]["humans"], &cleared = lines[1]["humans"], &loaded = lines[2]["humans"];
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(cleared.empty());
    EXPECT_EQ(lines[1]["cnt_human_element"], 0);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(lines[2]["cnt_human_element"], 2);
    // Pairs humanoids by index, so the list order has to survive saving and loading as well.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(loaded[i]["type"], saved[i]["type"]);
        EXPECT_NEAR(loaded[i]["position"][0].get<float>(), saved[i]["position"][0].get<float>(), 0.4f);
        EXPECT_NEAR(loaded[i]["position"][1].get<float>(), saved[i]["position"][1].get<float>(), 0.4f);
        EXPECT_EQ(loaded[i]["health"], 300);
    }
}

TEST(HumanDriverTest, DownMoveAndUpOnAHumanoidCarryItAndLetItFall) {
    const auto lines =
        RunScript("humandrag",
                  "wait 2\npress bt_ombricdust\nwait 1\nselect Human1\nwait 1.6\ntap 0 1.5\nframes 2\n"
                  "down 0.02 1.4\ndrag 1.5 4 20\nwait 0.5\nstate\nup\nwait 5\nstate\n");
    ASSERT_EQ(lines.size(), 2u);
    const auto &held = lines[0], &dropped = lines[1];
    // A press that missed the body would show up as a second humanoid.
    ASSERT_EQ(held["humans"].size(), 1u) << "the press took the humanoid instead of placing another";
    // The drag goes from about x = 0 to 1.5, 4; the bounds 0.8 and 2.0 ask only for about half of
    // that, leaving room for the body to trail the finger.
    EXPECT_GT(held["humans"][0]["position"][0].get<float>(), 0.8f);
    EXPECT_GT(held["humans"][0]["position"][1].get<float>(), 2.0f) << "carried up by the finger";
    EXPECT_LT(dropped["humans"][0]["position"][1].get<float>(), -1.0f) << "fallen back to the floor";
    EXPECT_FALSE(dropped["humans"][0]["isDied"].get<bool>());
}

}  // namespace
