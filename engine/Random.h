#pragma once
// The game's one seeded random source. A real from a to b may return either end;
// a whole number from a to b never returns b.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static float Range(float a, float b);
    static int Range(int a, int b);  // [a, b); a when b <= a
    static float Value();            // [0, 1]
    static uint64_t Next();

private:
    static uint64_t state_[2];
};

}  // namespace engine
