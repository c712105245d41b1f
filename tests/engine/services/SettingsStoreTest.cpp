/*
 * Exercises SettingsStore against real database files: value kinds, odd keys, a killed writer,
 * damaged files and places where no file can be made. Every test has a temporary folder, and the
 * data folder is redirected into it. Most checks open the store a second time before reading, so
 * that the values come from the file and not from memory. Get() returns one shared store, and
 * references to it are used across several Open calls. The crash and damage tests also look at the
 * file from outside, through SQLite or as raw bytes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/services/DataFolder.h"
#include "engine/services/SettingsStore.h"
#include "tests/engine/services/TempDir.h"

using engine::Log;
using engine::LogLevel;
using engine::SettingsStore;
using engine::fixtures::TempDir;

namespace {

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Checked with the database library directly, not through the store under test.
std::string QuickCheck(const std::string& file) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    // Without SQLITE_OPEN_CREATE a missing file is an error; otherwise SQLite would make an empty
    // database that passes the check. A whole database answers with the single row "ok".
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
            answer = sqlite3_errmsg(db);
        } else if (sqlite3_step(st) == SQLITE_ROW) {
            answer = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        } else {
            answer = sqlite3_errmsg(db);
        }
        // st is still null when the prepare failed, and finalizing null does nothing.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return answer;
}

// Counts one name for each damaged store: the -wal, -shm and -journal companions kept beside it
// are skipped.
std::vector<std::string> DamagedCopies(const TempDir& dir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
        const std::string name = entry.path().filename().string();
        const bool isJournal = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.rfind("settings.db.damaged-", 0) == 0 && !isJournal) found.push_back(name);
    }
    return found;
}

struct SettingsStoreTest : ::testing::Test {
    TempDir dir;
    // Uses dir, so it has to be declared after it.
    std::string file = dir / "settings.db";
    std::vector<std::string> warnings;

    void SetUp() override {
        // Nothing here may touch the real user's folder.
        engine::DataFolder::SetOverride(dir / "data");
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        // Closed here because dir is destroyed only after TearDown, and no connection should be
        // open on a file in it by then.
        SettingsStore::Close();
        engine::DataFolder::SetOverride("");
        Log::SetSink({});
    }
};

TEST_F(SettingsStoreTest, ValuesKeepTheirKindAcrossReopen) {
    ASSERT_TRUE(SettingsStore::Open(file));
    SettingsStore& s = SettingsStore::Get();
    EXPECT_TRUE(s.IsPersistent());
    s.SetInt("lives", -42);
    s.SetFloat("volume", 0.1f);
    s.SetFloat("tiny", 1e-30f);
    // The length of 8 counts bytes: two letters, a two-byte character, the NUL and "tai". Bytes
    // after the NUL must come back too.
    s.SetString("name", std::string("Zo\xC3\xAB\0tail", 8));
    s.SetString("empty", "");
    s.SetInt("replaced", 5);
    // Writing under an existing key replaces its kind along with its value.
    s.SetString("replaced", "now text");
    s.SetInt("gone", 1);
    s.DeleteKey("gone");
    s.Save();

    // Opens the same file again while the store is in use. The reference s stays good and now
    // reads what was saved.
    ASSERT_TRUE(SettingsStore::Open(file));
    EXPECT_EQ(s.GetInt("lives"), -42);
    EXPECT_EQ(s.GetFloat("volume"), 0.1f);
    EXPECT_EQ(s.GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(s.GetString("name"), std::string("Zo\xC3\xAB\0tail", 8));
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("empty", "def"), "");
    EXPECT_EQ(s.GetString("replaced"), "now text");
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"empty", "lives", "name", "replaced", "tiny", "volume"}));

    // Numbers convert between themselves; text never reads as a number, nor a number as text.
    EXPECT_EQ(s.GetFloat("lives"), -42.0f);
    s.SetFloat("half", 2.5f);
    s.SetFloat("huge", 1e20f);
    // 2.5 rounds to 3. 1e20 fits no int, so the caller's default comes back instead of a clamped
    // number.
    EXPECT_EQ(s.GetInt("half"), 3);
    EXPECT_EQ(s.GetInt("huge", -1), -1);
    EXPECT_EQ(s.GetInt("name", 7), 7);
    EXPECT_EQ(s.GetFloat("replaced", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("lives", "def"), "def");
    EXPECT_EQ(s.GetInt("missing", 9), 9);
    EXPECT_FALSE(s.HasKey("missing"));

    s.DeleteAll();
    // Opened again to show that the deletion reached the file.
    ASSERT_TRUE(SettingsStore::Open(file));
    EXPECT_TRUE(s.Keys().empty());
    // front() is evaluated only when the check fails, and then there is at least one warning.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SettingsStoreTest, KeysAndValuesWithSqlSyntaxAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "'; DROP TABLE settings; --", "a\"b", "it's", "%", "_", "?1", ":key", "", "x' OR '1'='1",
        "\xD0\xBA\xD0\xBB",
    };
    ASSERT_TRUE(SettingsStore::Open(file));
    SettingsStore& s = SettingsStore::Get();
    // Each value contains its key, so a value filed under the wrong key would be noticed.
    for (const std::string& key : keys) s.SetString(key, "'); DELETE FROM settings; -- " + key);

    ASSERT_TRUE(SettingsStore::Open(file));
    std::vector<std::string> sorted = keys;
    // Strings compare byte by byte as unsigned values, which puts the Cyrillic key after the ASCII
    // ones. Keys() has to use the same order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(s.Keys(), sorted);
    for (const std::string& key : keys) {
        EXPECT_EQ(s.GetString(key), "'); DELETE FROM settings; -- " + key) << key;
    }
    // Patterns are not patterns: "%" and "_" name only themselves.
    s.DeleteKey("%");
    s.DeleteKey("_");
    // Exactly two keys may go. Read as a pattern, "%" would match every key.
    EXPECT_EQ(s.Keys().size(), keys.size() - 2);
}

// A child writes k0, k1, ... and reports each write after it returned; it is killed mid-burst. Every
// reported write must be there afterwards, in a store that is still whole.
TEST_F(SettingsStoreTest, CompletedWritesSurviveSigkill) {
    const int ROUNDS = 3;
    int next = 0;  // first key of the round
    int lastReported = -1;
    for (int round = 0; round < ROUNDS; ++round) {
        SettingsStore::Close();  // no open connection may cross the fork
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child leaves only through _exit or the signal, so it never runs the test framework's
        // teardown or flushes buffers copied from the parent.
        if (child == 0) {
            close(pipeFds[0]);
            if (!SettingsStore::Open(file)) _exit(2);
            SettingsStore& s = SettingsStore::Get();
            for (int i = next;; ++i) {
                const std::string key = "k" + std::to_string(i);
                // Alternating between a number and a text of over 200 bytes puts both kinds of
                // write in the path of the signal.
                if (i % 2) {
                    s.SetInt(key, i * 7);
                } else {
                    s.SetString(key, "value " + std::to_string(i) + std::string(200, 'x'));
                }
                // Sent only after the setter returned, so a number in the pipe stands for a
                // completed write. A pipe write this small is atomic, so the parent never sees
                // half a number.
                if (write(pipeFds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
            }
        }
        // The parent must give up its own write end, or the read below would never see end of file
        // once the child is dead.
        close(pipeFds[1]);
        // Gives 40, 97 and 154, so each round is cut off at a different point.
        const int killAfter = 40 + round * 57;
        int received = 0;
        int index = 0;
        // Goes on after the kill until the pipe is drained: the child may have reported more
        // writes before it died, and those have to survive as well.
        while (read(pipeFds[0], &index, sizeof index) == static_cast<ssize_t>(sizeof index)) {
            EXPECT_EQ(index, next + received);
            lastReported = index;
            if (++received == killAfter) kill(child, SIGKILL);
        }
        close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Exit status 2 or 3 would mean that the child failed to open the store or to report, in
        // which case the round proves nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        ASSERT_GE(received, killAfter);

        EXPECT_EQ(QuickCheck(file), "ok");
        ASSERT_TRUE(SettingsStore::Open(file));
        SettingsStore& s = SettingsStore::Get();
        // Starts from 0, not from next, so the writes of earlier rounds are checked again after
        // each new kill.
        for (int i = 0; i <= lastReported; ++i) {
            const std::string key = "k" + std::to_string(i);
            ASSERT_TRUE(s.HasKey(key)) << key;
            if (i % 2) {
                ASSERT_EQ(s.GetInt(key), i * 7) << key;
            } else {
                ASSERT_EQ(s.GetString(key), "value " + std::to_string(i) + std::string(200, 'x')) << key;
            }
        }
        // Writes are in order: at most the one in flight when the signal came is also there.
        const size_t count = s.Keys().size();
        // If k41 was the last one reported there are 42 keys, or 43 when k42 was stored but not
        // yet reported.
        EXPECT_TRUE(count == static_cast<size_t>(lastReported + 1) ||
                    count == static_cast<size_t>(lastReported + 2))
            << count << " keys for " << lastReported + 1 << " reported writes";
        // Taken from the count rather than from lastReported, so an unreported last key is not
        // written again.
        next = static_cast<int>(count);
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// A store as a player's looks after a while: many small values and one large world document.
std::string Value(int i) {
    // The value follows from the number in the key, so a check can work it out again: Value(27) is
    // 300 times 'b' and then "27".
    return std::string(300, static_cast<char>('a' + i % 26)) + std::to_string(i);
}
// Much larger than a 4096-byte page, so it is spread over many pages and damage to one of them
// ruins the whole value.
const std::string SLOT_DOCUMENT(50000, 'm');

void FillStore(const std::string& file) {
    ASSERT_TRUE(SettingsStore::Open(file));
    SettingsStore& s = SettingsStore::Get();
    for (int i = 0; i < 300; ++i) s.SetString("key" + std::to_string(i), Value(i));
    s.SetString("slot", SLOT_DOCUMENT);
    s.SetInt("count", -7);
    s.SetFloat("volume", 0.25f);
    // Closed so that the caller can cut or overwrite the file with no connection open on it.
    SettingsStore::Close();
}

// Keeps the leading share of the file: 0.6 drops the last two fifths, wherever a page happens to
// end.
void Truncate(const std::string& file, double share) {
    std::filesystem::resize_file(
        file, static_cast<std::uintmax_t>(static_cast<double>(std::filesystem::file_size(file)) * share));
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndEveryReadableValueCarriedOver) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*damage)(const std::string& file);
        int leastRecovered;
        const char* mustRecover;  // a key that must come back, or null
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const std::string& file) {
             // A formula instead of random numbers gives the same bytes on every run, beginning 7,
             // 138, 18.
             std::ofstream out(file, std::ios::binary | std::ios::trunc);
             for (int i = 0; i < 5000; ++i) out.put(static_cast<char>((i * 131 + 7) % 251));
         },
         0, nullptr},
        {"header only",
         [](const std::string& file) {
             FillStore(file);
             // 100 bytes is the length of the SQLite file header, so no page is left whole.
             std::filesystem::resize_file(file, 100);
         },
         0, nullptr},
        {"truncated mid-page",
         [](const std::string& file) {
             FillStore(file);
             Truncate(file, 0.6);
         },
         100, "key0"},
        {"overwritten pages",
         [](const std::string& file) {
             FillStore(file);
             // Opened for both reading and writing because output alone would empty the file
             // first.
             std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(6 * 4096 + 16);  // the header and the first pages stay valid; a run after them does not
             for (int i = 0; i < 3 * 4096; ++i) io.put(static_cast<char>(0xA5));
         },
         100, "count"},
        {"truncated, the latest write still in the journal",
         [](const std::string& file) {
             FillStore(file);
             // A run killed before its journal was folded back into the file.
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             // SQLite normally folds the write-ahead log into the file and deletes it when the
             // last connection closes. With this set, the row 'late' stays only in the -wal file,
             // so recovering it means reading that file too.
             sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             ASSERT_EQ(
                 sqlite3_exec(db, "INSERT INTO settings VALUES ('late', 2, 'after the last checkpoint')",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
             sqlite3_close(db);
             ASSERT_TRUE(std::filesystem::exists(file + "-wal"));
             Truncate(file, 0.6);
         },
         100, "late"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const std::string caseFile = caseDir / "settings.db";
        c.damage(caseFile);
        // Read after the damage and before Open, to compare with the copy set aside.
        const std::string damagedBytes = ReadAll(caseFile);
        // Filling the store may have logged something; from here on only warnings from opening the
        // damaged file count.
        warnings.clear();

        SettingsStore::Open(caseFile);
        SettingsStore& s = SettingsStore::Get();
        EXPECT_TRUE(s.IsPersistent());
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("damaged"), std::string::npos) << warnings[0];
        const std::vector<std::string> copies = DamagedCopies(caseDir);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(ReadAll(caseDir / copies[0]) == damagedBytes) << "the damaged file is kept as it was";

        const std::optional<SettingsStore::Salvage> salvage = SettingsStore::TakeSalvage();
        ASSERT_TRUE(salvage);
        EXPECT_EQ(salvage->damagedCopy, caseDir / copies[0]);
        // Taking the report clears it, so a second call finds nothing.
        EXPECT_FALSE(SettingsStore::TakeSalvage()) << "reported once";
        const std::vector<std::string> keys = s.Keys();
        EXPECT_EQ(salvage->recovered, static_cast<int>(keys.size()));
        EXPECT_GE(salvage->recovered, c.leastRecovered);
        if (c.mustRecover) {
            EXPECT_TRUE(s.HasKey(c.mustRecover)) << c.mustRecover;
        }
        // What comes back is exactly what was stored, never a half-read value.
        for (const std::string& key : keys) {
            // "key17" leads to Value(17). A key that fits no branch must be "late", so an invented
            // name fails as well.
            if (key.rfind("key", 0) == 0)
                EXPECT_EQ(s.GetString(key), Value(std::stoi(key.substr(3)))) << key;
            else if (key == "slot")
                EXPECT_EQ(s.GetString(key), SLOT_DOCUMENT);
            else if (key == "count")
                EXPECT_EQ(s.GetInt(key), -7);
            else if (key == "volume")
                EXPECT_EQ(s.GetFloat(key), 0.25f);
            else
                EXPECT_EQ(key, "late");
        }

        s.SetInt("after", 3);
        // The second opening finds a whole file: the new value and those carried over are there,
        // and the warning count stays at one.
        ASSERT_TRUE(SettingsStore::Open(caseFile));
        EXPECT_EQ(s.GetInt("after"), 3);
        EXPECT_EQ(s.Keys().size(), keys.size() + 1) << "the fresh store kept what was carried over";
        EXPECT_EQ(warnings.size(), 1u);
        for (const auto& entry : std::filesystem::directory_iterator(caseDir.path))
            EXPECT_EQ(entry.path().string().find(".reading"), std::string::npos) << "a scratch copy is left";
    }
}

TEST_F(SettingsStoreTest, UnusableLocationKeepsValuesInMemoryAndWarnsOnce) {
    // No folder can be created below a plain file, whatever rights the test runs with, so opening
    // fails reliably.
    const std::string notAFolder = dir / "plain-file";
    std::ofstream(notAFolder) << "x";
    EXPECT_FALSE(SettingsStore::Open(notAFolder + "/settings.db"));
    SettingsStore& s = SettingsStore::Get();
    EXPECT_FALSE(s.IsPersistent());
    s.SetInt("a", 1);
    s.SetString("b", "two");
    s.DeleteKey("a");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetString("b"), "two");
    EXPECT_EQ(s.Keys(), std::vector<std::string>{"b"});
    // The one warning covers the failed opening; the writes and the deletion after it add none.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SettingsStoreTest, FirstUseOpensTheFileInTheDataFolder) {
    SettingsStore::Close();
    // Nothing has been opened at this point, so Get() itself has to open the default file in the
    // folder set by SetUp.
    SettingsStore::Get().SetInt("opened", 1);
    EXPECT_EQ(SettingsStore::Get().File(), dir / "data/settings.db");
    EXPECT_TRUE(std::filesystem::exists(dir / "data/settings.db"));
    // Opening the same path explicitly shows that the value went to this file.
    ASSERT_TRUE(SettingsStore::Open(dir / "data/settings.db"));
    EXPECT_EQ(SettingsStore::Get().GetInt("opened"), 1);
}

}  // namespace
