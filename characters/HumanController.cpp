/*
 * Runs a jointed humanoid through pooled lives: OnCreate records the template pose, limits and
 * bodies once, and ResetPara brings them back whenever a life starts or ends. Two routines steer
 * it, one watching the ground to start and stop walking, the other choosing a facing and picking
 * up weapons. Walking is a chain of tweened steps, each started by the end of the one before. Limb
 * hits, fire, poison and erosion meet in SetHealth, which weakens the body and finally calls Dead.
 * The default arrays share the index of hingeHumans, so that list must keep its order.
 */
#include "characters/HumanController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "characters/BodyPartController.h"
#include "core/GameConfig.h"
#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/IBodyPartSendEvent.h"
#include "core/IBullet.h"
#include "core/IWeapon.h"
#include "core/IWeaponState.h"
#include "core/IWorldRegistry.h"
#include "core/LayermaskMgr.h"
#include "core/PrefabsMgr.h"
#include "core/SpriteMgr.h"
#include "core/Tags.h"
#include "core/WeaponBody.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RelativeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISystem.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using T = DotElementType;

namespace {

// Searches depth first and returns the first match, going down into a child before looking at its
// next sibling. The starting transform itself is not tested, and null means that no descendant has
// the name.
GameObject* FindDeep(Transform& t, std::string_view name) {
    for (Transform* child : t.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* g = FindDeep(*child, name)) return g;
    }
    return nullptr;
}

// Null goes in and comes out, so the result of FindDeep can be passed on unchecked when the prefab
// lacks a part.
Rigidbody* BodyOf(GameObject* g) {
    return g ? g->GetComponent<Rigidbody>() : nullptr;
}

GameEvents* Events() {
    return GameMgr::instance ? GameMgr::instance->gameEvents.get() : nullptr;
}

engine::Color FrozenColor() {
    if (GameMgr::instance && GameMgr::instance->spriteMgr) return GameMgr::instance->spriteMgr->forzenColor;
    // Without a manager the colour is the default of a fresh SpriteMgr, so a frozen body is tinted
    // in either case.
    return SpriteMgr{}.forzenColor;
}

// The decision routine's line while it waits: the frozen flag, the lower body, the back foot. Made
// from a table, so a frozen humanoid writes it every frame without building a string.
std::string_view WaitingLine(bool isFrozen, bool hasBody, bool hasFoot) {
    static constexpr std::string_view LINES[8] = {"False__null___null",      "False__null___FootBack",
                                                  "False__LowerBody___null", "False__LowerBody___FootBack",
                                                  "True__null___null",       "True__null___FootBack",
                                                  "True__LowerBody___null",  "True__LowerBody___FootBack"};
    // The flags form a three-bit index: frozen counts 4, the body 2, the foot 1. Frozen with a
    // body but no foot gives 4 + 2 = 6, the line True__LowerBody___null. Reordering the table
    // breaks this.
    return LINES[(isFrozen ? 4 : 0) + (hasBody ? 2 : 0) + (hasFoot ? 1 : 0)];
}

bool IsProjectile(GameObject& g) {
    return g.GetComponent<IBullet>() != nullptr;
}

}  // namespace

HumanController::HumanController() {
    // Walking runs on tweens and the decisions on routines, so the per-frame hooks stay off.
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
    SetWantsContacts(true);
}

HumanController::~HumanController() = default;

void HumanController::OnCreate() {
    Transform& root = transform();
    // The root object is the head, so its body is taken from this object while the other parts are
    // searched by name.
    rigiHead = GetComponent<Rigidbody>();
    rigiFootFront = BodyOf(FindDeep(root, "FootFront"));
    rigiFootBack = BodyOf(FindDeep(root, "FootBack"));
    rigiBody = BodyOf(FindDeep(root, "LowerBody"));
    rigiWeapon = BodyOf(FindDeep(root, "trContainWeapon"));

    gameObject().GetComponentsInChildren(hingeHumans, true);
    // One entry is added to each default array per hinge, including the root's own if it has one.
    // Later loops read them by the same i, so a hinge must not be skipped here.
    for (engine::HingeJoint* hinge : hingeHumans) {
        GameObject& owner = hinge->gameObject();
        if (auto* part = owner.GetComponent<IBodyPartSendEvent>()) part->Register(this);
        defLimitHingeJoints.push_back({hinge->lowerAngle, hinge->upperAngle});
        defUseLimits_.push_back(hinge->useLimits);
        defLocalPosParts.push_back(owner.transform().localPosition());
        defLocalRotParts.push_back(owner.transform().localRotation());
    }
    constantForceHead = GetComponent<engine::ConstantForce>();
    if (constantForceHead) defForceHead = constantForceHead->force;
    goEffectFire = FindDeep(root, "effectFire");
    goEffectPoison = FindDeep(root, "effectPoison");
    goEffectErode = FindDeep(root, "effectErode");
    goEffectElectricShock = FindDeep(root, "electricShockEffect");
    jointUnlimited = {0, 359};
    gameObject().GetComponentsInChildren(rb_allBody, true);
    gameObject().GetComponentsInChildren(sr_allBody, true);
    // Needed for parts with the IgnoreDynamicRigibody tag, which ResetPara returns to their own
    // type instead of making them dynamic.
    for (Rigidbody* rb : rb_allBody) defBodyTypes_.push_back(rb->bodyType());
    defaultScale = root.localScale();
    // How far the head stands above the feet, from the template pose.
    if (rigiFootFront && rigiFootBack)
        headAboveFeet_ = root.position().y - std::min(rigiFootFront->transform().position().y,
                                                      rigiFootBack->transform().position().y);

    // Accessories get a parent of their own. Under the weapon holder they would count as a held
    // weapon, because DropWeapon takes that holder's first child.
    accesoriParent = GameObject::Create("AccesoriParent");
    accesoriParent->transform().SetParent(&root, false);
    accesoriParent->transform().SetLocalPosition({0, 0, 0});

    // The limbs pass through each other; hinged pairs would anyway.
    std::vector<engine::Collider*> colliders;
    gameObject().GetComponentsInChildren(colliders, true);
    // Starting j at i + 1 visits each pair once: 10 colliders make 45 calls.
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j)
            engine::Physics2D::IgnoreCollision(*colliders[i], *colliders[j]);

    queueCaches.reserve(8);
    accesories.reserve(4);
}

