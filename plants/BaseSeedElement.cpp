/*
 * Counts water and times soil contact, and swaps the seed for its plant when either is enough.
 * Water is counted in OnCollisionEnter; soil contact runs through TouchSoil into a routine that
 * adds up frame times. Both ways end in Grow, which stops the timer, puts the seed away and spawns
 * what PlantOf names. isCollideSoil and crtGrowUp change together: the flag says soil is touched,
 * the id belongs to the timer that runs meanwhile.
 */
#include "plants/BaseSeedElement.h"

#include <nlohmann/json.hpp>

#include "core/Tags.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Time.h"
#include "engine/physics/Collision.h"
#include "plants/PlantSupport.h"

using T = DotElementType;

std::optional<DotElementType> BaseSeedElement::PlantOf(DotElementType type) {
    switch (type) {
        case T::SeedTree:
            return T::Tree;
        case T::SeedGrass:
            return T::Grass;
        case T::FlowerSeed:
            return T::Flower;
        case T::LianaSeed:
            return T::Liana;
        default:
            return std::nullopt;
    }
}

void BaseSeedElement::Reset() {
    cntWater = 0;
    isTriggerPlatform = isCollideSoil = false;
    StopSoilTimer();
}

void BaseSeedElement::OnEnable() {
    BaseDotElement::OnEnable();
    Reset();
}

void BaseSeedElement::OnDisable() {
    BaseDotElement::OnDisable();
    Reset();
}

// Only water is returned to the pool here; the other things that touch the seed stay in the world.
void BaseSeedElement::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag(Tags::ElementTag_Water)) {
        // Drunk whether or not the seed can grow yet: water before it lands still counts.
        engine::ObjectPool::Return(&other);
        ++cntWater;
        // Tested only as a grain is drunk; landing sets the flag below without testing the count.
        if (cntWater >= totalWaterNeedGrow && isTriggerPlatform) Grow();
    } else if (other.CompareTag(Tags::ElementTag_Fire)) {
        // Copied before the seed goes back to the pool, where its transform may be reused.
        const engine::Vec3 at = transform().position();
        DespawnThis();
        plants::SpawnAsh(at);
    } else if (other.CompareTag(Tags::ElementTag_Stone) || other.CompareTag(Tags::Tag_Boundary)) {
        // Stays set when the contact ends; only Reset clears it, so one touch is enough for this
        // life.
        isTriggerPlatform = true;
    } else if (other.CompareTag(Tags::ElementTag_Acid) || other.CompareTag(Tags::ElementTag_Toxic)) {
        DespawnThis();  // the liquid stays
    } else if (other.CompareTag(Tags::ElementTag_Soil)) {
        TouchSoil();
    }
}

// Needed because isCollideSoil is one flag, not a count of grains. When one soil grain of several
// leaves, OnCollisionExit clears it, and the next stay contact with another starts the timer again
// from 0. With growUpTime 3, a grain leaving after 2 s means 3 more seconds.
void BaseSeedElement::OnCollisionStay(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag(Tags::ElementTag_Soil)) TouchSoil();
}

void BaseSeedElement::OnCollisionExit(const engine::Collision& collision) {
    if (!isCollideSoil || !collision.gameObject || !collision.gameObject->CompareTag(Tags::ElementTag_Soil))
        return;
    isCollideSoil = false;
    StopSoilTimer();
}

void BaseSeedElement::TouchSoil() {
    // Without the flag test each stay contact would restart the timer and the seed would never
    // grow on soil.
    if (isCollideSoil || !gameObject().activeInHierarchy()) return;
    isCollideSoil = true;
    StopSoilTimer();
    crtGrowUp = StartRoutine(ieGrowOnSoil());
}

void BaseSeedElement::StopSoilTimer() {
    if (crtGrowUp) StopRoutine(crtGrowUp);
    crtGrowUp = {};
}

engine::Routine BaseSeedElement::ieGrowOnSoil() {
    soilElapsed_ = 0;
    while (true) {
        co_await engine::WaitNextFrame();
        if (!isCollideSoil) co_return;
        soilElapsed_ += engine::Time::deltaTime();
        if (soilElapsed_ >= growUpTime) {
            // Cleared first, because Grow calls StopSoilTimer, which would otherwise stop the
            // routine that is running this.
            crtGrowUp = {};
            Grow();
            co_return;
        }
    }
}

// The seed is gone even if its type has no plant. elementType is read after DespawnThis, so
// despawning has to leave it unchanged.
void BaseSeedElement::Grow() {
    StopSoilTimer();
    const engine::Vec3 at = transform().position();
    DespawnThis();
    if (std::optional<DotElementType> plant = PlantOf(elementType)) plants::SpawnItem(*plant, at);
}

void BaseSeedElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["cntWater"] = cntWater;
    out["totalWaterNeedGrow"] = totalWaterNeedGrow;
    out["isTriggerPlatform"] = isTriggerPlatform;
    out["isCollideSoil"] = isCollideSoil;
    // soilElapsed_ keeps its last value after contact ends, so 0 is reported off soil.
    out["soilTime"] = isCollideSoil ? soilElapsed_ : 0.0f;
}

REGISTER_COMPONENT(BaseSeedElement) {
    RegisterElementClass<BaseSeedElement>("BaseSeedElement")
        .Field("totalWaterNeedGrow", &BaseSeedElement::totalWaterNeedGrow)
        .Field("growUpTime", &BaseSeedElement::growUpTime);
}
