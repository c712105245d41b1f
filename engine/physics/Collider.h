#pragma once
// A collision shape on an object. It belongs to the nearest Rigidbody on its object or above it;
// with none, it is static. Its shape follows the object's transform relative to that body,
// scale and mirroring included.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody;
class ShapeSink;

// The collider's transform relative to its body frame, in world units: p' = m * p + t.
struct ShapeFrame {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    Vec2 t{};
    Vec2 Apply(Vec2 p) const { return {m00 * p.x + m01 * p.y + t.x, m10 * p.x + m11 * p.y + t.y}; }
    float MaxScale() const;   // the longer of the two column lengths
    float MeanScale() const;  // the mean of the two column lengths
    bool NearlyEquals(const ShapeFrame& o) const;
};

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    float density() const { return density_; }
    void SetDensity(float density);

    // The nearest Rigidbody on this object or above it; nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    GameObject& bodyObject() const;  // the object owning the body (own object when static)
    Rect bounds() const;             // world AABB; an empty rect at the object when it has no shape
    bool OverlapPoint(Vec2 worldPoint) const;
    int layer() const { return gameObject().layer(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine side.
    uint32_t serial() const { return serial_; }  // creation order, for stable query results
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    b2Body* b2body() const;

protected:
    // Emits the shapes, in object space (world units) mapped through `frame` into the body's space.
    virtual void BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const = 0;
    // Call after changing the geometry: rebuilds the shapes if they exist.
    void GeometryChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    void Attach();  // makes or refreshes the fixtures on the right body
    void CreateFixtures(b2Body* body, const ShapeFrame& frame);
    void DestroyFixtures();
    void DetachFromBody();  // the body goes away: drop the fixtures and the link
    void LeaveRigidbody();  // removes the shapes from the Rigidbody's body
    void DestroyStaticBody();
    ShapeFrame ComputeFrame() const;
    bool RefreshFrame();  // recomputes the frame; rebuilds the shapes when it changed
    void ApplyMaterial();

    uint32_t serial_;
    bool isTrigger_ = false;
    Vec2 offset_{};
    float friction_ = 0.4f, bounciness_ = 0, density_ = 1;

    Rigidbody* rigidbody_ = nullptr;
    b2Body* staticBody_ = nullptr;  // own body when there is no Rigidbody above
    std::vector<b2Fixture*> fixtures_;
    ShapeFrame frame_;
    unsigned scaleVersion_ = ~0u;
    int32_t staticIndex_ = -1, triggerIndex_ = -1;
    uint32_t life_ = 0;  // counts activations: events from an earlier use are not delivered to a later one
};

}  // namespace engine
