/*
 * Makes a limb stand in for the humanoid it belongs to: effects, contacts and pointer events that
 * reach it are handed to humanScript, which Register sets. IsLive gates that hand-over, so a torn
 * limb no longer passes on fire, ice or pushes, while damage, pointer release and Despawn need
 * just an owner. TakeDamage lowers the owner's health and the limb's own, colours the chips and
 * may end in TearOff. ResetPara in HumanController refills the limb's health and marks it attached
 * again.
 */
#include "characters/BodyPartController.h"

#include <array>
#include <nlohmann/json.hpp>

#include "characters/HumanController.h"
#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/IBullet.h"
#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Texture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

using engine::GameObject;

BodyPartController::LimbClass BodyPartController::ClassOf(std::string_view name) {
    // Matching is by exact object name. A name found neither here nor in the HandFront test falls
    // to Tearable, so a leg renamed in the prefab would start to come off.
    static constexpr std::array<std::string_view, 9> STAYS = {
        "MiddleBody",   "LowerBody", "UpperLegFront", "UpperLegBack", "LowerLegFront",
        "LowerLegBack", "FootFront", "FootBack",      "UpperBody"};
    for (std::string_view s : STAYS)
        if (s == name) return LimbClass::StaysOn;
    return name == "HandFront" ? LimbClass::HandFront : LimbClass::Tearable;
}

BodyPartController::BodyPartController() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
    SetWantsContacts(true);
}

void BodyPartController::OnCreate() {
    // The chips take the limb's main colour, painted at texel (3, 3) of every limb picture.
    const auto* sr = GetComponent<engine::SpriteRenderer>();
    if (sr && sr->sprite && sr->sprite->texture) {
        const engine::Sprite& s = *sr->sprite;
        // The rectangle may sit anywhere in a shared texture, hence the added rect.x and rect.y. A
        // side of 4 is the least that holds texel 3; smaller pictures leave colorPartial white.
        if (s.rect.w > 3 && s.rect.h > 3) colorPartial = s.texture->GetPixel(s.rect.x + 3, s.rect.y + 3);
    }
}

void BodyPartController::OnEnable() {
    // Limbs are reused together with their humanoid, so one torn off in an earlier life must start
    // out attached.
    isAttachedToBody = true;
}

void BodyPartController::Register(HumanController* parentScript) {
    // Called from HumanController::OnCreate for the objects that carry a hinge. The pointer is
    // borrowed and stays null until then, which is why the methods below test it.
    humanScript = parentScript;
}

GameObject* BodyPartController::GetParent() const {
    return humanScript ? &humanScript->gameObject() : nullptr;
}

void BodyPartController::Despawn() {
    if (humanScript) humanScript->Despawn();
}

bool BodyPartController::IsLive() const {
    return isAttachedToBody && humanScript;
}

void BodyPartController::TakeDamage(float _damage) {
    if (humanScript) humanScript->TakeDamage(_damage);
    health -= _damage;
    PrefabsMgr* prefabs = GameMgr::instance ? GameMgr::instance->prefabsMgr.get() : nullptr;
    if (const engine::Prefab* chips = prefabs ? prefabs->GetPrefab(PrefabName::PartialEffect) : nullptr) {
        if (GameObject* fx = engine::ObjectPool::Spawn(*chips, transform().position(), {})) {
            // Reused between hits: a shot that wounds allocates nothing.
            static std::vector<engine::ParticleSystem*> systems;
            systems.clear();
            fx->GetComponentsInChildren(systems, true);
            // The effect comes from a pool and may still carry the colour of another limb's hit,
            // so both start colours are set at each spawn.
            for (engine::ParticleSystem* ps : systems) ps->startColorA = ps->startColorB = colorPartial;
        }
    }
    // With 12 health a hit of 7 leaves 5 and the limb holds; a hit of 8 leaves 4, which is below
    // TEAR_HEALTH.
    if (health >= TEAR_HEALTH) return;
    const LimbClass c = ClassOf(gameObject().name());
    if (c == LimbClass::StaysOn) return;
    if (c == LimbClass::HandFront && humanScript) humanScript->DropWeapon();
    TearOff();
}

void BodyPartController::TearOff() {
    isAttachedToBody = false;
    if (auto* hinge = GetComponent<engine::HingeJoint>()) hinge->SetEnabled(false);
    if (auto* rb = GetComponent<engine::Rigidbody>()) {
        // One number serves both axes, so the push runs along a diagonal: 1.5 sends the limb up
        // and right, -1 down and left.
        const float r = engine::Random::Range(-2.0f, 2.0f);
        rb->AddForce({r, r});
    }
}