// ---------------------------------------------------------------------------------------------
// Life

void HumanController::OnEnable() {
    // Goes before the flips because it marks torn limbs as attached again, and the ApplyPose
    // inside Flip passes over limbs that are not.
    ResetPara();
    // A pooled humanoid may come back mirrored and resized from its last use.
    Flip(true);
    // Flip changes the sign of the width but keeps its size, so growth from Resize is undone here.
    // Written before the flip, a positive scale would make Flip return early and leave the
    // mirrored joint limits in place.
    transform().SetLocalScale(defaultScale);
    Flip(engine::Random::Range(0, 2) == 0);
    // ResetPara has just cleared _isOnGround, so the ground check sees the first contact as a
    // change and starts the walk.
    StartLifeRoutines();
    if (GameEvents* events = Events())
        despawnSubscription_ = events->onDespawnAllElement.Subscribe([this] { DespawnThis(); });
    JoinWorld();
}

void HumanController::OnDisable() {
    if (GameEvents* events = Events()) events->onDespawnAllElement.Unsubscribe(despawnSubscription_);
    despawnSubscription_ = 0;
    // Both drops come before ResetPara, which clears isHoldWeapon; DropWeapon would then return at
    // once and the weapon would go into the pool with the body.
    DropAccesories();
    DropWeapon();
    // Also ends a pending thaw, shock or return of gravity, which would otherwise act on a body
    // that has already been reset.
    StopAllRoutines();
    StopWalkAnimation();
    ResetPara();
    Flip(true);
    transform().SetLocalScale(defaultScale);
    LeaveWorld();
}

void HumanController::JoinWorld() {
    IWorldRegistry* world = IWorldRegistry::instance;
    if (!world) return;
    world->Enlist(WorldList::Humans, &gameObject());
    world->ChangeHumanCount(+1);
    baseDotElementData = world->Join(elementType, gameObject());
    // The serial tells LeaveWorld whether it still faces the registry that was joined here.
    // Without a registry isInWorld_ stays false and leaving does nothing.
    registrySerial_ = world->serial();
    isInWorld_ = true;
}

void HumanController::LeaveWorld() {
    if (!isInWorld_) return;
    // Cleared first, so a second call returns before the human count can be lowered twice.
    isInWorld_ = false;
    IWorldRegistry* world = IWorldRegistry::instance;
    // A registry that was replaced meanwhile holds nothing of this humanoid.
    if (!world || world->serial() != registrySerial_) {
        baseDotElementData = nullptr;
        return;
    }
    world->ChangeHumanCount(-1);
    world->Delist(WorldList::Humans, &gameObject());
    if (baseDotElementData) world->Leave(baseDotElementData);
    baseDotElementData = nullptr;
}

void HumanController::StartLifeRoutines() {
    // Used by OnEnable and again by Revive, since Dead stops the routines of the life before.
    corouCheckOnGround = StartRoutine(ieCheckOnGround());
    corouCheckMoving = StartRoutine(ieCheckMoving());
}

void HumanController::ResetPara() {
    EndDrag();
    const size_t n = hingeHumans.size();
    // Full health is split evenly over the hinges. A full health of 100 over 10 hinges, for
    // example, would give a limb 10, so losing more than 5 would tear it. A body without hinges
    // skips the division by zero.
    const float share = n ? FULL_HEALTH / static_cast<float>(n) : 0;
    for (size_t i = 0; i < n; ++i) {
        // The root's own hinge, when it has one, stays as it is: the root is placed by its spawn.
        GameObject& owner = hingeHumans[i]->gameObject();
        if (&owner == &gameObject()) continue;
        if (auto* part = owner.GetComponent<BodyPartController>()) {
            part->SetHealth(share);
            part->isAttachedToBody = true;
        }
        owner.transform().SetLocalPosition(defLocalPosParts[i]);
        owner.transform().SetLocalRotation(defLocalRotParts[i]);
        // TearOff switches the hinge off, so it is turned on again here, after the limb is back in
        // its template pose.
        hingeHumans[i]->SetEnabled(true);
    }
    // Stops running damage counters and a waiting death call before the health is refilled, so
    // nothing from the last life reaches the new one.
    KillCaches();
    isPoison = isFire = isErode = isFrozen = isLightningStrike = false;
    isGravity = true;
    for (size_t i = 0; i < rb_allBody.size(); ++i) {
        Rigidbody* rb = rb_allBody[i];
        // Tagged parts keep the type from the template; the others become dynamic with normal
        // gravity, which also undoes freezing and weightlessness.
        if (!rb->gameObject().CompareTag(Tags::ElementTag_IgnoreDynamicRigibody)) {
            rb->SetBodyType(engine::BodyType::Dynamic);
            rb->SetGravityScale(1);
        } else {
            rb->SetBodyType(defBodyTypes_[i]);
        }
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
    }
    TintAll(engine::Color::White());
    ShowEffect(goEffectFire, false);
    ShowEffect(goEffectPoison, false);
    ShowEffect(goEffectErode, false);
    ShowEffect(goEffectElectricShock, false);
    isDied = false;
    maxHealth = FULL_HEALTH;
    _health = FULL_HEALTH;
    // SetHealth lowers the stride and the head's force as health runs out but does not raise them
    // when it leaves the weak range, so both are put back to full here.
    deltaMove = _defDeltaMove;
    if (constantForceHead) constantForceHead->force = defForceHead;
    isHoldWeapon = false;
    cntFire_ = cntPoison_ = cntErode_ = 0;
    // Placed anew, it starts walking once the ground check finds the floor.
    _isOnGround = false;
}

void HumanController::KillCaches() {
    // The list holds the damage counters and the delayed death call. The walking steps have their
    // own handles and are stopped by StopWalkAnimation.
    for (engine::TweenHandle& t : queueCaches) t.Kill();
    queueCaches.clear();
}

