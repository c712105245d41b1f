#pragma once
// The game's keys in the persistent settings store, and typed access to them. The key names are
// what earlier installs wrote: never rename them.
#include <cstdint>
#include <string>
#include <string_view>

class GameMgr;

class PrefsMgr {
public:
    static constexpr std::string_view KEY_FIRST_PLAY = "firstplay";      // 1 once start-up finished once
    static constexpr std::string_view KEY_TUTORIAL = "tutorial";         // 1 once the tutorial was seen
    static constexpr std::string_view KEY_SESSION_PLAY = "sessionplay";  // starts of the game
    static constexpr std::string_view KEY_COUNT_GAME = "CountGame";      // games played
    static constexpr std::string_view KEY_RATE_GAME = "RateGame";        // 1 once the player rated
    static constexpr std::string_view KEY_DISLIKE_GAME = "dislikegame";
    static constexpr std::string_view KEY_ANDROID_CONFIG = "android_config";  // cached remote configuration
    static constexpr std::string_view KEY_IOS_CONFIG = "ios_config";
    static constexpr std::string_view KEY_TOTAL_MAP = "TotalMap";          // number of built-in maps
    static constexpr std::string_view KEY_USER_MAP_DATA = "UserMapData_";  // followed by the slot number
    static constexpr int32_t DEFAULT_TOTAL_MAP = 4;

    explicit PrefsMgr(GameMgr& owner) : gameMgr(owner) {}
    PrefsMgr(const PrefsMgr&) = delete;
    PrefsMgr& operator=(const PrefsMgr&) = delete;

    GameMgr& gameMgr;

    // What the player is told at start-up when a damaged store had to be replaced (short: one line of
    // the text popup).
    static constexpr const char* TEXT_STORE_LOST = "Save data damaged, none restored";
    static std::string DamagedStoreText(int recovered);  // "Save data damaged: N restored"

    // "UserMapData_{slot}".
    static std::string UserMapDataKey(int32_t slot);
    // The slot number of a "UserMapData_{n}" key (n decimal digits), or -1.
    static int32_t SlotOfUserMapDataKey(std::string_view key);

    // Presence-only flags.
    bool HasFirstPlay() const;
    void SetFirstPlay();
    bool HasTutorial() const;
    bool HasRateGame() const;
    void SetRateGame();

    int32_t GetSessionPlay() const;  // 0 when absent
    void IncrementSessionPlay();
    int32_t GetCountGame() const;  // 0 when absent
    void SetCountGame(int32_t value);
    int32_t GetDislikeGame() const;  // 0 when absent
    void SetDislikeGame(int32_t value);
    int32_t GetTotalMap() const;  // 4 when absent
    void SetTotalMap(int32_t value);

    std::string GetAndroidConfig() const;  // empty when absent
    void SetAndroidConfig(std::string_view text);
    std::string GetIosConfig() const;
    void SetIosConfig(std::string_view text);

    std::string GetUserMapData(int32_t slot) const;  // empty when absent
    // True once the document is durable in the store.
    bool SetUserMapData(int32_t slot, std::string_view text);
};
