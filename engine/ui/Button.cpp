/*
 * Counts an accepted click before invoking onClick, so its actions see the new count.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (!isInteractable) return;
    ++clickCount_;
    onClick.Invoke();
}

}  // namespace engine
