/*
 * Runs a tree's life from growth to burning or poisoning. Time and water both lead to NextState,
 * which swaps the visible child of "contain" and starts the next stage's timer. Fire replaces
 * growth with the burn routine, which browns the sprites and calls EndOfLife; Freeze cancels that
 * routine and lets growth resume. The object is reused, so OnEnable and OnDisable reset the stage,
 * counters, body and routine handles. A burning or poisoned tree may fall straight down until a
 * stopper fixes it in place.
 */
#include "plants/TreeElement.h"

#include <nlohmann/json.hpp>

#include "core/Tags.h"
#include "elements/FireElement.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "plants/PlantSupport.h"
#include "plants/RegisterPlantClass.h"

namespace RC = engine::RigidbodyConstraints;

namespace {

void SolidCollider(engine::GameObject& stage) {
    if (auto* box = stage.GetComponent<engine::Collider>()) box->SetTrigger(false);
}

}  // namespace

void TreeElement::OnCreate() {
    BasePlantElement::OnCreate();
    rb_tree = rb;
    trContain = transform().Find("contain");
}

// All stages are hidden first, so an index outside the children leaves nothing visible and
// currentTreeState null. The collider is made solid before the stage is activated.
void TreeElement::ShowStage(int stage) {
    if (!trContain) return;
    for (engine::Transform* child : trContain->children()) child->gameObject().SetActive(false);
    currentTreeState = nullptr;
    if (stage < 0 || stage >= static_cast<int>(trContain->children().size())) return;
    currentTreeState = &trContain->GetChild(stage)->gameObject();
    SolidCollider(*currentTreeState);
    currentTreeState->SetActive(true);
}

void TreeElement::OnEnable() {
    BasePlantElement::OnEnable();
    if (rb_tree) {
        rb_tree->SetBodyType(engine::BodyType::Dynamic);
        rb_tree->SetConstraints(RC::FreezePositionX | RC::FreezeRotation);
    }
    currentState = 0;
    cntWaterAttract = 0;
    isFiring = false;
    ShowStage(0);
    isPointFiring[0] = false;
    flames.Release();
    // Comes last because the routine picks its waiting time from currentState, which must already
    // be 0.
    StartGrowing();
}

void TreeElement::OnDisable() {
    BasePlantElement::OnDisable();
    flames.ReturnAll();
    currentState = 0;
    cntWaterAttract = 0;
    if (rb_tree) {
        rb_tree->SetBodyType(engine::BodyType::Dynamic);
        rb_tree->SetConstraints(RC::FreezeRotation);
    }
    isPointFiring[0] = false;
    isFiring = false;
    // Handles from this life are dropped so that the next one does not try to stop them.
    burning_ = crtGrowUp = {};
}

void TreeElement::StartGrowing() {
    StopGrowing();
    if (gameObject().activeInHierarchy()) crtGrowUp = StartRoutine(ieGrowUp());
}

void TreeElement::StopGrowing() {
    if (crtGrowUp) StopRoutine(crtGrowUp);
    crtGrowUp = {};
}

// Waits out the present stage and then advances. With timeGrow {8, 12} the last stage comes after
// about 20 s without water; a stage missing from the list waits a single frame.
engine::Routine TreeElement::ieGrowUp() {
    if (currentState > 1) co_return;
    const size_t stage = static_cast<size_t>(currentState);
    const float need = stage < timeGrow.size() ? timeGrow[stage] : 0;
    float elapsed = 0;
    while (true) {
        co_await engine::WaitNextFrame();
        elapsed += engine::Time::deltaTime();
        if (elapsed >= need) break;
    }
    // NextState calls StopGrowing, which would otherwise stop this routine while it is still
    // running.
    crtGrowUp = {};
    NextState();
}

void TreeElement::NextState() {
    // With maxState 3 the last step is from 1 to 2; at stage 2 the test 2 >= 2 refuses.
    if (isFiring || isToxicosis || currentState >= maxState - 1) return;
    // When water brought the step, the old stage's timer is still running and would advance the
    // tree a second time.
    StopGrowing();
    if (currentTreeState) {
        SolidCollider(*currentTreeState);
        currentTreeState->SetActive(false);
    }
    ++currentState;
    ShowStage(currentState);
    if (currentState < 2) StartGrowing();
}

void TreeElement::Stop() {
    if (!rb_tree) return;
    rb_tree->SetVelocity({});
    rb_tree->SetBodyType(engine::BodyType::Kinematic);
    rb_tree->SetConstraints(RC::FreezeAll);
    // Called after the body is fixed, so an override can read the resting position.
    OnStopped();
}

void TreeElement::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    // The shared reaction may have taken the tree out of the world, hence the second activity
    // check.
    if (PlantBaseReaction(collision) || !gameObject().activeInHierarchy()) return;
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag(Tags::ElementTag_Water)) {
        if (isFiring || isToxicosis || isErode) return;
        // The grain is used up even by a full-grown tree, but a burning, poisoned or eroding tree
        // leaves it alone.
        engine::ObjectPool::Return(&other);
        if (currentState > 1) return;
        const size_t stage = static_cast<size_t>(currentState);
        const int need = stage < waterToGrowup.size() ? waterToGrowup[stage] : 0;
        // With waterToGrowup {3, 5} the third grain ends stage 0. A stage missing from the list
        // needs 0, so one grain is enough.
        if (++cntWaterAttract >= need) {
            cntWaterAttract = 0;
            NextState();
        }
    } else if (FireElement::SetsAlight(other)) {
        if (!isFiring) Fire(-1);
    } else if ((isFiring || isToxicosis) && collision.collider && plants::IsStopper(*collision.collider)) {
        Stop();
    }
}

