/*
 * While switched on, recasts a ray on every update and rebuilds from it the drawn line, the edge
 * collider and the end point. Active opens a pulse and Deactive closes it and wipes the shape; in
 * between, OnUpdate hands the first accepted object to TakeEffect, with `collided` as the latch.
 * Subclasses supply that effect and can change the direction, the reach and whether an owner list
 * is kept.
 */
#include "weapons/BaseBeamBullet.h"

#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/render/LineRenderer.h"
#include "weapons/BaseWeaponController.h"

namespace {

void AddSubtree(engine::Transform& t, std::vector<engine::Transform*>& out) {
    out.push_back(&t);
    for (engine::Transform* child : t.children()) AddSubtree(*child, out);
}

}  // namespace

BaseBeamBullet::BaseBeamBullet() {
    wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

BaseBeamBullet::~BaseBeamBullet() = default;

void BaseBeamBullet::OnCreate() {
    line = GetComponent<engine::LineRenderer>();
    col = GetComponent<engine::EdgeCollider>();
    points.reserve(2);
    hits_.reserve(16);
    Clear();
}

void BaseBeamBullet::OnEnable() {
    Clear();
}

void BaseBeamBullet::OnDisable() {
    // A beam disabled in the middle of a pulse stays off when enabled again, until Active is
    // called.
    active = collided = false;
    Clear();
}

void BaseBeamBullet::Clear() {
    points.clear();
    if (line) line->SetPositionCount(0);
    if (col) col->SetPoints({});
    end_ = centerLinePoint ? centerLinePoint->position().xy() : transform().position().xy();
}

BaseWeaponController* BaseBeamBullet::GetParentOwned() {
    return weaponRef_.Get() ? weaponParent_ : nullptr;
}

void BaseBeamBullet::SetParentOwned(BaseWeaponController* _parent) {
    weaponParent_ = _parent;
    weaponRef_ = _parent ? &_parent->gameObject() : nullptr;
}

void BaseBeamBullet::SetOwned(engine::Transform* trOwned) {
    if (!KeepsOwnedList()) {
        engine::Log::Error("SetOwned is not supported by this beam");
        return;
    }
    parentOwnedBodyPart.clear();
    if (trOwned) AddSubtree(*trOwned, parentOwnedBodyPart);
}

bool BaseBeamBullet::PassesOwnerFilter(const engine::Transform& t) {
    // A live weapon decides alone; the list counts only without one, and with neither nothing
    // passes, so the ray stops at nothing.
    if (BaseWeaponController* weapon = GetParentOwned()) return !weapon->IsBodyPart(t);
    if (!KeepsOwnedList()) return false;
    for (const engine::Transform* p : parentOwnedBodyPart)
        if (p == &t) return false;
    return true;
}

void BaseBeamBullet::Active() {
    if (col) col->SetEnabled(true);
    active = true;
    collided = false;
}

void BaseBeamBullet::Deactive() {
    active = collided = false;
    Clear();
    if (col) col->SetEnabled(false);
}

engine::Vec2 BaseBeamBullet::Direction() const {
    // Through the whole transform, so a weapon mirrored in a left-facing hand beams to the left.
    const engine::Transform& t = transform();
    // Subtracting the mapped origin removes the position: at (5, 2), unrotated with an x scale of
    // -1, (4, 2) - (5, 2) gives (-1, 0).
    return (t.TransformPoint({1, 0, 0}) - t.TransformPoint({0, 0, 0})).xy().Normalized();
}

void BaseBeamBullet::OnUpdate() {
    if (!active) return;
    const engine::Vec2 from =
        centerLinePoint ? centerLinePoint->position().xy() : transform().position().xy();
    const engine::Vec2 dir = Direction();
    const float length = Length();
    engine::Vec2 to = from + dir * length;
    engine::GameObject* first = nullptr;
    engine::Physics2D::RaycastAll(from, dir, length, layerCanCollide, hits_);
    // The loop ends at the first accepted hit, so it relies on hits_ being ordered from the
    // nearest.
    for (const engine::RaycastHit& hit : hits_) {
        engine::Collider& c = *hit.collider;
        engine::GameObject& other = c.gameObject();
        if (c.isTrigger() || other.GetComponent<IBullet>()) continue;
        if (!PassesOwnerFilter(c.transform())) continue;
        to = hit.point;
        // A boundary ends the beam but leaves `first` null, so the pulse's effect stays available
        // for a later frame.
        if (!other.CompareTag(Tags::Tag_Boundary)) first = &other;
        break;
    }
    end_ = to;
    points.clear();
    // The collider is given local points, while the line takes local or world ones by its own
    // setting.
    const engine::Vec3 a = transform().InverseTransformPoint({from, 0}),
                       b = transform().InverseTransformPoint({to, 0});
    points.push_back(a.xy());
    points.push_back(b.xy());
    if (line) {
        line->SetPositionCount(2);
        line->SetPosition(0, line->useWorldSpace ? engine::Vec3{from, 0} : a);
        line->SetPosition(1, line->useWorldSpace ? engine::Vec3{to, 0} : b);
    }
    if (col) col->SetPoints(points);
    if (first && !collided) {
        // The latch goes up before the call, so a TakeEffect that calls Active or Deactive has the
        // last word on `collided`.
        collided = true;
        TakeEffect(*first);
    }
}
