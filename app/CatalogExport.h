#pragma once
// The catalog as JSON, one row per line: what the generators under tools/ build their data from
// (ombric --print-catalog), so no generator keeps a copy of the catalog.
#include <string>

class CatalogExport {
public:
    // {"items": [row per type in value order], "tabs": [tab per category in value order]}
    static std::string Json();
};
