#pragma once
// A value picked at random between two bounds (equal bounds: a constant).
#include "engine/Random.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant converts
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const { return Pick(Random::stream()); }
    float Pick(RandomStream& from) const { return min == max ? min : from.Range(min, max); }
    constexpr bool operator==(const FloatRange&) const = default;
};

}  // namespace engine
