#pragma once
// The world's map store: documents in the save slots of the settings store, built-in maps among
// the resources, and authored built-in maps written to the resource folder.
#include <cstdint>
#include <string>

#include "world/IMapStore.h"

class IMapPreviewWriter;

// A slot's preview picture that goes with its next document, and how far it got.
struct SlotPictureSave {
    IMapPreviewWriter* writer = nullptr;
    int32_t slot = -1;
    bool isStaged = false;     // written beside its place, on disk
    bool isPublished = false;  // in place of the slot's earlier picture
    std::string error;         // what stopped it
};

class MapStore final : public IMapStore {
public:
    // The program's one store; Publish makes it IMapStore::instance.
    static MapStore& Shared();
    static void Publish();

    bool ReadDocument(std::string_view text, std::vector<BaseDotElementData>& out) override;
    bool ReadUserMap(int32_t slot, std::vector<BaseDotElementData>& out) override;
    bool ReadDefaultMap(int32_t map, std::vector<BaseDotElementData>& out) override;
    // With a picture armed for the slot: the picture is staged, the document committed, then the
    // picture put in place, so that a crash anywhere leaves a pair that SlotPictureFile can settle.
    // A picture that cannot be staged stops the save before the document is touched.
    MapWriteResult WriteUserMap(int32_t slot, const ElementRecordList& records) override;
    bool WriteDefaultMap(int32_t map, const ElementRecordList& records) override;
    bool isCreateMap() const override;

    // The picture the next WriteUserMap of its slot saves with the document; nullptr disarms.
    void ArmPicture(SlotPictureSave* picture) { picture_ = picture; }

private:
    SlotPictureSave* picture_ = nullptr;
};
