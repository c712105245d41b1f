/*
 * Grows grass by time and water, and burns, poisons or freezes it while steering its physics body.
 * Both kinds of growth go through ScaleTo, which ends the growing routine at full size. Fire
 * starts ieBurn, which counts down to EndOfLife unless Freeze stops it. Healthy grass is a dynamic
 * body that moves only up and down; poisoned or burning grass may become a kinematic trigger, and
 * the trigger callbacks then hold it or let it fall.
 */
#include "plants/GrassElement.h"

#include <nlohmann/json.hpp>

#include "core/GameMgr.h"
#include "core/SpriteMgr.h"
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
using T = DotElementType;

namespace {

// Null leaves the grass with the picture it already has.
const std::vector<const engine::Sprite*>* PicturesFor(DotElementType type) {
    SpriteMgr* sprites = GameMgr::instance ? GameMgr::instance->spriteMgr : nullptr;
    if (!sprites) return nullptr;
    if (type == T::Grass || type == T::GrassAutoRespawn) return &sprites->spriteGrassElements;
    if (type == T::Flower || type == T::FlowerAutoRespawn) return &sprites->spriteFlowers;
    return nullptr;
}

}  // namespace

void GrassElement::OnCreate() {
    BasePlantElement::OnCreate();
    rb_grass = rb;
    col_grass = GetComponent<engine::Collider>();
    trContainFirePoint = transform().Find("trContainFirePoint");
}

void GrassElement::OnEnable() {
    BasePlantElement::OnEnable();
    if (col_grass) col_grass->SetTrigger(false);
    if (rb_grass) {
        // Undoes what Stop, Toxic or a burning did to the body in an earlier life.
        rb_grass->SetConstraints(RC::FreezePositionX | RC::FreezeRotation);
        rb_grass->SetBodyType(engine::BodyType::Dynamic);
    }
    cntWaterAttracted = 0;
    flames.Release();
    if (const auto* list = PicturesFor(elementType); list && !list->empty())
        if (engine::Transform* t = transform().Find("sprite"))
            if (auto* sr = t->gameObject().GetComponent<engine::SpriteRenderer>())
                sr->SetSprite(
                    (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))]);
    transform().SetLocalScale(defaultScale);
    // After the scale is set, because growing starts from the current scale.
    StartGrowing();
}

void GrassElement::OnDisable() {
    BasePlantElement::OnDisable();
    // Taken away while burning by anything but its own end: its flames go with it.
    flames.ReturnAll();
    isFiring = false;
    corouDelayDestroy = crtGrowUp = {};
}

void GrassElement::StartGrowing() {
    if (crtGrowUp) StopRoutine(crtGrowUp);
    // An inactive plant gets an empty id, so crtGrowUp never names a routine that was not started.
    crtGrowUp = gameObject().activeInHierarchy() ? StartRoutine(ieGrowUp()) : engine::RoutineId{};
}

engine::Routine GrassElement::ieGrowUp() {
    float elapsed = 0;
    while (true) {
        // At 0.02 s a frame and growUpTime 2, elapsed reaches 2 after 100 steps, or 50 s. ScaleTo
        // may end it sooner.
        co_await engine::WaitForSeconds(0.5);
        // One frame's time each half second: growing by time alone is slow.
        elapsed += engine::Time::deltaTime();
        // A growUpTime of 0 or less gives full size at the first step instead of a division by
        // zero.
        ScaleTo(growUpTime > 0 ? elapsed / growUpTime : 1);
        if (elapsed >= growUpTime) break;
    }
    crtGrowUp = {};
}

// Takes a share of the gap still left, not of the whole way, so water and time add up and the
// grass never shrinks below its scale. From 0.5 with waterToGrowup 3, the grains alone give 0.67,
// 0.89 and 1.
void GrassElement::ScaleTo(float f) {
    const engine::Vec3 cur = transform().localScale();
    const engine::Vec3 next = cur + (engine::Vec3{1, 1, 1} - cur) * engine::mathf::Clamp01(f);
    transform().SetLocalScale(next);
    if (isFullSize() && crtGrowUp) {
        StopRoutine(crtGrowUp);
        crtGrowUp = {};
    }
}

bool GrassElement::isFullSize() const {
    const engine::Vec3 d = transform().localScale() - engine::Vec3{1, 1, 1};
    // Within 0.00001 of full size counts as full, since repeated float steps may not land on 1
    // exactly.
    return engine::Vec3::Dot(d, d) < 1e-10f;
}

void GrassElement::Stop() {
    if (!rb_grass) return;
    rb_grass->SetVelocity({});
    rb_grass->SetBodyType(engine::BodyType::Kinematic);
    rb_grass->SetConstraints(RC::FreezeAll);
}

void GrassElement::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    // True means the grain is already back in the pool, so it must not be looked at below.
    if (PlantBaseReaction(collision) || !gameObject().activeInHierarchy()) return;
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag(Tags::ElementTag_Water)) {
        // Sick or burning grass leaves the water grain in the world.
        if (isFiring || isToxicosis || isErode) return;
        engine::ObjectPool::Return(&other);
        if (cntWaterAttracted < waterToGrowup) {
            ++cntWaterAttracted;
            ScaleTo(static_cast<float>(cntWaterAttracted) / static_cast<float>(waterToGrowup));
        }
    } else if (FireElement::SetsAlight(other)) {
        if (!isFiring) Fire(-1);
    } else if ((isFiring || isToxicosis) && collision.collider && plants::IsStopper(*collision.collider)) {
        Stop();
    }
}

