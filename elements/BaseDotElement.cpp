#include "elements/BaseDotElement.h"

#include <nlohmann/json.hpp>

#include "core/GameConfig.h"
#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/ILiana.h"
#include "core/IWorldRegistry.h"
#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "elements/FireElement.h"
#include "elements/RegisterElementClass.h"
#include "elements/SparkElement.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

using engine::GameObject;
using T = DotElementType;

namespace {

GameEvents* Events() {
    return GameMgr::instance ? GameMgr::instance->gameEvents.get() : nullptr;
}

}  // namespace

BaseDotElement::BaseDotElement() : bodyType(engine::BodyType::Dynamic) {
    wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

BaseDotElement::~BaseDotElement() = default;

void BaseDotElement::OnCreate() {
    // Of the plain materials only gunpowder and acid react to a touch (OnCollisionEnter): the rest of a
    // pile stays out of contact delivery. Classes with reactions of their own asked already.
    SetWantsContacts(wantsContacts() || elementType == T::GunPowder || elementType == T::Acid ||
                     elementType == T::Toxic);
    rb = GetComponent<engine::Rigidbody>();
    if (!rb) return;
    rb_constraints = rb->constraints();
    gravityScale = rb->gravityScale();
    bodyType = rb->bodyType();
}

void BaseDotElement::OnEnable() {
    // Nothing from the item's last use keeps running.
    StopAllRoutines();
    // The record holds the pose of this moment and is never updated while the item lives.
    IWorldRegistry* world = IWorldRegistry::instance;
    baseDotElementData = world ? world->Join(elementType, gameObject()) : nullptr;
    registrySerial_ = world ? world->serial() : 0;
    // A reused body also drops the motion of its last use: a fresh grain starts at rest.
    if (rb) {
        rb->SetGravityScale(gravityScale);
        rb->SetConstraints(rb_constraints);
        rb->SetBodyType(bodyType);
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
    }
    startDespawn = false;
    // Clearing the world reaches every item through this event.
    if (GameEvents* events = Events())
        despawnSubscription_ = events->onDespawnAllElement.Subscribe([this] { DespawnThis(); });
    if (elementType == T::Ash) DespawnGameObect();
}

void BaseDotElement::OnDisable() {
    LeaveWorld();
    // Constraints come back at the next activation.
    if (rb) {
        rb->SetGravityScale(gravityScale);
        rb->SetBodyType(bodyType);
    }
    startDespawn = false;
    if (GameEvents* events = Events()) events->onDespawnAllElement.Unsubscribe(despawnSubscription_);
    despawnSubscription_ = 0;
    StopAllRoutines();
}

void BaseDotElement::LeaveWorld() {
    if (IWorldRegistry* world = IWorldRegistry::instance;
        world && baseDotElementData && world->serial() == registrySerial_)
        world->Leave(baseDotElementData);
    baseDotElementData = nullptr;
}

void BaseDotElement::DespawnThis() {
    engine::ObjectPool::Return(&gameObject());
}

void BaseDotElement::DespawnGameObect() {
    if (!rb) {
        DespawnThis();
        return;
    }
    rb->SetBodyType(engine::BodyType::Dynamic);
    rb->SetGravityScale(1);
    rb->SetConstraints(engine::RigidbodyConstraints::None);
    cntLifeTime = lifeTime;
    startDespawn = true;
    SetWantsUpdate(true);
}

void BaseDotElement::OnUpdate() {
    // Only an item whose per-frame work is this countdown gets here (the classes with an OnUpdate of
    // their own call CountDownFallAway): at rest it leaves the update list until it falls away.
    if (!startDespawn) {
        SetWantsUpdate(false);
        return;
    }
    CountDownFallAway();
}

void BaseDotElement::CountDownFallAway() {
    if (!startDespawn) return;
    cntLifeTime -= engine::Time::deltaTime();
    if (cntLifeTime < 0) DespawnThis();
}

engine::Routine BaseDotElement::ieDelayDespawn(float t) {
    co_await engine::WaitForSeconds(t);
    DespawnGameObect();
    engine::ObjectPool::Return(&gameObject());
}

engine::Routine BaseDotElement::ieDelayAction(float t, std::function<void()> action) {
    co_await engine::WaitForSeconds(t);
    if (action) action();
}

void BaseDotElement::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    GameObject& other = *collision.gameObject;
    switch (elementType) {
        case T::GunPowder:
            if (other.CompareTag(Tags::ElementTag_Fire) || other.CompareTag(Tags::ElementTag_Thunder) ||
                other.CompareTag(Tags::ElementTag_spark))
                SparkBurst(other);
            break;
        case T::Acid:
            if (other.CompareTag(Tags::ElementTag_Liana)) {
                // Acid eats the wooden tile it touched, not the whole liana.
                if (collision.collider && collision.collider->gameObject().CompareTag(Tags::ElementTag_Wood))
                    engine::ObjectPool::Return(&collision.collider->gameObject());
            } else if (other.CompareTag(Tags::ElementTag_ash)) {
                engine::ObjectPool::Return(&other);
            }
            break;
        case T::Fire:
        case T::Toxic:
            // Fire and toxic liquid act on the liana's tile they touched, not on the whole liana.
            if (other.CompareTag(Tags::ElementTag_Liana) && collision.collider)
                if (auto* liana = other.GetComponent<ILiana>()) {
                    if (elementType == T::Fire)
                        liana->SetTileFiring(*collision.collider);
                    else
                        liana->SetTilePoison(*collision.collider);
                }
            break;
        default:
            break;
    }
}

