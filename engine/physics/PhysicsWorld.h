#pragma once
// The physics world on Box2D.
namespace engine {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Get();
    // One fixed step: syncs moved transforms into bodies, steps, writes poses back, delivers contacts.
    void Step(float dt);

private:
    PhysicsWorld* previous_ = nullptr;
};

}  // namespace engine
