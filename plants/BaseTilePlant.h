#pragma once
// One tile of a liana: a collider without a body of its own on the liana's body. Set burning it puts
// out three flames; burning or poisoned (tinted) it lasts lifeTime to lifeTime + 0.5 s, then it leaves
// and tells its liana, which goes when its last tiles do.
#include "engine/Component.h"
#include "engine/ComponentRef.h"
#include "engine/Math.h"

namespace engine {
class Collider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine
class LianaElement;
class LianaLeaf;

class BaseTilePlant : public engine::Component {
public:
    BaseTilePlant() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void Describe(nlohmann::json& out) const override;

    engine::Rigidbody* rb_body = nullptr;
    engine::Collider* col2D = nullptr;
    float lifeTime = 1.5f;  // template: seconds a burning or poisoned tile lasts
    float cntlifeTime = 0;
    bool isFiring = false;
    bool isPoison = false;
    engine::Color colorPoison{0.6f, 0.42f, 0.72f, 1};  // template
    engine::Color colorDefault{1, 1, 1, 1};            // template
    engine::ComponentRef<LianaElement> parenLiana;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetFiring();
    void SetPoison();
    // A leaf swells one step; a body tile does nothing.
    virtual void Growup() {}
    // The growth of a leaf; nullptr for a body tile.
    virtual LianaLeaf* leafGrowth() { return nullptr; }

protected:
    engine::SpriteRenderer* sprite_ = nullptr;
};
