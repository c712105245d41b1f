#pragma once
// On every category tab of the toolbar: its category and its "inactive" overlay, shown on every tab
// but the selected one.
#include "core/SharedEnums.h"
#include "engine/Component.h"

namespace engine {
class FieldValue;
class GameObject;
}

class BtnTypeObject : public engine::Component {
public:
    ObjectType type = ObjectType::None;  // template data "objectType"

    BtnTypeObject() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnCreate() override;

    void SetInactive(bool isShown);
    bool isInactiveShown() const;

    // The template field "objectType": a category by its name ("GunWeapon") or its number.
    static void ReadObjectType(ObjectType& out, const engine::FieldValue& v);

private:
    engine::GameObject* inactive_ = nullptr;
};
