/*
 * Gives a spark its colour, speed and remaining time in OnEnable, then leaves it to physics and
 * the despawn routine. Animation events only count loops.
 */
#include "elements/SparkElement.h"

#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

void SparkElement::OnCreate() {
    BaseDotElement::OnCreate();
    sprite = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void SparkElement::OnEnable() {
    BaseDotElement::OnEnable();
    cntAnimLoop = 0;
    if (sprite) {
        // Each channel is drawn on its own: with the default colours red stays 1, green falls in
        // 0.55 to 0.9 and blue in 0.1 to 0.35.
        sprite->color = {engine::Random::Range(color1.r, color2.r), engine::Random::Range(color1.g, color2.g),
                         engine::Random::Range(color1.b, color2.b), 1};
        engine::Tween::Kill(sprite->transform());
    }
    cntAnimLoop = 1;
    StartRoutine(ieDelayDespawn(lifeTime + engine::Random::Range(-LIFETIME_SPREAD, LIFETIME_SPREAD)));
    if (rb) rb->SetVelocity(transform().right().xy() * engine::Random::Range(MIN_SPEED, MAX_SPEED));
}

void SparkElement::OnDisable() {
    BaseDotElement::OnDisable();
    // Stops a pending despawn, which could otherwise cut short the spark's next use.
    StopAllRoutines();
}

bool SparkElement::OnAnimationEvent(std::string_view name) {
    if (name != "Runanim") return false;
    Runanim();
    return true;
}

REGISTER_COMPONENT(SparkElement) {
    RegisterElementClass<SparkElement>("SparkElement")
        .Field("color1", &SparkElement::color1)
        .Field("color2", &SparkElement::color2);
}
