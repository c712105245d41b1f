#pragma once
// Names one tween record; it goes stale (resolves to nothing) once that tween ends or is killed.
#include <cstdint>

namespace engine {

struct TweenId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live tween
    constexpr bool operator==(const TweenId&) const = default;
    explicit constexpr operator bool() const { return generation != 0; }
};

}  // namespace engine
