#pragma once
// A physics body for its object and for the colliders on it and on its child objects.
//
// The body is made on the first activation from the transform's world pose, disabled while the
// object is inactive and destroyed with it; settings and velocity carry over between uses. Game
// code may move the transform at any time: the body follows before the next step, keeping its
// velocity. The solver moves a body at most 0.2 world units per step (10 world units / s).
// Forces, impulses and moves on an object that was never active are ignored.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;
struct BodyPose;

enum class BodyType { Dynamic, Kinematic, Static };

namespace RigidbodyConstraints {
constexpr uint32_t None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezeRotation = 4, FreezePosition = 3,
                   FreezeAll = 7;
}

enum class ForceMode { Force, Impulse };

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    BodyType bodyType() const { return bodyType_; }
    void SetBodyType(BodyType type);
    // The mass game code sees; the colliders' densities only distribute it.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t flags);
    Vec2 velocity() const;  // world units / s
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees / s
    void SetAngularVelocity(float degreesPerSecond);
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // A body that is not simulated takes no part in contacts, queries or joints.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // Force: acts for the next physics step only. Impulse: changes the velocity at once.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec2 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    // Moves for the next step, through velocity, so contacts and joints see the motion.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    Vec2 position() const;
    float rotation() const;  // degrees about z

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    bool IsTouching(const Collider& other) const;
    bool IsTouchingLayers(uint32_t layerMask = ~0u) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine side.
    b2Body* body() const { return body_; }
    const std::vector<Collider*>& colliders() const { return colliders_; }

private:
    friend class PhysicsWorld;
    friend class Collider;
    void CreateBody();
    void DestroyBody();
    void UpdateEnabled();
    void ApplyMass();
    void AttachCollider(Collider& c);
    void DetachCollider(Collider& c);
    BodyPose CapturePose();  // the transform's body frame; refreshes the write-back cache
    void Teleport();         // moves the body to its transform
    void WriteBack();        // writes the body pose into the transform
    void ClearChanged();     // clears hasChanged on the transform and the attached colliders'

    b2Body* body_ = nullptr;
    Transform* tf_ = nullptr;  // the object's transform, read every step
    std::vector<Collider*> colliders_;
    bool childColliders_ = false;  // some collider sits on another object than the body's
    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1, gravityScale_ = 1, linearDrag_ = 0, angularDrag_ = 0.05f;
    uint32_t constraints_ = RigidbodyConstraints::None;
    bool simulated_ = true;
    Vec2 pendingVelocity_{};  // held until the body exists
    float pendingAngularVelocity_ = 0;

    // Body frame cache: the transform's rotation without its z part, and how z maps to the body angle.
    Quat rotationXY_{};
    float angleOffset_ = 0;  // body angle at z = 0, radians
    float angleSign_ = 1;    // -1 when the x/y rotation mirrors the plane
    bool simpleRotation_ = true;

    // Step bookkeeping, owned by the world.
    int32_t listIndex_ = -1;
    int32_t specialIndex_ = -1;  // in the list of frozen or moved bodies
    int depth_ = 0;              // bodies above this one in the hierarchy
    bool hasMove_ = false, hasRotationMove_ = false;
    Vec2 moveTarget_{};
    float moveRotationTarget_ = 0;  // degrees
    Vec2 frozenAt_{};               // physics units, before the step
    Vec2 savedVelocity_{};          // physics units, restored after a move
    float savedAngularVelocity_ = 0;
};

}  // namespace engine
