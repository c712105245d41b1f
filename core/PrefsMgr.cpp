/*
 * Reads and writes the game's persistent values through the shared settings store, keeping no copy
 * here, so each getter reflects what the store holds now. Counters fall back to a default when
 * their key is absent, while the one-time flags go by the key's existence. Map data has one key
 * per slot, and the key can be turned back into its slot number.
 */
#include "core/PrefsMgr.h"

#include "engine/services/SettingsStore.h"

using engine::SettingsStore;

std::string PrefsMgr::UserMapDataKey(int32_t slot) {
    return std::string(KEY_USER_MAP_DATA) + std::to_string(slot);
}

// Returns -1 for a key that UserMapDataKey could not have produced from a non-negative slot of up
// to nine digits.
int32_t PrefsMgr::SlotOfUserMapDataKey(std::string_view key) {
    if (!key.starts_with(KEY_USER_MAP_DATA)) return -1;
    std::string_view digits = key.substr(KEY_USER_MAP_DATA.size());
    // Nine digits reach at most 999999999, which fits in int32_t; a tenth could overflow the sum
    // below.
    if (digits.empty() || digits.size() > 9) return -1;
    int32_t slot = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        // For "12" the slot goes from 0 to 1, then to 1 * 10 + 2 = 12.
        slot = slot * 10 + (c - '0');
    }
    // "UserMapData_01" is not the key of slot 1.
    return UserMapDataKey(slot) == key ? slot : -1;
}

bool PrefsMgr::HasFirstPlay() const {
    // Only presence counts; the stored value is not read.
    return SettingsStore::Get().HasKey(KEY_FIRST_PLAY);
}
void PrefsMgr::SetFirstPlay() {
    SettingsStore::Get().SetInt(KEY_FIRST_PLAY, 1);
}
bool PrefsMgr::HasTutorial() const {
    return SettingsStore::Get().HasKey(KEY_TUTORIAL);
}
bool PrefsMgr::HasRateGame() const {
    return SettingsStore::Get().HasKey(KEY_RATE_GAME);
}
void PrefsMgr::SetRateGame() {
    SettingsStore::Get().SetInt(KEY_RATE_GAME, 1);
}

int32_t PrefsMgr::GetSessionPlay() const {
    return SettingsStore::Get().GetInt(KEY_SESSION_PLAY, 0);
}
void PrefsMgr::IncrementSessionPlay() {
    // An absent key reads as 0, so the first call stores 1.
    SettingsStore::Get().SetInt(KEY_SESSION_PLAY, GetSessionPlay() + 1);
}
int32_t PrefsMgr::GetCountGame() const {
    return SettingsStore::Get().GetInt(KEY_COUNT_GAME, 0);
}
void PrefsMgr::SetCountGame(int32_t value) {
    SettingsStore::Get().SetInt(KEY_COUNT_GAME, value);
}
int32_t PrefsMgr::GetDislikeGame() const {
    return SettingsStore::Get().GetInt(KEY_DISLIKE_GAME, 0);
}
void PrefsMgr::SetDislikeGame(int32_t value) {
    SettingsStore::Get().SetInt(KEY_DISLIKE_GAME, value);
}
int32_t PrefsMgr::GetTotalMap() const {
    // The default is returned without being written to the store.
    return SettingsStore::Get().GetInt(KEY_TOTAL_MAP, DEFAULT_TOTAL_MAP);
}
void PrefsMgr::SetTotalMap(int32_t value) {
    SettingsStore::Get().SetInt(KEY_TOTAL_MAP, value);
}

std::string PrefsMgr::GetAndroidConfig() const {
    return SettingsStore::Get().GetString(KEY_ANDROID_CONFIG);
}
void PrefsMgr::SetAndroidConfig(std::string_view text) {
    SettingsStore::Get().SetString(KEY_ANDROID_CONFIG, text);
}
std::string PrefsMgr::GetIosConfig() const {
    return SettingsStore::Get().GetString(KEY_IOS_CONFIG);
}
void PrefsMgr::SetIosConfig(std::string_view text) {
    SettingsStore::Get().SetString(KEY_IOS_CONFIG, text);
}

std::string PrefsMgr::DamagedStoreText(int recovered) {
    // Zero and negative counts give the fixed text; 3 gives "Save data damaged: 3 restored".
    if (recovered <= 0) return TEXT_STORE_LOST;
    return "Save data damaged: " + std::to_string(recovered) + " restored";
}

std::string PrefsMgr::GetUserMapData(int32_t slot) const {
    return SettingsStore::Get().GetString(UserMapDataKey(slot));
}
bool PrefsMgr::SetUserMapData(int32_t slot, std::string_view text) {
    // Passes on the store's result, which the other setters here drop.
    return SettingsStore::Get().SetString(UserMapDataKey(slot), text);
}
