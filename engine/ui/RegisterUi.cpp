/*
 * Makes the UI components known to the ComponentRegistry by name, together with the properties
 * that can be set on them from field values. Plain members are bound by member pointer; those that
 * need parsing, checking or a setter method go through a small lambda that reads the FieldValue
 * first. The helper templates hold the bindings shared by several classes. RegisterUiComponents
 * does the work on its first call and returns at once on later ones.
 */
#include "engine/ui/RegisterUi.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScreen.h"

namespace engine {

namespace {

using Registry = ComponentRegistry;

// Members of a base class need their type spelled out for the field template.
template <class T>
void SelectableFields(Registry::Builder<T>& b) {
    // Since b depends on T, the template keyword is needed for the compiler to read the angle
    // brackets as template arguments.
    b.template Field<bool>("isInteractable", &T::isInteractable)
        .template Field<Color>("pressedTint", &T::pressedTint)
        .template Field<float>("pressedScale", &T::pressedScale)
        .template Field<Color>("disabledTint", &T::disabledTint);
}

template <class T>
void GraphicFields(Registry::Builder<T>& b) {
    b.template Field<Color>("color", &T::color).template Field<bool>("isRaycastTarget", &T::isRaycastTarget);
}

// T is a pointer to a UIRect method taking a Vec2. It is captured by value, so the lambda does not
// refer to this function's parameter after the return.
template <class T>
void Vec2Setter(Registry::Builder<UIRect>& b, const char* name, T set) {
    b.Setter(name, [set](UIRect& r, const FieldValue& v) {
        // Starts at zero, and the setter is called whatever Read does, so a read that writes
        // nothing sets zero.
        Vec2 value{};
        v.Read(value);
        (r.*set)(value);
    });
}

// Fills out only when exactly four numbers were read. Otherwise it warns and leaves out untouched,
// and since the callers pass uninitialised arrays they must test the result before using them.
bool Floats4(const FieldValue& v, float out[4]) {
    std::vector<float> f;
    v.Read(f);
    if (f.size() != 4) {
        v.Warn("needs four numbers");
        return false;
    }
    for (int i = 0; i < 4; ++i) out[i] = f[static_cast<size_t>(i)];
    return true;
}

}  // namespace

void RegisterUiComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    Registry& reg = Registry::Get();

    reg.Add<Canvas>("Canvas")
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("referenceHeight", &Canvas::referenceHeight);

    // Kept in a variable because Vec2Setter takes the builder by reference.
    auto rect = reg.Add<UIRect>("UIRect");
    // SetAnchors takes both corners, so each of the two anchor setters passes the other corner
    // back as it stands. Starting from the current value means a read that writes nothing keeps
    // this corner too.
    rect.Setter("anchorMin", [](UIRect& r, const FieldValue& v) {
        Vec2 a = r.anchorMin();
        v.Read(a);
        r.SetAnchors(a, r.anchorMax());
    });
    rect.Setter("anchorMax", [](UIRect& r, const FieldValue& v) {
        Vec2 a = r.anchorMax();
        v.Read(a);
        r.SetAnchors(r.anchorMin(), a);
    });
    Vec2Setter(rect, "pivot", &UIRect::SetPivot);
    Vec2Setter(rect, "anchoredPosition", &UIRect::SetAnchoredPosition);
    Vec2Setter(rect, "sizeDelta", &UIRect::SetSizeDelta);
    // Acts on true only; false does not undo an earlier stretch.
    rect.Setter("isStretched", [](UIRect& r, const FieldValue& v) {
        bool on = false;
        v.Read(on);
        if (on) r.Stretch();
    });

    auto image = reg.Add<Image>("Image");
    GraphicFields(image);
    image.Field("sprite", &Image::sprite)
        .Field("borderScale", &Image::borderScale)
        .Field("isAspectPreserved", &Image::isAspectPreserved)
        .Setter("border", [](Image& i, const FieldValue& v) {
            float b[4];
            if (Floats4(v, b)) i.SetBorder(b[0], b[1], b[2], b[3]);
        });

