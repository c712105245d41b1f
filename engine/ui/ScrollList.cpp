/*
 * Moves a content rectangle under a viewport by dragging, gliding or snapping. Every move goes
 * through ScrollBy, which clamps it to the shift that Limits still allows. Drag events move the
 * content and build up a smoothed velocity; on release that velocity is either left for OnUpdate
 * to decay or used to choose an item to snap to. OnUpdate then does a snap step or a glide step,
 * and nothing during a drag. Positions and velocity are in screen pixels, so flickSpeed and
 * STOP_SPEED, in canvas units, are compared by way of pixelScale.
 */
#include "engine/ui/ScrollList.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
constexpr float STOP_SPEED = 5;          // canvas units per second: slower glides stop
constexpr float SNAP_EPSILON_PX = 0.5f;  // close enough to the item to sit on it
// Share of the newest sample: from rest, two samples of 1000 give 500, then 750.
constexpr float VELOCITY_SMOOTHING = 0.5f;
constexpr double STILL_SECONDS = 0.1;  // a finger held still this long before letting go throws nothing

// Walks the active children that have a UIRect until f returns false. Indices count those children
// only, so hiding one renumbers the items after it.
template <class F>
void ForEachItem(const GameObject* content, F&& f) {
    if (!content) return;
    int index = 0;
    for (Transform* c : content->transform().children()) {
        GameObject& g = c->gameObject();
        if (!g.activeInHierarchy()) continue;
        if (UIRect* r = g.GetComponent<UIRect>())
            if (!f(index++, *r)) return;
    }
}
}  // namespace

ScrollList::ScrollList() {
    wantsUpdate_ = true;
}

void ScrollList::OnCreate() {
    if (content) return;
    if (Transform* t = transform().FindRecursive("Content"))
        content = &t->gameObject();
    else if (transform().childCount() > 0)
        content = &transform().GetChild(0)->gameObject();
}

void ScrollList::OnEnable() {
    uiRect().Attach(this, true);
    isDragging_ = isSnapMoving_ = false;
    velocity_ = {};
}

void ScrollList::OnDisable() {
    uiRect().Attach(this, false);
    isDragging_ = isSnapMoving_ = false;
    velocity_ = {};
}

UIRect* ScrollList::contentRect() const {
    return content && !content->isDestroyed() ? content->GetComponent<UIRect>() : nullptr;
}

int ScrollList::itemCount() const {
    int n = 0;
    ForEachItem(content, [&](int, UIRect&) { return ++n, true; });
    return n;
}

float ScrollList::ItemCentreX(int index) const {
    // NaN marks a missing item; OnUpdate relies on it to end a snap whose target has gone.
    float x = std::numeric_limits<float>::quiet_NaN();
    ForEachItem(content, [&](int i, UIRect& r) {
        if (i != index) return true;
        x = r.screenRect().center().x;
        return false;
    });
    return x;
}

int ScrollList::NearestItem(float shiftPx) const {
    float centre = uiRect().screenRect().center().x;
    int best = -1;
    float bestDist = 0;
    ForEachItem(content, [&](int i, UIRect& r) {
        float d = std::fabs(r.screenRect().center().x + shiftPx - centre);
        // The strict comparison gives a tie to the lower index.
        if (best < 0 || d < bestDist) best = i, bestDist = d;
        return true;
    });
    return best;
}

void ScrollList::Limits(Vec2& lo, Vec2& hi) const {
    // An axis that cannot scroll keeps a zero range, which makes ScrollBy clamp its move to
    // nothing.
    lo = hi = {};
    UIRect* c = contentRect();
    if (!c) return;
    Rect v = uiRect().screenRect();
    Rect cr = c->screenRect();
    if (isHorizontal) {
        int n = isSnapping ? itemCount() : 0;
        if (n > 0) {
            // Between the first and the last item centred.
            float centre = v.center().x, a = centre - ItemCentreX(n - 1), b = centre - ItemCentreX(0);
            // Ordering the two keeps lo below hi even if the items run from right to left.
            lo.x = std::fmin(a, b);
            hi.x = std::fmax(a, b);
        } else if (cr.size().x > v.size().x) {
            // A viewport from 0 to 300 and content from -200 to 800 give lo = -500 and hi = 200.
            lo.x = v.max.x - cr.max.x;
            hi.x = v.min.x - cr.min.x;
        }
    }
    if (isVertical && cr.size().y > v.size().y) {
        // Pixels grow downwards: the content rises to show what lies below.
        lo.y = v.max.y - cr.max.y;
        hi.y = v.min.y - cr.min.y;
    }
}

Vec2 ScrollList::ScrollBy(Vec2 deltaPx) {
    UIRect* c = contentRect();
    if (!c) return {};
    Vec2 lo, hi;
    Limits(lo, hi);
    // If the content lies outside its limits, both bounds are on the same side of zero, so even a
    // tiny delta brings it back into range.
    Vec2 d{isHorizontal ? mathf::Clamp(deltaPx.x, lo.x, hi.x) : 0,
           isVertical ? mathf::Clamp(deltaPx.y, lo.y, hi.y) : 0};
    if (d.x != 0 || d.y != 0) c->MoveByPixels(d);
    return d;
}

