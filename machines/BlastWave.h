#pragma once
// The blast every explosive shares: one overlap query for the circle, then each collider found is
// damaged and pushed, set alight, set off or swept away through the contracts, and the sparks and
// the effect follow. Blasts of explosives set off inside the loop run to their end at once.
#include <cstddef>
#include <cstdint>

#include "engine/Math.h"

enum class PrefabName : int32_t;

struct BlastSpec {
    float radius = 1.2f;
    float damage = 10;
    int sparks = 20;
    float sparkStep = 18;  // degrees between two sparks of the ring
    PrefabName effect{};
};

class BlastWave {
public:
    static constexpr float PUSH = 100;         // the same push for every explosive
    static constexpr float C4_RIPPLE = 0.04f;  // seconds between two charges a C4 blast reaches
    // At most this many blast effects start within EFFECT_WINDOW seconds; a chain's others show none.
    static constexpr size_t MAX_EFFECTS_AT_ONCE = 3;
    static constexpr double EFFECT_WINDOW = 0.25;

    // `isC4` gives the other C4 charges reached staggered delays instead of setting them off now.
    static void Explode(engine::Vec3 at, const BlastSpec& spec, bool isC4 = false);
    // The hits alone: one overlap query, then each collider found in the order it returns them.
    static void Hits(engine::Vec3 at, const BlastSpec& spec, bool isC4);
    // The sparks and the effect alone (a C4 adds its flame between the hits and these).
    static void SpawnSparks(engine::Vec3 at, int count, float step);
    static void SpawnEffect(engine::Vec3 at, PrefabName effect);

    // Explosions since start (the driver's state line).
    static int64_t cntBlasts;
};
