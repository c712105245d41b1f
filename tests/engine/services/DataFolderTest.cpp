/*
 * Checks where the data folder lies and which names may be joined to it. The folder comes from the
 * environment or from an override, and asking for its path leaves it created on disk. Both the
 * environment and the override are state of the whole process, so each test puts them back,
 * through scoped variables and the fixture's TearDown. Joined names must stay below the folder; a
 * refused one gives an empty string and one warning.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/services/DataFolder.h"
#include "tests/engine/services/TempDir.h"

using engine::DataFolder;
using engine::Log;
using engine::LogLevel;
using engine::fixtures::TempDir;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The old value is copied into a string,
    // because the pointer from getenv may not survive the setenv that follows.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was not set before is removed again, not left behind as an empty one.
    ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> previous;
};

struct DataFolderTest : ::testing::Test {
    TempDir dir;
    std::vector<std::string> warnings;
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        DataFolder::SetOverride("");
        Log::SetSink({});
    }
};

TEST_F(DataFolderTest, DefaultFollowsTheEnvironmentAndIsCreated) {
    const std::string xdg = dir / "xdg";
    const std::string home = dir / "home";
    struct Case {
        const char* xdgValue;
        std::string expected;
    };
    const Case cases[] = {
        {xdg.c_str(), xdg + "/ombric"},
        {nullptr, home + "/.local/share/ombric"},
        {"relative/ignored", home + "/.local/share/ombric"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgValue ? c.xdgValue : "(unset)");
        // Made inside the loop, so each row's value is undone before the next row sets its own.
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
        DataFolder::SetOverride("");  // forget the folder resolved before
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(DataFolderTest, OverrideIsCreatedAndJoinStaysInside) {
    DataFolder::SetOverride(dir / "custom/deeper/");
    // The slash at the end of the override is dropped, so joined paths do not get a double one.
    const std::string root = dir / "custom/deeper";
    EXPECT_EQ(DataFolder::Path(), root);
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_EQ(DataFolder::Join("UserImages/Map 1.png"), root + "/UserImages/Map 1.png");
    EXPECT_EQ(DataFolder::Join("./a/./b.txt"), root + "/a/b.txt");
    // Only a whole ".." component is refused; a name that merely starts with two dots is an
    // ordinary file.
    EXPECT_EQ(DataFolder::Join("..hidden"), root + "/..hidden");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(DataFolderTest, RefusesNamesThatLeaveTheFolder) {
    DataFolder::SetOverride(dir / "root");
    ASSERT_EQ(DataFolder::Path(), dir / "root");
    fs::create_directories(dir / "outside");
    // This link lies inside the folder but leads out of it, so comparing path text alone would not
    // catch it.
    fs::create_symlink(dir / "outside", dir / "root/escape");
    // "a/../b" is refused although it would end up inside. The last name is built with its length,
    // as the string would otherwise stop at the zero byte.
    const std::string refused[] = {
        "/etc/passwd",          "../x", "a/../../x", "a/../b", "..", "", ".", "escape/file.png", "escape",
        std::string("a\0b", 3),
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        warnings.clear();
        EXPECT_EQ(DataFolder::Join(name), "");
        EXPECT_EQ(warnings.size(), 1u);
    }
}

}  // namespace
