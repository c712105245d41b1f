#pragma once
// A part of a plant that carries a collider of its own (a tree's growth stage): what touches the part
// with particles or through the contracts reaches the plant it belongs to.
#include "core/IFire.h"
#include "core/IFreezing.h"
#include "engine/Component.h"

class BasePlantElement;

class PlantPart : public engine::Component, public IFire, public IFreezing {
public:
    PlantPart() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }

    void OnParticleHit(engine::GameObject& other) override;
    void Fire(float time) override;
    void StopFire() override;
    void Freeze(bool unfrozen) override;
    void UnFreeze() override;

private:
    BasePlantElement* Plant() const;
};
