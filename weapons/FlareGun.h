#pragma once
// Bursts of flares.
#include "weapons/MachineGunController.h"

class FlareGun : public MachineGunController {};
