/*
 * Grows a flower by water and burns it away by fire. OnCollisionEnter feeds the stem's counter
 * until it is full and then the bloom's, each setting a scale through Grown. Fire goes to
 * StartBurning, whose routine puts out flames, darkens the pictures and ends the flower. The hooks
 * OnBurnStarted and OnBurntOut let a subclass act at both ends of that routine.
 */
#include "plants/FlowerElement.h"

#include <nlohmann/json.hpp>

#include "core/GameMgr.h"
#include "core/SpriteMgr.h"
#include "core/Tags.h"
#include "elements/FireElement.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "plants/PlantSupport.h"
#include "plants/RegisterPlantClass.h"

namespace {

void PickPicture(engine::Transform* t, const std::vector<const engine::Sprite*>* list) {
    if (!t || !list || list->empty()) return;
    // The integer Range has to leave out its upper end here: an index equal to the list's size
    // would lie past its last picture.
    if (auto* sr = t->gameObject().GetComponent<engine::SpriteRenderer>())
        sr->SetSprite((*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))]);
}

// Goes in even steps from the starting scale to 1: from 0.5 with three grains, 0.67, 0.83 and 1.
engine::Vec3 Grown(engine::Vec3 from, float f) {
    return from + (engine::Vec3{1, 1, 1} - from) * engine::mathf::Clamp01(f);
}

}  // namespace

void FlowerElement::OnCreate() {
    BaseDotElement::OnCreate();
    trContainFirePoint = transform().Find("trContainFirePoint");
    trSpriteFlower = transform().FindRecursive("flower");
    gameObject().GetComponentsInChildren<engine::SpriteRenderer>(sprites_, true);
}

void FlowerElement::OnEnable() {
    BaseDotElement::OnEnable();
    cntWaterAttracted = cntWaterAttractBloom = 0;
    isFiring = false;
    corouDelayDestroy = {};
    if (SpriteMgr* pictures = GameMgr::instance ? GameMgr::instance->spriteMgr : nullptr) {
        PickPicture(transform().Find("sprite"), &pictures->spriteBodyFlowers);
        PickPicture(trSpriteFlower, &pictures->spriteFlowers);
    }
    plants::Tint(sprites_, engine::Color::White());
    transform().SetLocalScale(defaultScale);
    // The bloom sits below the flower, so the two scales multiply: at 0.5 each it starts at a
    // quarter of its full size.
    if (trSpriteFlower) trSpriteFlower->SetLocalScale(defaultScale);
}

void FlowerElement::OnDisable() {
    BaseDotElement::OnDisable();
    isFiring = false;
    corouDelayDestroy = {};
}

void FlowerElement::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag(Tags::ElementTag_Water)) {
        // A burning flower leaves the water grain in the world. Otherwise the grain is drunk, even
        // when stem and bloom are both full.
        if (isFiring) return;
        engine::ObjectPool::Return(&other);
        // This test also keeps the division sound: the counter starts at 0, so a waterToGrowup of
        // 0 goes straight to the bloom.
        if (cntWaterAttracted < waterToGrowup) {
            ++cntWaterAttracted;
            transform().SetLocalScale(Grown(
                defaultScale, static_cast<float>(cntWaterAttracted) / static_cast<float>(waterToGrowup)));
        } else if (cntWaterAttractBloom < waterToBloom) {
            ++cntWaterAttractBloom;
            if (trSpriteFlower)
                trSpriteFlower->SetLocalScale(Grown(defaultScale, static_cast<float>(cntWaterAttractBloom) /
                                                                      static_cast<float>(waterToBloom)));
        }
    } else if (other.CompareTag(Tags::ElementTag_Fire) && !isFiring) {
        StartBurning();
    }
}

void FlowerElement::StartBurning() {
    if (!gameObject().activeInHierarchy()) return;
    isFiring = true;
    // Two routines would share cntDelayfiring and both despawn the flower, so the old one is
    // stopped first.
    if (corouDelayDestroy) StopRoutine(corouDelayDestroy);
    corouDelayDestroy = StartRoutine(ieBurn());
}

engine::Routine FlowerElement::ieBurn() {
    cntDelayfiring = timeFire + engine::Random::Range(-1.0f, 1.0f);
    // The divisor of the tint must be positive; a timeFire of 1 or less can draw a burn of 0 or
    // below.
    burnTime_ = cntDelayfiring > 0 ? cntDelayfiring : 1;
    OnBurnStarted(cntDelayfiring);
    while (true) {
        if (trContainFirePoint)
            for (engine::Transform* point : trContainFirePoint->children()) {
                const engine::Vec3 at = point->position();
                // Chances for each fire point in each round. A burn of 3 s has about 50 rounds, so
                // a point gives about 40 flames, and ash in about half of such burns on average.
                if (engine::Random::Range(0, 100) < 80)
                    FireElement::SpawnFlame(at + engine::Vec3{FireElement::InsideUnitCircle() * 0.1f, 0});
                if (engine::Random::Range(0, 100) < 1) plants::SpawnAsh(at);
            }
        co_await engine::WaitForSeconds(0.06);
        // A fixed step, not measured time: the number of rounds sets the length, and slow frames
        // stretch it.
        cntDelayfiring -= 0.06f;
        // Runs from near 0 to just over 1: with 1.5 s left of 3 it is 0.5.
        plants::Tint(sprites_, plants::BurntTint(1 - cntDelayfiring / burnTime_));
        if (cntDelayfiring < 0) break;
    }
    corouDelayDestroy = {};
    // Before DespawnThis, because a subclass still needs the flower's position.
    OnBurntOut();
    DespawnThis();
}

void FlowerElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["scale"] = transform().localScale().x;
    out["bloomScale"] = trSpriteFlower ? trSpriteFlower->localScale().x : 0.0f;
    out["cntWaterAttracted"] = cntWaterAttracted;
    out["cntWaterAttractBloom"] = cntWaterAttractBloom;
    out["isFiring"] = isFiring;
}

REGISTER_COMPONENT(FlowerElement) {
    RegisterElementClass<FlowerElement>("FlowerElement")
        .Field("waterToGrowup", &FlowerElement::waterToGrowup)
        .Field("timeFire", &FlowerElement::timeFire)
        .Field("waterToBloom", &FlowerElement::waterToBloom)
        .Field("defaultScale", &FlowerElement::defaultScale);
}