void HumanController::SetHealth(float v) {
    _health = v;
    const float ratio = maxHealth > 0 ? v / maxHealth : 0;
    // Above SUPPORT_RATIO the body keeps its full strength. Below it the head's force and the
    // stride follow the ratio: 20 of 100 health leaves a fifth of both, provided 0.2 is under the
    // threshold. The clamp turns negative health into zero force, not a reversed one.
    if (ratio < SUPPORT_RATIO) {
        const float r = engine::mathf::Clamp01(ratio);
        if (constantForceHead) constantForceHead->force = defForceHead * r;
        deltaMove = _defDeltaMove * r;
    }
    // The counters may call again after health has reached zero; isDied keeps death from starting
    // twice.
    if (v <= 0 && !isDied) Dead();
}

void HumanController::TakeDamage(float _damage) {
    SetHealth(_health - _damage);
}

void HumanController::Dead() {
    if (isDied) return;
    isDied = true;
    for (engine::HingeJoint* hinge : hingeHumans) {
        // A limp body: no limits at all (0..359 would snap a bent joint back to zero).
        hinge->SetLimits(jointUnlimited.x, jointUnlimited.y);
        hinge->SetUseLimits(false);
    }
    // Must stay ahead of the push below, or the list would be emptied with the new death call in
    // it.
    KillCaches();
    // The ground check has to end too, since it could start the walk again on a dead body.
    StopAllRoutines();
    StopWalkAnimation();
    DropAccesories();
    DropWeapon();
    // Kept in queueCaches so that ResetPara cancels it if the body goes back to the pool before
    // the delay is over. A skeleton gets up again in the same object and is not returned.
    queueCaches.push_back(engine::Tween::DelayedCall(
        DEATH_DELAY,
        [this] {
            if (elementType == T::Skeleton)
                Revive();
            else
                Despawn();
        },
        true));
}

void HumanController::Revive() {
    // It gets up where it lies: upright, feet on the lowest point the body reached. Put back
    // around a head lying on the floor, the limbs would be inside it.
    float lowest = transform().position().y;
    for (const Rigidbody* rb : rb_allBody) lowest = std::min(lowest, rb->position().y);
    const float x = rigiBody ? rigiBody->position().x : transform().position().x;
    // The root is the head, so it is set as far above the lowest body as it stood above the feet
    // in the template: lowest 0.4 and headAboveFeet_ 2 put it at 2.4. The limbs follow because
    // their poses are local to it.
    transform().SetPositionAndRotation({x, lowest + headAboveFeet_, transform().position().z}, {});
    ResetPara();
    ApplyPose();
    // Dead cleared these flags, and SetLimits passes over hinges without them, so they must be
    // back before the limits are written.
    for (size_t i = 0; i < hingeHumans.size(); ++i) hingeHumans[i]->SetUseLimits(defUseLimits_[i]);
    // Dead left the wide range in the hinges. Flip writes limits just when the facing changes, so
    // they are set for the present facing first.
    SetLimits(transform().localScale().x >= 0);
    Flip(engine::Random::Range(0, 2) == 0);
    StartLifeRoutines();
}

void HumanController::Despawn() {
    // Held things leave first, so that they stay in the scene and are not returned to the pool as
    // children of the body.
    DropAccesories();
    DropWeapon();
    engine::ObjectPool::Return(&gameObject());
}

void HumanController::DespawnThis() {
    // Answers the event that clears the elements; the dropping is left to OnDisable.
    engine::ObjectPool::Return(&gameObject());
}

// ---------------------------------------------------------------------------------------------
// Walking

void HumanController::StopWalkAnimation() {
    // With both handles killed the chain is broken, because the next step is started by the
    // completion of the last one.
    stepFront_.Kill();
    stepBack_.Kill();
}

void HumanController::RunWalkAnimation() {
    // Ends any step still running, so that calls from several places, such as a thaw during a
    // recovery from a push, do not build two chains side by side.
    StopWalkAnimation();
    // Walking needs the ground: asked to walk in the air (let go by the finger, thawed, gravity
    // back) it waits for the ground check to see it land. Hopping on in the air, a body held up by
    // its head would climb.
    if (isFrozen || !_isOnGround) return;
    // An armed body swings: the weapon holder gets a fresh spin of random strength and direction
    // with each step.
    if (isHoldWeapon && rigiWeapon) {
        float spin = static_cast<float>(engine::Random::Range(250, 400));
        if (engine::Random::Range(0, 100) < 50) spin = -spin;
        rigiWeapon->SetAngularVelocity(spin);
    }
    // Gives the head a small hop with each step and wipes out its sideways speed.
    if (rigiHead) rigiHead->SetVelocity({0, 3});
    // Swaps the feet, so the one that stood still last time moves now.
    isLegLeftMove = !isLegLeftMove;
    Rigidbody* moving = isLegLeftMove ? rigiFootFront : rigiFootBack;
    Rigidbody* other = isLegLeftMove ? rigiFootBack : rigiFootFront;
    if (!rigiBody || !moving || !other) return;
    const float bodyX = rigiBody->position().x, otherX = other->position().x;
    // The step is measured from the larger x of the body and the standing foot. Facing right with
    // the body at 2, that foot at 2.3 and a stride of 0.5, the target is 2.8.
    const float reference = bodyX < otherX ? otherX : bodyX;
    const float d = transform().localScale().x > 0 ? 1.0f : -1.0f;
    StartStep(reference + d * deltaMove, isLegLeftMove);
}

void HumanController::StartStep(float targetX, bool isFront) {
    // Slot 0 belongs to the front foot and slot 1 to the back foot, here and in OnStepValue.
    const int k = isFront ? 0 : 1;
    stepToX_[k] = targetX;
    // Makes OnStepValue read the foot's place afresh, since the body may drift during STEP_DELAY.
    stepStarted_[k] = false;
    engine::TweenHandle h =
        engine::Tween::Float(0, 1, STEP_TIME, [this, isFront](float t) { OnStepValue(isFront, t); });
    h.SetEase(engine::Ease::Linear).SetDelay(STEP_DELAY).SetTarget(gameObject()).OnComplete([this] {
        RunWalkAnimation();
    });
    (isFront ? stepFront_ : stepBack_) = h;
}

