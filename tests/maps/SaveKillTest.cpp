// The real game killed at each step of a slot save: after the next start the slot holds a world and
// the picture of that same world, or nothing at all. (tools/kill_trial.py kills it at random.)
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/FaultPoint.h"
#include "engine/Texture.h"
#include "engine/services/SettingsStore.h"
#include "maps/SlotPictureFile.h"
#include "tests/maps/MapDialogFixture.h"

namespace fs = std::filesystem;

namespace {

// Bricks saved into slot 1, then stones added and saved again.
constexpr const char* SAVE_TWICE =
    "wait 2\n"
    "press bt_ombricdust\n"
    "wait 0.5\n"
    "select Brick\n"
    "down -1 0\n"
    "drag 1 0 10\n"
    "up\n"
    "save 1\n"
    "select Stone\n"
    "down -1 1.5\n"
    "drag 1 1.5 10\n"
    "up\n"
    "save 1\n"
    "wait 1.5\n";
// A start without any input. The wait gives the game time to settle what the killed run left
// behind before the script ends.
constexpr const char* START_ONLY = "wait 2.5\n";

// Runs the game through the shell and waits for it to end. The fault travels as an environment
// variable set for this one command; an empty fault leaves the variable out, giving an ordinary
// run. The result is the exit code, or -1 when there was no normal exit.
int RunGame(const fs::path& data, const fs::path& script, const std::string& fault) {
    const std::string cmd = (fault.empty() ? "" : "OMBRIC_FAULT='" + fault + "' ") + OMBRIC_EXE +
                            " --headless --data-dir '" + data.string() + "' --script '" + script.string() +
                            "' >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveKillTest, AGameKilledAtAnyStepOfASaveStartsWithAMatchingPair) {
    enum class World { None, Bricks, BricksAndStones };
    // The number after the colon picks the occurrence, so ":2" strikes during the second save. The
    // committed document decides the outcome: killed at picture-staged:2 the slot still holds
    // bricks alone, killed at document-committed:2 it holds bricks and stones, even though the
    // picture is not yet published.
    const struct {
        const char* fault;
        World expected;
    } cases[] = {
        {"file-half-written:1", World::None},  // the first picture cut short
        {"document-committed:1", World::Bricks},
        {"file-half-written:2", World::Bricks},
        {"picture-staged:2", World::Bricks},
        {"document-committed:2", World::BricksAndStones},
        {"picture-published:2", World::BricksAndStones},
    };
    const fs::path dir = fs::path(::testing::TempDir()) / ("ombric-kill-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path saveTwice = dir / "save.txt", startOnly = dir / "start.txt";
    std::ofstream(saveTwice) << SAVE_TWICE;
    std::ofstream(startOnly) << START_ONLY;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each case gets a data folder of its own, so its first save really goes into an empty
        // slot.
        const fs::path data = dir / c.fault;
        fs::create_directories(data);
        // The special exit code proves that the fault was reached. A script that ran to its end
        // would return something else and the case would test nothing.
        ASSERT_EQ(RunGame(data, saveTwice, c.fault), engine::FaultPoint::EXIT_CODE) << "killed at that step";
        ASSERT_EQ(RunGame(data, startOnly, ""), 0);

        ASSERT_TRUE(engine::SettingsStore::Open((data / "settings.db").string()));
        // SlotPictureFile finds its files through the data folder, so this process must point at
        // the folder the game used before asking for any path.
        engine::DataFolder::SetOverride(data.string());
        const std::string document = engine::SettingsStore::Get().GetString("UserMapData_1");
        const bool hasBricks = document.find("\"elementType\":124") != std::string::npos;
        // The comma after the 2 keeps types such as 20 or 24 from being taken for stone.
        const bool hasStones = document.find("\"elementType\":2,") != std::string::npos;
        const World world = !hasBricks ? World::None : hasStones ? World::BricksAndStones : World::Bricks;
        EXPECT_EQ(world, c.expected) << document;
        EXPECT_FALSE(fs::exists(SlotPictureFile::SidePath(1))) << "settled at start";
        if (c.expected == World::None) {
            EXPECT_FALSE(fs::exists(SlotPictureFile::Path(1)));
        } else {
            // Passing the tag of the stored document makes the read succeed only for a picture of
            // that same world; an older picture that is otherwise intact must not count as Shown.
            const SlotPictureFile::Picture picture =
                SlotPictureFile::Read(1, SlotPictureFile::DocumentTag(document), 64, 64);
            EXPECT_EQ(picture.status, SlotPictureFile::Status::Shown) << picture.why;
            std::ifstream in(SlotPictureFile::Path(1), std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
            // Looks up the tag in the raw PNG bytes as well, so the pairing is checked without
            // relying on Read alone.
            EXPECT_EQ(engine::Texture::FindPngText(bytes, SlotPictureFile::TAG_KEYWORD),
                      SlotPictureFile::DocumentTag(document));
        }
        // The override and the open store are shared by the whole process and must be released
        // before the next case opens its own folder.
        engine::DataFolder::SetOverride("");
        engine::SettingsStore::Close();
    }
    // With an error code the clean-up does not throw on a file system error, so leftover files
    // cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
