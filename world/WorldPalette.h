#pragma once
// A strip of item buttons along the bottom of the gameplay screen: the materials and blocks, the
// eraser and clear. It stands in for the gameplay toolbar until that exists, so a player can paint
// with the mouse alone; like the toolbar, it places the floor of the play area at its top edge.
#include <vector>

#include "core/DotElementType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Overlay.h"

namespace engine {
struct Sprite;
}

class WorldPalette : public engine::Component, public engine::Overlay {
public:
    enum class Action { Select, Eraser, Clear };
    struct Button {
        Action action = Action::Select;
        DotElementType type = DotElementType::Water;
        const engine::Sprite* icon = nullptr;
        const char* label = "";
    };

    static constexpr int COLUMNS = 9;
    static constexpr float MAX_CELL_PX = 96.0f;

    WorldPalette();
    ~WorldPalette() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void RenderOverlay(engine::ScreenContext& ctx) override;

    // Whether the primary pointer is over the strip of the shown palette.
    static bool IsPointerOverPalette();
    // The strip in screen pixels (min = top left), for a screen of the given size.
    static engine::Rect StripRect(engine::Vec2 screen, int buttonCount);
    static float CellSize(engine::Vec2 screen);
    const std::vector<Button>& buttons() const { return buttons_; }
    // The button under a screen point, or -1.
    int ButtonAt(engine::Vec2 px) const;
    // Runs a button's action, as a press on it does.
    void Press(int index);

private:
    static WorldPalette* shown_;
    engine::Vec2 Screen() const;
    engine::Rect CellRect(int index) const;
    void PlaceFloor();

    std::vector<Button> buttons_;
    engine::Vec2 floorScreen_{};  // the screen size the floor was last placed for
};
