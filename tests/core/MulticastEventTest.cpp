#include <gtest/gtest.h>

#include <vector>

#include "core/MulticastEvent.h"

namespace {

// Five subscribers that record their calls; each test gives some of them a side effect.
struct MulticastEventTest : ::testing::Test {
    MulticastEvent event;
    std::vector<int> calls;
    std::vector<MulticastEvent::Id> ids;
    std::vector<std::function<void()>> sideEffect = std::vector<std::function<void()>>(5);

    void SetUp() override {
        for (int i = 0; i < 5; ++i)
            ids.push_back(event.Subscribe([this, i] {
                calls.push_back(i);
                if (sideEffect[i]) sideEffect[i]();
            }));
    }
};

TEST_F(MulticastEventTest, HandlersThatUnsubscribeThemselvesSkipNoOne) {
    // As every placed item does when the clear-world event returns it to the pool.
    for (int i = 0; i < 5; ++i) sideEffect[i] = [this, i] { event.Unsubscribe(ids[i]); };
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(event.subscriberCount(), 0u);
    calls.clear();
    event.Raise();
    EXPECT_TRUE(calls.empty());
}

TEST_F(MulticastEventTest, ARaiseUsesTheListAsItWasWhenItBegan) {
    int late = 0;
    sideEffect[0] = [this] { event.Unsubscribe(ids[3]); };  // removed by another: still called this time
    sideEffect[1] = [this, &late] {
        event.Subscribe([&late] { ++late; });
    };  // added: called from the next raise
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(late, 0);
    EXPECT_FALSE(event.IsSubscribed(ids[3]));

    calls.clear();
    sideEffect = std::vector<std::function<void()>>(5);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(late, 1);
}

TEST_F(MulticastEventTest, NestedRaiseSeesRemovalsMadeBeforeItBegan) {
    bool isNested = false;
    sideEffect[0] = [this, &isNested] {
        if (isNested) return;
        isNested = true;
        event.Unsubscribe(ids[4]);
        event.Raise();  // inner raise: 4 is already gone for it
    };
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{0, 0, 1, 2, 3, 1, 2, 3, 4}));
}

TEST_F(MulticastEventTest, UnsubscribeOfUnknownOrEmptyIsIgnored) {
    event.Unsubscribe(0);
    event.Unsubscribe(12345);
    event.Unsubscribe(ids[2]);
    event.Unsubscribe(ids[2]);
    EXPECT_EQ(event.subscriberCount(), 4u);
    EXPECT_EQ(event.Subscribe(nullptr), 0u);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 3, 4}));

    MulticastEvent empty;
    empty.Raise();  // nobody to call: nothing happens
    EXPECT_EQ(empty.subscriberCount(), 0u);
}

}  // namespace
