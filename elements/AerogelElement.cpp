/*
 * Registers the class under its template name; it adds nothing to BaseDotElement's behaviour.
 */
#include "elements/AerogelElement.h"

#include "elements/RegisterElementClass.h"

REGISTER_COMPONENT(AerogelElement) {
    RegisterElementClass<AerogelElement>("AerogelElement");
}
