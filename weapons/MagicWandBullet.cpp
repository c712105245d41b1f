/*
 * Picks the effect on the touched object by the beam's own tag, not the target's: ice freezes,
 * fire ignites, and under another tag the touch does nothing.
 */
#include "weapons/MagicWandBullet.h"

#include "core/IFire.h"
#include "core/IFreezing.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "weapons/BeamClass.h"

void MagicWandBullet::TakeEffect(engine::GameObject& other) {
    if (gameObject().CompareTag(Tags::ElementTag_Ice)) {
        if (auto* freezing = other.GetComponent<IFreezing>()) freezing->Freeze(true);
    } else if (gameObject().CompareTag(Tags::ElementTag_Fire)) {
        if (auto* fire = other.GetComponent<IFire>()) fire->Fire(-1);
    }
}

REGISTER_COMPONENT(MagicWandBullet) {
    RegisterBeamClass<MagicWandBullet>("MagicWandBullet");
}
