/*
 * Reacts as a collider enters the trigger, after the owner filter and the black hole check: an
 * IGravity body is pushed, and otherwise a bomb is set off.
 */
#include "weapons/BaseBulletSoundGun.h"

#include "core/IBomb.h"
#include "core/IGravity.h"
#include "core/Tags.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

void BaseBulletSoundGun::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& g = other.gameObject();
    if (!PassesOwnerFilter(other.transform()) || g.CompareTag(Tags::ElementTag_BlackHole)) return;
    if (auto* gravity = g.GetComponent<IGravity>()) {
        const engine::Transform& t = transform();
        const engine::Vec2 right =
            (t.TransformPoint({1, 0, 0}) - t.TransformPoint({0, 0, 0})).xy().Normalized();
        // `right` has unit length, so the push is 1000 whatever the size of the gun.
        gravity->AddForce(right * FORCE);
    } else if (auto* bomb = g.GetComponent<IBomb>()) {
        bomb->StartExplode(0);
    }
}

REGISTER_COMPONENT(BaseBulletSoundGun) {
    engine::ComponentRegistry::Get().Add<BaseBulletSoundGun>("BaseBulletSoundGun");
}
