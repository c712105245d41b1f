#pragma once
// The map document: every saved item in activation order, and its JSON form
//   {"listElement":[{"elementType":0,"position":{"x":1.5,"y":-2.0,"z":0.0},"rotation":{...}}]}
// Documents come from other installations and from players' files, so reading is defensive: the
// text is parsed with limits, and a damaged record is skipped or ends the list (see Parse).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "world/BaseDotElementData.h"

class ElementRecordList;
namespace engine {
struct JsonLimits;
}

class CurrentMapData {
public:
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 8u << 20;
    // More records than painting could ever make (700 materials plus every cap) by far; a longer
    // list is refused whole rather than grinding the physics to a halt.
    static constexpr std::size_t MAX_RECORDS = 10000;
    // What the player is told when a world is refused for its size.
    static constexpr const char* TEXT_TOO_LARGE = "World too large to load!";
    static constexpr const char* TEXT_DAMAGED = "World damaged, not loaded!";
    // A coordinate beyond this many world units is far outside any play area: the record is damaged.
    static constexpr float MAX_ABS_COORDINATE = 1000.0f;

    std::vector<BaseDotElementData> listElement;

    // A document over the live records, in list order.
    static CurrentMapData FromRecords(const ElementRecordList& records);
    // Compact JSON text; numbers are written in their shortest form.
    std::string ToJson() const;

    struct ParseResult {
        bool isValid = false;    // false: not a document at all (nothing loads)
        bool isStopped = false;  // a record whose type cannot exist ended the list early
        bool isTooLarge = false;  // more records than MAX_RECORDS: refused whole (isValid false)
        int skipped = 0;         // records dropped for a damaged position or rotation
        int total = 0;           // records the document lists
    };
    // Reads a document. Not JSON, over a limit, or without a "listElement" array: nothing (isValid
    // false). A record that is not an object or has no catalog type ends the list there (the records
    // before it stay). A record with a missing, non-numeric, non-finite or absurd position or
    // rotation is skipped. Every problem is logged as a warning.
    static ParseResult Parse(std::string_view text, CurrentMapData& out);

    // A painted world holds a grain or a tile per grid cell, a few where grains settle; a document
    // that stacks many items on one spot would make the physics crawl for minutes. Keeps the first
    // MAX_PER_CELL records of every cell (0.1 units square) and drops the rest; returns how many.
    static constexpr int MAX_PER_CELL = 8;
    static int DropCrowded(std::vector<BaseDotElementData>& records);
    // Whether the text is a document at all (JSON with a "listElement" list), however many of its
    // records are sound; a text over MAX_DOCUMENT_BYTES is not judged and counts as one.
    static bool IsDocument(std::string_view text);

private:
    static engine::JsonLimits Limits();
};
