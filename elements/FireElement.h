#pragma once
// A flame: a pooled element with a particle effect whose particles act on what they touch. It sets
// off explosives, sets burning whatever can burn (other flames take a new duration), and is put out
// by ice. A plain flame burns for its effect's start lifetime; Fire(t) makes it burn about t seconds,
// Fire(-1) until it is stopped. When its last particles are gone it returns to the pool.
#include <vector>

#include "core/IFire.h"
#include "core/IFreezing.h"
#include "elements/BaseDotElement.h"
#include "engine/Math.h"

namespace engine {
class ParticleSystem;
}

class FireElement : public BaseDotElement, public IFire, public IFreezing {
public:
    void Describe(nlohmann::json& out) const override;

    float deltaLifetime = 0.25f;  // template: spread of the burning time
    float _cntLifeTime = 0;       // countdown until the flame stops looping
    engine::Vec3 defaultScale{1, 1, 1};
    engine::ParticleSystem* particle = nullptr;

    // A flame from the Fire template at `at`, a child of the world root (a reused flame never keeps
    // the parent of its last use). nullptr when there is no template, or when LIMIT_FLAME_ELEMENT
    // flames already burn: what burns then burns on without a flame of its own.
    static FireElement* SpawnFlame(engine::Vec3 at);
    // A random point of the unit disc, from the game's random source.
    static engine::Vec2 InsideUnitCircle();
    // Makes the flame stay where it is, on the block that burns (no fall, no push).
    void Anchor();
    // Whether touching `other` sets what can burn burning: a flame or lightning.
    static bool SetsAlight(const engine::GameObject& other);
    // What the particles of a fire source do to what they hit: set it off if it explodes, then set it
    // burning if it burns. False when the source is gone, or what it hit went before it could be set
    // burning: the caller's own reaction is then skipped.
    static bool Scorch(engine::GameObject& source, engine::GameObject& other);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnParticleHit(engine::GameObject& other) override;
    void OnParticleSystemStopped() override;

    void Fire(float time) override;
    void StopFire() override;
    void Freeze(bool unfrozen) override;
    void UnFreeze() override {}

    // Leaves the block it burned on for the world root and burns on there for about `time` seconds
    // by itself: clearing the world, which took the block, does not cut it short.
    void BurnOn(float time);
    void DespawnThis() override;

    void SetDefaultScale();
    // Back to the world root at its default scale, then to the pool.
    void ReturnToPool();
    bool isLooping() const;

private:
    void SetLooping(bool loop);

    std::vector<engine::ParticleSystem*> followers_;  // the effects of the children, which loop with it
    bool isTemplateLooping_ = false;
    bool isBurningOn_ = false;
};
