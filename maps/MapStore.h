#pragma once
// The world's map store: documents in the save slots of the settings store, built-in maps among
// the resources, and authored built-in maps written to the resource folder.
#include "world/IMapStore.h"

class MapStore final : public IMapStore {
public:
    // The program's one store; Publish makes it IMapStore::instance.
    static MapStore& Shared();
    static void Publish();

    bool ReadDocument(std::string_view text, std::vector<BaseDotElementData>& out) override;
    bool ReadUserMap(int32_t slot, std::vector<BaseDotElementData>& out) override;
    bool ReadDefaultMap(int32_t map, std::vector<BaseDotElementData>& out) override;
    MapWriteResult WriteUserMap(int32_t slot, const ElementRecordList& records) override;
    bool WriteDefaultMap(int32_t map, const ElementRecordList& records) override;
    bool isCreateMap() const override;
};
