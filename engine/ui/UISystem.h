#pragma once
// The user-interface system: the shown canvases in sort order, their layout, hit testing of the
// pointer and the routing of presses and drags to widgets, and the drawing of each canvas.
//
// Hit testing looks at objects on the layer "UI" with an enabled raycast-target graphic whose
// rectangle (within any clipping scroll list) holds the point: topmost canvas first, and inside a
// canvas what is drawn last first. A press goes to the nearest widget at or above the element hit;
// once the pointer moves a little it becomes a drag of the nearest scroll list (the press is then
// cancelled); a release over the pressed widget clicks it.
//
// The shown canvases drive it: the first canvas updated in a frame runs Update(), so it works with
// no call from the frame loop.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Prefab;
class ScreenContext;
class UIScreen;

class UISystem {
public:
    // True when the primary pointer is over an element of a shown canvas, or while a press that began
    // over one is held: the world should leave such a press alone.
    static bool IsPointerOverUIElement();
    // The topmost element under the primary pointer, or null.
    static GameObject* ElementUnderPointer();
    // The topmost element at a screen point (pixels, origin top left), or null.
    static GameObject* ElementAt(Vec2 screenPx);

    // Once a frame (later calls in the same frame do nothing): sort order, layout, pointer.
    static void Update();
    // Lays every shown canvas out again if anything changed since the last layout.
    static void EnsureLayout();
    static void MarkLayoutDirty();

    // Shown canvases, lowest sort order first.
    static const std::vector<Canvas*>& canvases();
    // Shown screens: canvases in sort order, each canvas's screens in child order.
    static void GetShownScreens(std::vector<UIScreen*>& out);
    // The active, enabled button named `name` of the topmost canvas, and within it of the topmost
    // screen, that has one; null when none has.
    static Button* FindShownButton(std::string_view name);
    // Presses that button as a player would: the pointer goes down on its centre now and up after
    // the next frame. False (with `why`) when no shown screen has it, or it cannot be pressed there.
    static bool PressButton(std::string_view name, std::string& why);

    // Takes a screen from the pool onto `canvas` as its topmost child, scale 1, stretched over it.
    static GameObject* ShowScreen(const Prefab& screen, Canvas& canvas);
    // The same with the template at a resource path ("UI/PopupPause"); null (with a warning) without one.
    static GameObject* ShowScreen(std::string_view templatePath, Canvas& canvas);
    // Returns a shown screen to the pool.
    static void HideScreen(GameObject* screen);

private:
    friend class Canvas;
    static void Register(Canvas* canvas);
    static void Unregister(Canvas* canvas);
    static void RenderCanvas(Canvas& canvas, ScreenContext& ctx);
};

}  // namespace engine
