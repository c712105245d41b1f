/*
 * Turns contacts and particle hits into poison, erosion or fire, and ends the plant through one
 * delayed routine. A touch goes from OnCollisionEnter through PlantBaseReaction to the virtual
 * Toxic or Erode, which set a flag, an effect and a tint and start the removal that finishes in
 * EndOfLife. Both keep the removal's id in corouDespawn and stop the pending one before starting
 * their own. Plants are pooled, so state is cleared on the way in and on the way out.
 */
#include "plants/BasePlantElement.h"

#include <nlohmann/json.hpp>

#include "core/Tags.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "plants/PlantSupport.h"

namespace {

engine::GameObject* FindBelow(engine::Transform& t, const char* name) {
    engine::Transform* found = t.FindRecursive(name);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

void BasePlantElement::OnCreate() {
    BaseDotElement::OnCreate();
    effect_toxicosis = FindBelow(transform(), "effectToxicosis");
    effect_erode = FindBelow(transform(), "effectErode");
    effect_fire = FindBelow(transform(), "effectFire");
    gameObject().GetComponentsInChildren<engine::SpriteRenderer>(plantSprites_, true);
}

void BasePlantElement::SwitchEffectsOff() {
    plants::ShowEffect(effect_toxicosis, false);
    plants::ShowEffect(effect_erode, false);
    plants::ShowEffect(effect_fire, false);
    isToxicosis = isErode = isFiring = false;
}

// The object may have lived before: the tint and the routine ids of that life must not reach this
// one.
void BasePlantElement::OnEnable() {
    BaseDotElement::OnEnable();
    SwitchEffectsOff();
    plants::Tint(plantSprites_, engine::Color::White());
    corouDespawn = {};
    crtGrowUp = {};
}

void BasePlantElement::OnDisable() {
    BaseDotElement::OnDisable();  // stops every routine, the pending removal with them
    SwitchEffectsOff();
    corouDespawn = {};
}

// The grain is used up even if the plant already has the condition, because Erode and Toxic do
// their own early return. After true the grain is back in the pool, so the caller must not handle
// it further.
bool BasePlantElement::PlantBaseReaction(const engine::Collision& collision) {
    if (!collision.gameObject) return false;
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag(Tags::ElementTag_Acid)) {
        engine::ObjectPool::Return(&other);
        Erode();
        return true;
    }
    if (other.CompareTag(Tags::ElementTag_Toxic)) {
        engine::ObjectPool::Return(&other);
        Toxic();
        return true;
    }
    return false;
}

void BasePlantElement::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().activeInHierarchy()) return;
    PlantBaseReaction(collision);
}

// These calls are virtual, so a subclass's own Freeze, Fire and Toxic answer. The -1 is a filler:
// Fire here ignores its time and burning lasts by timeFire.
void BasePlantElement::PlantParticleReaction(engine::GameObject& other) {
    if (other.CompareTag(Tags::ElementTag_Ice))
        Freeze(true);
    else if (other.CompareTag(Tags::ElementTag_Fire))
        Fire(-1);
    else if (other.CompareTag(Tags::ElementTag_Toxic))
        Toxic();
}

// The new wait replaces the old one, even a shorter one: a plant with 2 s of erosion left that
// draws 12 s here lives 12 s more.
void BasePlantElement::Toxic() {
    if (isToxicosis) return;
    isToxicosis = true;
    plants::ShowEffect(effect_toxicosis, true);
    plants::Tint(plantSprites_, plants::PoisonedTint());
    StopDelayedRemoval();
    StartDelayedRemoval(engine::Random::Range(10.0f, 15.0f));
}

void BasePlantElement::Erode() {
    if (isErode) return;
    isErode = true;
    plants::ShowEffect(effect_erode, true);
    // Poison's tint wins over erosion's, whichever came first.
    if (!isToxicosis) plants::Tint(plantSprites_, plants::ErodedTint());
    StopDelayedRemoval();
    StartDelayedRemoval(engine::Random::Range(3.0f, 5.0f));
}

void BasePlantElement::Fire(float) {
    if (isFiring) return;
    isFiring = true;
    plants::ShowEffect(effect_fire, true);
    // A burning plant leaves by its own burning, not by a pending removal.
    StopDelayedRemoval();
}

// Clears the flag only, so a later Fire is accepted again.
void BasePlantElement::StopFire() {
    isFiring = false;
}

void BasePlantElement::Freeze(bool) {}

void BasePlantElement::UnFreeze() {}

void BasePlantElement::StopDelayedRemoval() {
    if (corouDespawn) StopRoutine(corouDespawn);
    corouDespawn = {};
}

// An inactive plant starts nothing and corouDespawn stays as it was, empty after
// StopDelayedRemoval.
void BasePlantElement::StartDelayedRemoval(float t) {
    if (gameObject().activeInHierarchy()) corouDespawn = StartRoutine(ieDespawnPlant(t));
}

engine::Routine BasePlantElement::ieDespawnPlant(float t) {
    co_await engine::WaitForSeconds(t);
    // Cleared first, so nothing called from EndOfLife tries to stop the routine that is running
    // it.
    corouDespawn = {};
    EndOfLife();
}

void BasePlantElement::EndOfLife() {
    // Raised while the plant is still in place: a listener such as GrassAutoRespawnElement reads
    // its position and type, and unsubscribes in OnDisable.
    onDespawnPlant.Raise();
    DespawnThis();
}

void BasePlantElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["isFiring"] = isFiring;
    out["isErode"] = isErode;
    out["isToxicosis"] = isToxicosis;
}

REGISTER_COMPONENT(BasePlantElement) {
    RegisterElementClass<BasePlantElement>("BasePlantElement")
        .Field("timeFire", &BasePlantElement::timeFire)
        .Field("growUpTime", &BasePlantElement::growUpTime);
}
