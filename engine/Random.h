#pragma once
// The game's seeded random sources. A real from a to b may return either end; a whole number from a to b
// never returns b.
//
// Random is the game's source: whatever can change the world draws from it. CosmeticRandom is a second
// source for choices that only change the look (a particle's tint or turn, a glow's flicker), so that
// retuning an effect never shifts what the world does. Seeding the game's source seeds both.
#include <cstdint>

namespace engine {

// One xorshift128+ stream.
struct RandomStream {
    uint64_t state[2] = {0x9E3779B97F4A7C15ull, 0xD1B54A32D192ED03ull};
    void Seed(uint64_t seed);
    uint64_t Next();
    float Value();  // [0, 1]
    float Range(float a, float b);
    int Range(int a, int b);  // [a, b); a when b <= a
};

class Random {
public:
    static void Seed(uint64_t seed);  // also seeds CosmeticRandom, from the same seed
    static float Range(float a, float b) { return stream_.Range(a, b); }
    static int Range(int a, int b) { return stream_.Range(a, b); }  // [a, b); a when b <= a
    static float Value() { return stream_.Value(); }                // [0, 1]
    static uint64_t Next() { return stream_.Next(); }
    static RandomStream& stream() { return stream_; }

private:
    static RandomStream stream_;
};

class CosmeticRandom {
public:
    static void Seed(uint64_t seed);
    static float Range(float a, float b) { return stream_.Range(a, b); }
    static float Value() { return stream_.Value(); }
    static uint64_t Next() { return stream_.Next(); }
    static RandomStream& stream() { return stream_; }

private:
    static RandomStream stream_;
};

}  // namespace engine
