/*
 * Keeps an ordered list of borrowed record pointers in which each record stores its own slot
 * index, so lookup and removal need no search. Removing nulls the slot, and Compact later closes
 * the gaps and rewrites the indices.
 */
#include "world/ElementRecordList.h"

#include "world/BaseDotElementData.h"

ElementRecordList::ElementRecordList() {
    slots_.reserve(1024);
}

void ElementRecordList::Add(BaseDotElementData* record) {
    if (!record || Contains(record)) return;
    record->registryIndex = static_cast<int32_t>(slots_.size());
    slots_.push_back(record);
    ++live_;
}

bool ElementRecordList::Contains(const BaseDotElementData* record) const {
    if (!record || record->registryIndex < 0) return false;
    const auto i = static_cast<std::size_t>(record->registryIndex);
    // The index alone proves nothing: the slot must hold this same pointer, or the record is not
    // listed here.
    return i < slots_.size() && slots_[i] == record;
}

void ElementRecordList::Remove(BaseDotElementData* record) {
    if (!Contains(record)) return;
    slots_[static_cast<std::size_t>(record->registryIndex)] = nullptr;
    record->registryIndex = -1;
    --live_;
    // With 33 holes, a list of 65 slots is squeezed (66 > 65) and one of 66 is not.
    ++holes_;
    // Squeeze once holes are the majority: amortised O(1) per removal.
    if (holes_ > 32 && holes_ * 2 > slots_.size()) Compact();
}

void ElementRecordList::Clear() {
    for (BaseDotElementData* r : slots_)
        if (r) r->registryIndex = -1;
    slots_.clear();
    live_ = holes_ = 0;
}

void ElementRecordList::Compact() {
    std::size_t out = 0;
    for (BaseDotElementData* r : slots_) {
        if (!r) continue;
        r->registryIndex = static_cast<int32_t>(out);
        // Writing in place works because out never passes the slot being read.
        slots_[out++] = r;
    }
    slots_.resize(out);
    holes_ = 0;
}
