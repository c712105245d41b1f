/*
 * Stores pair keys in a power-of-two array with linear probing: a lookup starts at the hashed slot
 * and walks on until it meets the key or an empty slot. The walk ends because Set keeps at least
 * half the slots free.
 */
#include "engine/physics/PairTable.h"

namespace engine {

size_t PairTable::Hash(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<size_t>(key);
}

uint32_t PairTable::Find(uint64_t key) const {
    if (slots_.empty()) return NONE;
    size_t mask = slots_.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.key == key) return s.value;
        if (s.key == 0) return NONE;
    }
}

void PairTable::Set(uint64_t key, uint32_t value) {
    // Grows before the table passes half full: 64 slots hold 32 entries, and the next Set doubles
    // to 128.
    if ((size_ + 1) * 2 > slots_.size()) Grow(slots_.empty() ? 64 : slots_.size() * 2);
    size_t mask = slots_.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.key == key) {
            s.value = value;
            return;
        }
        if (s.key == 0) {
            s = {key, value};
            ++size_;
            return;
        }
    }
}

void PairTable::Erase(uint64_t key) {
    if (slots_.empty()) return;
    size_t mask = slots_.size() - 1;
    size_t i = Hash(key) & mask;
    while (slots_[i].key != key) {
        if (slots_[i].key == 0) return;
        i = (i + 1) & mask;
    }
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    size_t hole = i;
    for (size_t j = (hole + 1) & mask; slots_[j].key != 0; j = (j + 1) & mask) {
        size_t home = Hash(slots_[j].key) & mask;
        // An entry may move back only if its home does not lie after the hole, counting round the
        // wrap. With the hole at 2 and j at 4, home 1 moves but home 3 stays.
        bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
        if (movable) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = {};
    --size_;
}

void PairTable::Clear() {
    for (Slot& s : slots_) s = {};
    size_ = 0;
}

void PairTable::Reserve(size_t count) {
    size_t want = 64;
    while (want < count * 2) want *= 2;
    if (want > slots_.size()) Grow(want);
}

void PairTable::Grow(size_t capacity) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(capacity, Slot{});
    size_ = 0;
    // Home slots depend on the mask, so entries are inserted afresh.
    for (const Slot& s : old)
        if (s.key != 0) Set(s.key, s.value);
}

}  // namespace engine
