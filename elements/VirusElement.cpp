/*
 * Steers the virus with a wandering routine and lets freezing interrupt it through two flags.
 * canMoving decides whether the routine darts or stands still; isFreezing decides the tint and
 * whether a new freeze is accepted. Freeze may start a second routine that calls UnFreeze later,
 * and UnFreeze restarts the wandering. Fire and a touch of acid end in DespawnThis.
 */
#include "elements/VirusElement.h"

#include <nlohmann/json.hpp>

#include "core/GameMgr.h"
#include "core/ILiana.h"
#include "core/SpriteMgr.h"
#include "core/Tags.h"
#include "elements/FireElement.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

VirusElement::VirusElement() {
    wantsFixedUpdate_ = wantsLateUpdate_ = false;
    SetWantsContacts(true);
}

void VirusElement::OnCreate() {
    BaseDotElement::OnCreate();
    m_rigibody = rb;
    sr_ = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void VirusElement::OnEnable() {
    BaseDotElement::OnEnable();
    // Clears what a freeze in an earlier use may have left, before the wandering starts.
    canMoving = true;
    isFreezing = false;
    ShowFrozen(false);
    Wander();
}

void VirusElement::Wander() {
    // Stopping the old routine first keeps two loops from setting the velocity in turn.
    StopRoutine(wander_);
    wander_ = StartRoutine(ieWander());
}

void VirusElement::OnDisable() {
    BaseDotElement::OnDisable();
    canMoving = true;
    StopAllRoutines();
}

engine::Routine VirusElement::ieWander() {
    while (true) {
        if (canMoving) {
            if (m_rigibody) m_rigibody->SetVelocity(FireElement::InsideUnitCircle() * SPEED);
            // A freeze is noticed only when this wait ends, so the virus may move on for up to
            // about 0.2 seconds after Freeze.
            co_await engine::WaitForSeconds(engine::Random::Range(0.1f, 0.2f));
        } else {
            // Frozen with no thaw of its own: it stands still for a while, then wanders on, still
            // counted frozen.
            if (m_rigibody) m_rigibody->SetVelocity({});
            co_await engine::WaitForSeconds(TIME_STANDING_STILL);
            canMoving = true;
        }
    }
}

// Counts in physics steps: with a step of 0.02 seconds, 3 seconds take about 150 steps. The virus
// may have been unfrozen by other means meanwhile, hence the test at the end.
engine::Routine VirusElement::ieThaw() {
    float left = TIME_THAW;
    while (left > 0) {
        co_await engine::WaitForFixedUpdate();
        left -= engine::Time::fixedDeltaTime();
    }
    if (isFreezing) UnFreeze();
}

void VirusElement::Freeze(bool unfrozen) {
    // A freeze on a frozen virus changes nothing: it neither prolongs the time nor adds or removes
    // a thaw.
    if (isFreezing) return;
    canMoving = false;
    isFreezing = true;
    ShowFrozen(true);
    // A timer still running from an earlier freeze would end this one too soon. When unfrozen is
    // false no new timer starts, and the virus stays marked frozen until UnFreeze or the next
    // activation.
    StopRoutine(thaw_);
    if (unfrozen) thaw_ = StartRoutine(ieThaw());
}

void VirusElement::UnFreeze() {
    if (!isFreezing) return;
    canMoving = true;
    isFreezing = false;
    ShowFrozen(false);
    // Restarting drops the rest of the stand-still: after a thaw at 3 seconds the routine would
    // otherwise wait on towards 10.
    Wander();
}

// The burning time is ignored; any fire kills at once.
void VirusElement::Fire(float) {
    DespawnThis();
}

void VirusElement::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    if (collision.gameObject->CompareTag(Tags::ElementTag_Acid)) {
        DespawnThis();
    } else if (collision.gameObject->CompareTag(Tags::ElementTag_Liana) && collision.collider) {
        // A liana rots at the tile the virus touched.
        if (auto* liana = collision.gameObject->GetComponent<ILiana>())
            liana->SetTilePoison(*collision.collider);
    }
}

void VirusElement::ShowFrozen(bool frozen) {
    if (!sr_) return;
    const SpriteMgr* sprites = GameMgr::instance ? GameMgr::instance->spriteMgr : nullptr;
    // With no sprite manager there is no frozen tint to take, so even a frozen virus is shown
    // white.
    sr_->color = frozen && sprites ? sprites->forzenColor : engine::Color::White();
}

void VirusElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["canMoving"] = canMoving;
    out["isFreezing"] = isFreezing;
}

REGISTER_COMPONENT(VirusElement) {
    RegisterElementClass<VirusElement>("VirusElement");
}
