#pragma once
// Bursts of gravity shots that leave what they hit weightless for a while.
#include "weapons/MachineGunController.h"

class GravityGun : public MachineGunController {};
