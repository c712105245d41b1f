#include "elements/BlackHoleElement.h"

#include "core/IBodyPartSendEvent.h"
#include "core/Tags.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/physics/Collision.h"

engine::GameObject& BlackHoleElement::Swallowed(engine::GameObject& touched) {
    if (!touched.GetComponent<IBodyPartSendEvent>() && !touched.CompareTag(Tags::ElementTag_BodyPart))
        return touched;
    // A limb is a part of its humanoid's template: the humanoid is the nearest object above it that a
    // pool handed out.
    for (engine::Transform* t = &touched.transform(); t; t = t->parent())
        if (t->gameObject().poolMarker) return t->gameObject();
    return touched;
}

void BlackHoleElement::Touch(const engine::Collision& collision) {
    engine::ObjectPool::Return(&Swallowed(*collision.gameObject));
}

REGISTER_COMPONENT(BlackHoleElement) {
    auto b = RegisterElementClass<BlackHoleElement>("BlackHoleElement");
    RegisterHoleFields<BlackHoleElement>(b);
}
