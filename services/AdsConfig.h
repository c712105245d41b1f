#pragma once
// Ad unit identifiers and keys. No real account is built in: the unit identifiers are placeholders of
// each network's form, and the SDK key and attribution token come from the settings store (keys below),
// empty when unset, so no secret lives in the program.
#include <string>

#include "services/AdsEnums.h"

class AdsConfig {
public:
    enum class Platform { Android, IOS };

    static constexpr const char* KEY_APPLOVIN_SDK = "applovin_sdk_key";
    static constexpr const char* KEY_ADJUST = "adjust_app_token";
    static constexpr float Interstitial_Delay = 60.0f;  // seconds between two interstitials
    static constexpr float RewardVideo_Delay = 0.0f;

    // The unit identifier of (network, kind) in the General placement; empty when that network has no
    // unit of that kind.
    static std::string UnitId(Platform platform, AdsNetwork network, AdsType type);
    static std::string Applovin_MaxSdkKey();
    static std::string Adjustkey();
};
