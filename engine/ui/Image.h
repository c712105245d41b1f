#pragma once
// A picture (or a plain colour when it has none) filling its rectangle. With borders it is drawn
// nine-sliced: the corners keep their size, the edges stretch along one axis and the middle along both.
#include "engine/ui/UIGraphic.h"

namespace engine {

struct Sprite;

class Image : public UIGraphic {
public:
    const Sprite* sprite = nullptr;
    // Nine-slice borders in texels of the sprite: left, bottom, right, top. All zero: no slicing.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float borderScale = 1;  // canvas units per border texel
    // Fits the picture inside the rectangle with its own proportions, centred (not with borders).
    bool isAspectPreserved = false;

    void SetBorder(float left, float bottom, float right, float top);
    void Draw(ScreenContext& ctx, const Rect& px, float unitPx, Color tint) override;

private:
    void DrawSliced(ScreenContext& ctx, const Rect& px, float unitPx, Color c);
};

}  // namespace engine
