/*
 * Routes advertising calls to one wrapper per network and applies the rules that span networks.
 * Screens use the static calls, which go through the single registered instance to the member
 * functions and on to the wrapper. Creation publishes that instance, installs hooks for animations
 * and banner layout, and schedules an app-open ad; the first update initialises the wrappers.
 * GameMgr's allowShowAds gates showing and the loaded or can-show answers, but not requests or
 * hiding. OnDestroy takes the instance and hooks away again.
 */
#include "services/AdsMgr.h"

#include <string>

#include "core/Analytics.h"
#include "core/BaseUI.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/AppVersion.h"
#include "services/BaseAds.h"
#include "util/AnimationTriggerBaseEvent.h"

using TavrinFramework::BaseAds;

AdsMgr* AdsMgr::instance = nullptr;

// Both slots are filled from the start because network() dereferences them without a null check.
AdsMgr::AdsMgr() {
    networks_[Index(AdsNetwork::Admob)] = std::make_unique<TavrinFramework::Admob>();
    networks_[Index(AdsNetwork::Applovin)] = std::make_unique<TavrinFramework::Applovin>();
}

// Defined here, where BaseAds is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
AdsMgr::~AdsMgr() = default;

void AdsMgr::OnCreate() {
    if (instance && instance != this) {
        engine::Log::Warning("AdsMgr: another AdsMgr already runs; this one removes itself");
        // The idle flag keeps OnUpdate from initialising networks if this duplicate still gets an
        // update before it is gone. The first manager stays registered.
        isIdle_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    if (GameMgr::instance) GameMgr::instance->adsMgr = this;
    Analytics::LogEvent(std::string("OpenGame_version_") + AppVersion::VERSION_NAME);
    Analytics::LogEvent("OpenGame");
    StartRoutine(ieShowOpenAdAtStart());
    // Screens' animations may ask for an interstitial at a chosen frame.
    AnimationTriggerBaseEvent::showInterstitial = [] { Show(AdsNetwork::Applovin, AdsType::Interstitial); };
    // Screens leave room for a banner only while one is really loaded.
    BaseUI::bannerHeight = [](float screenHeightPx) {
        // IsLoaded is also false while ads are not allowed, so screens then reserve no room.
        // Otherwise the height comes from the network, by default 6 % of the screen: 120 pixels
        // for 2000.
        return IsLoaded(AdsNetwork::Applovin, AdsType::Banner) && instance
                   ? instance->GetHeightBanner(AdsNetwork::Applovin, screenHeightPx)
                   : 0.0f;
    };
}

void AdsMgr::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the instance and hooks that belong to the
    // running manager.
    if (instance == this) {
        instance = nullptr;
        AnimationTriggerBaseEvent::showInterstitial = nullptr;
        BaseUI::bannerHeight = nullptr;
    }
    if (GameMgr::instance && GameMgr::instance->adsMgr == this) GameMgr::instance->adsMgr = nullptr;
}

void AdsMgr::OnUpdate() {
    // Networks start once the device is first online. This platform has no ad SDKs, so being online
    // means nothing more than having started.
    if (isIdle_ || isNetworkInitialised) return;
    // Set before the calls, so initialisation is attempted once per manager.
    isNetworkInitialised = true;
    InitAds(AdsNetwork::Applovin);
    InitAds(AdsNetwork::Admob);
}

engine::Routine AdsMgr::ieShowOpenAdAtStart() {
    // Real time is used so that pausing or slowing the game does not hold the ad back. Permission
    // is checked in ShowAds after the wait, not when the wait begins.
    co_await engine::WaitForSecondsRealtime(3.0);
    ShowAds(AdsNetwork::Applovin, AdsType::OpenAd);
}

bool AdsMgr::IsAllowed() const {
    // Without a root manager ads count as allowed.
    return GameMgr::instance == nullptr || GameMgr::instance->allowShowAds;
}

void AdsMgr::InitAds(AdsNetwork adsNetwork) {
    network(adsNetwork).Init();
}

// Works even while showing is not allowed. OpenAd and MREC requests are ignored.
void AdsMgr::RequestAds(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType) {
    BaseAds& ads = network(adsNetwork);
    switch (adsType) {
        case AdsType::Banner: ads.RequestBanner(additionAdsType); break;
        case AdsType::Interstitial: ads.RequestInterstitial(additionAdsType); break;
        case AdsType::RewardVideo: ads.RequestRewardvideo(additionAdsType); break;
        case AdsType::CollapBanner:
            // The Applovin banner is hidden as soon as Admob's collapsible one is requested,
            // before it is shown.
            if (adsNetwork == AdsNetwork::Admob) network(AdsNetwork::Applovin).HideBanner(additionAdsType);
            ads.RequestCollapsibleBanner(additionAdsType);
            break;
        default: break;
    }
}

