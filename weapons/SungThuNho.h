#pragma once
// Three seconds of shrinking light, then a pause of delay2Spawn seconds.
#include "weapons/BaseAreaGun.h"

class SungThuNho : public BaseAreaGun {
public:
    SungThuNho() { onTime = 3; }
};
