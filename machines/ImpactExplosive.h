#pragma once
// An explosive that goes off on its first touch of anything but a black hole while it is not frozen:
// the base of the nuclear bomb, the rocket and the Molotov cocktail.
#include "machines/BaseExplosive.h"

class ImpactExplosive : public BaseExplosive {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};
