/*
 * Registers a graphic with its UIRect while enabled, where UISystem finds it.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace engine {

void UIGraphic::OnEnable() {
    uiRect().Attach(this, true);
}
void UIGraphic::OnDisable() {
    uiRect().Attach(this, false);
}

}  // namespace engine
