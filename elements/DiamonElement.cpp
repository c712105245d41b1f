/*
 * Registers the diamond component by name, adding no template fields here.
 */
#include "elements/DiamonElement.h"

#include "elements/RegisterElementClass.h"

REGISTER_COMPONENT(DiamonElement) {
    RegisterElementClass<DiamonElement>("DiamonElement");
}
