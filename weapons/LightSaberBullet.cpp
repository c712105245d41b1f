/*
 * Gives the beam its blade behaviour: the direction it points in, its colour, and what happens to
 * the object it cuts. BaseBeamBullet supplies the rest, taking Direction and Length and handing
 * the touched object to TakeEffect.
 */
#include "weapons/LightSaberBullet.h"

#include "core/IBomb.h"
#include "core/IDamage.h"
#include "core/IFire.h"
#include "core/Tags.h"
#include "elements/BaseDotElement.h"
#include "engine/GameObject.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/render/LineRenderer.h"
#include "weapons/BeamClass.h"

void LightSaberBullet::Deactive() {
    BaseBeamBullet::Deactive();
    // Set after the base call, so the collider ends up enabled whatever the base did to it.
    if (col) col->SetEnabled(true);
}

void LightSaberBullet::SetColor(engine::Color c) {
    // Looked up on first use and then kept; without a renderer the colour is dropped.
    if (!line) line = GetComponent<engine::LineRenderer>();
    if (!line) return;
    line->startColor = c;
    // The far end is a little fainter: an alpha of 1 becomes 0.8.
    line->endColor = {c.r, c.g, c.b, c.a * 0.8f};
}

engine::Vec2 LightSaberBullet::Direction() const {
    const engine::Transform& t = centerLinePoint ? *centerLinePoint : transform();
    // Subtracting the transformed origin cancels the position and leaves the up axis in world
    // space; normalizing removes the scale.
    return (t.TransformPoint({0, 1, 0}) - t.TransformPoint({0, 0, 0})).xy().Normalized();
}

void LightSaberBullet::TakeEffect(engine::GameObject& other) {
    if (auto* damage = other.GetComponent<IDamage>()) damage->TakeDamage(DAMAGE);
    if (auto* fire = other.GetComponent<IFire>()) fire->Fire(-1);
    if (auto* bomb = other.GetComponent<IBomb>()) {
        // A bomb is left to its explosion; without the return it could also be despawned below.
        bomb->StartExplode(0);
        return;
    }
    if (auto* element = other.GetComponent<BaseDotElement>(); element &&
                                                              !other.CompareTag(Tags::ElementTag_BlackHole) &&
                                                              !other.CompareTag(Tags::ElementTag_whiteHole))
        element->DespawnThis();
}

REGISTER_COMPONENT(LightSaberBullet) {
    RegisterBeamClass<LightSaberBullet>("LightSaberBullet")
        .Setter("swordLength",
                [](LightSaberBullet& b, const engine::FieldValue& v) { v.Read(b.swordLength); });
}
