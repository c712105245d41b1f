#pragma once
// What the black and the white hole share: a field that pulls or pushes every body within
// influenceRange with a force of intensity / distance, a life of lifeTime seconds whose last five
// shrink the hole away, and a first-contact reaction that each hole has its own way. The range is
// found through the physics engine, each physics step, into a buffer that is kept between steps.
#include <vector>

#include "elements/BaseDotElement.h"
#include "engine/Math.h"

namespace engine {
class CircleCollider;
class Collider;
}  // namespace engine

class BaseHoleElement : public BaseDotElement {
public:
    static constexpr float TIME_SHRINK = 5.0f;  // the last seconds of a hole's life, when it shrinks

    float influenceRange = 2.5f;  // template
    float intensity = 1.0f;       // template
    float defaultScale = 2.0f;
    engine::CircleCollider* influenceRangeCol = nullptr;

    BaseHoleElement();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Describe(nlohmann::json& out) const override;

    // The field's force on a body at `bodyAt` (zero at the centre and beyond the range).
    engine::Vec2 FieldForce(engine::Vec2 bodyAt) const;
    // What neither hole acts on by touch: flames, ice, boundaries, other holes and what asks.
    static bool IgnoresTouch(const engine::GameObject& other);

protected:
    // +1 pushes away from the hole, -1 pulls towards it.
    virtual float FieldSign() const = 0;
    // A first contact with something that is not ignored.
    virtual void Touch(const engine::Collision& collision) = 0;

private:
    std::vector<engine::Collider*> inRange_;
};

// The template fields both holes have, for the registration of each hole class.
template <class E, class Builder>
Builder& RegisterHoleFields(Builder& builder) {
    builder.Setter("influenceRange", [](E& e, const auto& v) { v.Read(e.influenceRange); })
        .Setter("intensity", [](E& e, const auto& v) { v.Read(e.intensity); })
        .Setter("defaultScale", [](E& e, const auto& v) { v.Read(e.defaultScale); });
    return builder;
}