void HumanController::OnStepValue(bool isFront, float t) {
    Rigidbody* foot = isFront ? rigiFootFront : rigiFootBack;
    if (!foot) return;
    const int k = isFront ? 0 : 1;
    const Vec2 at = foot->position();
    // The start is read when the step begins, after its delay.
    if (!stepStarted_[k]) {
        stepFromX_[k] = at.x;
        stepStarted_[k] = true;
    }
    // The tween drives x alone and y stays with the physics, so the foot keeps following the
    // floor. From 1 to 1.8, t = 0.5 places it at 1.4.
    foot->MovePosition({engine::mathf::Lerp(stepFromX_[k], stepToX_[k], t), at.y});
}

void HumanController::SetIsOnGround(bool value) {
    // An unchanged value is ignored. Otherwise the check, which runs every frame, would restart
    // the step before it could finish.
    if (value == _isOnGround) return;
    _isOnGround = value;
    lastTimeChangeState = static_cast<float>(engine::Time::time());
    if (value)
        RunWalkAnimation();
    else
        StopWalkAnimation();
}

engine::Routine HumanController::ieCheckOnGround() {
    const uint32_t mask = LayermaskMgr::maskGround();
    while (true) {
        if (!isFrozen && rigiFootFront && rigiFootBack) {
            // The front foot is tried first and the back foot just when that ray misses, so one
            // foot within 0.5 of the ground is enough.
            bool hit =
                static_cast<bool>(engine::Physics2D::Raycast(rigiFootFront->position(), {0, -1}, 0.5f, mask));
            if (!hit)
                hit = static_cast<bool>(
                    engine::Physics2D::Raycast(rigiFootBack->position(), {0, -1}, 0.5f, mask));
            // A new state has to wait until delayChangeState seconds have passed since the last
            // change. With 0.2, a foot that lifts 0.1 seconds after landing does not stop the
            // walk.
            if (engine::Time::time() - lastTimeChangeState > delayChangeState) SetIsOnGround(hit);
        }
        co_await engine::WaitNextFrame();
    }
}

// ---------------------------------------------------------------------------------------------
// Decisions

bool HumanController::IsRayClear(Vec2 from, Vec2 to) const {
    const Vec2 d = to - from;
    const float len = d.Length();
    // Two equal points count as clear and return before the division by len.
    if (len <= 0) return true;
    // The ray tests the ground mask alone, so other humanoids and weapons do not block the view.
    return !engine::Physics2D::Raycast(from, d / len, len, LayermaskMgr::maskGround());
}

engine::Routine HumanController::ieCheckMoving() {
    co_await engine::WaitForSeconds(0.5);
    while (true) {
        if (isFrozen || !rigiBody || !rigiFootBack) {
            // While frozen or lacking a part it looks again every frame instead of after a second,
            // so the first decision follows closely on the thaw.
            engine::Log::Info(WaitingLine(isFrozen, rigiBody != nullptr, rigiFootBack != nullptr));
            co_await engine::WaitNextFrame();
            continue;
        }
        IWorldRegistry* world = IWorldRegistry::instance;
        const Vec2 body = rigiBody->position();
        const float rootX = transform().position().x;
        bool decided = false;
        if (isHoldWeapon) {
            bool seen = false;
            // An armed humanoid turns to the nearest human, but just when no ground lies between
            // them.
            if (GameObject* human = world ? world->FindNearstHuman(transform()) : nullptr) {
                const Vec2 at = human->transform().position().xy();
                if (IsRayClear(body, at)) {
                    Flip(at.x > rootX);
                    seen = true;
                }
            }
            // HoldWeapon refuses a second ordinary weapon while one is held, so this search can
            // end in taking a hat alone. With an accessory already worn it is skipped.
            if (accesories.empty()) {
                if (GameObject* weapon = world ? world->FindNearstWeapon(transform()) : nullptr) {
                    const Vec2 at = weapon->transform().position().xy();
                    if (IsRayClear(body, at) && std::fabs(at.y - body.y) < 1) {
                        // Within reach means less than 0.6 sideways and less than 1 in height.
                        // From a body at (3, 0.5), an item at (3.4, 1.2) is taken, while one at
                        // (3.8, 1.2) has to wait for a later round.
                        if (std::fabs(at.x - body.x) < 0.6f) HoldWeapon(weapon);
                        decided = true;
                    }
                }
            }
            decided = decided || seen;
        } else {
            if (GameObject* weapon = world ? world->FindNearstWeapon(transform()) : nullptr) {
                const Vec2 at = weapon->transform().position().xy();
                if (IsRayClear(body, at) && std::fabs(at.y - body.y) < 1) {
                    // Unarmed, it turns towards a weapon that is visible at its own height and
                    // walks on until it is in reach.
                    Flip(at.x > body.x);
                    if (std::fabs(at.x - body.x) < 0.6f) HoldWeapon(weapon);
                    decided = true;
                }
            }
            // These two kinds go for the nearest visible human when no weapon has caught their
            // attention; other unarmed kinds go straight on to the wall test.
            if (!decided && (elementType == T::HuggyBlue || elementType == T::TeddyBear)) {
                if (GameObject* human = world ? world->FindNearstHuman(transform()) : nullptr) {
                    const Vec2 at = human->transform().position().xy();
                    if (IsRayClear(body, at)) {
                        Flip(at.x > rootX);
                        decided = true;
                    }
                }
            }
        }
        if (!decided) {
            const float d = transform().localScale().x > 0 ? 1.0f : -1.0f;
            // With no target it looks for an obstacle: a ray at foot height, 0.5 long, in the
            // walking direction. Facing right, d is 1 and a hit calls Flip(false), so it turns
            // left.
            const Vec2 from{body.x, rigiFootBack->position().y};
            if (engine::Physics2D::Raycast(from, {d, 0}, 0.5f, LayermaskMgr::maskGround())) Flip(d < 0);
        }
        // The random pause keeps humanoids that appeared together from deciding in step.
        co_await engine::WaitForSeconds(engine::Random::Range(1.0f, 1.2f));
    }
}

int HumanController::facing() const {
    return transform().localScale().x >= 0 ? 1 : -1;
}

