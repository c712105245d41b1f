/*
 * Supplies names for logging, placeholder unit identifiers and two keys from the settings store.
 * It holds no state of its own.
 */
#include "services/AdsConfig.h"

#include "engine/services/SettingsStore.h"

const char* AdsNetworkName(AdsNetwork network) {
    return network == AdsNetwork::Admob ? "Admob" : "Applovin";
}

const char* AdsTypeName(AdsType type) {
    switch (type) {
        case AdsType::Banner: return "Banner";
        case AdsType::Interstitial: return "Interstitial";
        case AdsType::RewardVideo: return "RewardVideo";
        case AdsType::OpenAd: return "OpenAd";
        case AdsType::CollapBanner: return "CollapBanner";
        case AdsType::MREC: return "MREC";
    }
    // Reached only by a value outside the enumeration, since each named kind returns above.
    return "?";
}

// The kind's number and the platform digit end the identifier: Interstitial (1) on Android gives
// "11", RewardVideo (2) on IOS gives "22". This form needs kinds numbered 0 to 9.
std::string AdsConfig::UnitId(Platform platform, AdsNetwork network, AdsType type) {
    // Placeholders in each network's identifier form; the last digit tells the platforms apart.
    const char p = platform == Platform::Android ? '1' : '2';
    // Applovin has no collapsible banner here, while Admob below has neither OpenAd nor MREC.
    if (network == AdsNetwork::Applovin) {
        switch (type) {
            case AdsType::Banner:
            case AdsType::Interstitial:
            case AdsType::RewardVideo:
            case AdsType::OpenAd:
            case AdsType::MREC:
                return std::string("000000000000000") + static_cast<char>('0' + static_cast<int>(type)) + p;
            default: return {};
        }
    }
    switch (type) {
        case AdsType::CollapBanner:
        case AdsType::Banner:
        case AdsType::Interstitial:
        case AdsType::RewardVideo:
            return std::string("ca-app-pub-0000000000000000/00000000") + static_cast<char>('0' + static_cast<int>(type)) +
                   p;
        default: return {};
    }
}

// Read from the store at each call, so no copy is kept here.
std::string AdsConfig::Applovin_MaxSdkKey() {
    return engine::SettingsStore::Get().GetString(KEY_APPLOVIN_SDK, "");
}

std::string AdsConfig::Adjustkey() {
    return engine::SettingsStore::Get().GetString(KEY_ADJUST, "");
}
