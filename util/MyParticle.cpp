/*
 * Sends the object forward with a tween on each activation while a routine waits out the particle
 * lifetime and then pools it.
 */
#include "util/MyParticle.h"

#include "engine/ComponentRegistry.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

using namespace engine;

void MyParticle::OnCreate() { particle_ = GetComponentInChildren<ParticleSystem>(true); }

void MyParticle::OnEnable() {
    // Without a particle system the lifetime is 0, so the object goes back almost at once.
    float lifetime = particle_ ? particle_->startLifetimeConstant() : 0.0f;
    StartRoutine(ieDespawn(lifetime));
    Vec3 target = transform().position() + transform().forward() * 100.0f;
    // Speed-based, so the random value is a speed: 100 units at 2 per second take 50 seconds.
    Tween::Move(transform(), target, Random::Range(minSpeed, maxSpeed)).SetSpeedBased(true).SetEase(Ease::Linear);
}

void MyParticle::OnDisable() {
    StopAllRoutines();
    // Stops the movement from carrying on while the object is inactive.
    Tween::Kill(transform());
}

Routine MyParticle::ieDespawn(float seconds) {
    co_await WaitForSeconds(seconds);
    ObjectPool::Return(&gameObject());
}

REGISTER_COMPONENT(MyParticle) {
    engine::ComponentRegistry::Get().Add<MyParticle>("MyParticle").Field("minSpeed", &MyParticle::minSpeed).Field("maxSpeed", &MyParticle::maxSpeed);
}
