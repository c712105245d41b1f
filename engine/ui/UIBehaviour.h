#pragma once
// Base of the user-interface parts that live on a rectangle: finds the object's UIRect (adding one
// when the object has none) and needs no per-frame calls unless a part asks for them.
#include "engine/Component.h"

namespace engine {

class UIRect;

class UIBehaviour : public Component {
public:
    UIBehaviour();
    UIRect& uiRect() const;

private:
    mutable UIRect* rect_ = nullptr;
};

}  // namespace engine
