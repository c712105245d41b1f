#pragma once
// A list of callbacks raised together. A raise calls the subscribers as they were when it began:
// a handler unsubscribed while it runs (by itself or by another handler) is still called this time,
// so nobody is skipped, and a handler subscribed while it runs is called from the next raise on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class MulticastEvent {
public:
    using Handler = std::function<void()>;
    using Id = uint64_t;  // 0 never names a subscription

    MulticastEvent();
    MulticastEvent(const MulticastEvent&) = delete;
    MulticastEvent& operator=(const MulticastEvent&) = delete;

    Id Subscribe(Handler handler);  // an empty handler is refused: 0
    void Unsubscribe(Id id);        // unknown or already removed ids are ignored
    bool IsSubscribed(Id id) const;
    // Calls every subscriber; with none, does nothing.
    void Raise();
    size_t subscriberCount() const { return live_; }

private:
    struct Entry {
        Id id;
        Handler handler;
        uint64_t removedStamp;  // 0 while subscribed
    };
    Entry* FindEntry(Id id);
    void Compact();

    std::vector<Entry> entries_;  // ascending ids; never grows or moves while a raise runs
    std::vector<Entry> added_;    // subscribed during a raise; joins entries_ when the raise ends
    Id nextId_ = 1;
    uint64_t stamp_ = 0;  // counts removals
    size_t live_ = 0, removed_ = 0;
    int raising_ = 0;
};
