#pragma once
// The shotgun's own mark; its template fires through MachineGunController with pellets.
#include "engine/Component.h"

class ShotGun : public engine::Component {
public:
    ShotGun() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
};
