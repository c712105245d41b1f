/*
 * A list of timed positions becomes a strip whose width and colour follow each point's age.
 * OnLateUpdate expires old points and then records the current position; Render reads the live
 * range from first_ onward and adds the head with age zero. The strip vectors are scratch space,
 * refilled by each Render.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cstring>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

TrailRenderer::TrailRenderer() {
    wantsUpdate_ = wantsFixedUpdate_ = false;
    points_.reserve(64);
    // One more than points_ reserves, for the head Render may append.
    stripPoints_.reserve(65);
    stripWidths_.reserve(65);
    stripColors_.reserve(65);
}

void TrailRenderer::Clear() {
    points_.clear();
    first_ = 0;
    hasHead_ = false;
}

void TrailRenderer::OnEnable() {
    Renderable::OnEnable();
    Clear();
}

void TrailRenderer::OnDisable() {
    Renderable::OnDisable();
    Clear();
}

// Expired points are skipped by moving first_ and erased only when there are at least 32 and they
// fill half the vector. With 70 points, 32 expired ones wait (64 < 70), while 35 are erased.
void TrailRenderer::DropOld(double now) {
    while (first_ < points_.size() && now - points_[first_].time > static_cast<double>(time)) ++first_;
    if (first_ == points_.size()) {
        points_.clear();
        first_ = 0;
    } else if (first_ >= 32 && first_ * 2 >= points_.size()) {
        // Slide the live points to the front in place: no allocation.
        points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::time();
    DropOld(now);
    Vec2 p = transform().position().xy();
    // Recorded points stay and fade out; only the head is withdrawn, so the strip no longer
    // follows the object.
    if (!emitting) {
        hasHead_ = false;
        return;
    }
    if (first_ == points_.size() || Vec2::Distance(points_.back().position, p) >= minVertexDistance)
        points_.push_back({p, now});
    head_ = p;
    hasHead_ = true;
}

Rect TrailRenderer::worldBounds() const {
    if (first_ == points_.size()) return {};
    Rect r{points_[first_].position, points_[first_].position};
    auto grow = [&r](Vec2 p) {
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    };
    for (size_t i = first_; i < points_.size(); ++i) grow(points_[i].position);
    if (hasHead_) grow(head_);
    // Widths between the two ends never exceed the larger one, so one pad serves all points.
    float pad = std::max(std::abs(startWidth), std::abs(endWidth)) * std::abs(widthMultiplier);
    r.min -= Vec2{pad, pad};
    r.max += Vec2{pad, pad};
    return r;
}

void TrailRenderer::Render(RenderContext& ctx) {
    const double now = Time::time();
    stripPoints_.clear();
    stripWidths_.clear();
    stripColors_.clear();
    // Keeps the division below finite when `time` is zero.
    const float life = time > 1e-6f ? time : 1e-6f;
    auto add = [&](Vec2 p, double bornAt) {
        float t = mathf::Clamp01(static_cast<float>(now - bornAt) / life);
        stripPoints_.push_back(p);
        stripWidths_.push_back(mathf::Lerp(startWidth, endWidth, t) * widthMultiplier);
        stripColors_.push_back(Color::Lerp(startColor, endColor, t));
    };
    for (size_t i = first_; i < points_.size(); ++i)
        if (now - points_[i].time <= static_cast<double>(time)) add(points_[i].position, points_[i].time);
    // Skipped when the newest point already lies at the head, which would add a segment without
    // length.
    if (hasHead_ && !stripPoints_.empty() && Vec2::Distance(stripPoints_.back(), head_) > 1e-5f)
        add(head_, now);
    if (stripPoints_.size() < 2) return;
    // Oldest first: the strip ends at the object.
    ctx.DrawStrip(stripPoints_.data(), stripWidths_.data(), stripColors_.data(),
                  static_cast<int>(stripPoints_.size()));
}

}  // namespace engine
