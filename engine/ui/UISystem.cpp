/*
 * Runs the pointer, layout and drawing of the shown canvases from one shared State. Update goes
 * once a frame through sorting, layout and pointer routing, in that order, because a hit test
 * needs the canvas order and the laid-out rectangles. Layout walks each canvas from the root down;
 * HitNode walks the same tree front to back and DrawNode back to front. A press is kept as a hit
 * element and a widget reference, and later frames turn it into a hold, a drag or a release.
 * PressButton feeds the same path through Input instead of calling the widget.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectPool.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIPointerTarget.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISelectable.h"

namespace engine {

namespace {

// Straight-line distance from the press, and it must be exceeded: a move of (6, 8) is exactly 10
// and still counts as a press.
constexpr float DRAG_THRESHOLD_PX = 10;

// A widget of the current press, checked on every use: its object may be gone or hidden meanwhile.
struct TargetRef {
    ObjectRef object;
    Component* component = nullptr;
    // The same widget as `component`, seen through its pointer interface, which has no enabled
    // state of its own to check.
    UIPointerTarget* target = nullptr;

    UIPointerTarget* Get() const {
        GameObject* g = object.Get();  // alive: its components are too
        return g && g->activeInHierarchy() && component->isActiveAndEnabled() ? target : nullptr;
    }
    GameObject* gameObject() const { return object.Get(); }
};

struct State {
    std::vector<Canvas*> canvases;  // shown, by (sortOrder, sequence)
    // Breaks ties between equal sort orders; a canvas that registers again gets a higher number
    // and so comes above its equals.
    unsigned long nextSequence = 1;

    bool isLayoutDirty = true;
    // Frame numbers of the last layout, Update and SyncPress, so that each can tell whether it
    // already ran this frame; -1 means not yet.
    long layoutFrame = -1, updateFrame = -1, syncFrame = -1;
    int layoutWidth = 0, layoutHeight = 0;

    // The current press.
    ObjectRef pressHit;          // element under the pointer when it began
    bool isPressOverUI = false;  // it began over an element
    bool isPressing = false;     // routed to widgets
    bool isDragging = false;
    TargetRef press, drag;
    Vec2 pressPx{};
    bool isScriptedRelease = false;  // let go after the frame that saw the press

    State() { canvases.reserve(16); }
    void ResetPointer() {
        pressHit = {};
        press = drag = {};
        isPressOverUI = isPressing = isDragging = isScriptedRelease = false;
    }
};

// Never destroyed: an engine that outlives the statics (one held in a static itself) still
// unregisters its canvases here when it goes.
State& S() {
    static State* s = new State;
    return *s;
}

int UiLayer() {
    int l = Layers::NameToLayer("UI");
    return l >= 0 ? l : 5;
}

// Rectangles that do not meet give an inverted result, which IsEmpty reports as empty: x ranges
// 0..10 and 20..30 give min 20, max 10.
Rect Intersect(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}
bool IsEmpty(const Rect& r) {
    return r.max.x <= r.min.x || r.max.y <= r.min.y;
}

// ---- layout ----

void LayoutChildren(Transform& t, const Rect& px, Vec2 scale);

void LayoutNode(Transform& t, const Rect& parentPx, Vec2 parentScale) {
    GameObject& g = t.gameObject();
    if (!g.activeInHierarchy()) return;
    UIRect* r = g.GetComponent<UIRect>();
    if (!r) {
        LayoutChildren(t, parentPx, parentScale);  // a plain object: its children use the parent's rectangle
        return;
    }
    if (r->canvas()) return;  // a canvas inside another is laid out on its own
    LayoutGroup* group = r->layoutGroup();
    if (group && group->isFittingContent)
        group->FitOwnSize(*r, {parentPx.size().x / std::max(parentScale.x, 1e-6f),
                               parentPx.size().y / std::max(parentScale.y, 1e-6f)});
    // The order matters: a fitted size must be set before Layout reads it, the group arranges
    // children once its own rectangle is known, and the children are laid out last, from the
    // fields the group gave them.
    r->Layout(parentPx, parentScale);
    if (group) group->Arrange(*r);
    LayoutChildren(t, r->laidOutRect(), r->laidOutScale());
}

void LayoutChildren(Transform& t, const Rect& px, Vec2 scale) {
    for (Transform* c : t.children()) LayoutNode(*c, px, scale);
}

void LayoutCanvas(Canvas& canvas, int width, int height) {
    UIRect& r = canvas.uiRect();
    Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    // A canvas covers the whole screen whatever its own anchors say; the scale found here is the
    // one all rectangles below start from.
    r.LayoutAsCanvas(screen, Canvas::ScaleFor(width, height, canvas.referenceHeight));
    if (LayoutGroup* group = r.layoutGroup()) group->Arrange(r);
    LayoutChildren(canvas.transform(), r.laidOutRect(), r.laidOutScale());
}

// ---- hit testing ----

GameObject* HitNode(Transform& t, Vec2 p, const Rect& clip, int uiLayer, bool isRoot) {
    GameObject& g = t.gameObject();
    if (!g.activeInHierarchy()) return nullptr;
    UIRect* r = g.GetComponent<UIRect>();
    if (r && r->canvas() && !isRoot) return nullptr;
    Rect inner = clip;
    // A clipping list limits its children only; the list itself is still tested against the clip
    // it was given.
    if (r && r->scrollList() && r->scrollList()->isClipping) inner = Intersect(clip, r->laidOutRect());
    // Children go before their parent and the last child first, the reverse of DrawNode, so the
    // element drawn on top wins. The parent's rectangle does not limit them: a child reaching
    // outside it can still be hit.
    if (!IsEmpty(inner)) {
        const auto& children = t.children();
        for (size_t i = children.size(); i-- > 0;)
            if (GameObject* hit = HitNode(*children[i], p, inner, uiLayer, false)) return hit;
    }
    if (!r || g.layer() != uiLayer || !clip.Contains(p) || !r->laidOutRect().Contains(p)) return nullptr;
    // One graphic that catches the pointer is enough, and the object is returned, not the graphic.
    // An object without such a graphic lets the pointer through.
    for (UIGraphic* graphic : r->graphics())
        if (graphic->isRaycastTarget) return &g;
    return nullptr;
}

// ---- drawing ----

// Screen mapping of the pressed looks on the way down (p -> p * k + offset), tint and clipping.
struct DrawState {
    float k = 1;
    Vec2 offset{};
    Color tint = Color::White();
    Rect clip{};
    bool isClipped = false;
    Rect Map(const Rect& r) const { return {r.min * k + offset, r.max * k + offset}; }
};

void DrawNode(ScreenContext& ctx, Transform& t, const DrawState& st, bool isRoot) {
    GameObject& g = t.gameObject();
    if (!g.activeInHierarchy()) return;
    UIRect* r = g.GetComponent<UIRect>();
    if (!r) {
        for (Transform* c : t.children()) DrawNode(ctx, *c, st, false);
        return;
    }
    if (r->canvas() && !isRoot) return;
    // A copy, so that the looks and clip set here reach this subtree and not the siblings drawn
    // after it.
    DrawState inner = st;
    if (UISelectable* sel = r->selectable()) {
        if (!sel->isInteractable) {
            inner.tint = inner.tint * sel->disabledTint;
        } else if (sel->isPressed()) {
            inner.tint = inner.tint * sel->pressedTint;
            float f = sel->pressedScale;
            Vec2 centre = st.Map(r->laidOutRect()).center();
            inner.k = st.k * f;
            // Scales about the centre on screen, on top of the mapping from above. With factor
            // 0.94, centre 100 and no outer mapping the offset is 6: 100 stays at 100 and 50 moves
            // to 53.
            inner.offset = st.offset * f + centre * (1 - f);
        }
    }
    Rect px = inner.Map(r->laidOutRect());
    // Texts keep their size in a pressed look (no new text pictures for a press).
    float unitPx = r->laidOutScale().y;
    // Concerns this object's own graphics; the children are visited either way, since they may lie
    // outside this rectangle.
    bool visible = !IsEmpty(px) && (!st.isClipped || !IsEmpty(Intersect(px, st.clip)));
    if (visible)
        for (UIGraphic* graphic : r->graphics()) graphic->Draw(ctx, px, unitPx, inner.tint);
    bool clips = r->scrollList() && r->scrollList()->isClipping;
    if (clips) {
        inner.clip = st.isClipped ? Intersect(st.clip, px) : px;
        inner.isClipped = true;
        // Leaves before the context's clip is changed, so there is nothing to restore.
        if (IsEmpty(inner.clip)) return;
        ctx.SetClipRect(&inner.clip);
    }
    for (Transform* c : t.children()) DrawNode(ctx, *c, inner, false);
    // Puts back the clip of the enclosing list, or none, for the siblings that follow.
    if (clips) ctx.SetClipRect(st.isClipped ? &st.clip : nullptr);
}

// ---- pointer routing ----

// On `g`: the first live widget, or (with `delta`) the first that takes a drag that way.
TargetRef TargetOn(GameObject* g, const Vec2* delta) {
    TargetRef ref;
    if (!g || !g->activeInHierarchy()) return ref;
    for (auto& c : g->components()) {
        // Component and UIPointerTarget are unrelated bases, so a cast at run time is what tells
        // whether a component is also a widget. The first match in component order wins.
        auto* t = dynamic_cast<UIPointerTarget*>(c.get());
        if (!t || !c->isActiveAndEnabled() || (delta && !t->TakesDrag(*delta))) continue;
        ref.object = g;
        ref.component = c.get();
        ref.target = t;
        break;
    }
    return ref;
}

// From the element up to its canvas root: the first widget found.
TargetRef FindUp(GameObject* from, const Vec2* delta) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        TargetRef ref = TargetOn(&t->gameObject(), delta);
        if (ref.target) return ref;
        // Tested after the canvas object's own widgets, so those still count, but the search does
        // not go on into whatever holds the canvas.
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return {};
}

bool IsOver(GameObject* widget, Vec2 px) {
    // Asks for the topmost element, not just the widget's rectangle: a widget covered by something
    // else does not count as under the pointer.
    GameObject* hit = UISystem::ElementAt(px);
    return widget && hit && hit->transform().IsChildOf(&widget->transform());
}

// Records what a press that began this frame landed on, once per frame, whoever asks first.
void SyncPress() {
    State& s = S();
    long frame = Time::frameCount();
    // Game code may ask IsPointerOverUIElement before Update runs. Whoever comes first fixes the
    // hit for the frame, and BeginPress uses that one even if the screens have changed since.
    if (s.syncFrame == frame) return;
    s.syncFrame = frame;
    if (Input::GetPointerDown()) {
        GameObject* hit = UISystem::ElementAt(Input::pointerPosition());
        s.pressHit = hit;
        s.isPressOverUI = hit != nullptr;
    } else if (!Input::GetPointer()) {
        s.isPressOverUI = false;
    }
}

void BeginPress(Vec2 px) {
    State& s = S();
    // Set even when no widget takes the press, because Hold may still find one that takes the
    // drag, such as a list behind a plain picture.
    s.isPressing = true;
    s.isDragging = false;
    s.pressPx = px;
    s.drag = {};
    s.press = FindUp(s.pressHit.Get(), nullptr);
    UIPointerTarget* press = s.press.Get();
    if (!press) return;
    press->OnUIPress(px);
    // Asked with no movement at all, so a widget that drags at once has to accept a zero delta. It
    // then holds both the press and the drag.
    if (press->DragsAtOnce() && press->TakesDrag({})) {
        s.drag = s.press;
        s.isDragging = true;
        press->OnUIBeginDrag(px);
    }
}

void Hold(Vec2 px) {
    State& s = S();
    if (s.isDragging) {
        if (UIPointerTarget* drag = s.drag.Get()) drag->OnUIDrag(px);
        return;
    }
    UIPointerTarget* press = s.press.Get();
    Vec2 delta = px - s.pressPx;
    // While no widget accepts the direction, this is tried again on every held frame with the
    // whole way from the press, so a drag can still start later.
    if (delta.Length() > DRAG_THRESHOLD_PX) {
        TargetRef drag = FindUp(s.pressHit.Get(), &delta);
        if (drag.target) {
            // Another widget takes over, so the pressed one must drop its press without a click. A
            // widget that drags itself keeps the press until Release.
            if (press && drag.component != s.press.component) press->OnUICancel();
            s.drag = drag;
            s.isDragging = true;
            // Begins at the press point and then moves to the current one, so the distance used up
            // by the threshold is not lost: pressed at y 100 and now at 115, the widget sees all
            // 15 pixels.
            drag.target->OnUIBeginDrag(s.pressPx);
            drag.target->OnUIDrag(px);
            return;
        }
    }
    if (press) press->OnUIHold(px, IsOver(s.press.gameObject(), px));
}

void Release(Vec2 px) {
    State& s = S();
    UIPointerTarget* press = s.press.Get();
    if (s.isDragging) {
        if (UIPointerTarget* drag = s.drag.Get()) {
            drag->OnUIDrag(px);
            drag->OnUIEndDrag(px);
        }
        // The dragged widget also held the press; `isOver` is false so that the end of a drag is
        // not taken for a click.
        if (press && s.drag.component == s.press.component) press->OnUIRelease(px, false);
    } else if (press) {
        press->OnUIRelease(px, IsOver(s.press.gameObject(), px));
    }
    s.isPressing = s.isDragging = false;
    s.press = s.drag = {};
}

void ProcessPointer() {
    State& s = S();
    SyncPress();
    Vec2 px = Input::pointerPosition();
    if (Input::GetPointerDown()) {
        BeginPress(px);
        if (s.isScriptedRelease) {
            Input::Get().FeedPointerUp();  // seen next frame: this frame is drawn pressed
            s.isScriptedRelease = false;
        }
    }
    // Checked after BeginPress, so a press and a release reported in the same frame both run and a
    // quick tap still clicks.
    if (!s.isPressing) return;
    if (Input::GetPointerUp())
        Release(px);
    else if (Input::GetPointer())
        Hold(px);
    else
        s.isPressing = false;
}

bool Before(const Canvas* a, const Canvas* b) {
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->showSequence() < b->showSequence();
}

// Runs every Update because sortOrder can change without a call to this system. An insertion sort
// does little work on a list that is nearly always in order already.
void SortCanvases() {
    auto& v = S().canvases;
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0 && Before(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
    for (Canvas* c : v) c->overlayOrder = c->sortOrder;
}

Button* FindActiveButton(Transform& t, std::string_view name) {
    for (Transform* c : t.children()) {
        GameObject& g = c->gameObject();
        if (!g.activeInHierarchy() || g.name() != name) continue;
        if (auto* b = g.GetComponent<Button>(); b && b->isActiveAndEnabled()) return b;
    }
    // Deeper levels come after all direct children, so a button right here wins over one of the
    // same name nested in an earlier sibling.
    for (Transform* c : t.children())
        if (c->gameObject().activeInHierarchy())
            if (Button* b = FindActiveButton(*c, name)) return b;
    return nullptr;
}

void CollectScreens(Transform& t, std::vector<UIScreen*>& out) {
    for (Transform* c : t.children()) {
        GameObject& g = c->gameObject();
        if (!g.activeInHierarchy()) continue;
        if (auto* screen = g.GetComponent<UIScreen>(); screen && screen->isActiveAndEnabled()) {
            out.push_back(screen);
            // Does not descend into a screen that was found: screens nested inside it are not
            // listed.
            continue;
        }
        CollectScreens(*c, out);
    }
}

}  // namespace

bool UISystem::IsPointerOverUIElement() {
    if (!Renderer::Current() || S().canvases.empty()) return false;
    SyncPress();
    // A press that began on an element belongs to the interface until it is let go, even after the
    // pointer has left that element.
    if (S().isPressOverUI && Input::GetPointer()) return true;
    return ElementUnderPointer() != nullptr;
}

GameObject* UISystem::ElementUnderPointer() {
    if (!Renderer::Current() || S().canvases.empty()) return nullptr;
    return ElementAt(Input::pointerPosition());
}

GameObject* UISystem::ElementAt(Vec2 px) {
    State& s = S();
    if (s.canvases.empty()) return nullptr;
    EnsureLayout();
    int uiLayer = UiLayer();
    // The list is sorted back to front, so the search starts at its end, with the topmost canvas.
    for (size_t i = s.canvases.size(); i-- > 0;) {
        Canvas* c = s.canvases[i];
        Rect screen = c->uiRect().laidOutRect();
        if (GameObject* hit = HitNode(c->transform(), px, screen, uiLayer, true)) return hit;
    }
    return nullptr;
}

void UISystem::Update() {
    State& s = S();
    long frame = Time::frameCount();
    if (s.updateFrame == frame) return;
    s.updateFrame = frame;
    SortCanvases();
    EnsureLayout();
    ProcessPointer();
}

void UISystem::EnsureLayout() {
    State& s = S();
    Renderer* renderer = Renderer::Current();
    if (!renderer) return;
    int w = renderer->screenWidth(), h = renderer->screenHeight();
    long frame = Time::frameCount();
    // A new frame or screen size lays out again even if nothing was flagged; within a frame,
    // repeated calls are cheap until something marks the layout dirty.
    if (!s.isLayoutDirty && s.layoutFrame == frame && s.layoutWidth == w && s.layoutHeight == h) return;
    // Cleared before the pass: a rectangle asked for during it then returns at once instead of
    // starting the layout again, and a change flagged meanwhile stays for the next call.
    s.isLayoutDirty = false;
    s.layoutFrame = frame;
    s.layoutWidth = w;
    s.layoutHeight = h;
    for (Canvas* c : s.canvases) LayoutCanvas(*c, w, h);
}

void UISystem::MarkLayoutDirty() {
    S().isLayoutDirty = true;
}

const std::vector<Canvas*>& UISystem::canvases() {
    return S().canvases;
}

// Appends to `out` without clearing it, canvas by canvas from back to front.
void UISystem::GetShownScreens(std::vector<UIScreen*>& out) {
    for (Canvas* c : S().canvases) CollectScreens(c->transform(), out);
}

Button* UISystem::FindShownButton(std::string_view name) {
    auto& v = S().canvases;
    for (size_t i = v.size(); i-- > 0;) {
        const auto& screens = v[i]->transform().children();
        // Last child first, as the screen shown last lies on top; of two screens with a button of
        // that name, the front one answers.
        for (size_t j = screens.size(); j-- > 0;) {
            GameObject& g = screens[j]->gameObject();
            if (!g.activeInHierarchy()) continue;
            if (g.name() == name)
                if (auto* b = g.GetComponent<Button>(); b && b->isActiveAndEnabled()) return b;
            if (Button* b = FindActiveButton(*screens[j], name)) return b;
        }
    }
    return nullptr;
}

// True means that the press was fed to Input, not that the click has happened: Update routes the
// press, and the release follows a frame later. On failure `why` holds the reason.
bool UISystem::PressButton(std::string_view name, std::string& why) {
    Button* b = FindShownButton(name);
    if (!b) {
        why = "no shown screen has a button named '" + std::string(name) + "'";
        std::vector<UIScreen*> screens;
        GetShownScreens(screens);
        std::string list;
        for (UIScreen* s : screens) list += (list.empty() ? "" : ", ") + s->screenName();
        why += list.empty() ? " (no screen is shown)" : " (shown: " + list + ")";
        return false;
    }
    if (!b->isInteractable) {
        why = "button '" + std::string(name) + "' is not interactable";
        return false;
    }
    // A button of a scrolling list is first scrolled into view, as a finger would drag the list.
    if (ScrollList* list = b->GetComponentInParent<ScrollList>()) {
        const Rect view = list->uiRect().screenRect();
        const Rect r = b->uiRect().screenRect();
        // The shift that brings [lo, hi] inside [viewLo, viewHi], or 0 when it is inside already.
        auto into = [](float lo, float hi, float viewLo, float viewHi) {
            // With a view of 100..500, a button at 450..520 gives -20 and one at 80..150 gives 20.
            return lo < viewLo ? viewLo - lo : hi > viewHi ? viewHi - hi : 0.0f;
        };
        const Vec2 d{list->isHorizontal ? into(r.min.x, r.max.x, view.min.x, view.max.x) : 0.0f,
                     list->isVertical ? into(r.min.y, r.max.y, view.min.y, view.max.y) : 0.0f};
        if (d.x != 0 || d.y != 0) list->ScrollBy(d);
    }
    // Read again rather than taken from `r`, since the scrolling above may have moved the button.
    Vec2 centre = b->uiRect().screenRect().center();
    GameObject* hit = ElementAt(centre);
    if (!hit || !hit->transform().IsChildOf(&b->transform())) {
        why = "button '" + std::string(name) + "' cannot be reached at its centre" +
              (hit ? " (covered by '" + hit->name() + "')" : " (nothing there takes the pointer)");
        return false;
    }
    Input::Get().FeedPointerDown(centre);
    S().isScriptedRelease = true;
    return true;
}

GameObject* UISystem::ShowScreen(const Prefab& screen, Canvas& canvas) {
    GameObject* obj = ObjectPool::Spawn(screen, {});
    if (!obj) return nullptr;
    Transform& t = obj->transform();
    Transform& top = canvas.transform();
    // An object from the pool may still sit under this canvas behind other screens, while a screen
    // just shown has to be the last child to lie on top.
    if (t.parent() == &top && top.GetChild(top.childCount() - 1) != &t) {
        // Out and back in makes it the last child. Under a hidden canvas it is switched off meanwhile,
        // so the trip through the root shows nothing and runs no handlers.
        bool isHidden = !canvas.isShown();
        if (isHidden) obj->SetActive(false);
        t.SetParent(nullptr, false);
        t.SetParent(&top, false);
        if (isHidden) obj->SetActive(true);
    } else if (t.parent() != &top) {
        t.SetParent(&top, false);
    }
    // Scale and offsets may be left from an earlier showing, so both are reset.
    t.SetLocalScale({1, 1, 1});
    if (UIRect* r = obj->GetComponent<UIRect>()) r->Stretch();
    MarkLayoutDirty();
    return obj;
}

GameObject* UISystem::ShowScreen(std::string_view templatePath, Canvas& canvas) {
    const Prefab* screen = Resources::LoadPrefab(templatePath);
    return screen ? ShowScreen(*screen, canvas) : nullptr;
}

void UISystem::HideScreen(GameObject* screen) {
    ObjectPool::Return(screen);
}

void UISystem::Register(Canvas* canvas) {
    State& s = S();
    // A second registration changes nothing; the canvas keeps its sequence number and its place.
    if (std::find(s.canvases.begin(), s.canvases.end(), canvas) != s.canvases.end()) return;
    canvas->sequence_ = s.nextSequence++;
    s.canvases.push_back(canvas);
    SortCanvases();
    s.isLayoutDirty = true;
}

void UISystem::Unregister(Canvas* canvas) {
    State& s = S();
    auto it = std::find(s.canvases.begin(), s.canvases.end(), canvas);
    if (it == s.canvases.end()) return;
    s.canvases.erase(it);
    s.isLayoutDirty = true;
    if (s.canvases.empty()) {
        // Nothing is shown (or the engine is going): forget the press and the frame stamps.
        s.ResetPointer();
        // Should frame numbers start again, an old stamp could match a new frame, and Update would
        // skip it.
        s.layoutFrame = s.updateFrame = s.syncFrame = -1;
    }
}

void UISystem::RenderCanvas(Canvas& canvas, ScreenContext& ctx) {
    if (!canvas.isShown()) return;
    // Laid out for the size of the context being drawn into, without regard to the stamps of
    // EnsureLayout.
    LayoutCanvas(canvas, ctx.width(), ctx.height());
    DrawState st;
    DrawNode(ctx, canvas.transform(), st, true);
}

}  // namespace engine