void HumanController::ApplyPose() {
    for (size_t i = 0; i < hingeHumans.size(); ++i) {
        GameObject& owner = hingeHumans[i]->gameObject();
        if (&owner == &gameObject()) continue;
        // A torn limb lies loose in the world and must not jump back to the body when the humanoid
        // turns.
        if (auto* part = owner.GetComponent<BodyPartController>(); part && !part->isAttachedToBody) continue;
        owner.transform().SetLocalPosition(defLocalPosParts[i]);
        owner.transform().SetLocalRotation(defLocalRotParts[i]);
        if (Rigidbody* rb = owner.GetComponent<Rigidbody>()) rb->SetAngularVelocity(0);
    }
}

void HumanController::SetLimits(bool isRight) {
    for (size_t i = 0; i < hingeHumans.size(); ++i) {
        // A hinge with its limits off belongs to a limp body or had none in the template, so it is
        // left alone.
        if (!hingeHumans[i]->useLimits) continue;
        // Mirroring swaps the two limits and their signs: -10 to 45 becomes -45 to 10, which keeps
        // the lower value first.
        const Vec2 l = defLimitHingeJoints[i];
        if (isRight)
            hingeHumans[i]->SetLimits(l.x, l.y);
        else
            hingeHumans[i]->SetLimits(-l.y, -l.x);
    }
}

void HumanController::Flip(bool isTurnRight) {
    Vec3 s = transform().localScale();
    // A call with the present facing costs nothing, so the decision routine can ask for a
    // direction each round.
    if ((s.x > 0) == isTurnRight) return;
    // The template pose comes before the mirroring, because the joints are made again from
    // wherever the limbs stand then.
    ApplyPose();
    transform().SetLocalScale({isTurnRight ? std::fabs(s.x) : -std::fabs(s.x), s.y, 1});
    SetLimits(isTurnRight);
    // The bodies do not mirror: every joint is made again from the mirrored pose, at the next step.
    for (engine::HingeJoint* hinge : hingeHumans)
        if (hinge->enabled()) {
            hinge->SetEnabled(false);
            hinge->SetEnabled(true);
        }
    // The drag joint is rebuilt in the same way, so a humanoid that turns while held stays on the
    // pointer.
    if (relativeJoint2D && relativeJoint2D->enabled()) {
        relativeJoint2D->SetEnabled(false);
        relativeJoint2D->SetEnabled(true);
    }
    if (showDebug) engine::Log::Info("Flip");
}

// ---------------------------------------------------------------------------------------------
// Effects

void HumanController::ShowEffect(GameObject* effect, bool show) {
    if (effect) effect->SetActive(show);
}

void HumanController::TintAll(engine::Color c) {
    for (engine::SpriteRenderer* sr : sr_allBody) sr->SetColor(c);
}

void HumanController::SetAllBodies(engine::BodyType type) {
    for (Rigidbody* rb : rb_allBody) rb->SetBodyType(type);
}

namespace {
// Keeps the list of running damage counters short: ended ones leave when a new one comes.
void Cache(std::vector<engine::TweenHandle>& q, engine::TweenHandle h) {
    q.erase(std::remove_if(q.begin(), q.end(), [](const engine::TweenHandle& t) { return !t.IsActive(); }),
            q.end());
    q.push_back(h);
}
}  // namespace

void HumanController::Fire(float time) {
    // Two kinds do not burn, and a body already on fire does not start a second counter.
    if (elementType == T::Devil || elementType == T::Robot || isFire) return;
    isFire = true;
    ShowEffect(goEffectFire, true);
    // A negative time asks for a length taken from the health: with maxHealth 100 it burns for 10
    // seconds.
    const float duration = time < 0 ? maxHealth / 10 : time;
    cntFire_ = 0;
    // The damage grows as the tween climbs from 0 to 20: entering 1 costs 1, entering 2 costs 2,
    // up to 210 in all when no whole number is skipped. Frames that stay on one number cost
    // nothing more.
    engine::TweenHandle h = engine::Tween::Float(0, 20, duration, [this](float v) {
        const int n = static_cast<int>(v);
        if (n == cntFire_) return;
        cntFire_ = n;
        // StopFire clears the flag but leaves the tween running, so this test is what ends the
        // damage when ice puts the fire out.
        if (isFire) TakeDamage(static_cast<float>(n));
    });
    h.SetTarget(gameObject()).OnComplete([this] { StopFire(); });
    Cache(queueCaches, h);
}

void HumanController::StopFire() {
    isFire = false;
    ShowEffect(goEffectFire, false);
}

void HumanController::Poison(float) {
    if (elementType == T::Robot || isPoison) return;
    isPoison = true;
    ShowEffect(goEffectPoison, true);
    cntPoison_ = 0;
    // Each new whole number costs 5 health, so a full run of 5 seconds takes up to 100. A long
    // frame that jumps over a number loses that number's share. The time passed in is not used.
    engine::TweenHandle h = engine::Tween::Float(0, 20, 5, [this](float v) {
        const int n = static_cast<int>(v);
        if (n == cntPoison_) return;
        cntPoison_ = n;
        TakeDamage(5);
    });
    h.SetTarget(gameObject()).OnComplete([this] {
        isPoison = false;
        ShowEffect(goEffectPoison, false);
    });
    Cache(queueCaches, h);
}

void HumanController::Erode(float) {
    if (isErode) return;
    isErode = true;
    ShowEffect(goEffectErode, true);
    cntErode_ = 0;
    // Works like the poison counter but in 4 seconds, and no kind is exempt.
    engine::TweenHandle h = engine::Tween::Float(0, 20, 4, [this](float v) {
        const int n = static_cast<int>(v);
        if (n == cntErode_) return;
        cntErode_ = n;
        TakeDamage(5);
    });
    h.SetTarget(gameObject()).OnComplete([this] {
        isErode = false;
        ShowEffect(goEffectErode, false);
    });
    Cache(queueCaches, h);
}

