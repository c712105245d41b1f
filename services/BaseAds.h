#pragma once
// One advertising network behind the facade. The base network has no ads: every operation does
// nothing and every question answers false, so callers always go on as if no ad was shown.
#include <functional>

#include "services/AdsEnums.h"

namespace TavrinFramework {

class BaseAds {
public:
    using Callback = std::function<void()>;
    virtual ~BaseAds() = default;

    // Whether the network exists on this platform at all (its SDK is built in), loaded ads or not.
    virtual bool IsAvailable() const { return false; }

    virtual void Init() {}
    virtual void RequestBanner(AdditionAdsType) {}
    virtual void RequestCollapsibleBanner(AdditionAdsType) {}
    virtual void RequestInterstitial(AdditionAdsType) {}
    virtual void RequestRewardvideo(AdditionAdsType) {}
    virtual void RequestOpenAd(AdditionAdsType) {}
    virtual void ShowBanner(AdditionAdsType) {}
    virtual void HideBanner(AdditionAdsType) {}
    virtual void ShowCollapBanner(AdditionAdsType) {}
    virtual void HideCollapBanner(AdditionAdsType) {}
    virtual void ShowInterstitial(AdditionAdsType, Callback /*callbackInterClose*/) {}
    virtual void ShowRewardvideo(AdditionAdsType, Callback /*callbackrewardDone*/) {}
    virtual void ShowOpenAd(AdditionAdsType) {}
    virtual bool IsBannerLoaded(AdditionAdsType) { return false; }
    virtual bool IsBannerCollapLoaded(AdditionAdsType) { return false; }
    virtual bool IsInterstitialLoaded(AdditionAdsType) { return false; }
    virtual bool IsRewardVideoLoaded(AdditionAdsType) { return false; }
    virtual bool IsOpenAppLoaded(AdditionAdsType) { return false; }
    // Pixels; 6 % of the screen height when the network has no banner of its own.
    virtual float GetHeightBanner(AdditionAdsType, float screenHeightPx) { return 0.06f * screenHeightPx; }
    virtual bool IsInterstitialCanShow(AdditionAdsType) { return false; }
    virtual bool IsRewardVideoCanShow(AdditionAdsType) { return false; }
};

// The two networks. Their SDKs do not exist on this platform, so they keep the base behaviour and
// are not available.
class Admob : public BaseAds {};
class Applovin : public BaseAds {};

}  // namespace TavrinFramework
