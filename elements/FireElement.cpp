/*
 * Runs a flame by switching particle looping on and off. OnEnable and Fire set the looping and a
 * countdown; when that passes zero OnUpdate only stops the looping, the remaining particles die
 * out, and OnParticleSystemStopped then returns the flame to the pool. Ice shortens this path by
 * returning it at once. Particle hits pass through Scorch, whose calls can remove either object,
 * so activity is checked again between them.
 */
#include "elements/FireElement.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/IBomb.h"
#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "core/IWorldRegistry.h"

FireElement* FireElement::SpawnFlame(engine::Vec3 at) {
    if (IWorldRegistry* world = IWorldRegistry::instance;
        world && world->cnt_flame_element() >= GameConfig::LIMIT_FLAME_ELEMENT)
        return nullptr;
    GameMgr* game = GameMgr::instance;
    if (!game || !game->prefabsMgr) return nullptr;
    const engine::Prefab* prefab = game->prefabsMgr->GetDotElementPrefab(DotElementType::Fire);
    if (!prefab) return nullptr;
    engine::GameObject* g = engine::ObjectPool::Spawn(*prefab, at);
    if (!g) return nullptr;
    if (IWorldRegistry::instance) IWorldRegistry::instance->AdoptIntoWorld(*g);
    return g->GetComponent<FireElement>();
}

engine::Vec2 FireElement::InsideUnitCircle() {
    const float angle = engine::Random::Range(0.0f, 2.0f * engine::PI);
    // The square root spreads points evenly over the area: a value of 0.25 gives radius 0.5, the
    // circle holding a quarter of the disc.
    const float r = std::sqrt(engine::Random::Value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

void FireElement::Anchor() {
    if (!rb) return;
    // A kinematic body ignores gravity and pushes but still moves by its own velocity, so both
    // velocities are cleared too.
    rb->SetBodyType(engine::BodyType::Kinematic);
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
}

bool FireElement::SetsAlight(const engine::GameObject& other) {
    return other.CompareTag(Tags::ElementTag_Fire) || other.CompareTag(Tags::ElementTag_Thunder);
}

bool FireElement::Scorch(engine::GameObject& source, engine::GameObject& other) {
    if (!source.activeInHierarchy()) return false;
    if (auto* bomb = other.GetComponent<IBomb>()) bomb->StartExplode(0);
    // The explosion may have removed either object, so both are checked before other is set
    // burning.
    if (!other.activeInHierarchy() || !source.activeInHierarchy()) return false;
    if (auto* burning = other.GetComponent<IFire>()) burning->Fire(-1);
    return source.activeInHierarchy();
}

void FireElement::OnCreate() {
    BaseDotElement::OnCreate();
    defaultScale = transform().localScale();
    particle = GetComponentInChildren<engine::ParticleSystem>(true);
    if (particle) isTemplateLooping_ = particle->looping;
    followers_.clear();
    gameObject().GetComponentsInChildren<engine::ParticleSystem>(followers_, true);
    // The child search also finds the main effect, which SetLooping handles separately.
    std::erase(followers_, particle);
}

void FireElement::SetLooping(bool loop) {
    if (particle) particle->SetLooping(loop);
    for (engine::ParticleSystem* ps : followers_) ps->SetLooping(loop);
}

void FireElement::OnEnable() {
    BaseDotElement::OnEnable();
    isBurningOn_ = false;
    SetDefaultScale();
    // A reused flame burns like a new one: looping as its template says, not as its last use ended.
    SetLooping(isTemplateLooping_);
    const float start = particle ? particle->startLifetimeConstant() : 0;
    _cntLifeTime = start + engine::Random::Range(-deltaLifetime, deltaLifetime);
}

void FireElement::OnDisable() {
    BaseDotElement::OnDisable();
    SetDefaultScale();
    SetLooping(false);
}

void FireElement::OnUpdate() {
    // A count at or below zero is left alone, which makes Fire(-1) endless: with the default
    // spread it starts between -1.25 and -0.75, and looping stays on until stopped.
    if (_cntLifeTime <= 0) return;
    _cntLifeTime -= engine::Time::deltaTime();
    if (_cntLifeTime < 0) SetLooping(false);
}

void FireElement::Fire(float time) {
    SetLooping(true);
    _cntLifeTime = time + engine::Random::Range(-deltaLifetime, deltaLifetime);
}

void FireElement::StopFire() {
    SetLooping(false);
    _cntLifeTime = -1;
}

void FireElement::Freeze(bool) {
    StopFire();
}

void FireElement::SetDefaultScale() {
    transform().SetLocalScale(defaultScale);
}

bool FireElement::isLooping() const {
    return particle && particle->looping;
}

void FireElement::ReturnToPool() {
    // Adoption comes before the scale reset because changing the parent can alter the local scale.
    if (IWorldRegistry::instance) IWorldRegistry::instance->AdoptIntoWorld(gameObject());
    SetDefaultScale();
    engine::ObjectPool::Return(&gameObject());
}

void FireElement::BurnOn(float time) {
    if (IWorldRegistry::instance) IWorldRegistry::instance->AdoptIntoWorld(gameObject());
    Fire(time);
    isBurningOn_ = true;
    LeaveWorld();
}

void FireElement::DespawnThis() {
    // While burning on, a despawn request is ignored; the flame leaves through ReturnToPool, and
    // the next OnEnable clears the flag.
    if (!isBurningOn_) BaseDotElement::DespawnThis();
}

void FireElement::OnParticleSystemStopped() {
    ReturnToPool();
}

void FireElement::OnParticleHit(engine::GameObject& other) {
    BaseDotElement::OnParticleHit(other);
    // Ice goes through Scorch first like anything else; a false result can mean the flame is
    // already in the pool and must not be returned again.
    if (Scorch(gameObject(), other) && other.CompareTag(Tags::ElementTag_Ice)) {
        StopFire();
        ReturnToPool();
    }
}

void FireElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["isLooping"] = isLooping();
}

REGISTER_COMPONENT(FireElement) {
    RegisterElementClass<FireElement>("FireElement").Field("deltaLifetime", &FireElement::deltaLifetime);
}
