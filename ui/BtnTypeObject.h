#pragma once
// On every category tab of the toolbar: its category and its "inactive" overlay, shown on every tab
// but the selected one.
#include "core/SharedEnums.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}

class BtnTypeObject : public engine::Component {
public:
    ObjectType type = ObjectType::None;  // template data "objectType"

    BtnTypeObject() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnCreate() override;

    void SetInactive(bool isShown);
    bool isInactiveShown() const;

private:
    engine::GameObject* inactive_ = nullptr;
};
