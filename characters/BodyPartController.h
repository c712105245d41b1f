#pragma once
// A limb of a humanoid: passes every contract call on to its owner while it is attached, keeps a
// small health of its own so it can be torn off, chips in its own colour when hit, and ignores
// projectiles from its owner's own weapon.
#include <string_view>

#include "core/IBodyPartSendEvent.h"
#include "core/IDamage.h"
#include "core/IErode.h"
#include "core/IFire.h"
#include "core/IFreezing.h"
#include "core/IGravity.h"
#include "core/IMoving.h"
#include "core/IPoison.h"
#include "core/IResize.h"
#include "core/IThunder.h"
#include "engine/Component.h"
#include "engine/Math.h"

class BodyPartController : public engine::Component,
                           public IBodyPartSendEvent,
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
    static constexpr float TEAR_HEALTH = 5;  // below this a tearable limb comes off

    enum class LimbClass { StaysOn, HandFront, Tearable };
    static LimbClass ClassOf(std::string_view limbName);

    HumanController* humanScript = nullptr;
    float health = 0;
    engine::Color colorPartial = engine::Color::White();
    bool isAttachedToBody = true;

    BodyPartController();

    void OnCreate() override;
    void OnEnable() override;
    void Describe(nlohmann::json& out) const override;

    void Register(HumanController* parentScript) override;
    HumanController* GetHumanScript() override { return humanScript; }
    engine::GameObject* GetParent() const;
    void SetHealth(float value) { health = value; }
    void Despawn();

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

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnParticleHit(engine::GameObject& other) override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

private:
    bool IsLive() const;  // attached and owned
    void TearOff();
};
