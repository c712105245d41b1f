/*
 * Builds a fixed list of buttons at creation, draws them as an overlay and turns a press on one
 * into a call on the world manager. The layout is computed from the screen size and the button
 * count whenever it is needed, so drawing, hit-testing and floor placement share the same
 * formulas. No selection is stored here: the lit button is read from the manager at each draw.
 * OnCreate has to run before OnStart, because the floor height depends on how many buttons exist.
 */
#include "world/WorldPalette.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenContext.h"
#include "world/OmbricDustMgr.h"

using engine::Rect;
using engine::Vec2;
using T = DotElementType;

// The palette enabled last. Disabling or destroying another one leaves it alone, since both
// compare with `this` first.
WorldPalette* WorldPalette::shown_ = nullptr;

namespace {
struct Entry {
    T type;
    const char* sprite;
    const char* label;  // short enough for a button
};
// The order here is the order on screen, filled row by row. These 15 entries plus eraser and clear
// make 17 buttons, so two rows of nine with one cell free; an entry beyond 18 buttons adds a row
// and raises the floor.
constexpr Entry MATERIALS[] = {
    {T::Water, "Sprites/DotElements/water", "Water"},
    {T::Sand, "Sprites/DotElements/sand", "Sand"},
    {T::Soil, "Sprites/DotElements/soil", "Soil"},
    {T::GunPowder, "Sprites/DotElements/gunpowder", "Powder"},
    {T::Acid, "Sprites/DotElements/acid", "Acid"},
    {T::Toxic, "Sprites/DotElements/toxic", "Toxic"},
    {T::Stone, "Sprites/DotElements/stone", "Stone"},
    {T::Brick, "Sprites/DotElements/brick", "Brick"},
    {T::Glass, "Sprites/DotElements/glass", "Glass"},
    {T::Diamond, "Sprites/DotElements/diamond", "Diamond"},
    {T::Steel, "Sprites/DotElements/steel", "Steel"},
    {T::Gold, "Sprites/DotElements/gold", "Gold"},
    {T::Titanium, "Sprites/DotElements/titanium", "Titanium"},
    {T::Aerogel, "Sprites/DotElements/aerogel", "Aerogel"},
    {T::UnBreakableWall, "Sprites/DotElements/unbreakableWall", "Wall"},
};
}  // namespace

WorldPalette::WorldPalette() {
    wantsFixedUpdate_ = wantsLateUpdate_ = false;
    overlayOrder = 100;
}

WorldPalette::~WorldPalette() {
    if (shown_ == this) shown_ = nullptr;
}

void WorldPalette::OnCreate() {
    // Emptied first so that a second call does not double the buttons.
    buttons_.clear();
    for (const Entry& e : MATERIALS)
        buttons_.push_back({Action::Select, e.type, engine::Resources::LoadSprite(e.sprite), e.label});
    // The type of the eraser and clear buttons is a filler: Press and RenderOverlay look at it for
    // Select alone.
    buttons_.push_back(
        {Action::Eraser, T::Water, engine::Resources::LoadSprite("Sprites/UI/eraser"), "Eraser"});
    buttons_.push_back({Action::Clear, T::Water, engine::Resources::LoadSprite("Sprites/UI/clear"), "Clear"});
}

void WorldPalette::OnEnable() {
    shown_ = this;
    if (engine::Renderer* r = engine::Renderer::Current()) r->AddOverlay(this);
}

void WorldPalette::OnDisable() {
    if (shown_ == this) shown_ = nullptr;
    if (engine::Renderer* r = engine::Renderer::Current()) r->RemoveOverlay(this);
}

void WorldPalette::OnStart() {
    PlaceFloor();
}

Vec2 WorldPalette::Screen() const {
    engine::Renderer* r = engine::Renderer::Current();
    if (!r) return {engine::Renderer::DEFAULT_WIDTH, engine::Renderer::DEFAULT_HEIGHT};
    return {static_cast<float>(r->screenWidth()), static_cast<float>(r->screenHeight())};
}

// On a 1280 x 720 screen the three bounds are 96, 142.2 and 72, so a cell is 72 pixels; on 720 x
// 1280 they are 96, 80 and 128, so it is 80.
float WorldPalette::CellSize(Vec2 screen) {
    // Nine to a row across the screen, but never more than a tenth of its height (landscape).
    return std::min({MAX_CELL_PX, screen.x / COLUMNS, screen.y * 0.1f});
}

Rect WorldPalette::StripRect(Vec2 screen, int buttonCount) {
    const float cell = CellSize(screen);
    // Rounds up: 17 buttons give 25 / 9 = 2 rows. With 72-pixel cells the padding is 8.64 on each
    // side, the height 161.28, and on a 720-pixel screen the strip starts at y = 558.72.
    const int rows = (buttonCount + COLUMNS - 1) / COLUMNS;
    const float pad = cell * 0.12f;
    const float height = static_cast<float>(rows) * cell + 2 * pad;
    return {{0, screen.y - height}, {screen.x, screen.y}};
}