void HumanController::Freeze(bool unFrozen) {
    // Comes before the test for immunity, so ice puts out the fire even on a SnowLord or on a body
    // that is already frozen.
    StopFire();
    if (elementType == T::SnowLord || isFrozen) return;
    isFrozen = true;
    // The step tween would go on moving a foot after its body has turned static.
    StopWalkAnimation();
    if (rb_weapon && weaponObject) rb_weapon->SetBodyType(engine::BodyType::Static);
    if (IWeapon* w = iweapon()) w->StopActive();
    SetAllBodies(engine::BodyType::Static);
    TintAll(FrozenColor());
    // True means that it thaws by itself after THAW_DELAY; with false it stays frozen until
    // UnFreeze is called.
    if (unFrozen) StartRoutine(ieDelayUnFreeze());
}

engine::Routine HumanController::ieDelayUnFreeze() {
    co_await engine::WaitForSeconds(THAW_DELAY);
    // Does nothing if something else has thawed the body meanwhile.
    UnFreeze();
}

void HumanController::UnFreeze() {
    if (!isFrozen) return;
    // Cleared before the walk is asked for, because RunWalkAnimation refuses while the flag is
    // set.
    isFrozen = false;
    SetAllBodies(engine::BodyType::Dynamic);
    TintAll(engine::Color::White());
    if (rb_weapon && weaponObject) rb_weapon->SetBodyType(engine::BodyType::Kinematic);
    if (IWeapon* w = iweapon()) w->AutoActive();
    RunWalkAnimation();
}

void HumanController::LightningStrike(float time) {
    Shock(time);
}

void HumanController::Shock(float time) {
    if (isLightningStrike) return;
    isLightningStrike = true;
    ShowEffect(goEffectElectricShock, true);
    StopWalkAnimation();
    StartRoutine(ieShock(time));
}

engine::Routine HumanController::ieShock(float time) {
    // Counts physics steps: 0.05 seconds at a step of 0.02 takes three. A time of zero or less
    // skips the wait, so the shock ends at once.
    while (time > 0) {
        co_await engine::WaitForFixedUpdate();
        time -= engine::Time::fixedDeltaTime();
    }
    isLightningStrike = false;
    ShowEffect(goEffectElectricShock, false);
    RunWalkAnimation();
    // A shock ends in fire of the length set by the health, unless the kind is immune or already
    // burning.
    Fire(-1);
}

void HumanController::GravityOff(bool gravityOn, float) {
    // An already weightless body ignores the call, so a timed effect cannot give weight back to
    // one that floats because of a hat.
    if (!isGravity) return;
    isGravity = false;
    StopWalkAnimation();
    if (rb_weapon && weaponObject) rb_weapon->SetBodyType(engine::BodyType::Kinematic);
    if (IWeapon* w = iweapon()) w->StopActive();
    // The handle is kept because GravityOn has to stop the routine from outside.
    gravityCrt = StartRoutine(ChangeGravity());
    if (gravityOn) StartRoutine(ieDelayGravityOn());
}

engine::Routine HumanController::ieDelayGravityOn() {
    co_await engine::WaitForSeconds(GRAVITY_RETURN_DELAY);
    GravityOn();
}

engine::Routine HumanController::ChangeGravity() {
    using engine::Random;
    // The flag is read once a round, and a round lasts from 4 to 9.5 seconds. GravityOn must
    // therefore stop the routine itself, or a later phase would overwrite the head's normal
    // gravity.
    while (!isGravity) {
        for (Rigidbody* rb : rb_allBody) {
            // Gives each body a new sideways drift but keeps its vertical speed, so the floating
            // is not cut short.
            rb->SetVelocity({Random::Range(-2.0f, 2.0f), rb->velocity().y});
            rb->SetGravityScale(0.1f);
        }
        if (rigiHead) rigiHead->SetGravityScale(Random::Range(14.0f, 16.0f));
        co_await engine::WaitForSeconds(Random::Range(2.0f, 3.5f));
        if (rigiHead) {
            rigiHead->SetVelocity({Random::Range(-2.0f, 2.0f), rigiHead->velocity().y});
            rigiHead->SetGravityScale(Random::Range(20.0f, 23.0f));
        }
        co_await engine::WaitForSeconds(Random::Range(1.0f, 3.0f));
        if (rigiHead) {
            rigiHead->SetVelocity({Random::Range(-2.0f, 2.0f), rigiHead->velocity().y});
            rigiHead->SetGravityScale(Random::Range(16.0f, 18.0f));
        }
        co_await engine::WaitForSeconds(Random::Range(1.0f, 3.0f));
    }
}

void HumanController::GravityOn() {
    // Stopping comes first, so no phase can follow the reset of the gravity scales below.
    StopRoutine(gravityCrt);
    if (isGravity) return;
    isGravity = true;
    if (rb_weapon && weaponObject) rb_weapon->SetBodyType(engine::BodyType::Kinematic);
    if (IWeapon* w = iweapon()) w->StopActive();
    for (Rigidbody* rb : rb_allBody) rb->SetGravityScale(1);
    RunWalkAnimation();
}

void HumanController::AddForce(Vec2 direction) {
    StopWalkAnimation();
    if (constantForceHead) constantForceHead->force = {0, 0};
    if (rigiBody) rigiBody->AddForce(direction);
    // The walk returns after PUSH_RECOVERY. Several pushes may leave several of these waiting, but
    // RunWalkAnimation ends the running step before it starts another.
    StartRoutine(ieStartRunWalk());
}

engine::Routine HumanController::ieStartRunWalk() {
    co_await engine::WaitForSeconds(PUSH_RECOVERY);
    RunWalkAnimation();
}

void HumanController::StopMoving() {
    StopWalkAnimation();
}

void HumanController::StartMoving() {
    RunWalkAnimation();
}

void HumanController::Resize(ChangeSizeType type) {
    Vec3 s = transform().localScale();
    const float step = 0.01f;
    // A mirrored body has a negative width, so the step takes its sign: growing turns -1 into
    // -1.01.
    const float stepX = s.x < 0 ? -step : step;
    if (type == ChangeSizeType::Maximize) {
        // The bound is tested before the step, so the size may pass it by one: with a default
        // height of 1 it can reach about 2.01, and about 0.49 when shrinking.
        if (s.y <= defaultScale.y * 2) transform().SetLocalScale({s.x + stepX, s.y + step, s.z});
    } else if (s.y >= defaultScale.y * 0.5f) {
        transform().SetLocalScale({s.x - stepX, s.y - step, s.z});
    }
}

