#pragma once
// A beam inside its weapon: while on, each frame it casts a ray from centerLinePoint and draws a
// line to where the ray stops (or to its full length), with an edge collider (a trigger) along the
// same two points. The first thing the ray meets after each Active gets the class's effect; the
// weapon's holder, other projectiles and triggers do not stop it.
#include <cstdint>
#include <vector>

#include "core/IBullet.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class EdgeCollider;
class LineRenderer;
}  // namespace engine

class BaseBeamBullet : public engine::Component, public IBullet {
public:
    static constexpr float LENGTH = 1000;

    // Template data.
    uint32_t layerCanCollide = ~0u;

    engine::LineRenderer* line = nullptr;
    engine::EdgeCollider* col = nullptr;
    std::vector<engine::Vec2> points;
    bool active = false, collided = false;
    engine::Transform* centerLinePoint = nullptr;
    std::vector<engine::Transform*> parentOwnedBodyPart;

    BaseBeamBullet();
    ~BaseBeamBullet() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    BaseWeaponController* GetParentOwned() override;
    void SetParentOwned(BaseWeaponController* _parent) override;
    void SetOwned(engine::Transform* trOwned) override;

    virtual void Active();
    virtual void Deactive();
    void SetPoint(engine::Transform* point) { centerLinePoint = point; }
    // Where the beam ends now (its start when off).
    engine::Vec2 EndPoint() const { return end_; }

protected:
    // The first thing the beam touched during this pulse.
    virtual void TakeEffect(engine::GameObject& other) = 0;
    virtual bool KeepsOwnedList() const { return false; }
    // The beam's direction and reach.
    virtual engine::Vec2 Direction() const;
    virtual float Length() const { return LENGTH; }
    bool PassesOwnerFilter(const engine::Transform& t);

private:
    void Clear();
    BaseWeaponController* weaponParent_ = nullptr;
    engine::ObjectRef weaponRef_;
    std::vector<engine::RaycastHit> hits_;
    engine::Vec2 end_{};
};
