#pragma once
// Takes damage. Looked up on the touched collider's own object; limbs forward to their owner.

class IDamage {
public:
    virtual ~IDamage() = default;
    // Subtracts `_damage` health points at once (a humanoid has 300 at full health). Every call counts.
    virtual void TakeDamage(float _damage) = 0;
};
