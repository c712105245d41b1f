/*
 * Registers the sand class with the shared template fields only.
 */
#include "elements/SandElement.h"

#include "elements/RegisterElementClass.h"

REGISTER_COMPONENT(SandElement) {
    RegisterElementClass<SandElement>("SandElement");
}
