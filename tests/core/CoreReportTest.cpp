/*
 * Checks the two outputs of CoreReport against a throw-away settings store: the state fields, read
 * before and after a game is started, and the one-line JSON of the stored settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/CoreReport.h"
#include "app/GameBootstrap.h"
#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/PrefsMgr.h"
#include "engine/Engine.h"
#include "tests/common/CoreTestSupport.h"

using engine::SettingsStore;

namespace {

TEST(CoreReportTest, StateFieldsFollowTheRootManager) {
    TempSettingsStore store;
    LogCapture log;
    engine::Engine engine;
    nlohmann::json state;
    CoreReport::AddStateFields(state);
    EXPECT_TRUE(state["isPauseGame"].is_null()) << "no game started yet";
    EXPECT_EQ(state["timeScale"], 1.0);

    GameBootstrap::Start();
    GameMgr::instance->gameEvents->onPauseGame.Raise();
    // A fresh object, so that fields left from the first call cannot satisfy the checks below.
    state = nlohmann::json::object();
    CoreReport::AddStateFields(state);
    EXPECT_EQ(state["isPauseGame"], true);
    EXPECT_EQ(state["isLockGameplay"], false);
    EXPECT_EQ(state["timeScale"], 0.0);
    EXPECT_EQ(state["CountGame"], 0);
    EXPECT_EQ(state["currentDefaultMapName"], "Basic");
    EXPECT_EQ(state["isInSceneHome"], true);
}

TEST(CoreReportTest, PrefsLineListsTheKeysInTableOrderWithNullForAbsent) {
    TempSettingsStore store;
    auto& s = SettingsStore::Get();
    s.SetInt("sessionplay", 3);
    // The line break inside this value has to come out escaped, or the report would no longer be
    // one line.
    s.SetString("android_config", "{\"inter_delay\":60}\n");
    // Slot 10 is stored before slot 2 and would also sort before it as text, so the expected order
    // shows a sort by number.
    s.SetString("UserMapData_10", "ten");
    s.SetString("UserMapData_2", "two");
    s.SetString("UserMapData_x", "not a slot");
    s.SetString("UserMapData_02", "not a slot either");
    // These bytes are not valid UTF-8, which the JSON library by default refuses to write out.
    s.SetString("ios_config", "\xff\xfe bad bytes");

    const std::string line = CoreReport::PrefsLine();
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
    // ordered_json keeps the keys as they were written, where the plain json type would sort them
    // and hide the order.
    auto prefs = nlohmann::ordered_json::parse(line);  // throws (and fails) on broken text
    std::vector<std::string> keys;
    for (auto it = prefs.begin(); it != prefs.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"firstplay", "tutorial", "sessionplay", "CountGame", "RateGame",
                                              "dislikegame", "android_config", "ios_config", "TotalMap",
                                              "UserMapData_2", "UserMapData_10"}));
    EXPECT_TRUE(prefs["firstplay"].is_null());
    EXPECT_TRUE(prefs["TotalMap"].is_null()) << "absent, not its default";
    EXPECT_EQ(prefs["sessionplay"], 3);
    EXPECT_EQ(prefs["android_config"], "{\"inter_delay\":60}\n");
    EXPECT_TRUE(prefs["ios_config"].get<std::string>().ends_with(" bad bytes")) << "bad bytes replaced";
    EXPECT_EQ(prefs["UserMapData_2"], "two");
}

}  // namespace
