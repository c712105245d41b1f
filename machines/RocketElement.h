#pragma once
// A rocket: falls nose down and goes off on impact, by fire or when set off, with a small blast of
// heavy damage. Aircraft drop these.
#include "machines/ImpactExplosive.h"

class RocketElement : public ImpactExplosive {
public:
    RocketElement();
    void OnUpdate() override;
};
