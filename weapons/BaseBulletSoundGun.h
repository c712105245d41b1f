#pragma once
// The sound gun's wave: it pushes each body that enters it along the gun's direction and sets
// off any bomb it touches. It does not move and is never used up.
#include "weapons/BaseAreaBullet.h"

class BaseBulletSoundGun : public BaseAreaBullet {
public:
    static constexpr float FORCE = 1000;

    BaseBulletSoundGun() { SetWantsContacts(true); }
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    bool KeepsOwnedList() const override { return true; }
};
