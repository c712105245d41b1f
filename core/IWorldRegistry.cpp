/*
 * Numbers each registry on construction; the first gets serial 1.
 */
#include "core/IWorldRegistry.h"

IWorldRegistry* IWorldRegistry::instance = nullptr;

namespace {
uint32_t lastSerial = 0;
}

IWorldRegistry::IWorldRegistry() : serial_(++lastSerial) {}
