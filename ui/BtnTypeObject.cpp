/*
 * Switches a category tab's overlay and reads the category from template data. ReadObjectType is
 * static and also serves the item buttons.
 */
#include "ui/BtnTypeObject.h"

#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "core/GameConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

void BtnTypeObject::OnCreate() {
    if (engine::Transform* t = transform().Find("inactive")) inactive_ = &t->gameObject();
    // A tab without the overlay still works: SetInactive then does nothing and isInactiveShown
    // answers false.
    if (!inactive_)
        engine::Log::Warning("BtnTypeObject: tab '" + gameObject().name() + "' has no 'inactive' overlay");
}

void BtnTypeObject::SetInactive(bool isShown) {
    if (inactive_) inactive_->SetActive(isShown);
}

bool BtnTypeObject::isInactiveShown() const {
    return inactive_ && inactive_->activeSelf();
}

// On any value it cannot match, `out` keeps what it had, and a warning is given.
void BtnTypeObject::ReadObjectType(ObjectType& out, const engine::FieldValue& v) {
    const std::span<const GameConfig::TabInfo> tabs = GameConfig::Tabs();
    if (v.json().is_number_integer()) {
        const int n = v.json().get<int>();
        // Valid numbers run from 0 to one less than the number of tabs. The number becomes the
        // ObjectType directly, so the enum values have to match that range.
        if (n >= 0 && n < static_cast<int>(tabs.size())) {
            out = static_cast<ObjectType>(n);
            return;
        }
    } else if (v.json().is_string()) {
        const std::string name = v.json().get<std::string>();
        for (const GameConfig::TabInfo& tab : tabs)
            if (name == tab.name) {
                out = tab.type;
                return;
            }
    }
    // Reached by numbers out of range, unknown names and values of any other JSON type, since each
    // match returns earlier.
    v.Warn("is not a category (ObjectType name or number)");
}

REGISTER_COMPONENT(BtnTypeObject) {
    engine::ComponentRegistry::Get().Add<BtnTypeObject>("BtnTypeObject")
        .Setter("objectType",
                [](BtnTypeObject& b, const engine::FieldValue& v) { BtnTypeObject::ReadObjectType(b.type, v); });
}
