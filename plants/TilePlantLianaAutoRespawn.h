#pragma once
// The tile of the self-renewing liana: it answers no contract; a flame's particles set it burning.
#include "plants/BaseTilePlant.h"

class TilePlantLianaAutoRespawn : public BaseTilePlant {
public:
    void OnParticleHit(engine::GameObject& other) override;
};
