/*
 * Turns a particle hit into burning by checking the hitting object's tag; other tags leave the
 * tile unchanged.
 */
#include "plants/TilePlantLianaAutoRespawn.h"

#include "core/Tags.h"
#include "engine/GameObject.h"
#include "plants/LianaLeaf.h"

void TilePlantLianaAutoRespawn::OnParticleHit(engine::GameObject& other) {
    if (other.CompareTag(Tags::ElementTag_Fire)) SetFiring();
}

REGISTER_COMPONENT(TilePlantLianaAutoRespawn) {
    RegisterTileClass<TilePlantLianaAutoRespawn>("TilePlantLianaAutoRespawn");
}
