/*
 * Fires at a fixed interval from a coroutine started by AutoActive; Active fires one shot at once.
 */
#include "weapons/SniperRifle.h"

#include "weapons/WeaponClass.h"

void SniperRifle::Active() {
    SpawnShot(bulletPrefab);
}

void SniperRifle::OnCreate() {
    BaseGunController::OnCreate();
    WarmShots(bulletPrefab);
}

void SniperRifle::AutoActive() {
    // Stops the running loop first, so that there is never a second one firing beside it.
    StopAllRoutines();
    StartRoutine(ieFire());
}

engine::Routine SniperRifle::ieFire() {
    while (true) {
        // The first shot, too, comes a full delay2Spawn after activation.
        co_await engine::WaitForSeconds(delay2Spawn);
        SpawnShot(bulletPrefab);
    }
}

REGISTER_COMPONENT(SniperRifle) {
    RegisterGunClass<SniperRifle>("SniperRifle")
        .Field("delay2Spawn", &SniperRifle::delay2Spawn)
        .Field("bulletPrefab", &SniperRifle::bulletPrefab);
}
