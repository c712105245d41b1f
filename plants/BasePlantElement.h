#pragma once
// What every grown plant shares: acid erodes it and toxic liquid poisons it (each shows its effect
// and removes the plant a few seconds later; the later condition sets the time), burning shows the
// fire effect, and a removal that ends a plant's life tells the self-renewing plants to grow back.
#include <vector>

#include "core/IFire.h"
#include "core/IFreezing.h"
#include "core/MulticastEvent.h"
#include "elements/BaseDotElement.h"

namespace engine {
class SpriteRenderer;
}

class BasePlantElement : public BaseDotElement, public IFreezing, public IFire {
public:
    BasePlantElement() { SetWantsContacts(true); }
    void Describe(nlohmann::json& out) const override;

    bool isToxicosis = false;
    bool isErode = false;
    bool isFiring = false;
    float timeFire = 5;  // template: seconds a plant burns
    // Children found by name when the object is made (anywhere below it).
    engine::GameObject* effect_toxicosis = nullptr;
    engine::GameObject* effect_erode = nullptr;
    engine::GameObject* effect_fire = nullptr;
    engine::RoutineId corouDespawn{};
    float growUpTime = 2;  // template: seconds of growing by time
    engine::RoutineId crtGrowUp{};
    // Raised just before a plant's life ends by poison, erosion or fire (not by erasing or clearing).
    MulticastEvent onDespawnPlant;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    virtual void Toxic();
    virtual void Erode();
    void Fire(float time) override;
    void StopFire() override;
    void Freeze(bool unfrozen) override;
    void UnFreeze() override;

protected:
    // Acid erodes, toxic liquid poisons; each grain is used up. True when one of them touched.
    bool PlantBaseReaction(const engine::Collision& collision);
    // A particle's tag: ice freezes (thawing by itself), fire lights, toxic poisons.
    void PlantParticleReaction(engine::GameObject& other);
    void StopDelayedRemoval();
    void StartDelayedRemoval(float t);
    // Raises onDespawnPlant, then back to the pool.
    void EndOfLife();
    void SwitchEffectsOff();

    // The plant's pictures, which take the tint of its state.
    std::vector<engine::SpriteRenderer*> plantSprites_;

private:
    engine::Routine ieDespawnPlant(float t);
};
