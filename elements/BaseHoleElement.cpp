/*
 * Applies a radial force to nearby bodies on each physics step and runs down a lifetime on each
 * frame, shrinking the transform before despawning. Subclasses supply the direction through
 * FieldSign and the contact reaction through Touch, which is reached after the shared checks here.
 */
#include "elements/BaseHoleElement.h"

#include <nlohmann/json.hpp>

#include "core/LayermaskMgr.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"

BaseHoleElement::BaseHoleElement() {
    wantsFixedUpdate_ = true;
    SetWantsContacts(true);
}

void BaseHoleElement::OnCreate() {
    BaseDotElement::OnCreate();
    // The range is a trigger of the field's radius at full size (the hole is drawn at defaultScale);
    // the hole's solid core is another collider.
    influenceRangeCol = GetComponentInChildren<engine::CircleCollider>(true);
    if (influenceRangeCol) {
        // The collider is scaled with the transform, so the radius is divided by the scale: 2.5 /
        // 2 gives 1.25, which is 2.5 again at scale 2. A scale of zero or less skips the division.
        influenceRangeCol->SetRadius(defaultScale > 0 ? influenceRange / defaultScale : influenceRange);
        influenceRangeCol->SetTrigger(true);
    }
    // A full world in range: the buffer never grows during play.
    inRange_.reserve(1024);
}

void BaseHoleElement::OnEnable() {
    BaseDotElement::OnEnable();
    cntLifeTime = lifeTime;
    transform().SetLocalScale({defaultScale, defaultScale, defaultScale});
    SetWantsUpdate(true);
}

void BaseHoleElement::OnDisable() {
    BaseDotElement::OnDisable();
    transform().SetLocalScale({defaultScale, defaultScale, defaultScale});
}

void BaseHoleElement::OnUpdate() {
    // A negative count means no countdown, so a negative lifeTime gives a hole that does not
    // expire here.
    if (cntLifeTime < 0) return;
    cntLifeTime -= engine::Time::deltaTime();
    if (cntLifeTime < 0) {
        DespawnThis();
        return;
    }
    if (cntLifeTime < TIME_SHRINK) {
        // With 2.5 seconds left and defaultScale 2, the scale is 2 * 2.5 / 5 = 1.
        const float s = defaultScale * cntLifeTime / TIME_SHRINK;
        transform().SetLocalScale({s, s, s});
    }
}

engine::Vec2 BaseHoleElement::FieldForce(engine::Vec2 bodyAt) const {
    const engine::Vec2 away = bodyAt - transform().position().xy();
    const float d = away.Length();
    if (d <= 0 || d > influenceRange) return {};
    // Dividing by d twice normalises away and then applies 1 / distance: for a body 2 units to the
    // right, with intensity 1 and sign -1, the force is (-0.5, 0).
    return away * (FieldSign() * intensity / (d * d));
}

void BaseHoleElement::OnFixedUpdate() {
    const engine::Vec2 at = transform().position().xy();
    // The query ignores the current scale, so a shrinking hole keeps its full reach.
    engine::Physics2D::OverlapCircleAll(at, influenceRange, LayermaskMgr::maskBlackHoleEffect(), inRange_);
    for (engine::Collider* c : inRange_) {
        // One pull per body: only the collider on the body's own object counts, not those on its
        // children.
        engine::Rigidbody* rb = c->attachedRigidbody();
        if (!rb || &rb->gameObject() != &c->gameObject() || rb->bodyType() == engine::BodyType::Static ||
            rb->gameObject().CompareTag(Tags::ElementTag_BlackHole))
            continue;
        // A collider can overlap the range while its body's position lies outside; the force is
        // then zero.
        const engine::Vec2 f = FieldForce(rb->position());
        if (f.x != 0 || f.y != 0) rb->AddForce(f);
    }
}

bool BaseHoleElement::IgnoresTouch(const engine::GameObject& other) {
    return other.CompareTag(Tags::ElementTag_Fire) || other.CompareTag(Tags::ElementTag_IgnoreBlackHole) ||
           other.CompareTag(Tags::ElementTag_Ice) || other.CompareTag(Tags::Tag_Boundary) ||
           other.CompareTag(Tags::ElementTag_BlackHole);
}

void BaseHoleElement::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    if (IgnoresTouch(*collision.gameObject)) return;
    Touch(collision);
}

void BaseHoleElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["remaining"] = cntLifeTime;
    out["scale"] = transform().localScale().x;
}
