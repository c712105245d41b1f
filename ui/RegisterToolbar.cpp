/*
 * Tells the component registry which template names belong to which toolbar classes and members,
 * so template data can fill them in. Plain values are bound straight to members, while the
 * category of item and tab buttons goes through a converter that accepts a name or a number. Both
 * button classes share that converter, so their templates follow the same rules.
 */
#include "ui/RegisterToolbar.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "ui/BtnElementType.h"
#include "ui/BtnTypeObject.h"
#include "ui/Toast.h"
#include "ui/ToolbarLayout.h"
#include "ui/UIGameplayOmbric.h"

namespace {

// The position of a name is cast straight to ObjectType, so this order must match the enum's
// values: "GunWeapon" is at index 3 and becomes category 3.
constexpr std::array<std::string_view, 11> OBJECT_TYPE_NAMES = {
    "None",       "Human", "Plant",   "GunWeapon", "Animal",    "NaturalElement",
    "Explosives", "Metal", "Special", "Tool",      "HardWeapon"};

// A category by its name ("GunWeapon") or its number.
void ReadObjectType(ObjectType& out, const engine::FieldValue& v) {
    // A number written with a fraction, such as 3.0, is not an integer to the JSON library and
    // ends in the warning.
    if (v.json().is_number_integer()) {
        const int n = v.json().get<int>();
        // With 11 names, 0 to 10 pass; -1 or 11 falls through to the warning.
        if (n >= 0 && n < static_cast<int>(OBJECT_TYPE_NAMES.size())) {
            out = static_cast<ObjectType>(n);
            return;
        }
    } else if (v.json().is_string()) {
        const std::string name = v.json().get<std::string>();
        for (size_t i = 0; i < OBJECT_TYPE_NAMES.size(); ++i) {
            if (OBJECT_TYPE_NAMES[i] == name) {
                out = static_cast<ObjectType>(i);
                return;
            }
        }
    }
    // Reached with out untouched, so the button keeps the category it had before.
    v.Warn("is not a category (ObjectType name or number)");
}

}  // namespace

void RegisterToolbarComponents() {
    auto& r = engine::ComponentRegistry::Get();
    r.Add<UIGameplayOmbric>("UIGameplayOmbric").Field("spacing_item", &UIGameplayOmbric::spacing_item);
    r.Add<BtnElementType>("BtnElementType")
        .Setter("objectType",
                [](BtnElementType& b, const engine::FieldValue& v) { ReadObjectType(b.type, v); });
    r.Add<BtnTypeObject>("BtnTypeObject")
        .Setter("objectType",
                [](BtnTypeObject& b, const engine::FieldValue& v) { ReadObjectType(b.type, v); });
    r.Add<Toast>("Toast")
        .Field("popScale", &Toast::popScale)
        .Field("popDuration", &Toast::popDuration)
        .Field("holdDuration", &Toast::holdDuration)
        .Field("hideDuration", &Toast::hideDuration);
    r.Add<ToolbarLayout>("ToolbarLayout")
        .Field("wideMinWidth", &ToolbarLayout::wideMinWidth)
        .Field("padding", &ToolbarLayout::padding)
        .Field("gap", &ToolbarLayout::gap)
        .Field("tabSizeTall", &ToolbarLayout::tabSizeTall)
        .Field("tabSizeWide", &ToolbarLayout::tabSizeWide)
        .Field("tabColumns", &ToolbarLayout::tabColumns)
        .Field("itemsHeight", &ToolbarLayout::itemsHeight);
}