void BodyPartController::Describe(nlohmann::json& out) const {
    const GameConfig::ElementInfo* row = humanScript ? GameConfig::Find(humanScript->elementType) : nullptr;
    out["owner"] = row ? row->typeName : "?";
    out["limb"] = gameObject().name();
    out["health"] = health;
    out["isAttachedToBody"] = isAttachedToBody;
}

// Forwarded while attached.
void BodyPartController::Resize(ChangeSizeType type) {
    if (IsLive()) humanScript->Resize(type);
}
void BodyPartController::Fire(float time) {
    if (IsLive()) humanScript->Fire(time);
}
void BodyPartController::StopFire() {
    if (IsLive()) humanScript->StopFire();
}
void BodyPartController::Erode(float time) {
    if (IsLive()) humanScript->Erode(time);
}
void BodyPartController::Poison(float time) {
    if (IsLive()) humanScript->Poison(time);
}
void BodyPartController::StopMoving() {
    if (IsLive()) humanScript->StopWalkAnimation();
}
void BodyPartController::StartMoving() {
    if (IsLive()) humanScript->RunWalkAnimation();
}
void BodyPartController::Freeze(bool unFrozen) {
    if (IsLive()) humanScript->Freeze(unFrozen);
}
void BodyPartController::UnFreeze() {
    if (IsLive()) humanScript->UnFreeze();
}
void BodyPartController::GravityOn() {
    if (IsLive()) humanScript->GravityOn();
}
void BodyPartController::GravityOff(bool gravityOn, float) {
    // The owner ignores the time as well: with gravityOn set, its own GRAVITY_RETURN_DELAY decides
    // when the weight comes back.
    if (IsLive()) humanScript->GravityOff(gravityOn, 5);
}
void BodyPartController::AddForce(engine::Vec2 direction) {
    if (IsLive()) humanScript->AddForce(direction);
}
void BodyPartController::LightningStrike(float time) {
    if (IsLive()) humanScript->LightningStrike(time);
}
void BodyPartController::Shock(float time) {
    if (IsLive()) humanScript->Shock(time);
}

void BodyPartController::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsLive() || !collision.gameObject) return;
    GameObject& other = *collision.gameObject;
    IBullet* bullet = other.GetComponent<IBullet>();
    // A projectile that belongs to a weapon is settled in this block and does not reach
    // HandleCollision. One without a weapon goes on to it, where the parent chain tells whose it
    // is.
    if (bullet && bullet->GetParentOwned()) {
        // A shot from another weapon: fire and ice act here, the rest through the shot's own calls.
        if (humanScript->IsOwnProjectile(other, transform())) return;
        if (other.CompareTag(Tags::ElementTag_Fire)) {
            if (humanScript->elementType != DotElementType::Robot) humanScript->Fire(-1);
        } else if (other.CompareTag(Tags::ElementTag_Ice)) {
            humanScript->Freeze(true);
        }
        return;
    }
    humanScript->HandleCollision(other);
}

void BodyPartController::OnTriggerEnter(engine::Collider& collider) {
    if (!IsLive()) return;
    GameObject& other = collider.gameObject();
    IBullet* bullet = other.GetComponent<IBullet>();
    // Narrower than a collision: a trigger counts here just for a weapon's projectile that is not
    // the owner's own.
    if (!bullet || !bullet->GetParentOwned() || humanScript->IsOwnProjectile(other, transform())) return;
    if (other.CompareTag(Tags::ElementTag_Fire) || other.CompareTag(Tags::ElementTag_Ice))
        humanScript->HandleTrigger(other);
}

void BodyPartController::OnParticleHit(GameObject& other) {
    if (IsLive()) humanScript->HandleParticle(other);
}

void BodyPartController::OnPointerDown(const engine::PointerEvent& e) {
    if (IsLive()) humanScript->OnPointerDown(e);
}
void BodyPartController::OnPointerDrag(const engine::PointerEvent& e) {
    if (IsLive()) humanScript->OnPointerDrag(e);
}
void BodyPartController::OnPointerUp(const engine::PointerEvent& e) {
    // A limb torn off in the middle of a drag still lets go of it.
    if (humanScript) humanScript->OnPointerUp(e);
}

REGISTER_COMPONENT(BodyPartController) {
    engine::ComponentRegistry::Get().Add<BodyPartController>("BodyPartController");
}
