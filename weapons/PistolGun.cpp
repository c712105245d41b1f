/*
 * Fires single shots from an endless coroutine that AutoActive starts; Active fires one directly,
 * without waiting.
 */
#include "weapons/PistolGun.h"

#include "engine/Random.h"
#include "weapons/WeaponClass.h"

void PistolGun::Active() {
    SpawnShot(bulletPrefab);
}

void PistolGun::OnCreate() {
    BaseGunController::OnCreate();
    WarmShots(bulletPrefab);
}

void PistolGun::AutoActive() {
    // Without this, calling AutoActive twice would leave two loops firing side by side.
    StopAllRoutines();
    StartRoutine(ieFire());
}

engine::Routine PistolGun::ieFire() {
    while (true) {
        // Waiting first means that no shot leaves at the moment of activation.
        co_await engine::WaitForSeconds(engine::Random::Range(minFireRate, maxFireRate));
        SpawnShot(bulletPrefab);
    }
}

REGISTER_COMPONENT(PistolGun) {
    RegisterGunClass<PistolGun>("PistolGun")
        .Field("minFireRate", &PistolGun::minFireRate)
        .Field("maxFireRate", &PistolGun::maxFireRate)
        .Field("bulletPrefab", &PistolGun::bulletPrefab);
}
