/*
 * Registers the glass component by name, adding no template fields here.
 */
#include "elements/GlassElement.h"

#include "elements/RegisterElementClass.h"

REGISTER_COMPONENT(GlassElement) {
    RegisterElementClass<GlassElement>("GlassElement");
}
