#pragma once
// A grenade: the bomb's triggers with a smaller, sharper blast; frozen, it thaws after 5 s.
#include "machines/BombElement.h"

class GrenadeElement : public BombElement {
public:
    GrenadeElement();
};
