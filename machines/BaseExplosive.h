#pragma once
// What the bomb, the grenade, the land mine, the Molotov cocktail, the nuclear bomb, the rocket and
// the poison gas tank share: set off at most once per activation, a tumbling start, a fuse routine
// where they have one, a fire particle sets them off and an ice particle freezes them (body static,
// frozen tint, a thaw scheduled after thawDelay).
#include <nlohmann/json_fwd.hpp>

#include "core/IBomb.h"
#include "core/IFreezing.h"
#include "elements/BaseDotElement.h"
#include "machines/BlastWave.h"

namespace engine {
class SpriteRenderer;
}

class BaseExplosive : public BaseDotElement, public IBomb, public IFreezing {
public:
    BaseExplosive() { SetWantsContacts(true); }
    void Describe(nlohmann::json& out) const override;

    bool exploded = false;
    bool isFreezing = false;
    engine::SpriteRenderer* sr = nullptr;
    engine::RoutineId crt_explode{};
    BlastSpec blast;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParticleHit(engine::GameObject& other) override;

    // Goes off at once, once; the delay is ignored.
    void StartExplode(float delayTime) override;
    void Freeze(bool unfrozen) override;
    void UnFreeze() override;

protected:
    // Seconds before a frozen one thaws by itself.
    float thawDelay = 5;
    // Tumbles as it is placed (the nuclear bomb and the rocket fall straight).
    bool isTumbling = true;
    // Freezing again schedules a further thaw (the nuclear bomb and the rocket).
    bool refreezes = false;
    // A fuse of fuseMin to fuseMax seconds, started on activation when fuseMax > 0; it sets the
    // explosive off when isFuseLive.
    float fuseMin = 0, fuseMax = 0;
    bool isFuseLive = false;

    // What going off does once `exploded` is set: the shared blast at the explosive's position.
    virtual void GoOff();
    // Stops the routines, then goes off: a contact or a fire particle.
    void SetOff();

private:
    engine::Routine ieFuse(float wait);
    double fuseEnd_ = -1;  // game time the fuse ends, while it runs
};
