/*
 * Takes a weapon through the states loose, held and disabled. Enabling joins it to the world
 * registry, subscribes it to the despawn event and leaves it loose; Hold takes it off the free
 * list and turns on the late-update grip correction; Drop reverses both through BaseDrop. SetOwned
 * fills the list that IsBodyPart searches, and dropping or disabling empties it, so a new hold
 * needs a new SetOwned.
 */
#include "weapons/BaseWeaponController.h"

#include <nlohmann/json.hpp>

#include "core/GameConfig.h"
#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/IWorldRegistry.h"
#include "core/WeaponBody.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "weapons/WeaponClass.h"

namespace {

// Null while no GameMgr exists, so both callers check it before they subscribe or unsubscribe.
GameEvents* Events() {
    return GameMgr::instance ? GameMgr::instance->gameEvents.get() : nullptr;
}

void AddSubtree(engine::Transform& t, std::vector<engine::Transform*>& out) {
    out.push_back(&t);
    for (engine::Transform* child : t.children()) AddSubtree(*child, out);
}

}  // namespace

BaseWeaponController::BaseWeaponController() {
    wantsUpdate_ = wantsFixedUpdate_ = false;
    wantsLateUpdate_ = false;
    // Projectiles ask their weapon whether a touched transform is its holder's.
    WeaponBody::isBodyPart = [](BaseWeaponController* weapon, const engine::Transform& part) {
        return weapon->IsBodyPart(part);
    };
}

BaseWeaponController::~BaseWeaponController() = default;

void BaseWeaponController::OnCreate() {
    rb = GetComponent<engine::Rigidbody>();
    col = GetComponent<engine::Collider>();
}

void BaseWeaponController::OnEnable() {
    StopAllRoutines();
    if (GameEvents* events = Events())
        despawnSubscription_ = events->onDespawnAllElement.Subscribe([this] { DespawnThis(); });
    IWorldRegistry* world = IWorldRegistry::instance;
    // Join counts the type and records the pose of this moment.
    baseDotElementData = world ? world->Join(elementType, gameObject()) : nullptr;
    // OnDisable compares this serial to tell whether the record still belongs to the current
    // registry.
    registrySerial_ = world ? world->serial() : 0;
    // BaseDrop and not the virtual Drop, so that a subclass's own drop steps do not run on
    // enabling.
    BaseDrop();
}

void BaseWeaponController::OnDisable() {
    if (GameEvents* events = Events()) events->onDespawnAllElement.Unsubscribe(despawnSubscription_);
    despawnSubscription_ = 0;
    ownedBodyParts.clear();
    // The record is given back only while the serial is the one noted at Join; after a change the
    // pointer is dropped without being used.
    if (IWorldRegistry* world = IWorldRegistry::instance;
        world && baseDotElementData && world->serial() == registrySerial_)
        world->Leave(baseDotElementData);
    baseDotElementData = nullptr;
    StopAllRoutines();
}

void BaseWeaponController::Describe(nlohmann::json& out) const {
    // A type with no catalog row is described as "?".
    const GameConfig::ElementInfo* row = GameConfig::Find(elementType);
    out["type"] = row ? row->typeName : "?";
    const engine::Vec3 p = transform().position();
    out["position"] = {p.x, p.y};
    out["held"] = isHold;
}

void BaseWeaponController::DespawnThis() {
    engine::ObjectPool::Return(&gameObject());
}

void BaseWeaponController::StopActive() {
    StopAllRoutines();
}

void BaseWeaponController::SetOwned(engine::Transform* trOwned) {
    // A snapshot of the whole hierarchy under trOwned replaces the last one; null leaves the list
    // empty, and IsBodyPart is then false for everything.
    ownedBodyParts.clear();
    if (trOwned) AddSubtree(*trOwned, ownedBodyParts);
}

bool BaseWeaponController::IsBodyPart(const engine::Transform& trTarget) const {
    for (const engine::Transform* t : ownedBodyParts)
        if (t == &trTarget) return true;
    return false;
}

void BaseWeaponController::Hold() {
    if (IWorldRegistry* world = IWorldRegistry::instance) world->Delist(WorldList::Weapons, &gameObject());
    isHold = true;
    SetWantsLateUpdate(true);
}

void BaseWeaponController::OnLateUpdate() {
    // A body below the hand's body is written back from its own (kinematic, unmoved) pose after
    // each step, which would leave the weapon behind; put it back on the grip before drawing and
    // before the next step teleports the body there.
    if (!isHold || !transform().parent()) return;
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalRotation({});
}

void BaseWeaponController::Drop() {
    BaseDrop();
}

void BaseWeaponController::BaseDrop() {
    isHold = false;
    SetWantsLateUpdate(false);
    ownedBodyParts.clear();
    if (IWorldRegistry* world = IWorldRegistry::instance) world->Enlist(WorldList::Weapons, &gameObject());
}

void BaseWeaponController::ReadElementType(BaseWeaponController& w, const engine::FieldValue& v) {
    // An integer must pass IsValidValue before it is cast, and a string must equal a catalog type
    // name exactly, case included. Anything else, an out-of-range number too, warns and leaves
    // elementType as it was.
    const auto& j = v.json();
    if (j.is_number_integer() && GameConfig::IsValidValue(j.get<int64_t>())) {
        w.elementType = static_cast<DotElementType>(j.get<int64_t>());
        return;
    }
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        for (const GameConfig::ElementInfo& row : GameConfig::Catalog())
            if (name == row.typeName) {
                w.elementType = row.type;
                return;
            }
    }
    v.Warn("expected a DotElementType number or name");
}

REGISTER_COMPONENT(BaseWeaponController) {
    RegisterWeaponClass<BaseWeaponController>("BaseWeaponController");
}