Vec2 ScrollList::normalizedPosition() const {
    Vec2 lo, hi;
    Limits(lo, hi);
    // hi is how far the content could still move back to its start; lo how far on to its end.
    return {hi.x - lo.x > 0 ? hi.x / (hi.x - lo.x) : 0, hi.y - lo.y > 0 ? hi.y / (hi.y - lo.y) : 0};
}

int ScrollList::currentIndex() const {
    return NearestItem(0);
}

// The reported index starts at -1, so settling on item 0 for the first time is reported too.
void ScrollList::ReportItem(int index) {
    if (index != reportedIndex_) {
        reportedIndex_ = index;
        onItemChanged.Invoke(index);
    }
}

// The animated form only sets the target; OnUpdate moves the content and reports the item on
// arrival. Without items it returns before touching any motion under way.
void ScrollList::SnapTo(int index, bool animate) {
    int n = itemCount();
    if (n == 0) return;
    snapTarget_ = index < 0 ? 0 : (index >= n ? n - 1 : index);
    velocity_ = {};
    isSnapMoving_ = true;
    if (!animate) {
        ScrollBy({uiRect().screenRect().center().x - ItemCentreX(snapTarget_), 0});
        isSnapMoving_ = false;
        ReportItem(snapTarget_);
    }
}

bool ScrollList::TakesDrag(Vec2 d) const {
    // A drag mostly along an axis this list does not scroll is left to an outer list.
    if (std::fabs(d.x) >= std::fabs(d.y)) return isHorizontal;
    return isVertical;
}

void ScrollList::OnUIBeginDrag(Vec2 px) {
    isDragging_ = true;
    isSnapMoving_ = false;
    velocity_ = {};
    lastPx_ = px;
    lastMoveTime_ = Time::realtimeSinceStartup();
    if (isSnapping) snapTarget_ = NearestItem(0);  // where the drag started from
}

void ScrollList::OnUIDrag(Vec2 px) {
    if (!isDragging_) return;
    Vec2 moved = ScrollBy(px - lastPx_);
    lastPx_ = px;
    float dt = Time::unscaledDeltaTime();
    // A drag event that moves nothing, as when pushing against a limit, does not refresh
    // lastMoveTime_, so it counts as holding still.
    if (dt > 0 && (moved.x != 0 || moved.y != 0)) {
        velocity_ = Vec2::Lerp(velocity_, moved / dt, VELOCITY_SMOOTHING);
        lastMoveTime_ = Time::realtimeSinceStartup();
    }
}

void ScrollList::OnUIEndDrag(Vec2) {
    if (!isDragging_) return;
    isDragging_ = false;
    if (!isInertial || Time::realtimeSinceStartup() - lastMoveTime_ > STILL_SECONDS) velocity_ = {};
    if (!isSnapping) return;
    int start = snapTarget_, target = NearestItem(0);
    // At a pixelScale of 2, 3000 pixels per second are 1500 units. The floor avoids dividing by a
    // zero scale.
    float unitsPerSecond = velocity_.x / std::fmax(uiRect().pixelScale().x, 1e-6f);
    // Negative speed means the content moves left, towards the next item. The step is added only
    // if the drag has not already changed the nearest item, else a long fast drag would advance
    // once too often; SnapTo clamps at the ends.
    if (target == start && std::fabs(unitsPerSecond) > flickSpeed) target += unitsPerSecond < 0 ? 1 : -1;
    SnapTo(target, true);
}

void ScrollList::OnUpdate() {
    if (isDragging_) return;
    float dt = Time::unscaledDeltaTime();  // lists keep working while the game is paused
    if (dt <= 0) return;
    if (isSnapMoving_) {
        float d = uiRect().screenRect().center().x - ItemCentreX(snapTarget_);
        if (!std::isfinite(d)) {
            isSnapMoving_ = false;
            return;
        }
        if (std::fabs(d) <= SNAP_EPSILON_PX) {
            ScrollBy({d, 0});
            isSnapMoving_ = false;
            ReportItem(snapTarget_);
            return;
        }
        // Closes a fixed share of the gap per unit of time, whatever the frame rate: snapRate 12
        // at 60 frames per second covers about 18% each frame.
        ScrollBy({d * (1 - std::exp(-snapRate * dt)), 0});
        return;
    }
    if (velocity_.x == 0 && velocity_.y == 0) return;
    Vec2 want = velocity_ * dt;
    Vec2 moved = ScrollBy(want);
    // A shortfall beyond rounding error means ScrollBy clamped the move, so this axis stops while
    // the other may glide on.
    if (std::fabs(moved.x - want.x) > 1e-3f) velocity_.x = 0;  // held at a limit
    if (std::fabs(moved.y - want.y) > 1e-3f) velocity_.y = 0;
    // Raising to dt makes the decay independent of frame rate: half a second at 0.135 leaves about
    // 37%.
    velocity_ *= std::pow(decelerationRate, dt);
    float stop = STOP_SPEED * uiRect().pixelScale().x;
    if (velocity_.Length() < stop) velocity_ = {};
}

}  // namespace engine
