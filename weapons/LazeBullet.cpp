/*
 * Chooses a single reaction for the object the beam touched, by testing its components in a fixed
 * order.
 */
#include "weapons/LazeBullet.h"

#include "core/IBomb.h"
#include "core/IDamage.h"
#include "core/IFire.h"
#include "core/Tags.h"
#include "elements/BaseDotElement.h"
#include "elements/CoalElement.h"
#include "elements/WoodElement.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "weapons/BeamClass.h"

void LazeBullet::TakeEffect(engine::GameObject& other) {
    engine::Log::Info("Take Effect");
    // The first match wins, so the order ranks the reactions: a damageable object is only hurt,
    // even if it could also burn or explode.
    if (auto* damage = other.GetComponent<IDamage>()) {
        damage->TakeDamage(DAMAGE);
    } else if (auto* coal = other.GetComponent<CoalElement>()) {
        coal->Fire(-1);
    } else if (auto* wood = other.GetComponent<WoodElement>()) {
        wood->Fire();
    } else if (auto* fire = other.CompareTag(Tags::ElementTag_tree) ? other.GetComponent<IFire>() : nullptr) {
        // Reached only with the tree tag; other objects with IFire go on to the tests below.
        fire->Fire(-1);
    } else if (auto* bomb = other.GetComponent<IBomb>()) {
        bomb->StartExplode(0);
    } else if (auto* element = other.GetComponent<BaseDotElement>();
               element && !other.CompareTag(Tags::ElementTag_BlackHole) &&
               !other.CompareTag(Tags::ElementTag_whiteHole)) {
        // Holes of both kinds are kept out by their tags and stay in place.
        element->DespawnThis();
    }
}

REGISTER_COMPONENT(LazeBullet) {
    RegisterBeamClass<LazeBullet>("LazeBullet");
}
