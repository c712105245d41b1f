/*
 * Registers the soil class with the shared template fields only.
 */
#include "elements/SoilElement.h"

#include "elements/RegisterElementClass.h"

REGISTER_COMPONENT(SoilElement) {
    RegisterElementClass<SoilElement>("SoilElement");
}
