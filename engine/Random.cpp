/*
 * Holds the two random streams and their generator. Seed spreads one number over the 128-bit
 * state, Next steps it, and the float and integer draws each take one step, so the order of calls
 * decides the results.
 */
#include "engine/Random.h"

namespace engine {

RandomStream Random::stream_;
RandomStream CosmeticRandom::stream_{{0x6A09E667F3BCC909ull, 0xBB67AE8584CAA73Bull}};

namespace {
// Advances x through the reference, so the two calls in Seed give different words.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Keeps the cosmetic stream apart from the game's for the same seed.
constexpr uint64_t COSMETIC_SALT = 0xC2B2AE3D27D4EB4Full;
}  // namespace

void RandomStream::Seed(uint64_t seed) {
    state[0] = SplitMix(seed);
    state[1] = SplitMix(seed);
}

uint64_t RandomStream::Next() {  // xorshift128+
    uint64_t s1 = state[0];
    const uint64_t s0 = state[1];
    state[0] = s0;
    s1 ^= s1 << 23;
    state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state[1] + s0;
}

float RandomStream::Value() {
    // Keeps the top 24 bits, which a float holds exactly; the largest, 16777215, divides to
    // exactly 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomStream::Range(float a, float b) {
    return a + (b - a) * Value();
}

int RandomStream::Range(int a, int b) {
    if (b <= a) return a;
    // Widened to 64 bits because b - a can exceed an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(Next() % span));
}

void Random::Seed(uint64_t seed) {
    stream_.Seed(seed);
    CosmeticRandom::Seed(seed);
}

void CosmeticRandom::Seed(uint64_t seed) {
    stream_.Seed(seed ^ COSMETIC_SALT);
}

}  // namespace engine
