/*
 * Switches a trap between two states: a dynamic body with a solid collider while it falls, and a
 * kinematic body with a trigger collider once it rests. Meeting the ground makes the first switch,
 * ground leaving the trigger reverses it, and a walker entering the trigger snaps the jaws.
 * `active` is set by that snap and cleared in OnEnable, so a trap bites once per activation even
 * if it falls and settles again.
 */
#include "machines/BearTrap.h"

#include <nlohmann/json.hpp>

#include "core/IDamage.h"
#include "core/IMoving.h"
#include "core/LayermaskMgr.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

BearTrap::BearTrap() {
    SetWantsContacts(true);
}

void BearTrap::OnCreate() {
    BaseDotElement::OnCreate();
    col = GetComponent<engine::Collider>();
    sr = GetComponentInChildren<engine::SpriteRenderer>(true);
}

bool BearTrap::IsGround(const engine::Collider& c) {
    // maskGround holds one bit per layer: for a collider on layer 8 the shift brings bit 8 down to
    // bit 0, which the AND tests.
    return (LayermaskMgr::maskGround() >> c.gameObject().layer()) & 1u;
}

void BearTrap::OnEnable() {
    BaseDotElement::OnEnable();
    active = false;
    // The last use may have left the body kinematic and the collider a trigger; as such it would
    // neither fall nor collide with the ground.
    if (rb) rb->SetBodyType(engine::BodyType::Dynamic);
    if (col) col->SetTrigger(false);
    if (sr && spriteOpen) sr->SetSprite(spriteOpen);
}

void BearTrap::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!collision.collider || !gameObject().activeInHierarchy() || !IsGround(*collision.collider)) return;
    // Set on the ground: still, and open to whatever walks in.
    if (rb) {
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
        rb->SetBodyType(engine::BodyType::Kinematic);
    }
    if (col) col->SetTrigger(true);
}

void BearTrap::OnTriggerExit(engine::Collider& other) {
    if (!IsGround(other) || !gameObject().activeInHierarchy()) return;
    if (rb) rb->SetBodyType(engine::BodyType::Dynamic);
    if (col) col->SetTrigger(false);
}

void BearTrap::OnTriggerEnter(engine::Collider& other) {
    if (active) return;
    // Things that cannot walk pass through and leave the trap set; damage is optional, so a walker
    // without IDamage is still stopped.
    auto* walker = other.gameObject().GetComponent<IMoving>();
    if (!walker) return;
    active = true;
    walker->StopMoving();
    if (auto* damage = other.gameObject().GetComponent<IDamage>()) damage->TakeDamage(DAMAGE);
    if (sr && spriteShut) sr->SetSprite(spriteShut);
}

void BearTrap::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["active"] = active;
    out["isSet"] = col && col->isTrigger();
}

REGISTER_COMPONENT(BearTrap) {
    RegisterElementClass<BearTrap>("BearTrap")
        .Field("spriteOpen", &BearTrap::spriteOpen)
        .Field("spriteShut", &BearTrap::spriteShut);
}
