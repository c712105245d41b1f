#pragma once
// Re-creates a saved world from its records, in order, each at its saved pose. No population
// limit applies: a document may hold more than painting allows.
#include <span>

class BaseDotElementData;
class IWorldRegistry;

class MapRebuilder {
public:
    // Returns the number of items created; stops at the first record without a template (logged).
    static int Rebuild(std::span<const BaseDotElementData> records, IWorldRegistry& world);
};
