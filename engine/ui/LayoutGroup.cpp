/*
 * Measures and places the active UIRect children of a rectangle in a row, a column or a grid.
 * FitOwnSize adds up the children and passes the needed extent to the rectangle, while Arrange
 * reads the laid-out size and gives each child an anchor, an offset and a size. Both walk the
 * children through ForEachChild, so they agree on which ones count. Enabling, disabling and
 * SetPadding mark the layout dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// The index given to f counts accepted children only, so a skipped one shifts the later ones
// forward.
template <class F>
void ForEachChild(UIRect& self, F&& f) {
    int i = 0;
    for (Transform* c : self.transform().children()) {
        GameObject& g = c->gameObject();
        if (!g.activeSelf() || g.isDestroyed()) continue;
        if (UIRect* r = g.GetComponent<UIRect>()) f(i++, *r);
    }
}
}  // namespace

void LayoutGroup::SetPadding(float left, float right, float top, float bottom) {
    paddingLeft = left;
    paddingRight = right;
    paddingTop = top;
    paddingBottom = bottom;
    UISystem::MarkLayoutDirty();
}

bool LayoutGroup::ParseDirection(std::string_view name, LayoutDirection& out) {
    if (name == "Horizontal")
        out = LayoutDirection::Horizontal;
    else if (name == "Vertical")
        out = LayoutDirection::Vertical;
    else if (name == "Grid")
        out = LayoutDirection::Grid;
    else
        return false;
    return true;
}

void LayoutGroup::OnEnable() {
    uiRect().Attach(this, true);
    UISystem::MarkLayoutDirty();
}
void LayoutGroup::OnDisable() {
    uiRect().Attach(this, false);
    UISystem::MarkLayoutDirty();
}

// The second count is a rounded-up division: 7 children with k = 3 give (7 + 2) / 3 = 3 lines. The
// min keeps a short first line from claiming empty cells, so 2 children with k = 3 make a 2 by 1
// grid.
void LayoutGroup::GridShape(int n, int& cols, int& rows) const {
    // A count of zero or less would break the division; Arrange applies the same floor and must
    // stay in step.
    int k = std::max(1, constraintCount);
    int other = n > 0 ? (n + k - 1) / k : 0;
    if (isColumnFirst)
        rows = std::min(n, k), cols = other;
    else
        cols = std::min(n, k), rows = other;
}

void LayoutGroup::FitOwnSize(UIRect& self, Vec2 parentSize) {
    int n = 0;
    Vec2 sum{}, biggest{};
    ForEachChild(self, [&](int, UIRect& r) {
        ++n;
        sum += r.sizeDelta();
        biggest = {std::max(biggest.x, r.sizeDelta().x), std::max(biggest.y, r.sizeDelta().y)};
    });
    float gaps = n > 1 ? static_cast<float>(n - 1) : 0;
    switch (direction) {
        case LayoutDirection::Horizontal:
            self.FitSize(0, paddingLeft + paddingRight + sum.x + spacing.x * gaps, parentSize.x);
            break;
        case LayoutDirection::Vertical:
            self.FitSize(1, paddingTop + paddingBottom + sum.y + spacing.y * gaps, parentSize.y);
            break;
        case LayoutDirection::Grid: {
            int cols, rows;
            GridShape(n, cols, rows);
            // Without the test, an empty grid would come out at minus one spacing.
            float cx = cols > 0 ? cols * cellSize.x + (cols - 1) * spacing.x : 0;
            float cy = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
            self.FitSize(0, paddingLeft + paddingRight + cx, parentSize.x);
            self.FitSize(1, paddingTop + paddingBottom + cy, parentSize.y);
            break;
        }
    }
}

void LayoutGroup::Arrange(UIRect& self) {
    Vec2 own = self.laidOutSize();
    float cursor = 0;
    ForEachChild(self, [&](int i, UIRect& r) {
        Vec2 size = direction == LayoutDirection::Grid ? cellSize : r.sizeDelta();
        Vec2 p = r.pivot();
        switch (direction) {
            case LayoutDirection::Horizontal: {
                // From the left edge; centred between the top and bottom padding.
                float middle = paddingBottom + (own.y - paddingTop - paddingBottom) * 0.5f;
                // The offset places the pivot: with paddingLeft 10 and cursor 0, a child 100 wide
                // with pivot 0.5 gets x = 60, leaving its left edge at 10.
                r.ArrangeBy({0, 0}, {paddingLeft + cursor + size.x * p.x, middle + (p.y - 0.5f) * size.y},
                            size);
                cursor += size.x + spacing.x;
                break;
            }
            case LayoutDirection::Vertical: {
                float middle = paddingLeft + (own.x - paddingLeft - paddingRight) * 0.5f;
                // Offsets from the top run negative: paddingTop 10 and a child 50 tall with pivot
                // 0.5 give y = -35.
                r.ArrangeBy({0, 1},
                            {middle + (p.x - 0.5f) * size.x, -(paddingTop + cursor) - size.y * (1 - p.y)},
                            size);
                cursor += size.y + spacing.y;
                break;
            }
            case LayoutDirection::Grid: {
                int k = std::max(1, constraintCount);
                // For i = 5 and k = 3, row filling gives column 2, row 1, and column filling gives
                // column 1, row 2.
                int col = isColumnFirst ? i / k : i % k, row = isColumnFirst ? i % k : i / k;
                float left = paddingLeft + static_cast<float>(col) * (cellSize.x + spacing.x);
                float top = paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y);
                r.ArrangeBy({0, 1}, {left + size.x * p.x, -top - size.y * (1 - p.y)}, size);
                break;
            }
        }
    });
}

}  // namespace engine
