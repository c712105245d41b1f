/*
 * Splits going off into arming and firing: StartExplode stores a delay and turns updates on, then
 * OnUpdate counts it down and calls GoOff. GoOff's blast arms the charges it reaches through the
 * same StartExplode with growing delays, which carries the explosion along a wall. `exploded`
 * therefore means armed here, not gone.
 */
#include "machines/C4Element.h"

#include <nlohmann/json.hpp>

#include "core/GameMgr.h"
#include "core/IWorldRegistry.h"
#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "elements/FireElement.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collision.h"

C4Element::C4Element() {
    // The spark count and step stay 0 because GoOff never spawns sparks; it places a flame
    // instead.
    blast = {0.25f, 10, 0, 0, PrefabName::SparkExplosion};
    SetWantsContacts(true);
}

void C4Element::OnEnable() {
    BaseDotElement::OnEnable();
    exploded = false;
    delayTime = 0;
    // Undoes the arming of an earlier use, so a charge from the pool rests until StartExplode.
    SetWantsUpdate(false);
}

void C4Element::OnDisable() {
    BaseDotElement::OnDisable();
    exploded = false;
}

void C4Element::StartExplode(float delay) {
    // A charge reached by several blasts keeps its first delay; later calls cannot restart or
    // shorten the countdown.
    if (exploded || !gameObject().activeInHierarchy()) return;
    exploded = true;
    delayTime = delay;
    SetWantsUpdate(true);  // a charge at rest stays off the update list until it is armed
}

void C4Element::OnUpdate() {
    CountDownFallAway();
    if (!exploded || delayTime < 0 || !gameObject().activeInHierarchy()) return;
    delayTime -= engine::Time::deltaTime();
    // A delay of 0 also passes through here, so the charge fires in its next update and not inside
    // the call that armed it.
    if (delayTime <= 0) GoOff();
}

void C4Element::GoOff() {
    const engine::Vec3 at = transform().position();
    DespawnThis();
    // The flag staggers the other charges in the order they are found: the first gets 0.04 s, the
    // second 0.08 s.
    BlastWave::Hits(at, blast, true);
    FireElement::SpawnFlame(at);
    BlastWave::SpawnEffect(at, blast.effect);
}

void C4Element::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!collision.gameObject || !gameObject().activeInHierarchy()) return;
    if (collision.gameObject->CompareTag(Tags::ElementTag_Fire) ||
        collision.gameObject->CompareTag(Tags::ElementTag_Thunder))
        StartExplode(0);
}

void C4Element::OnParticleHit(engine::GameObject& other) {
    if (other.CompareTag(Tags::ElementTag_Fire)) StartExplode(0);
}

void C4Element::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["armed"] = exploded;
    if (exploded) out["fuseLeft"] = delayTime;
}

REGISTER_COMPONENT(C4Element) {
    RegisterElementClass<C4Element>("C4Element")
        .Setter("radius", [](C4Element& e, const engine::FieldValue& v) { v.Read(e.blast.radius); })
        .Setter("damage", [](C4Element& e, const engine::FieldValue& v) { v.Read(e.blast.damage); });
}
