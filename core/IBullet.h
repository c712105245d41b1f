#pragma once
// Projectile ownership: hits on the owner's own body are ignored.

namespace engine {
class Transform;
}
class BaseWeaponController;

class IBullet {
public:
    virtual ~IBullet() = default;
    // The weapon that fired it, or nullptr.
    virtual BaseWeaponController* GetParentOwned() = 0;
    virtual void SetParentOwned(BaseWeaponController* _parent) = 0;
    // Records an owner's body directly (`trOwned` its root); some projectiles refuse it.
    virtual void SetOwned(engine::Transform* trOwned) = 0;
};
