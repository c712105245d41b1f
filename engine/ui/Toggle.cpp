/*
 * Keeps an on/off state and shows it by activating or hiding the checkmark object, before
 * listeners are told, and only if the state really changed.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"

namespace engine {

void Toggle::OnCreate() {
    if (!checkmark)
        if (Transform* t = transform().FindRecursive("Checkmark")) checkmark = &t->gameObject();
    ShowCheckmark();
}

void Toggle::SetIsOn(bool on, bool notify) {
    bool changed = on != isOn_;
    isOn_ = on;
    ShowCheckmark();
    if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::ShowCheckmark() {
    if (checkmark && !checkmark->isDestroyed()) checkmark->SetActive(isOn_);
}

}  // namespace engine
