#pragma once
// Crowded effects share their drawing. The particle systems of one share group whose objects stand in one
// cell of a world grid draw about `perCell` of their particles together, each the same fraction of its
// own: a lone flame draws all it has, a block of hundreds of burning tiles a few per cell, which looks
// the same (the particles overlap anyway) at a fraction of the pixels. Only drawing is shared; every
// particle still lives and moves. Counts are taken once a frame, at the first draw that asks.
#include <cstdint>
#include <string>

namespace engine {

class ParticleSystem;

struct DrawShareRule {
    int group = -1;      // -1: draws every particle
    float cell = 0.5f;   // world units
    int perCell = 8;     // particles of the group drawn in one cell, about
    float grow = 1;      // the most a shared particle is drawn larger, to keep the cell as full
    float brighten = 1;  // the most its alpha is raised, to keep the cell as bright
};

class DrawShare {
public:
    static constexpr int MAX_GROUPS = 16;
    // The id of a named group, the same for every system naming it; -1 once MAX_GROUPS are taken.
    static int GroupId(const std::string& name);

    static void Join(ParticleSystem& ps);
    static void Leave(ParticleSystem& ps);
    // The share of its particles `ps` draws this frame, in (0, 1].
    static float Fraction(const ParticleSystem& ps);
    // How much larger `ps` draws its particles at that share: share^-1/4, at most the rule's grow.
    static float Growth(const ParticleSystem& ps, float share);
    // How much more alpha `ps` draws its particles with at that share and growth: what the particles
    // left out would have added, 1 / (share * growth^2), at most the rule's brighten.
    static float Brightening(const ParticleSystem& ps, float share, float growth);

    // Members in the registry (for tests).
    static int members();
};

}  // namespace engine
