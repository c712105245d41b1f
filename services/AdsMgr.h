#pragma once
// The one entry point for advertising: screens ask it to request, show or hide an ad of a network and
// kind, and it forwards to that network's wrapper. While the root manager's allowShowAds is false it
// shows nothing and reports nothing loaded.
#include <array>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "services/AdsEnums.h"

namespace TavrinFramework {
class BaseAds;
}

class AdsMgr : public engine::Component {
public:
    using Callback = std::function<void()>;
    static AdsMgr* instance;

    AdsMgr();
    ~AdsMgr() override;

    double lastTimeShowInter = 0;   // game time of the last interstitial or app-open ad
    double lastTimeShowReward = 0;  // game time of the last rewarded video
    bool isNetworkInitialised = false;

    void InitAds(AdsNetwork adsNetwork);
    void RequestAds(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType = AdditionAdsType::General);
    void ShowAds(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType = AdditionAdsType::General,
                 Callback callbackReward = {});
    void HideBanner(AdsNetwork adsNetwork, AdditionAdsType additionAdsType = AdditionAdsType::General);
    bool CheckAdsLoaded(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType = AdditionAdsType::General);
    bool IsAdsCanShow(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType = AdditionAdsType::General);
    // Banner height in screen pixels for a screen that tall.
    float GetHeightBanner(AdsNetwork adsNetwork, float screenHeightPx);
    // Runs `callback` after `seconds` of game time.
    void DelayCall(float seconds, Callback callback);

    TavrinFramework::BaseAds& network(AdsNetwork adsNetwork) { return *networks_[Index(adsNetwork)]; }
    // Replaces a network's wrapper (tests use a wrapper that has ads).
    void SetNetwork(AdsNetwork adsNetwork, std::unique_ptr<TavrinFramework::BaseAds> ads);

    // Safe calls for screens: nothing happens when no manager runs.
    static void Show(AdsNetwork n, AdsType t, Callback callbackReward = {});
    static void Request(AdsNetwork n, AdsType t);
    static void Hide(AdsNetwork n);
    static bool IsLoaded(AdsNetwork n, AdsType t);
    // Whether this platform has an ad network at all. Without one no video can ever be shown, so
    // nothing waits for one (no item is locked).
    static bool HasAdNetwork();

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    static size_t Index(AdsNetwork n) { return n == AdsNetwork::Admob ? 0 : 1; }
    bool IsAllowed() const;
    engine::Routine ieShowOpenAdAtStart();

    std::array<std::unique_ptr<TavrinFramework::BaseAds>, 2> networks_;
    bool isIdle_ = false;  // a second manager
};
