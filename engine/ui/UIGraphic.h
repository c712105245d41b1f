#pragma once
// Something a user-interface rectangle shows: a picture or a text. Graphics with `isRaycastTarget`
// catch the pointer (hit testing); the others let it through to what lies below.
#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ScreenContext;

class UIGraphic : public UIBehaviour {
public:
    Color color = Color::White();
    bool isRaycastTarget = true;

    // `px`: the rectangle on screen; `unitPx`: screen pixels per canvas unit of the laid-out rectangle;
    // `tint`: the widgets' looks on the way down (pressed, disabled), multiplied with `color`.
    virtual void Draw(ScreenContext& ctx, const Rect& px, float unitPx, Color tint) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
