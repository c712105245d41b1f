#pragma once
// Two-second sound waves, then a pause of delay2Spawn seconds.
#include "weapons/BaseAreaGun.h"

class SoundGun : public BaseAreaGun {
public:
    SoundGun() { onTime = 2; }
};