Rect WorldPalette::CellRect(int index) const {
    const Vec2 screen = Screen();
    const Rect strip = StripRect(screen, static_cast<int>(buttons_.size()));
    const float cell = CellSize(screen);
    const float pad = cell * 0.12f;
    // Centres the nine columns: 1280 - 648 leaves 632, so the first column starts at x = 316.
    const float left = (screen.x - cell * COLUMNS) * 0.5f;
    const int row = index / COLUMNS, col = index % COLUMNS;
    const Vec2 min{left + static_cast<float>(col) * cell, strip.min.y + pad + static_cast<float>(row) * cell};
    return {min, min + Vec2{cell, cell}};
}

// Tests whole cells, not the smaller faces drawn in them, so a press in the gap between two faces
// still hits a button. The padding, the side margins and free cells give -1.
int WorldPalette::ButtonAt(Vec2 px) const {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
        if (CellRect(i).Contains(px)) return i;
    return -1;
}

bool WorldPalette::IsPointerOverPalette() {
    if (!shown_ || !shown_->isActiveAndEnabled()) return false;
    const Rect strip = StripRect(shown_->Screen(), static_cast<int>(shown_->buttons_.size()));
    return strip.Contains(engine::Input::pointerPosition());
}

void WorldPalette::PlaceFloor() {
    OmbricDustMgr* dust = OmbricDustMgr::instance;
    if (!dust) return;
    // Recorded only once a manager exists. Until then the size still differs from the screen's, so
    // OnUpdate tries again in the next frame.
    floorScreen_ = Screen();
    const Rect strip = StripRect(floorScreen_, static_cast<int>(buttons_.size()));
    dust->ResizeRangePlay({floorScreen_.x * 0.5f, strip.min.y});
}

void WorldPalette::Press(int index) {
    OmbricDustMgr* dust = OmbricDustMgr::instance;
    // Also takes the -1 of ButtonAt, so a press on an empty part of the strip does nothing.
    if (!dust || index < 0 || index >= static_cast<int>(buttons_.size())) return;
    const Button& b = buttons_[static_cast<size_t>(index)];
    switch (b.action) {
        case Action::Select:
            dust->SelectElement(b.type);
            break;
        case Action::Eraser:
            dust->SelectEraser();
            break;
        case Action::Clear:
            dust->ClearAll();
            break;
    }
}

void WorldPalette::OnUpdate() {
    // A window that changed size gets its floor again (the toolbar does the same when it opens).
    if (Screen() != floorScreen_) PlaceFloor();
    if (!engine::Input::GetPointerDown() || !IsPointerOverPalette()) return;
    Press(ButtonAt(engine::Input::pointerPosition()));
}

void WorldPalette::RenderOverlay(engine::ScreenContext& ctx) {
    const Vec2 screen{static_cast<float>(ctx.width()), static_cast<float>(ctx.height())};
    const Rect strip = StripRect(screen, static_cast<int>(buttons_.size()));
    ctx.FillRect(strip, engine::Color::Rgba8(24, 27, 38, 235));
    ctx.FillRect({strip.min, {strip.max.x, strip.min.y + 3}}, engine::Color::Rgba8(70, 78, 104));
    // The button of whatever runs is lit, however it was started (palette, toolbar or script).
    OmbricDustMgr* dust = OmbricDustMgr::instance;
    const bool isPainting = dust && dust->IsSpawnElement();
    const bool isErasing = dust && dust->IsErasing();
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        const Button& b = buttons_[static_cast<size_t>(i)];
        const Rect cell = CellRect(i);
        const float s = cell.size().x;
        const Rect face{cell.min + Vec2{s * 0.06f, s * 0.06f}, cell.max - Vec2{s * 0.06f, s * 0.06f}};
        // isPainting is true only with a manager, so `dust` can be read here. While the eraser
        // runs, elementSelected is not consulted, so no material is lit beside it; the clear
        // button never lights.
        const bool isOn =
            isPainting && (b.action == Action::Eraser
                               ? isErasing
                               : b.action == Action::Select && !isErasing && b.type == dust->elementSelected);
        ctx.FillRect(face, isOn ? engine::Color::Rgba8(255, 196, 72) : engine::Color::Rgba8(48, 54, 74));
        // The three pixels left around the inner rectangle show the face colour as a frame, and
        // that frame is what marks the lit button.
        const Rect inner{face.min + Vec2{3, 3}, face.max - Vec2{3, 3}};
        ctx.FillRect(inner, engine::Color::Rgba8(36, 40, 56));
        const float icon = s * 0.5f;
        const Vec2 c{inner.center().x, inner.min.y + s * 0.36f};
        if (b.icon) ctx.DrawSprite(b.icon, Rect::FromCenter(c, {icon, icon}));
        // The label stops shrinking at 10 pixels: a 72-pixel cell gives 10.8, a 60-pixel cell
        // would give 9 and gets 10.
        ctx.DrawText(b.label, {inner.center().x, inner.max.y - s * 0.05f}, std::max(10.0f, s * 0.15f),
                     engine::Color::Rgba8(225, 230, 240), {0.5f, 1.0f});
    }
}
