#pragma once
// Bursts of rockets.
#include "weapons/MachineGunController.h"

class RocketGunController : public MachineGunController {};
