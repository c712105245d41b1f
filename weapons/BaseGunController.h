#pragma once
// The base of every gun: the muzzle ("trHeadGun") where shots start and take their direction, the
// flash played at each shot, and a hold that rides in the hand without colliding (collider off,
// body kinematic) until the drop makes it a loose body again.
#include <cstddef>

#include "weapons/BaseWeaponController.h"

namespace engine {
class ParticleSystem;
class Prefab;
}  // namespace engine

class BaseGunController : public BaseWeaponController {
public:
    // Template data.
    float spread = 0;        // degrees: each shot is turned by a random angle up to this either way
    int bulletsPerShot = 1;  // pellets of one shot, each with its own spread
    const engine::Prefab* flashPrefab = nullptr;  // a flash spawned at the muzzle with each shot

    engine::Transform* trHeadGun = nullptr;
    engine::ParticleSystem* muzzleFlash = nullptr;

    void OnCreate() override;
    void Hold() override;
    void Drop() override;

    // Plays the flash and spawns `prefab` at the muzzle, pointing out of the barrel whichever way
    // the gun is mirrored, owned by this gun. Skipped (flash and all) once the world's projectiles
    // are at their limit.
    void SpawnShot(const engine::Prefab* prefab, bool withFlash = true);
    // The rotation a shot leaves the muzzle with.
    engine::Quat ShotRotation() const;
    void PlayFlash();

protected:
    static constexpr size_t WARM_SHOTS = 24;
    // A flash is gone in a few frames, but a rapid gun has a few alive at once.
    static constexpr size_t FLASH_SHARE = 4;
    // Fills the pools of this gun's shot, its flash and the impact spark.
    void WarmShots(const engine::Prefab* shot);
};
