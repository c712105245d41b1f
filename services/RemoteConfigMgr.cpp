/*
 * Keeps a reference to the owner and fills both platform records with built-in defaults, replacing
 * whatever they held before. Banner unit ids come from Admob, interstitial and rewarded ones from
 * Applovin.
 */
#include "services/RemoteConfigMgr.h"

#include "services/AdsConfig.h"

RemoteConfigMgr::RemoteConfigMgr(GameMgr& owner) : gameMgr(owner) {}

void RemoteConfigMgr::LoadDefaultConfig() {
    Android_config = ModelConfigGameServer{};
    Android_config.admob_banner = AdsConfig::UnitId(AdsConfig::Platform::Android, AdsNetwork::Admob, AdsType::Banner);
    Android_config.admob_inter =
        AdsConfig::UnitId(AdsConfig::Platform::Android, AdsNetwork::Applovin, AdsType::Interstitial);
    Android_config.admob_reward =
        AdsConfig::UnitId(AdsConfig::Platform::Android, AdsNetwork::Applovin, AdsType::RewardVideo);
    Ios_config = ModelConfigGameServer{};
    Ios_config.admob_banner = AdsConfig::UnitId(AdsConfig::Platform::IOS, AdsNetwork::Admob, AdsType::Banner);
    Ios_config.admob_inter = AdsConfig::UnitId(AdsConfig::Platform::IOS, AdsNetwork::Applovin, AdsType::Interstitial);
    Ios_config.admob_reward = AdsConfig::UnitId(AdsConfig::Platform::IOS, AdsNetwork::Applovin, AdsType::RewardVideo);
    // The Android record leaves this field unset.
    Ios_config.banner_reload = 60;
    // Set last, so a true flag means both records are filled.
    isDefaultConfigLoaded = true;
}
