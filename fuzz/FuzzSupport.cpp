/*
 * Builds the state that fuzz targets reuse from one input to the next, each piece on first
 * request. Game() starts the default map on top of BareEngine(), which keeps its settings store in
 * ScratchFolder(). Nothing here resets between inputs, so a target must undo its own changes.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "app/GameBootstrap.h"
#include "app/Registration.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/services/SettingsStore.h"
#include "world/GameplayScene.h"
#include "world/OmbricDustMgr.h"

namespace fuzz {

void Check(bool condition) {
    // Unlike assert, this still fires when NDEBUG is defined.
    if (!condition) std::abort();
}

void SilenceLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

const std::string& ScratchFolder() {
    // Made before the exit handler is registered, so both still exist when it runs: exit handlers
    // and static objects go in the reverse order of their making.
    static const std::string* folder = [] {
        engine::SettingsStore::Close();
        // The process id keeps parallel runs apart: process 4242 gets "ombric-fuzz-4242".
        const std::string name = "ombric-fuzz-" + std::to_string(::getpid());
        // Never deleted, so the exit handler can still read the path.
        auto* dir = new std::string((std::filesystem::temp_directory_path() / name).string());
        std::filesystem::create_directories(*dir);
        std::atexit([] {
            engine::SettingsStore::Close();
            // With an error code remove_all reports failure without throwing; an exception leaving
            // an exit handler would terminate the process.
            std::error_code ec;
            std::filesystem::remove_all(*folder, ec);
        });
        return dir;
    }();
    return *folder;
}

engine::Engine& BareEngine() {
    static std::unique_ptr<engine::Engine> engine;
    if (!engine) {
        SilenceLog();
        engine::SettingsStore::Open(ScratchFolder() + "/settings.db");
        RegisterAllComponents();
        engine = std::make_unique<engine::Engine>(1);
    }
    return *engine;
}

OmbricDustMgr& Game() {
    static bool isStarted = false;
    if (!isStarted) {
        // Set before the start, so a nested call cannot start the game twice.
        isStarted = true;
        engine::Engine& engine = BareEngine();
        GameBootstrap::Start();
        GameplayScene::Build();
        GameplayScene::EnterDefaultMap(0);
        engine.Tick(1.0f / 60.0f);
    }
    return *OmbricDustMgr::instance;
}

}  // namespace fuzz
