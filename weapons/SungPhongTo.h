#pragma once
// Three seconds of enlarging light, then a pause of delay2Spawn seconds.
#include "weapons/BaseAreaGun.h"

class SungPhongTo : public BaseAreaGun {
public:
    SungPhongTo() { onTime = 3; }
};
