#pragma once
// The user-interface system: canvases by sort order, pointer hit testing and UI drawing.

namespace engine {

class GameObject;

class UISystem {
public:
    // True when the primary pointer is over an element of a shown canvas that takes pointer hits.
    static bool IsPointerOverUIElement();
    // The topmost element under the primary pointer, or null.
    static GameObject* ElementUnderPointer();
};

}  // namespace engine
