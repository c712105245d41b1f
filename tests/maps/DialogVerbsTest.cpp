// The driver's save and load verbs, which go through the toolbar and the dialogs: run through the real
// executable as a player's script.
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

namespace {

namespace fs = std::filesystem;

class DialogVerbsTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("ombric_dialog_verbs_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir / "data"); }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the script after opening gameplay on the empty map; returns the exit code, fills `states`.
    int Play(const std::string& script, std::vector<nlohmann::json>& states, std::string& out) {
        const fs::path file = dir / "script.txt";
        std::ofstream(file) << "wait 2\npress bt_ombricdust\nframes 12\n" << script;
        const std::string cmd = std::string(OMBRIC_EXE) + " --headless --verbose --screen 360x640 --data-dir '" +
                                (dir / "data").string() + "' --script '" + file.string() + "' 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        const int status = pclose(p);
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("{\"")) states.push_back(nlohmann::json::parse(line, nullptr, false));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(DialogVerbsTest, SaveAndLoadGoThroughTheDialogs) {
    std::vector<nlohmann::json> s;
    std::string out;
    const std::string script =
        "loadmap 2\nwait 1\nsave 1\nstate\n"  // an empty slot: saved at once
        "loadmap 0\nsave 1\nstate\n"          // a filled slot: the verb confirms the overwrite
        "loadmap 2\nload 1\nstate\n"          // slot 1 now holds the empty world
        "load 4\nstate\n";                    // an empty slot is refused; the world stays
    ASSERT_EQ(Play(script, s, out), 0) << out;
    ASSERT_EQ(s.size(), 4u) << out;
    EXPECT_EQ(s[0]["currentUserMap"], 1);
    EXPECT_EQ(s[0]["texts"], nlohmann::json::array({"Saving"}));
    EXPECT_EQ(s[0]["screens"], nlohmann::json::array({"UIGameplayOmbric", "PopupText"}));
    EXPECT_TRUE(fs::exists(dir / "data" / "UserImages" / "Map 1.png"));
    EXPECT_NE(out.find("Save Current User Map 1 successfully!!!"), std::string::npos);
    const auto saves = [&out] {
        int n = 0;
        for (size_t at = out.find("successfully!!!"); at != std::string::npos;
             at = out.find("successfully!!!", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(saves(), 2) << "the second save was confirmed";
    EXPECT_EQ(s[2]["cnt_dot_element"], 0) << "the empty world replaced the Platform map";
    EXPECT_EQ(s[2]["isPlayingDefaultMap"], false);
    EXPECT_EQ(s[3]["texts"].back(), "Slot is empty!");
    EXPECT_EQ(s[3]["screens"][0], "UIGameplayOmbric");
    EXPECT_EQ(s[3]["isLockGameplay"], false) << "the refused load's dialog was closed";
    EXPECT_EQ(s[3]["timeScale"], 1.0);
}

}  // namespace
