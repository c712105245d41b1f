#pragma once
// Test helpers: a settings store in a temporary file, and a capture of the log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/services/SettingsStore.h"

// Opens a fresh, empty store for the life of the object; never touches the player's own store.
class TempSettingsStore {
public:
    TempSettingsStore() {
        static std::atomic<int> serial{0};
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("ombric-core-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(dir_);
        file_ = (dir_ / "settings.db").string();
        EXPECT_TRUE(engine::SettingsStore::Open(file_));
    }
    ~TempSettingsStore() {
        engine::SettingsStore::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempSettingsStore(const TempSettingsStore&) = delete;
    TempSettingsStore& operator=(const TempSettingsStore&) = delete;
    const std::string& file() const { return file_; }
    // Closes and opens the same file again, as a new run of the game would.
    void Reopen() { EXPECT_TRUE(engine::SettingsStore::Open(file_)); }

private:
    std::filesystem::path dir_;
    std::string file_;
};

// Collects every log line while it lives.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel l, std::string_view s) {
            lines.push_back({l, std::string(s)});
        });
    }
    ~LogCapture() { engine::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(std::string_view needle, engine::LogLevel level) const {
        int n = 0;
        for (const Line& l : lines) n += l.level == level && l.text.find(needle) != std::string::npos;
        return n;
    }
    std::vector<Line> lines;
};
