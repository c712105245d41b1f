/*
 * Looks up the object's UIRect on first use, adds one where none exists, and keeps the pointer for
 * later calls.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/GameObject.h"
#include "engine/ui/UIRect.h"

namespace engine {

UIBehaviour::UIBehaviour() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

UIRect& UIBehaviour::uiRect() const {
    if (!rect_) {
        rect_ = GetComponent<UIRect>();
        if (!rect_) rect_ = gameObject().AddComponent<UIRect>();
    }
    return *rect_;
}

}  // namespace engine
