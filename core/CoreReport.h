#pragma once
// The root manager's state for the headless driver.
#include <nlohmann/json_fwd.hpp>
#include <string>

class CoreReport {
public:
    // Adds timeScale, isPauseGame, isLockGameplay, CountGame, ReportLoadAsyncDone and the shared
    // run-time variables. Without a running GameMgr those fields are null (timeScale is always set).
    static void AddStateFields(nlohmann::json& state);
    // The game's settings keys with their values as one JSON object on one line, in the order of the
    // key table: absent keys are null; "UserMapData_{n}" appears only for the slots that are stored.
    static std::string PrefsLine();
};
