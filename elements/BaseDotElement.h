#pragma once
// The component every placed item carries. While the item is active it is registered in the world
// registry (a saveable record in listObject, a population counter, the clear-all event); it restores
// its body settings on every reuse from the pool; and it gives every item the same two ways to
// leave: at once (DespawnThis) or by falling away for lifeTime seconds first (DespawnGameObect).
// It also holds the contact reactions of plain materials that have no class of their own.
#include <cstdint>
#include <functional>

#include "core/DotElementType.h"
#include "core/MulticastEvent.h"
#include "engine/Component.h"

namespace engine {
class FieldValue;
class Rigidbody;
enum class BodyType;
}  // namespace engine
class BaseDotElementData;

class BaseDotElement : public engine::Component {
public:
    // "type" and "position", then each class adds its own state.
    void Describe(nlohmann::json& out) const override;

    // Template data.
    DotElementType elementType = DotElementType::Water;
    float lifeTime = 1;  // seconds a falling-away item stays

    // Found and saved when the object is created.
    engine::Rigidbody* rb = nullptr;
    uint32_t rb_constraints = 0;
    float gravityScale = 1;
    engine::BodyType bodyType{};

    float cntLifeTime = 0;
    bool startDespawn = false;
    // This item's record in listObject while active (owned by the world registry), else nullptr.
    BaseDotElementData* baseDotElementData = nullptr;

    BaseDotElement();
    ~BaseDotElement() override;

    void OnCreate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnParticleHit(engine::GameObject& other) override;
    void OnEnable() override;
    void OnDisable() override;
    // Returns the object to the pool at once.
    virtual void DespawnThis();
    // The fall-away: dynamic, gravity 1, no constraints, gone after lifeTime. Without a body: at once.
    virtual void DespawnGameObect();
    // At rest the item leaves the update list; DespawnGameObect brings it back.
    void OnUpdate() override;

    // Waits t game seconds, then falls away and leaves at once.
    engine::Routine ieDelayDespawn(float t);
    // Waits t game seconds, then runs the action, if any.
    engine::Routine ieDelayAction(float t, std::function<void()> action);

    // The spark burst of gunpowder at this grain; `other` is what set it off, and goes with the grain
    // when it is a flame or a spark.
    void SparkBurst(engine::GameObject& other);

    // The item is no longer part of the world (it burns on after the world was cleared): its record
    // and its counter leave the registry now, not when it goes.
    void LeaveWorld();

    // The template field "elementType": the catalog number or the enumeration's name ("Water").
    static void ReadElementType(BaseDotElement& e, const engine::FieldValue& v);

protected:
    // The fall-away's countdown; a subclass with its own OnUpdate calls this rather than OnUpdate.
    void CountDownFallAway();

private:
    MulticastEvent::Id despawnSubscription_ = 0;
    uint32_t registrySerial_ = 0;  // the registry that holds baseDotElementData
};
