/*
 * Overrides only the blast and thaw time; the live 3 to 5 s fuse comes from BombElement's
 * constructor.
 */
#include "machines/GrenadeElement.h"

#include "core/PrefabsMgr.h"
#include "machines/RegisterExplosiveClass.h"

GrenadeElement::GrenadeElement() {
    blast = {1.05f, 10, 20, 18, PrefabName::GrenadeExplosion};
    thawDelay = 5;
}

REGISTER_COMPONENT(GrenadeElement) {
    RegisterExplosiveClass<GrenadeElement>("GrenadeElement");
}
