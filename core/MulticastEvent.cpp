#include "core/MulticastEvent.h"

#include <algorithm>

MulticastEvent::MulticastEvent() {
    // Every placed item subscribes to the clear-world event; keep steady play free of reallocation.
    entries_.reserve(256);
}

MulticastEvent::Id MulticastEvent::Subscribe(Handler handler) {
    if (!handler) return 0;
    Id id = nextId_++;
    (raising_ > 0 ? added_ : entries_).push_back({id, std::move(handler), 0});
    ++live_;
    return id;
}

MulticastEvent::Entry* MulticastEvent::FindEntry(Id id) {
    auto byId = [](const Entry& e, Id v) { return e.id < v; };
    for (auto* list : {&entries_, &added_}) {
        auto it = std::lower_bound(list->begin(), list->end(), id, byId);
        if (it != list->end() && it->id == id) return &*it;
    }
    return nullptr;
}

bool MulticastEvent::IsSubscribed(Id id) const {
    const Entry* e = const_cast<MulticastEvent*>(this)->FindEntry(id);
    return e && e->removedStamp == 0;
}

void MulticastEvent::Unsubscribe(Id id) {
    Entry* e = id ? FindEntry(id) : nullptr;
    if (!e || e->removedStamp != 0) return;
    // Only marked: the handler may be the one running right now.
    e->removedStamp = ++stamp_;
    --live_;
    ++removed_;
    if (raising_ == 0 && removed_ * 2 > entries_.size()) Compact();
}

void MulticastEvent::Raise() {
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(d) { ++n; }
        ~Depth() { --n; }
    };
    const uint64_t begin = stamp_;
    const size_t count = entries_.size(), countAdded = added_.size();
    {
        Depth depth(raising_);
        for (size_t i = 0; i < count; ++i) {
            const Entry& e = entries_[i];
            if (e.removedStamp == 0 || e.removedStamp > begin) e.handler();
        }
        // Only a raise nested in another one sees entries added by the outer one. They live in a
        // vector that may grow while they run, so each is called through a copy.
        for (size_t i = 0; i < countAdded; ++i) {
            const Entry& e = added_[i];
            if (e.removedStamp == 0 || e.removedStamp > begin) {
                Handler copy = e.handler;
                copy();
            }
        }
    }
    if (raising_ == 0) Compact();
}

void MulticastEvent::Compact() {
    if (removed_ > 0) {
        auto gone = [](const Entry& e) { return e.removedStamp != 0; };
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
        added_.erase(std::remove_if(added_.begin(), added_.end(), gone), added_.end());
        removed_ = 0;
    }
    for (Entry& e : added_) entries_.push_back(std::move(e));
    added_.clear();
}
