/*
 * Keeps a wheel moving by reflecting its velocity at each contact, then acts on what it touched.
 * OnFixedUpdate samples lastVelocity, and OnCollisionEnter works from that sample instead of the
 * body's current velocity. Freeze and UnFreeze switch the body between static and dynamic, and
 * isFreezing guards both against repeats.
 */
#include "machines/ThornWheel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GameMgr.h"
#include "core/IBomb.h"
#include "core/IDamage.h"
#include "core/SpriteMgr.h"
#include "core/Tags.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

ThornWheel::ThornWheel() {
    SetWantsContacts(true);
    wantsFixedUpdate_ = true;
}

void ThornWheel::OnCreate() {
    BaseDotElement::OnCreate();
    rb_thornWheel = rb;
    sr = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void ThornWheel::OnEnable() {
    BaseDotElement::OnEnable();
    isFreezing = false;
    if (sr) sr->color = engine::Color::White();
    if (!rb_thornWheel) return;
    rb_thornWheel->SetVelocity({static_cast<float>(engine::Random::Range(-10, 10)), 1});
    rb_thornWheel->AddTorque(20);
    // Seeds the sample, so a collision before the first fixed update already has a speed to bounce
    // with.
    lastVelocity = {rb_thornWheel->velocity(), 0};
}

void ThornWheel::OnDisable() {
    BaseDotElement::OnDisable();
    isFreezing = false;
    if (sr) sr->color = engine::Color::White();
}

void ThornWheel::OnFixedUpdate() {
    if (rb_thornWheel) lastVelocity = {rb_thornWheel->velocity(), 0};
}

void ThornWheel::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!collision.gameObject || !gameObject().activeInHierarchy() || !rb_thornWheel) return;
    const engine::Vec2 last{lastVelocity.x, lastVelocity.y};
    const float speed = last.Length();
    // A frozen wheel skips the bounce but still goes on to the contact effects below.
    if (!isFreezing) {
        // Dividing by a speed near zero is avoided; a resting wheel gets a zero direction and so a
        // zero velocity.
        const engine::Vec2 d = speed > 0.00001f ? last / speed : engine::Vec2{};
        const engine::Vec2 n = collision.normal;
        // Mirrors the direction about the contact normal: d (0.6, -0.8) on n (0, 1) has a dot
        // product of -0.8 and becomes (0.6, 0.8). At speed 12 the cap of 10 then gives (6, 8).
        const engine::Vec2 bounced = d - n * (2 * engine::Vec2::Dot(d, n));
        rb_thornWheel->SetVelocity(bounced * std::min(speed, MAX_SPEED));
    }
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag(Tags::ElementTag_BlackHole) || other.CompareTag(Tags::Tag_Boundary) ||
        other.CompareTag(Tags::ElementTag_ThornWheel) || other.CompareTag(Tags::ElementTag_Titanium))
        return;
    // The first match wins: something with IDamage is hurt and its IBomb, if it has one, is not
    // asked. The ice test is reached only when none of the three components is found.
    if (auto* damage = other.GetComponent<IDamage>())
        damage->TakeDamage(DAMAGE);
    else if (auto* bomb = other.GetComponent<IBomb>())
        bomb->StartExplode(0);
    else if (auto* item = other.GetComponent<BaseDotElement>())
        item->DespawnGameObect();
    else if (other.CompareTag(Tags::ElementTag_Ice))
        Freeze(true);
}

void ThornWheel::OnParticleHit(engine::GameObject& other) {
    if (other.CompareTag(Tags::ElementTag_Ice)) Freeze(true);
}

void ThornWheel::Freeze(bool unForzen) {
    // A second freeze changes nothing and queues no new thaw, so the delay still counts from the
    // first one.
    if (isFreezing) return;
    isFreezing = true;
    if (rb_thornWheel) rb_thornWheel->SetBodyType(engine::BodyType::Static);
    if (sr && GameMgr::instance && GameMgr::instance->spriteMgr) sr->color = GameMgr::instance->spriteMgr->forzenColor;
    if (unForzen) StartRoutine(ieDelayAction(5, [this] { UnFreeze(); }));
}

void ThornWheel::UnFreeze() {
    if (!isFreezing) return;
    isFreezing = false;
    if (rb_thornWheel) rb_thornWheel->SetBodyType(engine::BodyType::Dynamic);
    if (sr) sr->color = engine::Color::White();
}

void ThornWheel::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["isFreezing"] = isFreezing;
    out["speed"] = engine::Vec2{lastVelocity.x, lastVelocity.y}.Length();
}

REGISTER_COMPONENT(ThornWheel) {
    RegisterElementClass<ThornWheel>("ThornWheel");
}
