/*
 * Fires in bursts from a coroutine that AutoActive starts, while Active fires one shot at once,
 * outside the burst's rhythm.
 */
#include "weapons/MachineGunController.h"

#include "engine/Random.h"
#include "weapons/WeaponClass.h"

void MachineGunController::Active() {
    SpawnShot(bulletPrefab);
}

void MachineGunController::OnCreate() {
    BaseGunController::OnCreate();
    WarmShots(bulletPrefab);
}

void MachineGunController::AutoActive() {
    // Ends the earlier loop, since a second one beside it would double the fire.
    StopAllRoutines();
    StartRoutine(ieFire());
}

engine::Routine MachineGunController::ieFire() {
    while (true) {
        for (int i = 0; i < maxBullet1Spawn; ++i) {
            // The pause comes before the shot and is drawn anew for each one, so a burst of 3
            // takes three random pauses and then the reload.
            co_await engine::WaitForSeconds(engine::Random::Range(minFireRate, maxFireRate));
            Shoot();
        }
        co_await engine::WaitForSeconds(delay2Spawn);
    }
}

REGISTER_COMPONENT(MachineGunController) {
    RegisterBurstGunClass<MachineGunController>("MachineGunController");
}
