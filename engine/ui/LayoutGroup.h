#pragma once
// Places the active children of its rectangle in a row, a column or a grid, in child order; hidden
// children leave no gap. Children keep their own size (`sizeDelta`; grid cells all get `cellSize`),
// rows are centred across, and with `isFittingContent` the rectangle grows or shrinks to hold them
// (along the row or column; both ways for a grid), which is what a scrolling content wants.
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class UIRect;

enum class LayoutDirection { Horizontal, Vertical, Grid };

class LayoutGroup : public UIBehaviour {
public:
    LayoutDirection direction = LayoutDirection::Horizontal;
    Vec2 spacing{};  // canvas units between neighbours (x across columns, y across rows)
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Vec2 cellSize{100, 100};
    int constraintCount = 1;     // grid: rows when filling columns first, else columns
    bool isColumnFirst = false;  // grid: fill each column top to bottom before the next
    bool isFittingContent = false;

    void SetPadding(float left, float right, float top, float bottom);
    // "Horizontal", "Vertical", "Grid"; false when unknown.
    static bool ParseDirection(std::string_view name, LayoutDirection& out);

    void OnEnable() override;
    void OnDisable() override;

    // The layout pass, by the user-interface system.
    void FitOwnSize(UIRect& self, Vec2 parentSize);
    void Arrange(UIRect& self);

private:
    void GridShape(int n, int& cols, int& rows) const;
};

}  // namespace engine
