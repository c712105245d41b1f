#pragma once
// Shared life of the joints: made once both bodies exist, destroyed on disable and destroy.
#include <cstdint>

#include "engine/Component.h"
#include "engine/ObjectId.h"

class b2Body;
class b2Joint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class PhysicsJoint : public Component {
public:
    PhysicsJoint();
    ~PhysicsJoint() override;

    // The other body; nullptr joins this body to the world. Fields are read when the joint is made.
    Rigidbody* connectedBody = nullptr;
    bool enableCollision = false;  // whether the two joined bodies still collide

    // Changes the connected body at run time (remakes the joint).
    void SetConnectedBody(Rigidbody* body);
    bool isConnected() const { return joint_ != nullptr; }
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine side.
    b2Joint* joint() const { return joint_; }

protected:
    // Makes the Box2D joint between `self` (this object's body) and `other` (connected or ground).
    virtual b2Joint* Make(b2Body& self, b2Body& other, bool otherIsGround) = 0;
    void Remake();

private:
    friend class PhysicsWorld;
    bool TryCreate();  // false while a body is missing
    void DestroyJoint();
    void OnBox2DGone();  // Box2D destroyed the joint with one of its bodies

    b2Joint* joint_ = nullptr;
    ObjectId connectedId_;  // guards connectedBody against a destroyed object (reuse keeps it)
    int32_t pendingIndex_ = -1;
};

}  // namespace engine
