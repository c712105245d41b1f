#pragma once
// Whether the weapon that fired a projectile counts a transform among its holder's body, so the
// holder's own shots pass through it. The weapons install the answer; until then no weapon owns
// anything.
namespace engine {
class Transform;
}
class BaseWeaponController;

class WeaponBody {
public:
    using Query = bool (*)(BaseWeaponController* weapon, const engine::Transform& part);
    static Query isBodyPart;
    static bool IsBodyPart(BaseWeaponController* weapon, const engine::Transform& part) {
        return weapon && isBodyPart && isBodyPart(weapon, part);
    }
};
