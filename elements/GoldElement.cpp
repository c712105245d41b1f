/*
 * Registers the gold component by name, adding no template fields here.
 */
#include "elements/GoldElement.h"

#include "elements/RegisterElementClass.h"

REGISTER_COMPONENT(GoldElement) {
    RegisterElementClass<GoldElement>("GoldElement");
}
