/*
 * Gathers the root manager's state and the stored settings as JSON. AddStateFields fills an object
 * that the caller owns, while PrefsLine builds its text straight from the settings store and needs
 * no running manager.
 */
#include "core/CoreReport.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameMgr.h"
#include "core/PopupMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/Time.h"
#include "engine/services/SettingsStore.h"

void CoreReport::AddStateFields(nlohmann::json& state) {
    state["timeScale"] = engine::Time::timeScale();
    const GameMgr* gm = GameMgr::instance;
    // Stays an array in every case, so without a popup manager the reader finds an empty list, not
    // null.
    nlohmann::json texts = nlohmann::json::array();
    if (gm && gm->popupMgr)
        for (const PopupMgr::PopupText& t : gm->popupMgr->popupTexts()) texts.push_back(t.text);
    state["texts"] = texts;
    // A non-null gv implies a non-null gm, which is why the code after the early return uses gm
    // without a test.
    const GeneralVariables* gv = gm ? gm->generalVariables.get() : nullptr;
    if (!gv) {
        // These keys must match the ones written below, so that the report keeps the same shape
        // when there is no manager.
        for (const char* key :
             {"isPauseGame", "isLockGameplay", "CountGame", "ReportLoadAsyncDone", "screenWidth",
              "screenHeight", "markTimeOpenGame", "markTimeLastShowInter", "isInSceneHome",
              "isPlayingDefaultMap", "currentDefaultMap", "currentDefaultMapName", "currentUserMap",
              "currentGameMode", "causeLeaveGame"})
            state[key] = nullptr;
        return;
    }
    state["isPauseGame"] = gv->isPauseGame;
    state["isLockGameplay"] = gv->isLockGameplay;
    state["CountGame"] = gm->CountGame();
    state["ReportLoadAsyncDone"] = gm->ReportLoadAsyncDone();
    state["screenWidth"] = gv->screenWidth;
    state["screenHeight"] = gv->screenHeight;
    state["markTimeOpenGame"] = gv->markTimeOpenGame;
    state["markTimeLastShowInter"] = gv->markTimeLastShowInter;
    state["isInSceneHome"] = gv->isInSceneHome;
    state["isPlayingDefaultMap"] = gv->isPlayingDefaultMap;
    state["currentDefaultMap"] = gv->currentDefaultMap;
    state["currentDefaultMapName"] = std::string(gv->currentDefaultMapName());
    state["currentUserMap"] = gv->currentUserMap;
    // Enums go out as their numbers, so renumbering one changes the report.
    state["currentGameMode"] = static_cast<int32_t>(gv->currentGameMode);
    state["causeLeaveGame"] = static_cast<int32_t>(gv->causeLeaveGame);
}

std::string CoreReport::PrefsLine() {
    enum class Kind { Int, Text };
    static constexpr std::array<std::pair<std::string_view, Kind>, 9> KEYS = {{
        {PrefsMgr::KEY_FIRST_PLAY, Kind::Int},
        {PrefsMgr::KEY_TUTORIAL, Kind::Int},
        {PrefsMgr::KEY_SESSION_PLAY, Kind::Int},
        {PrefsMgr::KEY_COUNT_GAME, Kind::Int},
        {PrefsMgr::KEY_RATE_GAME, Kind::Int},
        {PrefsMgr::KEY_DISLIKE_GAME, Kind::Int},
        {PrefsMgr::KEY_ANDROID_CONFIG, Kind::Text},
        {PrefsMgr::KEY_IOS_CONFIG, Kind::Text},
        {PrefsMgr::KEY_TOTAL_MAP, Kind::Int},
    }};
    const engine::SettingsStore& store = engine::SettingsStore::Get();
    // The ordered variant keeps the order of insertion; the plain json type would sort the keys by
    // name.
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    for (const auto& [key, kind] : KEYS) {
        std::string name(key);
        // Tested first so that an unset key shows as null and not as some default value.
        if (!store.HasKey(key))
            line[name] = nullptr;
        else if (kind == Kind::Int)
            line[name] = store.GetInt(key);
        else
            line[name] = store.GetString(key);
    }
    std::vector<int32_t> slots;
    for (const std::string& key : store.Keys())
        if (int32_t slot = PrefsMgr::SlotOfUserMapDataKey(key); slot >= 0) slots.push_back(slot);
    // Sorted as numbers, so slot 2 comes before slot 10, which sorting the key text would reverse.
    std::sort(slots.begin(), slots.end());
    for (int32_t slot : slots) {
        std::string key = PrefsMgr::UserMapDataKey(slot);
        line[key] = store.GetString(key);
    }
    // Stored text is outside input: invalid UTF-8 is replaced rather than failing the line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
