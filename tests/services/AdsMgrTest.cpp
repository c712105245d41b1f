// The advertising facade forwards to the network wrappers, and its gate stops everything.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "app/GameBootstrap.h"
#include "core/GameMgr.h"
#include "engine/Engine.h"
#include "services/AdsMgr.h"
#include "services/BaseAds.h"
#include "tests/common/CoreTestSupport.h"
#include "util/AnimationTriggerBaseEvent.h"

namespace {

// A network that always has every kind of ad and records what it was asked.
class StockedAds : public TavrinFramework::BaseAds {
public:
    // Points at a list owned by the fixture, because the stub itself is moved into the manager and
    // the test still has to read what was recorded.
    std::vector<std::string>* calls;
    explicit StockedAds(std::vector<std::string>* out) : calls(out) {}
    bool IsAvailable() const override { return true; }
    void ShowBanner(AdditionAdsType) override { calls->push_back("banner"); }
    void HideBanner(AdditionAdsType) override { calls->push_back("hideBanner"); }
    void HideCollapBanner(AdditionAdsType) override { calls->push_back("hideCollap"); }
    void RequestCollapsibleBanner(AdditionAdsType) override { calls->push_back("requestCollap"); }
    void ShowInterstitial(AdditionAdsType, Callback done) override {
        calls->push_back("inter");
        // The callback runs before the call returns, so a test can check its effect on the next
        // line. An empty callback is skipped, since calling an empty std::function would throw.
        if (done) done();
    }
    void ShowRewardvideo(AdditionAdsType, Callback reward) override {
        calls->push_back("reward");
        if (reward) reward();
    }
    bool IsInterstitialLoaded(AdditionAdsType) override { return true; }
    bool IsRewardVideoLoaded(AdditionAdsType) override { return true; }
};

struct AdsMgrTest : ::testing::Test {
    static void SetUpTestSuite() { RegisterAllComponents(); }
    TempSettingsStore store;
    LogCapture log;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::vector<std::string> admob, applovin;
    AdsMgr* ads = nullptr;

    void SetUp() override {
        GameBootstrap::Start();
        ads = AdsMgr::instance;
        ASSERT_NE(ads, nullptr);
        // Replaces the network that Start set up and hands the stub over to the manager. From here
        // on the test sees the stub only through the admob and applovin lists.
        ads->SetNetwork(AdsNetwork::Admob, std::make_unique<StockedAds>(&admob));
        ads->SetNetwork(AdsNetwork::Applovin, std::make_unique<StockedAds>(&applovin));
    }
};

TEST_F(AdsMgrTest, CallsReachTheirNetworkAndTheGateStopsThem) {
    bool rewarded = false;
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::RewardVideo, [&] { rewarded = true; });
    EXPECT_TRUE(rewarded);
    // an Applovin banner first hides Admob's banners; an Admob collapsible request hides Applovin's
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Banner);
    AdsMgr::Request(AdsNetwork::Admob, AdsType::CollapBanner);
    // The order comes from three calls. The reward video adds "reward", the banner adds "banner"
    // after Admob got "hideBanner" and "hideCollap", and the Admob request adds Applovin's
    // "hideBanner" before its own "requestCollap".
    EXPECT_EQ(applovin, (std::vector<std::string>{"reward", "banner", "hideBanner"}));
    EXPECT_EQ(admob, (std::vector<std::string>{"hideBanner", "hideCollap", "requestCollap"}));
    EXPECT_EQ(log.Count("SHowADs BAnner: Applovin", engine::LogLevel::Info), 1);
    EXPECT_TRUE(AdsMgr::IsLoaded(AdsNetwork::Applovin, AdsType::Interstitial));
    // The stub has no answer of its own for OpenAd, so having every other kind in stock does not
    // make this one loaded.
    EXPECT_FALSE(AdsMgr::IsLoaded(AdsNetwork::Applovin, AdsType::OpenAd));
    EXPECT_TRUE(AdsMgr::HasAdNetwork());

    // an animation event asks for an interstitial through the facade
    ASSERT_TRUE(AnimationTriggerBaseEvent::showInterstitial);
    AnimationTriggerBaseEvent::showInterstitial();
    EXPECT_EQ(applovin.back(), "inter");

    // Closes the gate while the stub still reports every ad as loaded, so the refusals below come
    // from the facade. The list and the flag are cleared first, or the earlier "reward" and true
    // would spoil the checks.
    GameMgr::instance->allowShowAds = false;
    applovin.clear();
    rewarded = false;
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::RewardVideo, [&] { rewarded = true; });
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Interstitial);
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(applovin.empty());
    EXPECT_FALSE(AdsMgr::IsLoaded(AdsNetwork::Applovin, AdsType::Interstitial));
    EXPECT_FALSE(ads->IsAdsCanShow(AdsNetwork::Applovin, AdsType::RewardVideo));
}

TEST_F(AdsMgrTest, TheBuiltInNetworksHaveNoAdsAndCallersGoOn) {
    // The old engine is destroyed before the new one is built. A plain assignment would construct
    // the second while the first was still alive. The `ads` pointer from SetUp belongs to the old
    // start, so this test goes through AdsMgr::instance.
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    GameBootstrap::Start();
    for (AdsNetwork n : {AdsNetwork::Admob, AdsNetwork::Applovin})
        for (AdsType t : {AdsType::Banner, AdsType::Interstitial, AdsType::RewardVideo, AdsType::OpenAd,
                          AdsType::CollapBanner, AdsType::MREC}) {
            bool called = false;
            AdsMgr::Show(n, t, [&] { called = true; });
            // The callback stays uncalled when there is no ad, so a caller must not wait for it in
            // order to go on.
            EXPECT_FALSE(called);
            EXPECT_FALSE(AdsMgr::IsLoaded(n, t));
        }
    EXPECT_FLOAT_EQ(AdsMgr::instance->GetHeightBanner(AdsNetwork::Admob, 1000), 60);
    EXPECT_FALSE(AdsMgr::HasAdNetwork());
    // one network is enough
    AdsMgr::instance->SetNetwork(AdsNetwork::Admob, std::make_unique<StockedAds>(&admob));
    EXPECT_TRUE(AdsMgr::HasAdNetwork());
    // 200 steps of 1/60 s come to about 3.33 s, just past the 3 s mark.
    engine->Run(200, 1.0f / 60);  // the app-open ad at 3 s of real time finds nothing and nothing breaks
    // The capture is older than both engines, so it counts lines from SetUp's start and from this
    // test's own.
    EXPECT_EQ(log.Count("analytics: OpenGame_version_", engine::LogLevel::Info), 2);
}

}  // namespace
