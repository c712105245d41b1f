/*
 * Shoves whatever touches the core along the line from the hole's position to the other object's.
 * The default force of 10 gives a plain body 10 and a humanoid 200.
 */
#include "elements/WhiteHoleElement.h"

#include "core/IGravity.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

void WhiteHoleElement::Touch(const engine::Collision& collision) {
    engine::GameObject& other = *collision.gameObject;
    const engine::Vec2 away = (other.transform().position().xy() - transform().position().xy()).Normalized();
    // The gravity contract is tried first, so an object that has both it and a rigidbody is pushed
    // only once, through the contract.
    if (auto* g = other.GetComponent<IGravity>())
        g->AddForce(away * (force * HUMAN_PUSH_FACTOR));
    else if (collision.rigidbody)
        collision.rigidbody->AddForce(away * force);
}

REGISTER_COMPONENT(WhiteHoleElement) {
    auto b = RegisterElementClass<WhiteHoleElement>("WhiteHoleElement");
    RegisterHoleFields<WhiteHoleElement>(b).Field("force", &WhiteHoleElement::force);
}
