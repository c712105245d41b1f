/*
 * Turns the stored positions into a flat world-space polyline and hands it to the context as a
 * strip with one width and colour per point. Both worldBounds and Render rebuild the shared
 * points_ buffer first, so neither needs the other to have run.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

LineRenderer::LineRenderer() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
    positions.reserve(8);
}

void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int i, Vec3 p) {
    if (i >= 0 && i < positionCount()) positions[static_cast<size_t>(i)] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions[static_cast<size_t>(i)] : Vec3{};
}

void LineRenderer::SetPositions(const Vec3* points, int count) {
    // A null pointer empties the line, as does a negative count. The points must not lie inside
    // `positions` itself, since assign overwrites it.
    if (!points || count < 0) count = 0;
    positions.assign(points, points + count);
}

void LineRenderer::WorldPoints() const {
    points_.clear();
    if (positions.size() < 2) return;
    const Affine* local = useWorldSpace ? nullptr : &transform().localToWorld();
    for (const Vec3& p : positions) points_.push_back(local ? local->Point(p).xy() : p.xy());
    // Repeating the first point draws the closing segment. With two points it would only retrace
    // the line, so three are needed.
    if (loop && positions.size() >= 3) points_.push_back(points_.front());
}

Rect LineRenderer::worldBounds() const {
    WorldPoints();
    if (points_.empty()) return {};
    Rect r{points_[0], points_[0]};
    for (Vec2 p : points_) {
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    // Absolute values keep a negative width from shrinking the box.
    float pad = std::max(std::abs(startWidth), std::abs(endWidth)) * std::abs(widthMultiplier);
    r.min -= Vec2{pad, pad};
    r.max += Vec2{pad, pad};
    return r;
}

void LineRenderer::Render(RenderContext& ctx) {
    WorldPoints();
    const size_t n = points_.size();
    if (n < 2) return;
    // Widths and colours follow the distance along the line (the index when it has no length).
    float total = 0;
    for (size_t i = 1; i < n; ++i) total += Vec2::Distance(points_[i - 1], points_[i]);
    widths_.resize(n);
    colors_.resize(n);
    float along = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) along += Vec2::Distance(points_[i - 1], points_[i]);
        // Points at x = 0, 1 and 4 give t = 0, 0.25 and 1, so widths from 0.1 to 0.5 make the
        // middle one 0.2. The early return for n < 2 keeps n - 1 above zero.
        float t = total > 1e-6f ? along / total : static_cast<float>(i) / static_cast<float>(n - 1);
        widths_[i] = mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
        colors_[i] = Color::Lerp(startColor, endColor, t);
    }
    ctx.DrawStrip(points_.data(), widths_.data(), colors_.data(), static_cast<int>(n));
}

}  // namespace engine
