/*
 * Makes the liana's tile class available by name through RegisterTileClass.
 */
#include "plants/TilePlantElement.h"

#include "engine/ComponentRegistry.h"
#include "plants/LianaLeaf.h"

REGISTER_COMPONENT(TilePlantElement) {
    RegisterTileClass<TilePlantElement>("TilePlantElement");
}
