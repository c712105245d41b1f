// The gameplay toolbar: tabs, item buttons, tool buttons, the toast and the advertising around them,
// pressed as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "services/RemoteConfigMgr.h"
#include "tests/ui/ToolbarTestSupport.h"
#include "ui/BtnTypeObject.h"
#include "ui/ToolbarLayout.h"

namespace toolbartest {
namespace {

using engine::Time;

// Every test starts on the home screen with TestAds installed and no advertisement ready. A test
// sets hasInterstitial or hasRewardVideo before the press that needs it.
class ToolbarTest : public ToolbarFixture {
public:
    // The fixture gives the two states different sprites, so comparing pointers tells them apart:
    // picture 0 while the world runs, picture 1 while it is stopped. Null means that the button
    // has no icon child.
    const engine::Sprite* StopIcon() const {
        engine::Transform* icon = Toolbar()->bt_stop->transform().Find("icon");
        return icon ? icon->gameObject().GetComponent<engine::Image>()->sprite : nullptr;
    }
    bool Contains(const std::vector<std::string>& texts, const std::string& t) const {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
};

TEST_F(ToolbarTest, OpeningGameplayTwiceAddsTwoToCountGame) {
    const int before = game->CountGame();
    OpenGameplay();
    // Leaves a selection, a marker and a toast behind, so the checks after the second opening show
    // that they were dropped.
    PressItem(DotElementType::Sand);
    Press("bt_pause");
    Press("bt_home");  // back to the home screen through the pause popup
    ASSERT_TRUE(Shown(PopupName::UIHome));
    OpenGameplay();
    EXPECT_EQ(game->CountGame(), before + 2);
    // The event carries the count after it was raised. From a count of 0, the two openings log
    // Play_Count_1 and Play_Count_2, once each.
    EXPECT_EQ(Events("Play_Count_" + std::to_string(before + 1)), 1);
    EXPECT_EQ(Events("Play_Count_" + std::to_string(before + 2)), 1);
    // The screen opens as new each time: the first tab, nothing selected, no toast.
    EXPECT_EQ(Toolbar()->shownType(), ObjectType::Human);
    EXPECT_TRUE(ActiveMarkers().empty());
    EXPECT_EQ(ToastText(), "<hidden>");
    EXPECT_FALSE(dust->IsSpawnElement());
}

TEST_F(ToolbarTest, StopFreezesTheClockOnlyAndPressedTwiceRestoresIt) {
    OpenGameplay();
    EXPECT_EQ(StopIcon(), stopPictures[0]);
    Press("bt_tool");
    Press("bt_stop");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(StopIcon(), stopPictures[1]);
    EXPECT_EQ(ToastText(), "Stop");
    EXPECT_FALSE(gv().isPauseGame);
    // No pause: painting still works while the world stands still, and the toast still goes away.
    PressItem(DotElementType::Sand);
    Tap(WorldMiddle());
    EXPECT_GT(Live(DotElementType::Sand), 0);
    // With the time scale at 0 the toast can only leave on real time.
    Wait(2.0f);
    EXPECT_EQ(ToastText(), "<hidden>");
    // Choosing sand moved the toolbar to another tab, so the tool tab has to be opened again
    // before its stop button can be pressed.
    Press("bt_tool");
    Press("bt_stop");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(StopIcon(), stopPictures[0]);
}

TEST_F(ToolbarTest, ChangingCategoryStopsPaintingUntilAnItemIsChosenAgain) {
    OpenGameplay();
    PressItem(DotElementType::Sand);
    Tap(WorldMiddle());
    const int grains = Live(DotElementType::Sand);
    ASSERT_GT(grains, 0);
    EXPECT_EQ(ActiveMarkers(), std::vector<DotElementType>{DotElementType::Sand});
    Press("bt_plant");
    EXPECT_FALSE(dust->IsSpawnElement());
    EXPECT_TRUE(ActiveMarkers().empty());
    // Counts records of every kind, so an element of another type would be noticed too.
    const size_t records = dust->registry().listObject().size();
    // Tapped one unit aside in each direction, so the grains already lying in the middle cannot be
    // the reason that nothing appears.
    Tap(WorldMiddle() + engine::Vec2{1, 1});
    Wait(0.2f);
    EXPECT_EQ(dust->registry().listObject().size(), records);
    // Only the chosen tab is lit, and only its items are shown.
    for (auto& [type, tab] : Toolbar()->dictButtonType)
        EXPECT_EQ(tab->isInactiveShown(), type != ObjectType::Plant);
    for (const auto& item : Toolbar()->itemButtons)
        EXPECT_EQ(item.button->gameObject().activeSelf(), item.info->type == ObjectType::Plant);
}

TEST_F(ToolbarTest, AnItemPressedWhileAnInterstitialIsDueIsSelectedFirst) {
    struct Case {
        const char* what;
        int admobShowInter;
        float secondsSinceEntered;
        bool isLoaded;
        bool isDue;
        DotElementType item;
    };
    // An interstitial needs all three at once: the switch on, enough time since entering, and one
    // loaded. The first row has them all and each other row lacks exactly one. The time limit lies
    // between 80 and 95 seconds. Each row presses a different item, so a selection left from the
    // row before cannot pass for this one.
    const Case cases[] = {
        {"due", 1, 95, true, true, DotElementType::Sand},
        {"switched off", 0, 95, true, false, DotElementType::Fire},
        {"too soon after entering", 1, 80, true, false, DotElementType::Snow},
        {"none loaded", 1, 95, false, false, DotElementType::Acid},
    };
    OpenGameplay();
    Press("bt_natural");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->remoteConfigMgr->GetConfigPlatform().admob_show_inter = c.admobShowInter;
        // Moves the mark into the past instead of waiting. It is set for each row, because a shown
        // advertisement may have changed it.
        gv().markTimeLastShowInter = static_cast<float>(Time::time()) - c.secondsSinceEntered;
        ads->hasInterstitial = c.isLoaded;
        ads->interstitialsShown = 0;
        // Ash is in none of the rows, so if the callback never ran the comparison below would
        // fail.
        DotElementType selectedAtAd = DotElementType::Ash;
        bool wasPaintingAtAd = false;
        // The callback refers to variables of this row, so it has to be replaced in each row
        // before an item is pressed. It runs while the advertisement is up, which is how the test
        // sees that the selection came first.
        ads->onInterstitial = [&] {
            selectedAtAd = dust->elementSelected;
            wasPaintingAtAd = dust->IsSpawnElement();
        };
        // Asked before the press, since showing the advertisement can change the answer.
        EXPECT_EQ(Toolbar()->IsInterReady(), c.isDue);
        PressItem(c.item);
        EXPECT_EQ(ads->interstitialsShown, c.isDue ? 1 : 0);
        if (c.isDue) {
            EXPECT_EQ(selectedAtAd, c.item);
            EXPECT_TRUE(wasPaintingAtAd);
        }
        EXPECT_EQ(dust->elementSelected, c.item);
        EXPECT_TRUE(dust->IsSpawnElement());
        EXPECT_EQ(ActiveMarkers(), std::vector<DotElementType>{c.item});
        EXPECT_EQ(ToastText(), std::string(*GameConfig::DisplayName(c.item)));
    }
}

TEST_F(ToolbarTest, ALockedItemWithoutARewardedVideoStaysLocked) {
    OpenGameplay();
    // Kept to show at the end that a refused unlock leaves every pump icon as it was.
    const std::vector<const engine::Sprite*> pumps = Pumps();
    ASSERT_TRUE(GameConfig::IsLocked(DotElementType::TeddyBear));
    EXPECT_TRUE(Item(DotElementType::TeddyBear).info->isAdsBadgeShown());
    EXPECT_FALSE(Item(DotElementType::Human1).info->isAdsBadgeShown());
    PressItem(DotElementType::TeddyBear);
    // No rewarded video is ready by default, so the press ends in this message, with no video
    // shown and no item selected.
    EXPECT_TRUE(Contains(Texts(), "Video Not Available!"));
    EXPECT_EQ(ads->rewardVideosShown, 0);
    EXPECT_TRUE(GameConfig::IsLocked(DotElementType::TeddyBear));
    EXPECT_TRUE(Item(DotElementType::TeddyBear).info->isAdsBadgeShown());
    EXPECT_FALSE(dust->IsSpawnElement());
    EXPECT_TRUE(ActiveMarkers().empty());
    EXPECT_EQ(Pumps(), pumps);
}

TEST_F(ToolbarTest, ARewardedVideoUnlocksTheItemAndOnlyUnlockingChangesThePumpIcons) {
    ads->hasRewardVideo = true;
    OpenGameplay();
    const std::vector<const engine::Sprite*> start = Pumps();
    PressItem(DotElementType::Human1);
    EXPECT_EQ(Pumps(), start);  // an ordinary choice leaves them
    EXPECT_TRUE(ShownPumps().empty());  // and none is seen before an unlock

    PressItem(DotElementType::TeddyBear);
    EXPECT_EQ(ads->rewardVideosShown, 1);
    EXPECT_FALSE(GameConfig::IsLocked(DotElementType::TeddyBear));
    EXPECT_FALSE(Item(DotElementType::TeddyBear).info->isAdsBadgeShown());
    EXPECT_TRUE(Item(DotElementType::HuggyBlue).info->isAdsBadgeShown());  // the others stay locked
    // Goes through every button, not just the bear's, so an unlock that lit a neighbour's pump
    // would fail.
    for (const auto& item : Toolbar()->itemButtons)
        EXPECT_EQ(item.info->pump(), item.type == DotElementType::TeddyBear ? pumpActive : pumpInactive);
    EXPECT_EQ(ShownPumps(), std::vector<DotElementType>{DotElementType::TeddyBear});
    EXPECT_EQ(ActiveMarkers(), std::vector<DotElementType>{DotElementType::TeddyBear});
    EXPECT_EQ(dust->elementSelected, DotElementType::TeddyBear);
    EXPECT_TRUE(dust->IsSpawnElement());
    // The toast shows the catalog's display name, which differs from the enum's TeddyBear.
    EXPECT_EQ(ToastText(), "Ragdoll Bear");
    EXPECT_FALSE(Contains(Texts(), "Video Not Available!"));

    const std::vector<const engine::Sprite*> unlocked = Pumps();
    // Another item is chosen in between, so the second press on the bear is a real change of
    // selection and not a repeat.
    PressItem(DotElementType::Human2);
    PressItem(DotElementType::TeddyBear);  // now a plain choice: no second video
    EXPECT_EQ(ads->rewardVideosShown, 1);
    EXPECT_EQ(dust->elementSelected, DotElementType::TeddyBear);
    EXPECT_EQ(Pumps(), unlocked);
    EXPECT_EQ(ShownPumps(), std::vector<DotElementType>{DotElementType::TeddyBear});
}

// Where no ad network exists a video can never be shown: the catalog's locked items are free to use
// and carry no badge.
TEST_F(ToolbarTest, WithoutAnAdNetworkNothingIsLocked) {
    // This takes the slot that held TestAds, so the ads pointer must not be used in the rest of
    // the test.
    AdsMgr::instance->SetNetwork(AdsNetwork::Applovin, std::make_unique<TavrinFramework::Applovin>());
    ASSERT_FALSE(AdsMgr::HasAdNetwork());
    OpenGameplay();
    for (const auto& item : Toolbar()->itemButtons)
        EXPECT_FALSE(item.info->isAdsBadgeShown()) << GameConfig::ToolbarButton(item.type);
    ASSERT_TRUE(GameConfig::IsLocked(DotElementType::TeddyBear));  // the catalog keeps its list
    PressItem(DotElementType::TeddyBear);
    EXPECT_FALSE(Contains(Texts(), "Video Not Available!"));
    EXPECT_EQ(dust->elementSelected, DotElementType::TeddyBear);
    EXPECT_TRUE(dust->IsSpawnElement());
    EXPECT_EQ(ActiveMarkers(), std::vector<DotElementType>{DotElementType::TeddyBear});
    EXPECT_EQ(ToastText(), "Ragdoll Bear");
}

TEST_F(ToolbarTest, ClearingAsksFirstAndAConfirmedClearCountsAsANewGame) {
    OpenGameplay();
    PressItem(DotElementType::Sand);
    Tap(WorldMiddle());
    const int grains = Live(DotElementType::Sand);
    ASSERT_GT(grains, 0);
    const int games = game->CountGame();
    // Made ready before the first question, though only the confirmed clear is checked for showing
    // it.
    ads->hasInterstitial = true;
    Press("bt_tool");
    Press("bt_clear");
    ASSERT_TRUE(Shown(PopupName::PopupConfirmClear));
    Press("bt_cancel");
    EXPECT_EQ(Live(DotElementType::Sand), grains);
    EXPECT_EQ(game->CountGame(), games);
    // The second way to the same question: this button is pressed without opening the tool tab
    // first.
    Press("bt_clearOnTop");
    ASSERT_TRUE(Shown(PopupName::PopupConfirmClear));
    // Counted just before confirming, so the difference below belongs to that press alone.
    const int adsBefore = ads->interstitialsShown;
    Press("bt_confirm");
    EXPECT_FALSE(Shown(PopupName::PopupConfirmClear));
    EXPECT_EQ(Live(DotElementType::Sand), 0);
    // The sand count covers one type. The registry's count shows that no dot element of another
    // type was left either.
    EXPECT_EQ(dust->registry().cnt_dot_element(), 0);
    EXPECT_EQ(game->CountGame(), games + 1);
    // This comes soon after entering, far below the 80 seconds at which an item press is still too
    // early, so a confirmed clear does not keep that interval.
    EXPECT_EQ(ads->interstitialsShown, adsBefore + 1);
}

// The band stays low enough for the world to keep most of the screen, its buttons stay big enough to
// touch, and the floor follows its top edge when the window changes shape.
TEST_F(ToolbarTest, TheToolbarStaysCompactAndTheFloorFollowsItsTop) {
    struct Case {
        int width, height;
        float maxShare;  // of the screen's height
    };
    // Tall windows may give the band 30 percent of their height, wide and square ones 25: 384 of
    // 1280 pixels, but 180 of 720.
    const Case cases[] = {{720, 1280, 0.30f},
                          {1280, 720, 0.25f},
                          {1080, 2340, 0.30f},
                          {1000, 1000, 0.25f},
                          {2560, 1080, 0.25f}};
    OpenGameplay();
    // The tool tab has to be open for the eraser, stop, clear, save, choose and load buttons to be
    // laid out.
    Press("bt_tool");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine->renderer.SetScreenSize(c.width, c.height);
        // A few frames let the layout take the new size and the floor move after it.
        Tick(3);
        const engine::Rect band = Toolbar()->rectFooter->screenRect();
        EXPECT_LE(band.size().y, c.maxShare * static_cast<float>(c.height));
        EXPECT_NEAR(band.max.y, static_cast<float>(c.height), 1.0f);
        // The floor of the world lies on the band's top edge.
        const float floorY = engine::Camera::main()->WorldToScreenPoint({0, dust->minBoundGrid.y}).y;
        // Screen y grows downwards. The floor may lie at most one pixel below the band's top edge,
        // or it would be hidden, and at most 5 percent of the height above it, which is 64 pixels
        // at 1280.
        EXPECT_LE(floorY, band.min.y + 1.0f);
        EXPECT_GE(floorY, band.min.y - 0.05f * static_cast<float>(c.height));
        std::vector<engine::Button*> buttons = {
            Toolbar()->bt_eraser, Toolbar()->bt_stop, Toolbar()->bt_clear, Toolbar()->bt_save,
            Toolbar()->bt_choose, Toolbar()->bt_load, Toolbar()->bt_pause, Toolbar()->bt_clearOnTop};
        for (auto& [type, tab] : Toolbar()->dictButtonType)
            buttons.push_back(tab->GetComponent<engine::Button>());
        for (engine::Button* b : buttons) {
            const engine::Rect r = b->uiRect().screenRect();
            EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= c.width && r.max.y <= c.height)
                << b->gameObject().name() << " leaves the screen";
            // Measured in layout units, not pixels, so one minimum serves every window size. The
            // shorter side counts: a button of 200 by 140 would fail.
            const engine::Vec2 units = b->uiRect().laidOutSize();
            EXPECT_GE(std::min(units.x, units.y), 150.0f) << b->gameObject().name();
        }
    }
}

}  // namespace
}  // namespace toolbartest
