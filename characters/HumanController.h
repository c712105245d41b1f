#pragma once
// A ragdoll humanoid: limbs joined by limited hinges, held upright by a constant upward force on the
// head, walking by sliding one foot after the other forward. It decides about once a second which
// way to face and whether to pick up a weapon, burns, freezes, corrodes, is poisoned, shocked,
// made weightless, pushed, resized and dragged by the finger, and dies at zero health. Sits on the
// template's root, which is the head; the limbs forward every contract call to it.
#include <cstdint>
#include <vector>

#include "core/DotElementType.h"
#include "core/IDamage.h"
#include "core/IErode.h"
#include "core/IFire.h"
#include "core/IFreezing.h"
#include "core/IGravity.h"
#include "core/IMoving.h"
#include "core/IPoison.h"
#include "core/IResize.h"
#include "core/IThunder.h"
#include "core/MulticastEvent.h"
#include "engine/Component.h"
#include "engine/ComponentRef.h"
#include "engine/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ConstantForce;
class HingeJoint;
class RelativeJoint;
class Rigidbody;
class SpriteRenderer;
enum class BodyType;
}  // namespace engine
class BaseDotElementData;
class IWeapon;

class HumanController : public engine::Component,
                        public IDamage,
                        public IResize,
                        public IFire,
                        public IErode,
                        public IPoison,
                        public IMoving,
                        public IFreezing,
                        public IGravity,
                        public IThunder {
public:
    static constexpr float FULL_HEALTH = 300;
    static constexpr float SUPPORT_RATIO = 0.6f;  // below this share of health the body sags
    static constexpr float STEP_TIME = 0.5f, STEP_DELAY = 0.2f;
    static constexpr float DEATH_DELAY = 2;  // real seconds from death to leaving (or reviving)
    static constexpr float THAW_DELAY = 5, GRAVITY_RETURN_DELAY = 5, PUSH_RECOVERY = 2;

    // Template data.
    DotElementType elementType = DotElementType::Human1;
    float delayChangeState = 0.1f;  // least time between two changes of the on-ground state
    bool showDebug = false, isTestFlip = false;

    // Found when created.
    engine::Rigidbody *rigiFootFront = nullptr, *rigiFootBack = nullptr, *rigiHead = nullptr,
                      *rigiBody = nullptr, *rigiWeapon = nullptr;
    std::vector<engine::HingeJoint*> hingeHumans;   // depth-first hierarchy order
    std::vector<engine::Vec2> defLimitHingeJoints;  // (min, max) degrees, same order
    std::vector<engine::Vec3> defLocalPosParts;
    std::vector<engine::Quat> defLocalRotParts;
    engine::ConstantForce* constantForceHead = nullptr;
    engine::Vec2 defForceHead{};
    engine::GameObject *goEffectPoison = nullptr, *goEffectFire = nullptr, *goEffectErode = nullptr,
                       *goEffectElectricShock = nullptr;
    engine::Vec2 jointUnlimited{0, 359};
    std::vector<engine::Rigidbody*> rb_allBody;
    std::vector<engine::SpriteRenderer*> sr_allBody;
    engine::Vec3 defaultScale{1, 1, 1};
    engine::GameObject* accesoriParent = nullptr;

    // State.
    bool isLegLeftMove = false;
    float lastTimeChangeState = 0;
    bool isPoison = false, isFire = false, isErode = false, isFrozen = false, isGravity = true,
         isLightningStrike = false, isDied = false;
    std::vector<engine::TweenHandle> queueCaches;  // damage counters and the death delay
    float _defDeltaMove = 0.3f;
    float deltaMove = 0.3f;
    bool isHoldWeapon = false;
    float maxHealth = FULL_HEALTH;
    std::vector<engine::ObjectRef> accesories;
    BaseDotElementData* baseDotElementData = nullptr;
    engine::ObjectRef weaponObject;          // the object in the hand, or none
    engine::Rigidbody* rb_weapon = nullptr;  // its body (valid while weaponObject is)
    engine::Vec2 differrence{};
    engine::ObjectRef targetRelativePoint;
    engine::RelativeJoint* relativeJoint2D = nullptr;  // the drag joint, enabled while dragging
    engine::RoutineId corouCheckOnGround{}, corouCheckMoving{}, gravityCrt{};

    HumanController();
    ~HumanController() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(nlohmann::json& out) const override;

    float health() const { return _health; }
    void SetHealth(float v);
    float GetMaxHealth() const { return maxHealth; }
    bool IsOnGround() const { return _isOnGround; }
    void SetIsOnGround(bool value);
    // +1 facing right, -1 facing left.
    int facing() const;
    // The contract of what is in the hand (weapon or accessory taken last), or nullptr.
    IWeapon* iweapon() const;

    // Contracts.
    void TakeDamage(float _damage) override;
    void Resize(ChangeSizeType type) override;
    void Fire(float time) override;
    void StopFire() override;
    void Erode(float time) override;
    void Poison(float time) override;
    void StopMoving() override;
    void StartMoving() override;
    void Freeze(bool unFrozen) override;
    void UnFreeze() override;
    void GravityOn() override;
    void GravityOff(bool gravityOn, float time) override;
    void AddForce(engine::Vec2 direction) override;
    void LightningStrike(float time) override;
    void Shock(float time) override;

    void HoldWeapon(engine::GameObject* goWeapon);
    void DropWeapon();
    void DropAccesories();
    // Drops what it holds and wears and returns to the pool.
    void Despawn();
    void DespawnThis();
    void Flip(bool isTurnRight);
    void RunWalkAnimation();
    void StopWalkAnimation();
    void ResetPara();
    void Dead();
    void Revive();

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnParticleHit(engine::GameObject& other) override;

    // The rules shared with the limbs. `part` is the touched limb's transform (the head's own for
    // the head) and `other` the touching object.
    void HandleCollision(engine::GameObject& other);
    void HandleTrigger(engine::GameObject& other);
    void HandleParticle(engine::GameObject& other);
    // Whether `projectile` came from this humanoid: its weapon counts `part` among its owner's body,
    // or, without a weapon, it hangs below this humanoid.
    bool IsOwnProjectile(engine::GameObject& projectile, const engine::Transform& part) const;

    // Attached limbs (hinge owners whose hinge holds) plus the head.
    int LimbsAttached() const;

private:
    engine::Routine ieCheckOnGround();
    engine::Routine ieCheckMoving();
    engine::Routine ieShock(float time);
    engine::Routine ChangeGravity();
    engine::Routine ieDelayUnFreeze();
    engine::Routine ieDelayGravityOn();
    engine::Routine ieStartRunWalk();
    void StartLifeRoutines();
    void StartStep(float targetX, bool isFront);  // the moving foot's tween to targetX
    void OnStepValue(bool isFront, float t);
    void ApplyPose();  // every hinge owner but the root back to its template pose
    void SetLimits(bool isRight);
    void SetAllBodies(engine::BodyType type);
    void TintAll(engine::Color c);
    void ShowEffect(engine::GameObject* effect, bool show);
    void EndDrag();
    bool IsRayClear(engine::Vec2 from, engine::Vec2 to) const;
    void KillCaches();
    bool isHatWorn() const;
    void JoinWorld();
    void LeaveWorld();

    float _health = FULL_HEALTH;
    bool _isOnGround = false;
    bool isDragging_ = false;
    int cntFire_ = 0, cntPoison_ = 0, cntErode_ = 0;  // last value seen of each damage counter
    engine::TweenHandle stepFront_, stepBack_;
    float stepFromX_[2] = {0, 0}, stepToX_[2] = {0, 0};
    bool stepStarted_[2] = {false, false};
    MulticastEvent::Id despawnSubscription_ = 0;
    uint32_t registrySerial_ = 0;
    bool isInWorld_ = false;
    IWeapon* iweapon_ = nullptr;
    engine::ObjectRef iweaponObject_;             // guards iweapon_
    std::vector<bool> defUseLimits_;              // per hinge
    std::vector<engine::BodyType> defBodyTypes_;  // per body of rb_allBody
    float headAboveFeet_ = 1.4f;                  // world units, the template standing
};
