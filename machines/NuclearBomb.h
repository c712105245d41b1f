#pragma once
// The nuclear bomb: falls upright and goes off on impact, by fire or when set off, with a blast
// four times a bomb's reach and ten times its damage. It never goes off by itself.
#include "machines/ImpactExplosive.h"

class NuclearBomb : public ImpactExplosive {
public:
    NuclearBomb();
    void OnUpdate() override;
};
