#pragma once
// The wand's beam: it carries its tag ("ice" on the shipped wand) to the first body it touches,
// which reacts to it as a body reacts to a projectile of that tag: frozen by ice, set burning by fire.
#include "weapons/BaseBeamBullet.h"

class MagicWandBullet : public BaseBeamBullet {
protected:
    void TakeEffect(engine::GameObject& other) override;
};
