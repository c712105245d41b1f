#pragma once
// Arranges the gameplay toolbar's band for the window's shape, whenever the canvas changes size: on a
// tall screen the tabs sit in rows above the item panel; on a wide one (canvas at least wideMinWidth
// units across) they sit beside it, so the band stays low and the world keeps most of the screen.
// On the band object ("footer"), with its children "bar_title", "Scroll View" and "tools".
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class LayoutGroup;
class UIRect;
}  // namespace engine

class ToolbarLayout : public engine::Component {
public:
    // Template data, in canvas units.
    float wideMinWidth = 2000;
    float padding = 16;                  // inside the band
    float gap = 12;                      // between the tabs and the item panel
    engine::Vec2 tabSizeTall{260, 150};  // the widest a tab grows above the items
    engine::Vec2 tabSizeWide{190, 180};
    int tabColumns = 5;
    float itemsHeight = 370;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    // Lays the band out for a canvas this many units across.
    void Arrange(float canvasWidth);
    bool isWide() const { return isWide_; }
    float bandHeight() const { return bandHeight_; }

private:
    engine::UIRect* band_ = nullptr;
    engine::UIRect* tabs_ = nullptr;
    engine::LayoutGroup* tabGrid_ = nullptr;
    engine::UIRect* scroll_ = nullptr;
    engine::UIRect* tools_ = nullptr;
    float arrangedWidth_ = -1;
    bool isWide_ = false;
    float bandHeight_ = 0;
};
