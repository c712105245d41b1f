#pragma once
// A Molotov cocktail: breaks on its first touch (unless frozen) or by fire and leaves five flames
// that burn timeFire seconds, give or take one. It damages nothing itself.
#include "machines/ImpactExplosive.h"

class Molotov : public ImpactExplosive {
public:
    Molotov();
    float timeFire = 10;
    static constexpr int FLAMES = 5;

protected:
    void GoOff() override;
};