void BaseDotElement::OnParticleHit(engine::GameObject& other) {
    // A flame's particles on a liana set the touched part burning; no plain material reacts to
    // particles otherwise.
    if (elementType == T::Fire && other.CompareTag(Tags::ElementTag_Liana))
        if (auto* liana = other.GetComponent<ILiana>()) liana->SetTileFiring(other.transform());
}

void BaseDotElement::SparkBurst(GameObject& other) {
    const engine::Vec3 at = transform().position();
    DespawnThis();
    // The burst uses up a flame or a spark. Lava, an inferno fire and lightning set grains off too
    // (lava and inferno fire are tagged "fire" as well) and stay.
    if (auto* flame = other.GetComponent<FireElement>())
        flame->ReturnToPool();
    else if (other.GetComponent<SparkElement>())
        engine::ObjectPool::Return(&other);
    // Read once: the sparks raise the counter as they come, but the number is fixed now.
    IWorldRegistry* world = IWorldRegistry::instance;
    GameMgr* game = GameMgr::instance;
    if (!world || !game || !game->prefabsMgr) return;
    const int32_t count = world->cnt_spark_element();
    if (count >= GameConfig::LIMIT_SPARK_ELEMENT) return;
    // Fewer sparks the more are already alive.
    const int32_t n = 12 - (count < 0 ? 0 : count) / 10;
    const engine::Prefab* spark = game->prefabsMgr->GetDotElementPrefab(T::Spark);
    if (!spark || n <= 0) return;
    for (int32_t i = 0; i < n; ++i) {
        const float angle = 360.0f / static_cast<float>(n) * static_cast<float>(i);
        GameObject* s = engine::ObjectPool::Spawn(*spark, at, engine::Quat::Euler(0, 0, angle));
        if (s) world->AdoptIntoWorld(*s);
    }
}

void BaseDotElement::Describe(nlohmann::json& out) const {
    const GameConfig::ElementInfo* row = GameConfig::Find(elementType);
    out["type"] = row ? row->typeName : "?";
    const engine::Vec3 p = transform().position();
    out["position"] = {p.x, p.y};
}

REGISTER_COMPONENT(BaseDotElement) {
    RegisterElementClass<BaseDotElement>("BaseDotElement");
}

void BaseDotElement::ReadElementType(BaseDotElement& e, const engine::FieldValue& v) {
    const auto& j = v.json();
    if (j.is_number_integer() && GameConfig::IsValidValue(j.get<int64_t>())) {
        e.elementType = static_cast<DotElementType>(j.get<int64_t>());
        return;
    }
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        for (const GameConfig::ElementInfo& row : GameConfig::Catalog())
            if (name == row.typeName) {
                e.elementType = row.type;
                return;
            }
    }
    v.Warn("expected a DotElementType number or name");
}
