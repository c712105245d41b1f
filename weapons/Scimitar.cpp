/*
 * Plays the flames between Hold and Drop, and on touching a target pushes, hurts and ignites it.
 * The trigger handler replaces HardWeapon's instead of adding to it.
 */
#include "weapons/Scimitar.h"

#include "core/IDamage.h"
#include "core/IFire.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "weapons/WeaponClass.h"

void Scimitar::Hold() {
    HardWeapon::Hold();
    // The particle system is optional; a blade without one works the same, just without visible
    // flames.
    if (effectFire) effectFire->Play();
}

void Scimitar::Drop() {
    HardWeapon::Drop();
    if (effectFire) effectFire->Stop();
}

void Scimitar::OnHardTrigger(engine::Collider& other) {
    if (!IsTarget(other)) return;
    engine::GameObject& g = other.gameObject();
    Push(g, PUSH);
    if (auto* damage = g.GetComponent<IDamage>()) damage->TakeDamage(DAMAGE);
    if (auto* fire = g.GetComponent<IFire>()) fire->Fire(BURN);
}

REGISTER_COMPONENT(Scimitar) {
    RegisterWeaponClass<Scimitar>("Scimitar")
        .Setter("effectFire", [](Scimitar& s, const engine::FieldValue& v) {
            engine::GameObject* g = nullptr;
            v.Read(g);
            // The template names an object, and the particle system is taken from it. Either one
            // missing gives null, which Hold and Drop check for.
            s.effectFire = g ? g->GetComponent<engine::ParticleSystem>() : nullptr;
        });
}