    auto text = reg.Add<Text>("Text");
    GraphicFields(text);
    text.Field("fontSize", &Text::fontSize)
        .Field("isWrapping", &Text::isWrapping)
        .Setter("text",
                [](Text& t, const FieldValue& v) {
                    std::string s;
                    v.Read(s);
                    t.SetText(s);
                })
        .Setter("alignment", [](Text& t, const FieldValue& v) {
            // A string is used as it is and anything else as its JSON text, so the number 4
            // becomes "4", which ParseAlign accepts as Center. An unknown name leaves the
            // alignment unchanged.
            std::string name = v.json().is_string() ? v.json().get<std::string>() : v.json().dump();
            if (!Text::ParseAlign(name, t.alignment)) v.Warn("unknown alignment '" + name + "'");
        });

    auto button = reg.Add<Button>("Button");
    SelectableFields(button);

    auto toggle = reg.Add<Toggle>("Toggle");
    SelectableFields(toggle);
    // Goes through SetIsOn so that the checkmark follows, with notify off so that loading data
    // does not call the listeners.
    toggle.Field("checkmark", &Toggle::checkmark).Setter("isOn", [](Toggle& t, const FieldValue& v) {
        bool on = t.isOn();
        v.Read(on);
        t.SetIsOn(on, false);
    });

    auto slider = reg.Add<Slider>("Slider");
    SelectableFields(slider);
    // If fill and handle are left null, Slider::OnCreate looks for them by child name.
    slider.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("isWholeNumbers", &Slider::isWholeNumbers)
        .Field("isVertical", &Slider::isVertical)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Setter("value", [](Slider& s, const FieldValue& v) {
            // Passes notify as false, so applying data does not invoke onValueChanged.
            float f = s.value();
            v.Read(f);
            s.SetValue(f, false);  // clamped again once created, when every limit is known
        });

    reg.Add<ScrollList>("ScrollList")
        .Field("content", &ScrollList::content)
        .Field("isHorizontal", &ScrollList::isHorizontal)
        .Field("isVertical", &ScrollList::isVertical)
        .Field("isInertial", &ScrollList::isInertial)
        .Field("decelerationRate", &ScrollList::decelerationRate)
        .Field("isSnapping", &ScrollList::isSnapping)
        .Field("snapRate", &ScrollList::snapRate)
        .Field("flickSpeed", &ScrollList::flickSpeed)
        .Field("isClipping", &ScrollList::isClipping);

    reg.Add<LayoutGroup>("LayoutGroup")
        .Field("spacing", &LayoutGroup::spacing)
        .Field("cellSize", &LayoutGroup::cellSize)
        .Field("constraintCount", &LayoutGroup::constraintCount)
        .Field("isColumnFirst", &LayoutGroup::isColumnFirst)
        .Field("isFittingContent", &LayoutGroup::isFittingContent)
        .Setter("direction",
                [](LayoutGroup& g, const FieldValue& v) {
                    // ParseDirection knows names only, so a number such as 1 turns into "1", draws
                    // the warning and leaves the direction as it was.
                    std::string name = v.json().is_string() ? v.json().get<std::string>() : v.json().dump();
                    if (!LayoutGroup::ParseDirection(name, g.direction))
                        v.Warn("unknown direction '" + name + "'");
                })
        .Setter("padding", [](LayoutGroup& g, const FieldValue& v) {
            // The order is left, right, top, bottom: [10, 20, 5, 0] pads 10 on the left and 20 on
            // the right. SetPadding also marks the layout dirty.
            float p[4];
            if (Floats4(v, p)) g.SetPadding(p[0], p[1], p[2], p[3]);
        });

    reg.Add<UIScreen>("UIScreen");
}

}  // namespace engine
