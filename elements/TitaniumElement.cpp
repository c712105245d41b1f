/*
 * Registers the class under its own name, with no fields added here.
 */
#include "elements/TitaniumElement.h"

#include "elements/RegisterElementClass.h"

REGISTER_COMPONENT(TitaniumElement) {
    RegisterElementClass<TitaniumElement>("TitaniumElement");
}
