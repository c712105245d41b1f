#pragma once
// The usable screen area of the gameplay screen: a full-screen rectangle whose bottom edge sits
// `alignBottom` pixels above the bottom of the screen (above the toolbar). Its children "left" and
// "right" mark the usable screen edges: each child's local x and y are fractions of the rectangle
// (0 = left / top, 1 = right / bottom). The world manager puts the side walls at those markers.
#include "engine/Component.h"
#include "engine/Math.h"

class UIBoundary : public engine::Component {
public:
    float alignBottom = 0;  // pixels

    UIBoundary();
    ~UIBoundary() override;
    void OnCreate() override;

    // The bottom edge `alignBottom` pixels above the screen's bottom; the other edges on the screen's.
    void ResizeBoundary(float alignBottom);
    // The rectangle in screen pixels (min = top left).
    engine::Rect ScreenRect() const;
    // The screen point of the child marker `name`; the rectangle's centre when there is no such child.
    engine::Vec2 MarkerScreenPoint(const char* name) const;
};
