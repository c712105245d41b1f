// Dragging, clamping, gliding and snapping of scroll lists, and their clipping of hits.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Tests drag with simulated input and read the result from screen rects. Distances are given in
// canvas units and multiplied by k(), the canvas scale, to match those rects.
struct ScrollListTest : UiFixture {
    Canvas* canvas = nullptr;
    UIRect* view = nullptr;
    UIRect* content = nullptr;
    ScrollList* list = nullptr;
    std::vector<UIRect*> items;

    // A viewport with a content row (or column) of `n` items, each `itemSize` units, no gaps.
    void Build(bool isHorizontal, int n, float itemSize) {
        canvas = MakeCanvas("Canvas");
        view = MakeRect(*canvas, "ScrollView", {0.5f, 0.5f}, {}, {1000, 1000});
        content = MakeRect(*view, "Content", {0, 1}, {}, {0, 0}, false);
        content->SetPivot({0, 1});
        auto* group = content->gameObject().AddComponent<LayoutGroup>();
        group->direction = isHorizontal ? LayoutDirection::Horizontal : LayoutDirection::Vertical;
        group->isFittingContent = true;
        // The size along the scrolling axis starts at zero and is left to the layout group, which
        // fits it to the items: 10 items of 250 give 2500. The other axis is fixed at the view's
        // 1000.
        content->SetSizeDelta(isHorizontal ? Vec2{0, 1000} : Vec2{1000, 0});
        for (int i = 0; i < n; ++i) items.push_back(MakeRect(*content, "item", {}, {}, {itemSize, itemSize}));
        list = view->gameObject().AddComponent<ScrollList>();
        list->isHorizontal = isHorizontal;
        list->isVertical = !isHorizontal;
        // Lets the layout run, so tests read final rects.
        Tick();
    }
    Vec2 viewCentre() { return view->screenRect().center(); }
    float k() { return canvas->scale(); }
};

TEST_F(ScrollListTest, DragScrollsWithinLimitsAndGlidesAfterRelease) {
    Build(false, 10, 250);  // 2500 units of content in a 1000-unit view
    float top = view->screenRect().min.y;
    Drag(viewCentre(), viewCentre() - Vec2{0, 300 * k()}, 30);
    float afterDrag = content->screenRect().min.y;
    EXPECT_LT(afterDrag, top - 290 * k()) << "the content followed the finger up";
    EXPECT_TRUE(list->isMoving());
    // Gives the glide ample time to die out before its length is measured.
    Tick(200);
    EXPECT_FALSE(list->isMoving());
    // Screen y grows downwards, so content moving up has a smaller min.y and the difference is
    // positive.
    float glided = afterDrag - content->screenRect().min.y;
    EXPECT_GT(glided, 50 * k()) << "it glided on a little";
    EXPECT_LT(glided, 700 * k()) << "and stopped";

    // A long fling is held at the end: the last item's bottom meets the view's bottom.
    Drag(viewCentre(), viewCentre() - Vec2{0, 3000 * k()}, 3);
    Tick(200);
    // Of 2500 units 1000 are visible, so scrolling ends at 1500, where the normalized position is
    // 1.
    EXPECT_NEAR(content->screenRect().max.y, view->screenRect().max.y, 0.01f);
    EXPECT_NEAR(list->normalizedPosition().y, 1, 1e-4f);
    // And back past the start.
    Drag(viewCentre(), viewCentre() + Vec2{0, 4000 * k()}, 3);
    Tick(200);
    EXPECT_NEAR(content->screenRect().min.y, top, 0.01f);
}

TEST_F(ScrollListTest, SnappingListSettlesOnAnItemAfterADrag) {
    Build(true, 5, 1000);  // one item fills the view
    list->isSnapping = true;
    std::vector<int> reported;
    list->onItemChanged.AddListener([&](int i) { reported.push_back(i); });
    auto centred = [&](int i) {
        return std::fabs(items[i]->screenRect().center().x - viewCentre().x) < 0.6f;
    };
    // Without animation the item is in place at once, with no Tick before the check. The call also
    // reports item 0, the first entry expected in the list.
    list->SnapTo(0, false);
    ASSERT_TRUE(centred(0));

    // The cases run in order, each from where the last one settled. With items of 1000 units, a
    // slow drag of 600 passes the half and moves on, while 250 falls back. A drag of 150 in only 2
    // steps is fast enough to count as a flick.
    struct Case {
        const char* what;
        float dragUnits;  // leftwards
        int steps;
        int settlesOn;
    } cases[] = {
        {"a slow drag past half an item moves on", 600, 30, 1},
        {"a slow short drag comes back", 250, 30, 1},
        {"a quick flick moves on by one", 150, 2, 2},
        {"a slow drag back to the right", -700, 40, 1},
        {"a long drag stops at the last item", 9000, 30, 4},
    };
    for (auto& c : cases) {
        Drag(viewCentre(), viewCentre() - Vec2{c.dragUnits * k(), 0}, c.steps);
        Tick(90);
        EXPECT_FALSE(list->isMoving()) << c.what;
        EXPECT_EQ(list->currentIndex(), c.settlesOn) << c.what;
        EXPECT_TRUE(centred(c.settlesOn)) << c.what;
    }
    // The second drag settles on item 1 again and reports nothing, so five drags add four entries
    // after the 0.
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 1, 4}));

    list->SnapTo(3);
    Tick(60);
    EXPECT_TRUE(centred(3));
    EXPECT_EQ(reported.back(), 3);
}

TEST_F(ScrollListTest, ADragThatBeginsOnAButtonScrollsAndDoesNotClickIt) {
    Build(false, 10, 250);
    // Without inertia the content stops where the drag ends, so the distance can be checked to
    // 0.01.
    list->isInertial = false;
    int clicks = 0;
    Button* b = items[1]->gameObject().AddComponent<Button>();
    b->onClick.AddListener([&] { ++clicks; });
    Vec2 at = Centre(*b);
    float before = content->screenRect().min.y;
    Drag(at, at - Vec2{0, 200 * k()}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->screenRect().min.y, before - 200 * k(), 0.01f);
    // The centre is taken anew, because the button has moved up with the content.
    Tap(Centre(*b));
    EXPECT_EQ(clicks, 1) << "a tap still clicks it";

    // Items scrolled out of the viewport are clipped away from hit testing.
    Vec2 below{viewCentre().x, view->screenRect().max.y + 50 * k()};
    GameObject* hidden = nullptr;
    // Finds an item whose rect does cover the point, so that the null hit below comes from
    // clipping and not from a spot without items.
    for (UIRect* r : items)
        if (r->screenRect().Contains(below)) hidden = &r->gameObject();
    ASSERT_NE(hidden, nullptr) << "some item lies below the view";
    EXPECT_EQ(UISystem::ElementAt(below), nullptr);
}

}  // namespace
