/*
 * Collects the blade beams found on the template's objects and switches them as one set. OnCreate
 * fills the blades list, and the other methods work from that list, so nothing lights before it
 * has run. OnEnable gives the whole set one colour and leaves it dark, AutoActive lights it, and
 * StopActive or OnDisable puts it out.
 */
#include "weapons/LightSaber.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "weapons/LightSaberBullet.h"
#include "weapons/WeaponClass.h"

void LightSaber::OnCreate() {
    BaseGunController::OnCreate();
    // Null entries and objects without a LightSaberBullet are passed over, so the loops over
    // blades need no null check.
    for (engine::GameObject* g : bulletPrefabs)
        if (auto* blade = g ? g->GetComponent<LightSaberBullet>() : nullptr) blades.push_back(blade);
}

void LightSaber::OnEnable() {
    BaseGunController::OnEnable();
    // An empty list gives white and skips the index, which would have no element to point at.
    const engine::Color c =
        colors.empty()
            ? engine::Color::White()
            : colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
    for (LightSaberBullet* blade : blades) {
        blade->SetColor(c);
        blade->SetParentOwned(this);
        blade->gameObject().SetActive(false);
    }
}

void LightSaber::OnDisable() {
    BaseGunController::OnDisable();
    SetBladesActive(false);
}

void LightSaber::AutoActive() {
    SetBladesActive(true);
}

void LightSaber::StopActive() {
    StopAllRoutines();
    SetBladesActive(false);
}

void LightSaber::SetBladesActive(bool on) {
    for (LightSaberBullet* blade : blades) {
        // The object is switched on before Active and off after Deactive, so both calls run while
        // the blade's object is switched on.
        if (on) {
            blade->gameObject().SetActive(true);
            blade->Active();
        } else {
            blade->Deactive();
            blade->gameObject().SetActive(false);
        }
    }
}

REGISTER_COMPONENT(LightSaber) {
    RegisterGunClass<LightSaber>("LightSaber")
        .Field("bulletPrefabs", &LightSaber::bulletPrefabs)
        .Setter("colors", [](LightSaber& s, const engine::FieldValue& v) {
            std::vector<std::string> names;
            v.Read(names);
            s.colors.clear();
            for (const std::string& n : names) {
                unsigned rgb = 0;
                // For "#40c0ff" the scan yields 0x40c0ff, which the shifts split into 64, 192 and
                // 255. An entry of another length or without the # is warned of and skipped, and
                // the rest are still read.
                if (n.size() == 7 && n[0] == '#' && std::sscanf(n.c_str() + 1, "%6x", &rgb) == 1)
                    s.colors.push_back(engine::Color::Rgba8((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255));
                else
                    v.Warn("expected a colour like #40c0ff");
            }
        });
}
