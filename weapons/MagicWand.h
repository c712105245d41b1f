#pragma once
// Half-second pulses of the wand's beam.
#include "weapons/LazeGun.h"

class MagicWand : public LazeGun {
public:
    MagicWand() { onTime = 0.5f; }
};
