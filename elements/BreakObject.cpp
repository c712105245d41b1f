/*
 * Pins a piece to the local position it had at creation, restoring it on both enable and disable,
 * with per-frame updates switched off.
 */
#include "elements/BreakObject.h"

#include "core/LayermaskMgr.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"

BreakObject::BreakObject() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

void BreakObject::OnCreate() {
    BaseDotElement::OnCreate();
    elementType = DotElementType::BreakObject;
    originLocalPosition = transform().localPosition();
    gameObject().SetLayer(engine::Layers::NameToLayer(LayermaskMgr::Layer_Weapon));
}

void BreakObject::OnEnable() {
    // The base OnEnable is not called here, nor the base OnDisable below.
    transform().SetLocalPosition(originLocalPosition);
}

void BreakObject::OnDisable() {
    transform().SetLocalPosition(originLocalPosition);
}

REGISTER_COMPONENT(BreakObject) {
    RegisterElementClass<BreakObject>("BreakObject");
}
