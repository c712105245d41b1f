#pragma once
// Base of the screens and dialogs made from templates: finds the template's named parts. Screens look
// their parts up once, in OnCreate, and attach their actions there; a screen taken again from the pool
// is not created again (OnCreate runs once, OnEnable on every showing).
#include <string>
#include <type_traits>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

class UIScreen : public Component {
public:
    // The part named `childName`: direct children first, then each child's subtree, hidden parts
    // included. T may be GameObject, Transform or a component class. A missing part (or one without
    // that component) logs a warning naming the screen, unless `isOptional`, and gives nullptr.
    template <class T = GameObject>
    T* FindPart(const char* childName, bool isOptional = false) const;

    // The template's name for pooled screens, else the object's.
    const std::string& screenName() const;
    bool isShown() const { return isActiveAndEnabled(); }

private:
    Transform* FindPartTransform(const char* childName, bool isOptional) const;
    void WarnNoComponent(const char* childName) const;
};

template <class T>
T* UIScreen::FindPart(const char* childName, bool isOptional) const {
    Transform* t = FindPartTransform(childName, isOptional);
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, Transform>) {
        return t;
    } else if constexpr (std::is_same_v<T, GameObject>) {
        return &t->gameObject();
    } else {
        T* c = t->gameObject().GetComponent<T>();
        if (!c && !isOptional) WarnNoComponent(childName);
        return c;
    }
}

}  // namespace engine