// Once the collider is a trigger, stoppers are reported here and no longer in OnCollisionEnter.
void GrassElement::OnTriggerEnter(engine::Collider& other) {
    if ((isFiring || isToxicosis) && plants::IsStopper(other)) Stop();
}

// With its support gone the grass may fall again, until another stopper calls Stop.
void GrassElement::OnTriggerExit(engine::Collider& other) {
    if (!rb_grass || !plants::IsStopper(other)) return;
    rb_grass->SetBodyType(engine::BodyType::Dynamic);
    rb_grass->SetConstraints(RC::FreezePositionX | RC::FreezeRotation);
}

void GrassElement::OnParticleHit(engine::GameObject& other) {
    PlantParticleReaction(other);
}

void GrassElement::Fire(float time) {
    if (isFiring || !gameObject().activeInHierarchy()) return;
    // The base sets isFiring, shows the effect and cancels a pending removal, so poisoned grass
    // that catches fire ends by burning.
    BasePlantElement::Fire(time);
    // StopFire clears isFiring while the routine runs on, so a second Fire can arrive with a
    // burning still under way.
    if (corouDelayDestroy) StopRoutine(corouDelayDestroy);
    corouDelayDestroy = StartRoutine(ieBurn());
}

engine::Routine GrassElement::ieBurn() {
    flames.fires.clear();
    cntDelayfiring = timeFire + engine::Random::Range(-1.0f, 1.0f);
    // Keeps the tint's divisor positive when the drawn time is 0 or less.
    burnTime_ = cntDelayfiring > 0 ? cntDelayfiring : 1;
    OnBurnStarted(cntDelayfiring);
    flames.Light(transform().position() + engine::Vec3{FireElement::InsideUnitCircle() * 0.2f, 0},
                 cntDelayfiring, transform());
    if (rb_grass) {
        rb_grass->SetVelocity({});
        rb_grass->SetConstraints(RC::FreezePositionX | RC::FreezeRotation);
        // Respawning grass stays dynamic and solid while it burns; other grass is held in place
        // and lets things through.
        if (!isRespawning()) {
            rb_grass->SetBodyType(engine::BodyType::Kinematic);
            if (col_grass) col_grass->SetTrigger(true);
        }
    }
    while (true) {
        co_await engine::WaitForEndOfFrame();
        // Measured frame time, so a burn drawn as 5 s lasts about 5 s at any frame rate.
        cntDelayfiring -= engine::Time::deltaTime();
        plants::Tint(plantSprites_, plants::BurntTint(1 - cntDelayfiring / burnTime_));
        if (cntDelayfiring < 0) break;
    }
    corouDelayDestroy = {};
    // Before EndOfLife, whose despawn leads to OnDisable and its ReturnAll on the flames still
    // held.
    flames.Release();
    EndOfLife();
}

void GrassElement::StopFire() {
    isFiring = false;  // the burning goes on and still ends the grass
}

// Stopping the routine keeps EndOfLife from being reached, so the grass survives. Growth resumes
// from the current scale with its time back at 0.
void GrassElement::Freeze(bool) {
    if (!isFiring) return;
    flames.StopAll();
    plants::ShowEffect(effect_fire, false);
    if (corouDelayDestroy) StopRoutine(corouDelayDestroy);
    corouDelayDestroy = {};
    isFiring = false;
    StartGrowing();
}

void GrassElement::Toxic() {
    // Tested here as well, because the base's early return would not keep the body changes below
    // from running again.
    if (isToxicosis) return;
    BasePlantElement::Toxic();
    if (rb_grass) {
        rb_grass->SetBodyType(engine::BodyType::Kinematic);
        rb_grass->SetVelocity({});
        rb_grass->SetConstraints(RC::FreezePositionX | RC::FreezeRotation);
    }
    if (col_grass) col_grass->SetTrigger(true);
}

void GrassElement::Erode() {
    // Poisoned grass keeps poison's longer wait; the acid grain is used up all the same. The other
    // way round, Toxic does replace erosion's wait.
    if (!isToxicosis) BasePlantElement::Erode();
}

// Goes past EndOfLife, so onDespawnPlant is not raised and respawning grass does not come back.
void GrassElement::DespawnGameObect() {
    flames.Release();
    DespawnThis();
}

void GrassElement::Describe(nlohmann::json& out) const {
    BasePlantElement::Describe(out);
    out["scale"] = transform().localScale().x;
    out["cntWaterAttracted"] = cntWaterAttracted;
    // Left out when not burning, as the field keeps the value of the last burn.
    if (isFiring) out["cntDelayfiring"] = cntDelayfiring;
}

REGISTER_COMPONENT(GrassElement) {
    auto b = RegisterElementClass<GrassElement>("GrassElement");
    InheritedField(b, "timeFire", &BasePlantElement::timeFire);
    InheritedField(b, "growUpTime", &BasePlantElement::growUpTime);
    b.Field("waterToGrowup", &GrassElement::waterToGrowup).Field("defaultScale", &GrassElement::defaultScale);
}
