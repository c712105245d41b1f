/*
 * Runs a gun's on and off rhythm as one endless coroutine; enabling, disabling and stopping each
 * force the shot off.
 */
#include "weapons/BasePulseGun.h"

#include "engine/GameObject.h"

void BasePulseGun::OnEnable() {
    BaseGunController::OnEnable();
    SwitchOff();
}

void BasePulseGun::OnDisable() {
    BaseGunController::OnDisable();
    SwitchOff();
}

void BasePulseGun::AutoActive() {
    // Ending the running rhythm first keeps a repeated call from leaving two loops switching the
    // same shot.
    StopAllRoutines();
    StartRoutine(iePulse());
}

void BasePulseGun::StopActive() {
    StopAllRoutines();
    SwitchOff();
}

engine::Routine BasePulseGun::iePulse() {
    while (true) {
        SwitchOn();
        co_await engine::WaitForSeconds(onTime);
        SwitchOff();
        co_await engine::WaitForSeconds(delay2Spawn);
    }
}
