/*
 * Computes the size and place of the toolbar band's parts from the canvas width. OnCreate finds
 * the parts, OnUpdate compares the width with the last one arranged, and Arrange does the work
 * when they differ. Arrange first settles the tab cell, then the size of the whole tab block, and
 * from these the band's height and the item panel's place.
 */
#include "ui/ToolbarLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIRect.h"

namespace {
engine::UIRect* ChildRect(engine::Transform& t, const char* name) {
    engine::Transform* c = t.Find(name);
    return c ? c->gameObject().GetComponent<engine::UIRect>() : nullptr;
}

void Put(engine::UIRect* r, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 pivot,
         engine::Vec2 pos, engine::Vec2 size) {
    // A part that was not found is skipped, so a band without "tools" is still laid out.
    if (!r) return;
    r->SetAnchors(anchorMin, anchorMax);
    r->SetPivot(pivot);
    r->SetAnchoredPosition(pos);
    r->SetSizeDelta(size);
}
}  // namespace

void ToolbarLayout::OnCreate() {
    band_ = GetComponent<engine::UIRect>();
    tabs_ = ChildRect(transform(), "bar_title");
    tabGrid_ = tabs_ ? tabs_->GetComponent<engine::LayoutGroup>() : nullptr;
    scroll_ = ChildRect(transform(), "Scroll View");
    tools_ = ChildRect(transform(), "tools");
    if (!band_ || !tabs_ || !tabGrid_ || !scroll_)
        engine::Log::Warning("ToolbarLayout: '" + gameObject().name() +
                             "' lacks 'bar_title' or 'Scroll View'");
}

void ToolbarLayout::OnEnable() {
    // No real canvas is -1 units wide, so the next OnUpdate is certain to arrange the band.
    arrangedWidth_ = -1;  // the window may have changed while hidden
}

void ToolbarLayout::OnUpdate() {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    const float width = canvas->size().x;
    // Half a unit of tolerance keeps rounding noise from triggering a new layout.
    if (std::fabs(width - arrangedWidth_) > 0.5f) Arrange(width);
}

void ToolbarLayout::Arrange(float canvasWidth) {
    // Noted before the check for missing parts, so an incomplete band is not tried again every
    // frame.
    arrangedWidth_ = canvasWidth;
    if (!band_ || !tabs_ || !tabGrid_ || !scroll_) return;
    int tabCount = 0;
    // Adds 1 for each tab switched on; hidden tabs take no room.
    for (engine::Transform* c : tabs_->transform().children()) tabCount += c->gameObject().activeSelf();
    const int cols = std::max(1, tabColumns);
    // Rounds up: 7 tabs in 5 columns give (7 + 4) / 5 = 2 rows. The lower limit keeps one row when
    // no tab is on.
    const int rows = std::max(1, (tabCount + cols - 1) / cols);
    const engine::Vec2 spacing = tabGrid_->spacing;
    const float p = padding;
    isWide_ = canvasWidth >= wideMinWidth;
    engine::Vec2 cell = tabSizeWide;
    if (!isWide_) {
        // The width left for one tab after padding and spacing. A canvas of 1080 with padding 16,
        // 5 columns and spacing 10 gives (1080 - 32 - 40) / 5 = 201.6, which is below the 260
        // limit and is used as it is.
        const float fit =
            (canvasWidth - 2 * p - static_cast<float>(cols - 1) * spacing.x) / static_cast<float>(cols);
        cell = {std::min(tabSizeTall.x, std::max(1.0f, fit)), tabSizeTall.y};
    }
    tabGrid_->constraintCount = cols;
    tabGrid_->cellSize = cell;
    const float tabsW = static_cast<float>(cols) * cell.x + static_cast<float>(cols - 1) * spacing.x;
    const float tabsH = static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * spacing.y;
    engine::Vec2 panelPos, panelSize;
    if (isWide_) {
        // Side by side, the taller part sets the height: one row of 180 beside items of 370 gives
        // 32 + 370 = 402.
        bandHeight_ = 2 * p + std::max(itemsHeight, tabsH);
        Put(tabs_, {0, 0}, {0, 0}, {0, 0}, {p, p}, {tabsW, tabsH});
        const float left = p + tabsW + gap;
        panelPos = {left, p};
        // The panel is anchored to both sides of the band, so its width is given as what to take
        // off: with left at 1018 and padding 16, it is the band's width less 1034.
        panelSize = {-(left + p), itemsHeight};
        Put(scroll_, {0, 0}, {1, 0}, {0, 0}, panelPos, panelSize);
        // The tools share the item list's rectangle, so switching to them does not move the
        // layout.
        Put(tools_, {0, 0}, {1, 0}, {0, 0}, panelPos, panelSize);
    } else {
        // Stacked, the heights add up: one row of 150 gives 32 + 370 + 12 + 150 = 564.
        bandHeight_ = 2 * p + itemsHeight + gap + tabsH;
        Put(tabs_, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -p}, {tabsW, tabsH});
        Put(scroll_, {0, 0}, {1, 0}, {0.5f, 0}, {0, p}, {-2 * p, itemsHeight});
        Put(tools_, {0, 0}, {1, 0}, {0.5f, 0}, {0, p}, {-2 * p, itemsHeight});
    }
    // Changes the height alone; the width stays as the template set it.
    band_->SetSizeDelta({band_->sizeDelta().x, bandHeight_});
}

REGISTER_COMPONENT(ToolbarLayout) {
    engine::ComponentRegistry::Get().Add<ToolbarLayout>("ToolbarLayout")
        .Field("wideMinWidth", &ToolbarLayout::wideMinWidth)
        .Field("padding", &ToolbarLayout::padding)
        .Field("gap", &ToolbarLayout::gap)
        .Field("tabSizeTall", &ToolbarLayout::tabSizeTall)
        .Field("tabSizeWide", &ToolbarLayout::tabSizeWide)
        .Field("tabColumns", &ToolbarLayout::tabColumns)
        .Field("itemsHeight", &ToolbarLayout::itemsHeight);
}
