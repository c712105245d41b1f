#pragma once
// Where saved worlds come from and go to. The map documents, the save slots and the built-in maps
// live above the world; the program publishes the one implementation at start.
#include <cstdint>
#include <string_view>
#include <vector>

class BaseDotElementData;
class ElementRecordList;

// How far a document got: handed to the store, and durable there (not only in memory for the run).
struct MapWriteResult {
    bool isWritten = false;
    bool isCommitted = false;
};

class IMapStore {
public:
    static IMapStore* instance;  // nullptr: nothing can be saved or loaded

    virtual ~IMapStore() = default;

    // The records of a document's text, in order; false (logged) when the text is no document.
    virtual bool ReadDocument(std::string_view text, std::vector<BaseDotElementData>& out) = 0;
    // The records saved in a slot / shipped as a built-in map; false (logged) when there are none.
    virtual bool ReadUserMap(int32_t slot, std::vector<BaseDotElementData>& out) = 0;
    virtual bool ReadDefaultMap(int32_t map, std::vector<BaseDotElementData>& out) = 0;
    // Writes the document of these records into a slot.
    virtual MapWriteResult WriteUserMap(int32_t slot, const ElementRecordList& records) = 0;
    // Authoring: writes a built-in map's document file; true once it is on disk.
    virtual bool WriteDefaultMap(int32_t map, const ElementRecordList& records) = 0;
    // Whether the map-authoring mode is on (placing on single cells, no limits).
    virtual bool isCreateMap() const = 0;
};
