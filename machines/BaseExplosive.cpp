/*
 * Runs the life of a pooled explosive: enabling it clears the state and starts the fuse, and the
 * fuse, a fire particle or a caller of StartExplode ends it. These paths meet in StartExplode,
 * where `exploded` lets one through per activation before GoOff despawns the object and hands its
 * spot to BlastWave. Freezing holds back the explosion at the end of the fuse without stopping its
 * clock; it blocks neither StartExplode nor SetOff.
 */
#include "machines/BaseExplosive.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GameMgr.h"
#include "core/SpriteMgr.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

void BaseExplosive::OnCreate() {
    BaseDotElement::OnCreate();
    sr = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void BaseExplosive::OnEnable() {
    BaseDotElement::OnEnable();
    exploded = isFreezing = false;
    if (sr) sr->color = engine::Color::White();
    if (rb) {
        rb->SetVelocity({});
        if (isTumbling) {
            float spin = static_cast<float>(engine::Random::Range(200, 300));
            if (engine::Random::Range(0, 100) < 50) spin = -spin;
            rb->SetAngularVelocity(spin);
        }
    }
    fuseEnd_ = -1;
    if (fuseMax > 0) crt_explode = StartRoutine(ieFuse(engine::Random::Range(fuseMin, fuseMax)));
}

void BaseExplosive::OnDisable() {
    BaseDotElement::OnDisable();
    exploded = isFreezing = false;
    if (sr) sr->color = engine::Color::White();
    fuseEnd_ = -1;
}

// A 4 s fuse on an explosive frozen at 2 s with a 5 s thaw runs out at 4 s, then polls each frame
// and goes off at about 7 s. A fuse that is not live just ends.
engine::Routine BaseExplosive::ieFuse(float wait) {
    fuseEnd_ = engine::Time::time() + wait;
    co_await engine::WaitForSeconds(wait);
    fuseEnd_ = -1;
    if (!isFuseLive) co_return;
    while (isFreezing) co_await engine::WaitNextFrame();
    StartExplode(0);
}

void BaseExplosive::StartExplode(float) {
    if (exploded || !gameObject().activeInHierarchy()) return;
    exploded = true;
    GoOff();
}

void BaseExplosive::GoOff() {
    // Read before DespawnThis, since the object is back in the pool when the blast needs the
    // position.
    const engine::Vec3 at = transform().position();
    // Back to the pool first: the explosive takes no part in its own blast.
    DespawnThis();
    BlastWave::Explode(at, blast);
}

void BaseExplosive::SetOff() {
    if (exploded) return;
    // Cancels a fuse or thaw still waiting, so neither resumes on an explosive that has already
    // gone off.
    StopAllRoutines();
    StartExplode(0);
}

void BaseExplosive::OnParticleHit(engine::GameObject& other) {
    if (other.CompareTag(Tags::ElementTag_Fire))
        SetOff();
    else if (other.CompareTag(Tags::ElementTag_Ice))
        Freeze(true);
}

void BaseExplosive::Freeze(bool unfrozen) {
    // Without `refreezes`, a second ice hit changes nothing and the thaw already scheduled keeps
    // its time.
    if (isFreezing && !refreezes) return;
    isFreezing = true;
    if (rb) rb->SetBodyType(engine::BodyType::Static);
    if (sr && GameMgr::instance && GameMgr::instance->spriteMgr) sr->color = GameMgr::instance->spriteMgr->forzenColor;
    if (unfrozen) StartRoutine(ieDelayAction(thawDelay, [this] { UnFreeze(); }));
}

void BaseExplosive::UnFreeze() {
    isFreezing = false;
    if (sr) sr->color = engine::Color::White();
    if (rb) rb->SetBodyType(engine::BodyType::Dynamic);
}

void BaseExplosive::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["exploded"] = exploded;
    out["armed"] = !exploded;
    out["isFreezing"] = isFreezing;
    if (fuseEnd_ >= 0 && isFuseLive)
        out["fuseLeft"] = std::max(0.0, fuseEnd_ - static_cast<double>(engine::Time::time()));
}
