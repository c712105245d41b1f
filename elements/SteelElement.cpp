/*
 * Registers the steel class with the shared template fields only.
 */
#include "elements/SteelElement.h"

#include "elements/RegisterElementClass.h"

REGISTER_COMPONENT(SteelElement) {
    RegisterElementClass<SteelElement>("SteelElement");
}
