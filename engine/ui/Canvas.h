#pragma once
// A full-screen user-interface layer: the Canvas on a root object makes its subtree one layout,
// shown and hidden as a whole (by activating the object), drawn above the world and above canvases
// with a lower sort order (ties: the one shown first is below).
//
// Layouts are written for a screen `referenceHeight` canvas units tall. Screen pixels per canvas unit:
//   portrait (width <= height): height / referenceHeight, but no more than width / (0.48 x referenceHeight)
//     so at least 1200 of 2500 units fit across a very narrow window;
//   landscape: the portrait scale times a boost growing from 1 on a square window to 1.4 at 16:9 and
//     wider, so a desktop window does not shrink the interface to a strip; the canvas is then less
//     tall than the reference (about 1786 units at 16:9), so layouts anchor their parts to edges.
// The rule is continuous, so resizing a window never makes the interface jump; layouts follow the
// window size every frame.
#include "engine/render/Overlay.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas : public UIBehaviour, public Overlay {
public:
    static constexpr float REFERENCE_HEIGHT = 2500;
    static constexpr float MIN_WIDTH_SHARE = 0.48f;
    static constexpr float LANDSCAPE_BOOST = 1.4f;

    Canvas();
    ~Canvas() override;
    int sortOrder = 0;
    float referenceHeight = REFERENCE_HEIGHT;

    void Show();
    void Hide();
    bool isShown() const { return isActiveAndEnabled(); }

    // Screen pixels per canvas unit for a screen of that size.
    static float ScaleFor(int widthPx, int heightPx, float referenceHeight = REFERENCE_HEIGHT);
    // The canvas in canvas units, and its scale, for the current screen.
    Vec2 size() const;
    float scale() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void RenderOverlay(ScreenContext& ctx) override;
    unsigned long showSequence() const { return sequence_; }  // order of showing, for ties

private:
    friend class UISystem;
    unsigned long sequence_ = 0;
    bool isOverlayAdded_ = false;
};

}  // namespace engine