// When ads are not allowed the callback is dropped without being called, so a caller must not rely
// on it to continue. Only interstitials and rewarded videos pass it on; the other kinds ignore it.
void AdsMgr::ShowAds(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType,
                     Callback callbackReward) {
    if (!IsAllowed()) return;
    BaseAds& ads = network(adsNetwork);
    switch (adsType) {
        case AdsType::Banner:
            // Keeps banners of the two networks from being up together: showing Applovin's hides
            // both Admob kinds, and Admob's collapsible one hides Applovin's. A plain Admob banner
            // hides nothing.
            if (adsNetwork == AdsNetwork::Applovin) {
                network(AdsNetwork::Admob).HideBanner(additionAdsType);
                network(AdsNetwork::Admob).HideCollapBanner(additionAdsType);
            }
            engine::Log::Info(std::string("SHowADs BAnner: ") + AdsNetworkName(adsNetwork));
            ads.ShowBanner(additionAdsType);
            break;
        case AdsType::Interstitial: ads.ShowInterstitial(additionAdsType, std::move(callbackReward)); break;
        case AdsType::RewardVideo: ads.ShowRewardvideo(additionAdsType, std::move(callbackReward)); break;
        case AdsType::OpenAd: ads.ShowOpenAd(additionAdsType); break;
        case AdsType::CollapBanner:
            if (adsNetwork == AdsNetwork::Admob) network(AdsNetwork::Applovin).HideBanner(additionAdsType);
            engine::Log::Info(std::string("SHowADs BAnner: ") + AdsNetworkName(adsNetwork));
            ads.ShowCollapBanner(additionAdsType);
            break;
        case AdsType::MREC: break;
    }
}

// Hides the plain and the collapsible banner, so the caller need not know which one is up.
void AdsMgr::HideBanner(AdsNetwork adsNetwork, AdditionAdsType additionAdsType) {
    network(adsNetwork).HideBanner(additionAdsType);
    network(adsNetwork).HideCollapBanner(additionAdsType);
}

bool AdsMgr::CheckAdsLoaded(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType) {
    if (!IsAllowed()) return false;
    BaseAds& ads = network(adsNetwork);
    switch (adsType) {
        case AdsType::Banner: return ads.IsBannerLoaded(additionAdsType);
        case AdsType::Interstitial: return ads.IsInterstitialLoaded(additionAdsType);
        case AdsType::RewardVideo: return ads.IsRewardVideoLoaded(additionAdsType);
        case AdsType::CollapBanner: return ads.IsBannerCollapLoaded(additionAdsType);
        // OpenAd and MREC always count as not loaded here.
        default: return false;
    }
}

// Interstitials and rewarded videos have a separate can-show question in the wrapper, apart from
// being loaded. For other kinds, being loaded decides.
bool AdsMgr::IsAdsCanShow(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType) {
    if (!IsAllowed()) return false;
    BaseAds& ads = network(adsNetwork);
    switch (adsType) {
        case AdsType::Interstitial: return ads.IsInterstitialCanShow(additionAdsType);
        case AdsType::RewardVideo: return ads.IsRewardVideoCanShow(additionAdsType);
        default: return CheckAdsLoaded(adsNetwork, adsType, additionAdsType);
    }
}

float AdsMgr::GetHeightBanner(AdsNetwork adsNetwork, float screenHeightPx) {
    return network(adsNetwork).GetHeightBanner(AdditionAdsType::General, screenHeightPx);
}

void AdsMgr::DelayCall(float seconds, Callback callback) {
    // The wait runs on the root manager; without one the callback is discarded and does not run.
    if (GameMgr::instance) GameMgr::instance->DelayActionGameTime(seconds, std::move(callback));
}

// A null wrapper is ignored, which keeps both slots filled. The old wrapper is destroyed, so
// references obtained from network() before this call become invalid. Init is not called here, so
// a wrapper set after the first update must be initialised through InitAds.
void AdsMgr::SetNetwork(AdsNetwork adsNetwork, std::unique_ptr<BaseAds> ads) {
    if (ads) networks_[Index(adsNetwork)] = std::move(ads);
}

// The static calls use the General placement.
void AdsMgr::Show(AdsNetwork n, AdsType t, Callback callbackReward) {
    if (instance) instance->ShowAds(n, t, AdditionAdsType::General, std::move(callbackReward));
}

void AdsMgr::Request(AdsNetwork n, AdsType t) {
    if (instance) instance->RequestAds(n, t);
}

void AdsMgr::Hide(AdsNetwork n) {
    if (instance) instance->HideBanner(n);
}

bool AdsMgr::IsLoaded(AdsNetwork n, AdsType t) {
    return instance && instance->CheckAdsLoaded(n, t);
}

// Asks whether a network exists, not whether ads are allowed or loaded, so switching ads off does
// not change the answer. One available wrapper is enough.
bool AdsMgr::HasAdNetwork() {
    if (!instance) return false;
    for (const auto& n : instance->networks_)
        if (n && n->IsAvailable()) return true;
    return false;
}

// Lets the manager be created by name as a component.
REGISTER_COMPONENT(AdsMgr) {
    engine::ComponentRegistry::Get().Add<AdsMgr>("AdsMgr");
}
