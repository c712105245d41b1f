/*
 * Holds the shared store pointer, null until an implementation is published.
 */
#include "world/IMapStore.h"

IMapStore* IMapStore::instance = nullptr;
