/*
 * Converts between the live element records, the in-memory document and its JSON text. FromRecords
 * and ToJson form the way out; Parse is the way in and fills listElement record by record, with
 * ReadType and ReadVec3 judging the parts of each record. Whole-document problems leave the list
 * empty, while a problem in one record either skips it or ends the list. DropCrowded is a separate
 * pass over records already read.
 */
#include "maps/CurrentMapData.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "core/GameConfig.h"
#include "engine/Log.h"
#include "engine/services/JsonUtil.h"
#include "world/ElementRecordList.h"

using nlohmann::json;

namespace {

// The float's shortest decimal form as a double, so 0.1f is written "0.1" and not "0.10000000149".
double Shortest(float f) {
    // Infinity and NaN also become 0, since JSON has no number for them.
    if (f == 0.0f || !std::isfinite(f)) return 0.0;  // no "-0.0" in documents
    char buf[32];
    // One byte is held back so the terminator that strtod needs always fits.
    auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

json Vec3Json(engine::Vec3 v) {
    json j = json::object();
    j["x"] = Shortest(v.x);
    j["y"] = Shortest(v.y);
    j["z"] = Shortest(v.z);
    return j;
}

bool IsSane(float v) {
    // The limit itself is allowed: 1000 and -1000 pass, 1000.5 does not.
    return std::isfinite(v) && std::fabs(v) <= CurrentMapData::MAX_ABS_COORDINATE;
}

// {"x":..,"y":..,"z":..}; a missing axis is 0. Anything else is damage.
std::optional<engine::Vec3> ReadVec3(const json& record, const char* key, bool isRequired, std::string& why) {
    auto it = record.find(key);
    if (it == record.end()) {
        if (isRequired) why = std::string("no \"") + key + "\"";
        // An absent optional vector becomes zero, while an absent required one returns nullopt
        // with the reason in why.
        return isRequired ? std::nullopt : std::optional<engine::Vec3>(engine::Vec3{});
    }
    if (!it->is_object()) {
        why = std::string("\"") + key + "\" is not an object";
        return std::nullopt;
    }
    float axes[3] = {0, 0, 0};
    const char* names[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        auto a = it->find(names[i]);
        if (a == it->end()) continue;
        if (!a->is_number()) {
            why = std::string("\"") + key + "." + names[i] + "\" is not a number";
            return std::nullopt;
        }
        const double d = a->get<double>();
        axes[i] = static_cast<float>(d);
        if (!IsSane(axes[i])) {
            why = std::string("\"") + key + "." + names[i] + "\" is out of range";
            return std::nullopt;
        }
    }
    return engine::Vec3{axes[0], axes[1], axes[2]};
}

// The catalog number of a record, if it has one.
std::optional<DotElementType> ReadType(const json& record) {
    auto it = record.find("elementType");
    if (it == record.end() || !it->is_number()) return std::nullopt;
    int64_t value;
    if (it->is_number_integer()) {
        value = it->get<int64_t>();
    } else {
        const double d = it->get<double>();
        // Whole numbers written as decimals are accepted, so 2.0 reads as 2 while 2.5 is refused.
        // The bound of 1e9 keeps the cast to int64_t in range.
        if (d != std::floor(d) || std::fabs(d) > 1e9) return std::nullopt;
        value = static_cast<int64_t>(d);
    }
    // Checked on the wide integer before the cast, so a number outside the catalog never becomes a
    // DotElementType.
    if (!GameConfig::IsValidValue(value)) return std::nullopt;
    return static_cast<DotElementType>(value);
}

}  // namespace

CurrentMapData CurrentMapData::FromRecords(const ElementRecordList& records) {
    CurrentMapData doc;
    doc.listElement.reserve(records.size());
    records.ForEach([&](const BaseDotElementData& r) {
        // Only type, position and rotation are carried over; anything else a live record holds
        // stays out of the document.
        BaseDotElementData copy;
        copy.elementType = r.elementType;
        copy.position = r.position;
        copy.rotation = r.rotation;
        doc.listElement.push_back(copy);
    });
    return doc;
}

std::string CurrentMapData::ToJson() const {
    json list = json::array();
    for (const BaseDotElementData& r : listElement) {
        // nlohmann keeps members sorted, which is the document's member order.
        json item = json::object();
        // Written as a plain number, the form ReadType expects when the document is read back.
        item["elementType"] = static_cast<int32_t>(r.elementType);
        item["position"] = Vec3Json(r.position);
        item["rotation"] = Vec3Json(r.rotation);
        list.push_back(std::move(item));
    }
    json doc = json::object();
    doc["listElement"] = std::move(list);
    return engine::JsonUtil::Write(doc);
}

engine::JsonLimits CurrentMapData::Limits() {
    engine::JsonLimits limits;
    limits.maxBytes = MAX_DOCUMENT_BYTES;
    limits.maxDepth = 8;  // a document is four levels deep; a little room for extra members
    // The byte limit bounds the work; the record limit is checked by Parse, so that a world too big
    // to load can be told apart from a damaged document.
    limits.maxArrayLength = 16 * MAX_RECORDS;
    return limits;
}

bool CurrentMapData::IsDocument(std::string_view text) {
    if (text.size() > MAX_DOCUMENT_BYTES) return true;  // too large to read is not known to be damaged
    const std::optional<json> doc = engine::JsonUtil::Parse(text, Limits());
    if (!doc || !doc->is_object()) return false;
    const auto list = doc->find("listElement");
    return list != doc->end() && list->is_array();
}

CurrentMapData::ParseResult CurrentMapData::Parse(std::string_view text, CurrentMapData& out) {
    ParseResult result;
    // Emptied before any check, so a refused document cannot leave records from an earlier one in
    // out.
    out.listElement.clear();
    std::optional<json> doc = engine::JsonUtil::Parse(text, Limits());
    if (!doc) {
        engine::Log::Warning("map document: refused (not valid JSON or over a limit); nothing loads");
        return result;
    }
    auto list = doc->is_object() ? doc->find("listElement") : doc->end();
    // The end test comes before is_array, because the iterator may only be dereferenced when the
    // member exists.
    if (!doc->is_object() || list == doc->end() || !list->is_array()) {
        engine::Log::Warning("map document: no \"listElement\" list; nothing loads");
        return result;
    }
    if (list->size() > MAX_RECORDS) {
        engine::Log::Warning("map document: " + std::to_string(list->size()) + " records, more than " +
                             std::to_string(MAX_RECORDS) + "; nothing loads");
        // isValid stays false here; isTooLarge is what tells this refusal from a damaged document.
        result.isTooLarge = true;
        return result;
    }
    result.isValid = true;
    result.total = static_cast<int>(list->size());
    out.listElement.reserve(list->size());
    std::size_t index = 0;
    // Take five records where number 1 has a bad position and number 3 no valid type: 0 and 2 are
    // loaded, 1 is skipped and 3 ends the loop. The result is total 5, skipped 1 and isStopped
    // true, and record 4 is not looked at.
    for (const json& item : *list) {
        std::optional<DotElementType> type = item.is_object() ? ReadType(item) : std::nullopt;
        if (!type) {
            engine::Log::Warning("map document: record " + std::to_string(index) +
                                 " has no catalog type; loading stops there");
            result.isStopped = true;
            break;
        }
        std::string why;
        std::optional<engine::Vec3> position = ReadVec3(item, "position", true, why);
        // The rotation is read only after a good position, so why still holds the position's
        // problem when that one failed.
        std::optional<engine::Vec3> rotation =
            position ? ReadVec3(item, "rotation", false, why) : std::nullopt;
        if (!position || !rotation) {
            engine::Log::Warning("map document: record " + std::to_string(index) + " skipped: " + why);
            ++result.skipped;
        } else {
            BaseDotElementData r;
            r.elementType = *type;
            r.position = *position;
            r.rotation = *rotation;
            out.listElement.push_back(r);
        }
        ++index;
    }
    return result;
}

// Parse does not call this; a caller that wants the limit applies it to the list afterwards.
int CurrentMapData::DropCrowded(std::vector<BaseDotElementData>& records) {
    std::unordered_map<int64_t, int> perCell;
    perCell.reserve(records.size());
    size_t kept = 0;
    for (const BaseDotElementData& r : records) {
        // Rounding down keeps cells the same size across zero: x -0.05 falls in cell -1 and x 0.05
        // in cell 0, where plain truncation would put both in 0.
        const auto cx = static_cast<int64_t>(std::floor(r.position.x / 0.1f));
        const auto cy = static_cast<int64_t>(std::floor(r.position.y / 0.1f));
        // The key holds the x cell in the upper 32 bits and the y cell in the lower. Masking y
        // stops the sign bits of a negative cell from spilling into x. Coordinates within 1000
        // units give cells of about 10,000 at most, which fit easily.
        if (++perCell[(cx << 32) ^ (cy & 0xffffffff)] > MAX_PER_CELL) continue;
        // Survivors are moved forward in place and keep their order; kept never passes the record
        // being read, so no unread record is overwritten.
        records[kept++] = r;
    }
    // Ten records in one cell leave kept at 8 and dropped at 2.
    const int dropped = static_cast<int>(records.size() - kept);
    records.resize(kept);
    if (dropped > 0)
        engine::Log::Warning("map document: " + std::to_string(dropped) + " records stacked on cells already holding " +
                             std::to_string(MAX_PER_CELL) + " items were left out");
    return dropped;
}
