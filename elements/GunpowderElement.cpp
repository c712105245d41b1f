/*
 * Registers the gunpowder class, with no template fields of its own.
 */
#include "elements/GunpowderElement.h"

#include "elements/RegisterElementClass.h"

REGISTER_COMPONENT(GunpowderElement) {
    RegisterElementClass<GunpowderElement>("GunpowderElement");
}