// ---------------------------------------------------------------------------------------------
// Dragging

void HumanController::OnPointerDown(const engine::PointerEvent& e) {
    if (engine::UISystem::IsPointerOverUIElement() || !rigiHead) return;
    PrefabsMgr* prefabs = GameMgr::instance ? GameMgr::instance->prefabsMgr.get() : nullptr;
    const engine::Prefab* anchorPrefab = prefabs ? prefabs->GetPrefab(PrefabName::RelativeJoint) : nullptr;
    if (!anchorPrefab) return;
    // Gives back the anchor of an earlier drag before a new one is taken from the pool.
    EndDrag();
    StopWalkAnimation();
    const Vec2 head = rigiHead->position();
    GameObject* anchor = engine::ObjectPool::Spawn(*anchorPrefab, {head, 0});
    Rigidbody* anchorBody = anchor ? anchor->GetComponent<Rigidbody>() : nullptr;
    if (!anchorBody) {
        // An anchor without a body is of no use to the joint and goes back to the pool before
        // leaving.
        if (anchor) engine::ObjectPool::Return(anchor);
        return;
    }
    targetRelativePoint = anchor;
    if (!relativeJoint2D) relativeJoint2D = gameObject().AddComponent<engine::RelativeJoint>();
    // Kept off while its settings change, so that enabling it builds the joint from the finished
    // values.
    relativeJoint2D->SetEnabled(false);
    relativeJoint2D->autoConfigureOffset = true;
    relativeJoint2D->linearOffset = {0, 0};
    relativeJoint2D->angularOffset = 0;
    relativeJoint2D->correctionScale = 0.2f;
    relativeJoint2D->maxForce = 100000;
    // Without torque the joint pulls the head along but leaves it free to turn.
    relativeJoint2D->maxTorque = 0;
    relativeJoint2D->connectedBody = anchorBody;
    relativeJoint2D->SetConnectedBody(anchorBody);
    relativeJoint2D->SetEnabled(true);
    // Remembers where the head was gripped, so that it does not jump to the pointer. Pointer (5,
    // 3) and head (4, 2) give (1, 1); a move to (6, 3) puts the anchor at (5, 2).
    differrence = e.worldPosition - head;
    anchor->transform().SetPosition({e.worldPosition - differrence, 0});
    isDragging_ = true;
}

void HumanController::OnPointerDrag(const engine::PointerEvent& e) {
    if (engine::UISystem::IsPointerOverUIElement() || !isDragging_) return;
    if (GameObject* anchor = targetRelativePoint.Get())
        anchor->transform().SetPosition({e.worldPosition - differrence, 0});
    if (relativeJoint2D) relativeJoint2D->autoConfigureOffset = false;
}

void HumanController::OnPointerUp(const engine::PointerEvent&) {
    if (!isDragging_) return;
    // The head's force returns in proportion to the health: 40 of 100 gives two fifths of it.
    if (constantForceHead)
        constantForceHead->force =
            defForceHead * engine::mathf::Clamp01(maxHealth > 0 ? _health / maxHealth : 0);
    RunWalkAnimation();
    EndDrag();
}

void HumanController::EndDrag() {
    if (relativeJoint2D) relativeJoint2D->SetEnabled(false);
    // ResetPara calls this without a drag as well; the reference is then empty and nothing is
    // returned. The joint component is kept for the next drag.
    if (GameObject* anchor = targetRelativePoint.Get()) engine::ObjectPool::Return(anchor);
    targetRelativePoint = {};
    isDragging_ = false;
}

// ---------------------------------------------------------------------------------------------
// Contacts

bool HumanController::IsOwnProjectile(GameObject& projectile, const Transform& part) const {
    IBullet* bullet = projectile.GetComponent<IBullet>();
    if (!bullet) return false;
    // With an owning weapon the answer rests on the weapon and the part that was hit; without one,
    // a projectile counts as its own when it hangs below this root.
    if (BaseWeaponController* weapon = bullet->GetParentOwned()) return WeaponBody::IsBodyPart(weapon, part);
    for (const Transform* t = projectile.transform().parent(); t; t = t->parent())
        if (t == &transform()) return true;
    return false;
}

void HumanController::HandleCollision(GameObject& other) {
    // Projectiles can do no more than burn or freeze here, and the return keeps them from the
    // tests for surfaces below.
    if (IsProjectile(other)) {
        if (IsOwnProjectile(other, transform())) return;
        if (other.CompareTag(Tags::ElementTag_Fire))
            Fire(-1);
        else if (other.CompareTag(Tags::ElementTag_Ice))
            Freeze(true);
        return;
    }
    if (other.CompareTag(Tags::ElementTag_Acid))
        Erode(-1);
    else if (other.CompareTag(Tags::ElementTag_Toxic) || other.CompareTag(Tags::ElementTag_Virus))
        Poison(-1);
    else if (other.CompareTag(Tags::ElementTag_Thunder) || other.CompareTag(Tags::ElementTag_Fire))
        Fire(-1);
}

void HumanController::HandleTrigger(GameObject& other) {
    const bool projectile = IsProjectile(other);
    // A limb has made this test for itself, but the head's own triggers arrive here directly.
    if (projectile && IsOwnProjectile(other, transform())) return;
    // Anything tagged fire burns on a trigger, while ice has to be a projectile.
    if (other.CompareTag(Tags::ElementTag_Fire))
        Fire(-1);
    else if (projectile && other.CompareTag(Tags::ElementTag_Ice))
        Freeze(true);
}

void HumanController::HandleParticle(GameObject& other) {
    // Particles are judged by their tag alone, without asking whose they are.
    if (other.CompareTag(Tags::ElementTag_Toxic))
        Poison(-1);
    else if (other.CompareTag(Tags::ElementTag_Fire))
        Fire(-1);
    else if (other.CompareTag(Tags::ElementTag_Ice))
        Freeze(true);
}

void HumanController::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject) HandleCollision(*collision.gameObject);
}

void HumanController::OnTriggerEnter(engine::Collider& other) {
    HandleTrigger(other.gameObject());
}

void HumanController::OnParticleHit(GameObject& other) {
    HandleParticle(other);
}

