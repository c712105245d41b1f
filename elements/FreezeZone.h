#pragma once
// A freezing zone: it freezes what touches or enters it, lives lifeTime - 1 or lifeTime seconds and
// fades out over its last second.
#include "elements/BaseDotElement.h"

namespace engine {
class SpriteRenderer;
}

class FreezeZone : public BaseDotElement {
public:
    FreezeZone() { SetWantsContacts(true); }
    float cntLiftTime = 0;  // countdown of its life
    engine::SpriteRenderer* sr = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    static void FreezeThing(engine::GameObject& other);
};
