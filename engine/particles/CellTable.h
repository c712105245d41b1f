#pragma once
// Per-frame tallies by cell of a world grid, in a fixed open-addressing table: clearing is a stamp bump and
// nothing is allocated once it exists. Far more cells than a screen of crowded effects fills; once full,
// Find gives nullptr and the caller goes without.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

// A grid cell of `cell` units at `p`, tagged with `group` (so groups never share an entry). Never 0.
inline uint64_t CellKey(int group, Vec2 p, float cell) {
    const float c = cell > 1e-3f ? cell : 1e-3f;
    const auto cx = static_cast<uint32_t>(static_cast<int32_t>(std::floor(p.x / c)));
    const auto cy = static_cast<uint32_t>(static_cast<int32_t>(std::floor(p.y / c)));
    return (uint64_t(uint32_t(group) + 1u) << 56) ^ (uint64_t(cx & 0x0FFFFFFFu) << 28) ^
           uint64_t(cy & 0x0FFFFFFFu);
}

template <class T, size_t SIZE = 8192>
class CellTable {
    static_assert((SIZE & (SIZE - 1)) == 0, "a power of two");

public:
    void Clear() { ++stamp_; }
    // The entry of `key` (value-initialised when made); nullptr when absent and not made, or full.
    T* Find(uint64_t key, bool make) {
        size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & (SIZE - 1);
        for (size_t probe = 0; probe < SIZE; ++probe, i = (i + 1) & (SIZE - 1)) {
            Slot& s = slots_[i];
            if (s.stamp != stamp_) {
                if (!make) return nullptr;
                s.key = key;
                s.stamp = stamp_;
                s.value = T{};
                return &s.value;
            }
            if (s.key == key) return &s.value;
        }
        return nullptr;
    }

private:
    struct Slot {
        uint64_t key = 0, stamp = 0;
        T value{};
    };
    std::array<Slot, SIZE> slots_{};
    uint64_t stamp_ = 1;
};

}  // namespace engine