// ---------------------------------------------------------------------------------------------
// Weapons and accessories

IWeapon* HumanController::iweapon() const {
    // iweapon_ is a plain pointer into another object, so it is handed out just while the
    // reference to that object still resolves.
    return iweaponObject_.Get() ? iweapon_ : nullptr;
}

void HumanController::HoldWeapon(GameObject* goWeapon) {
    if (!goWeapon) return;
    auto* state = goWeapon->GetComponent<IWeaponState>();
    // A weapon in someone's hand cannot be taken away.
    if (state && state->IsHeld()) return;
    auto* contract = goWeapon->GetComponent<IWeapon>();
    // A hat is worn beside a weapon: it skips the tests for a free hand and hangs from
    // accesoriParent.
    if (state && state->WeaponType() == T::AstronautHat) {
        for (const engine::ObjectRef& a : accesories)
            if (a.Get() == goWeapon) return;
        accesories.push_back(goWeapon);
        goWeapon->transform().SetParent(&accesoriParent->transform(), false);
        goWeapon->transform().SetLocalPosition({0, 0, 0});
        goWeapon->transform().SetLocalRotation({});
        iweapon_ = contract;
        iweaponObject_ = goWeapon;
        if (contract) contract->Hold();
        // False means no timed return, so the wearer floats until GravityOn or ResetPara.
        GravityOff(false, 5);
        return;
    }
    if (!goWeapon->activeInHierarchy() || isHoldWeapon) return;
    isHoldWeapon = true;
    Transform* holder = rigiWeapon ? &rigiWeapon->transform() : nullptr;
    if (!holder || !holder->children().empty() ||
        (state && state->WeaponType() == T::MrToots && state->IsFrozen()))
        return;
    iweapon_ = contract;
    iweaponObject_ = goWeapon;
    weaponObject = goWeapon;
    rb_weapon = goWeapon->GetComponent<Rigidbody>();
    if (contract) {
        contract->Hold();
        contract->SetOwned(&transform());
    }
    goWeapon->transform().SetParent(holder, false);
    goWeapon->transform().SetLocalPosition({0, 0, 0});
    goWeapon->transform().SetLocalRotation({});
    // Started last, when the weapon sits in the hand and knows its owner.
    if (contract) contract->AutoActive();
}

void HumanController::DropWeapon() {
    if (!isHoldWeapon) return;
    isHoldWeapon = false;
    Transform* holder = rigiWeapon ? &rigiWeapon->transform() : nullptr;
    if (holder && !holder->children().empty()) {
        engine::Log::Warning("Drop Weapon");
        // The weapon is found through the holder's children and not through weaponObject.
        GameObject& held = holder->children().front()->gameObject();
        if (auto* w = held.GetComponent<IWeapon>()) {
            w->StopActive();
            w->Drop();
        }
        held.transform().SetParent(transform().parent(), true);
        // Re-parenting with the world pose kept would carry over the scale of a mirrored or
        // resized body, so it is set back to 1.
        held.transform().SetLocalScale({1, 1, 1});
    }
    weaponObject = {};
    rb_weapon = nullptr;
    // If the stored contract belongs to a hat that is still worn, it stays in use after the weapon
    // has gone.
    if (iweaponObject_.Get() && !isHatWorn()) {
        iweapon_ = nullptr;
        iweaponObject_ = {};
    }
}

bool HumanController::isHatWorn() const {
    for (const engine::ObjectRef& a : accesories)
        if (a.Get() && a.Get() == iweaponObject_.Get()) return true;
    return false;
}

void HumanController::DropAccesories() {
    for (const engine::ObjectRef& ref : accesories) {
        GameObject* a = ref.Get();
        if (!a) continue;
        if (auto* w = a->GetComponent<IWeapon>()) {
            w->StopActive();
            w->Drop();
        }
        a->transform().SetParent(transform().parent(), true);
        a->transform().SetLocalScale({1, 1, 1});
    }
    accesories.clear();
    // With a weapon still in hand the contract is left for DropWeapon, which follows in Dead,
    // Despawn and OnDisable.
    if (!weaponObject) {
        iweapon_ = nullptr;
        iweaponObject_ = {};
    }
}

// ---------------------------------------------------------------------------------------------
// Reports

int HumanController::LimbsAttached() const {
    int n = 1;  // the head
    for (size_t i = 0; i < hingeHumans.size(); ++i) {
        const GameObject& owner = hingeHumans[i]->gameObject();
        if (&owner == &gameObject()) continue;
        const auto* part = owner.GetComponent<BodyPartController>();
        // A limb with a BodyPartController answers by its own flag, any other by its hinge. Ten
        // such limbs with two torn off give 1 + 8 = 9.
        if (part ? part->isAttachedToBody : hingeHumans[i]->enabled()) ++n;
    }
    return n;
}

void HumanController::Describe(nlohmann::json& out) const {
    // Reports under the same keys as a limb, so a reader can treat the head like one; an unlisted
    // type gives a question mark.
    const GameConfig::ElementInfo* row = GameConfig::Find(elementType);
    out["owner"] = row ? row->typeName : "?";
    out["limb"] = "Head";
    out["health"] = _health;
}

REGISTER_COMPONENT(HumanController) {
    engine::ComponentRegistry::Get()
        .Add<HumanController>("HumanController")
        .Setter("elementType",
                [](HumanController& h, const engine::FieldValue& v) {
                    // Scene data may name the type or give its number. An unknown name leaves
                    // elementType as it was and logs a warning.
                    if (v.json().is_string()) {
                        const std::string name = v.json().get<std::string>();
                        for (const auto& row : GameConfig::Catalog())
                            if (name == row.typeName) {
                                h.elementType = row.type;
                                return;
                            }
                        v.Warn("unknown element type '" + name + "'");
                    } else {
                        int n = 0;
                        v.Read(n);
                        h.elementType = static_cast<DotElementType>(n);
                    }
                })
        .Field("delayChangeState", &HumanController::delayChangeState)
        .Field("defDeltaMove", &HumanController::_defDeltaMove)
        .Field("showDebug", &HumanController::showDebug)
        .Field("isTestFlip", &HumanController::isTestFlip);
}
