#pragma once
// dictCountElement: live instances per capped type (seeds count as the plant they grow into).
// Every capped type has an entry of 0 from the start; the table never allocates.
#include <array>
#include <cstdint>

#include "core/DotElementType.h"
#include "core/GameConfig.h"

class ElementCountTable {
public:
    // The counter of `type`. Types without a cap have no entry: they read 0 and writes go to a
    // scratch slot that nothing reads.
    int32_t& operator[](DotElementType type);
    int32_t Get(DotElementType type) const;
    // Whether the type has an entry (it has a cap).
    static bool contains(DotElementType type);
    // Every entry back to 0.
    void ResetAll();
    // Visits the entries in cap-table order.
    template <class F>
    void ForEach(F&& visit) const {
        for (DotElementType t : GameConfig::CappedTypes()) visit(t, counts_[Index(t)]);
    }

private:
    static std::size_t Index(DotElementType type) { return static_cast<std::size_t>(type); }
    std::array<int32_t, GameConfig::ELEMENT_TYPE_COUNT> counts_{};
    int32_t scratch_ = 0;
};