void TreeElement::OnTriggerEnter(engine::Collider& other) {
    if ((isFiring || isToxicosis) && plants::IsStopper(other)) Stop();
}

// Losing contact with a stopper makes the body dynamic again, so a tree that had been fixed can
// resume its fall.
void TreeElement::OnTriggerExit(engine::Collider& other) {
    if (!rb_tree || !plants::IsStopper(other)) return;
    rb_tree->SetBodyType(engine::BodyType::Dynamic);
    rb_tree->SetConstraints(RC::FreezePositionX | RC::FreezeRotation);
}

void TreeElement::OnParticleHit(engine::GameObject& other) {
    PlantParticleReaction(other);
}

void TreeElement::Fire(float time) {
    if (isFiring || !gameObject().activeInHierarchy()) return;
    BasePlantElement::Fire(time);
    StopGrowing();
    // After StopFire the old burn is still running with isFiring false, so a new fire replaces it
    // instead of running beside it.
    if (burning_) StopRoutine(burning_);
    burning_ = corouDelayDestroy = StartRoutine(ieBurn());
}

engine::Routine TreeElement::ieBurn() {
    flames.fires.clear();
    // The burn's length comes from timeFire and not from Fire's argument: a timeFire of 5 gives
    // between 4 and 6 s.
    cntDelayfiring = timeFire + engine::Random::Range(-1.0f, 1.0f);
    // Keeps the divisor of the tint positive when a short timeFire draws a length of zero or less.
    burnTime_ = cntDelayfiring > 0 ? cntDelayfiring : 1;
    OnBurnStarted(cntDelayfiring);
    for (int i = 0; i < 3; ++i)
        flames.Light(transform().position() + engine::Vec3{0, 0.3f} +
                         engine::Vec3{FireElement::InsideUnitCircle() * 0.3f, 0},
                     cntDelayfiring, transform());
    if (rb_tree) {
        rb_tree->SetVelocity({});
        rb_tree->SetConstraints(RC::FreezePositionX | RC::FreezeRotation);
    }
    while (true) {
        co_await engine::WaitForEndOfFrame();
        cntDelayfiring -= engine::Time::deltaTime();
        // With 4 s in total and 1 s left, the tint is at 1 - 1/4 = 0.75.
        plants::Tint(plantSprites_, plants::BurntTint(1 - cntDelayfiring / burnTime_));
        if (cntDelayfiring < 0) break;
    }
    // The handles are cleared and the flames let go before EndOfLife, because OnDisable calls
    // ReturnAll on flames the tree still holds.
    burning_ = corouDelayDestroy = {};
    flames.Release();
    EndOfLife();
}

void TreeElement::StopFire() {
    if (!isFiring) return;
    isFiring = false;
    plants::ShowEffect(effect_fire, false);
    flames.ReturnAll();  // the burning still ends the tree
}

// Unlike StopFire, this also cancels the burn routine, so the tree survives. isFiring must be
// cleared too, since NextState refuses while it is set.
void TreeElement::Freeze(bool) {
    if (!isFiring) return;
    flames.StopAll();
    plants::ShowEffect(effect_fire, false);
    if (burning_) StopRoutine(burning_);
    burning_ = corouDelayDestroy = {};
    isFiring = false;
    StartGrowing();  // the present stage's time starts again from zero
}

void TreeElement::Toxic() {
    if (isToxicosis) return;
    BasePlantElement::Toxic();
    StopGrowing();
    if (rb_tree) {
        rb_tree->SetConstraints(RC::FreezePositionX | RC::FreezeRotation);
        rb_tree->SetVelocity({});
    }
}

void TreeElement::DespawnGameObect() {
    flames.Release();
    DespawnThis();
}

void TreeElement::Describe(nlohmann::json& out) const {
    BasePlantElement::Describe(out);
    out["currentState"] = currentState;
    out["cntWaterAttract"] = cntWaterAttract;
    // The countdown is written only during a fire; at other times it holds a leftover value.
    if (isFiring) out["cntDelayfiring"] = cntDelayfiring;
}

REGISTER_COMPONENT(TreeElement) {
    auto b = RegisterElementClass<TreeElement>("TreeElement");
    InheritedField(b, "timeFire", &BasePlantElement::timeFire);
    InheritedField(b, "growUpTime", &BasePlantElement::growUpTime);
    // The counts are read as floats and cut to whole numbers, so 3.9 becomes 3.
    b.Setter("waterToGrowup",
             [](TreeElement& e, const engine::FieldValue& v) { ReadIntList(e.waterToGrowup, v); })
        .Field("timeGrow", &TreeElement::timeGrow)
        .Field("maxState", &TreeElement::maxState);
}
