/*
 * Moves world documents between text and element lists, for save slots, built-in maps and authored
 * maps. Both reading paths fetch their text and end in ReadDocument, which parses it, thins it out
 * and tells the player what was left behind. Writing turns records into JSON first; a slot save
 * can also carry an armed picture, whose progress is noted in the caller's SlotPictureSave.
 * Failures come back as results, not as exceptions from the picture writer.
 */
#include "maps/MapStore.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "core/GameMgr.h"
#include "core/PopupMgr.h"
#include "core/PrefsMgr.h"
#include "engine/FaultPoint.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "maps/CreateMapController.h"
#include "maps/CurrentMapData.h"
#include "maps/IMapPreviewWriter.h"
#include "maps/SlotPictureFile.h"

namespace {

// Counted in bytes, and it limits the log line only, not the document.
constexpr size_t MAX_LOGGED_DOCUMENT = 512;

// A text of 600 bytes comes back as its first 512 followed by "... (600 bytes)"; one of 512 or
// fewer comes back whole.
std::string Clipped(const std::string& text) {
    if (text.size() <= MAX_LOGGED_DOCUMENT) return text;
    return text.substr(0, MAX_LOGGED_DOCUMENT) + "... (" + std::to_string(text.size()) + " bytes)";
}

// Null before the game manager or its settings store exists; callers then give up without reading
// or writing.
PrefsMgr* Prefs() {
    return GameMgr::instance ? GameMgr::instance->prefsMgr.get() : nullptr;
}

}  // namespace

MapStore& MapStore::Shared() {
    static MapStore store;
    return store;
}

void MapStore::Publish() {
    // The interface holds a plain pointer to a function-local static, which nobody may delete.
    IMapStore::instance = &Shared();
}

// On failure `out` keeps what it held, since it is assigned only after a valid parse. Popups are
// optional: without a popup manager the result is the same and the messages are dropped.
bool MapStore::ReadDocument(std::string_view text, std::vector<BaseDotElementData>& out) {
    CurrentMapData doc;
    const CurrentMapData::ParseResult parsed = CurrentMapData::Parse(text, doc);
    PopupMgr* popups = GameMgr::instance ? GameMgr::instance->popupMgr.get() : nullptr;
    auto tell = [popups](const std::string& message) {
        if (popups) popups->ShowPopupText(message);
    };
    if (!parsed.isValid) {
        tell(parsed.isTooLarge ? CurrentMapData::TEXT_TOO_LARGE : CurrentMapData::TEXT_DAMAGED);
        return false;
    }
    const int crowded = CurrentMapData::DropCrowded(doc.listElement);
    // Elements that failed to parse are told apart from those dropped for crowding. With a total
    // of 100, 92 left and 5 crowded, lost is 3: the player reads "97 of 100 loaded", then "5
    // stacked items left out".
    const int lost = parsed.total - static_cast<int>(doc.listElement.size()) - crowded;
    if (lost > 0)
        tell("World damaged: " + std::to_string(parsed.total - lost) + " of " + std::to_string(parsed.total) +
             " loaded");
    if (crowded > 0) tell(std::to_string(crowded) + " stacked items left out");
    out = std::move(doc.listElement);
    return true;
}

bool MapStore::ReadUserMap(int32_t slot, std::vector<BaseDotElementData>& out) {
    PrefsMgr* prefs = Prefs();
    if (!prefs) return false;
    const std::string text = prefs->GetUserMapData(slot);
    // Clipped: a slot may hold megabytes.
    engine::Log::Info("LoadCurrentUserMap: " + Clipped(text));
    // An empty slot is a quiet false, without the damaged-world message that parsing could bring
    // up.
    return !text.empty() && ReadDocument(text, out);
}

bool MapStore::ReadDefaultMap(int32_t map, std::vector<BaseDotElementData>& out) {
    const std::string path = "MapData/Datas/Map " + std::to_string(map);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning("LoadCurrentDefaultMap: no built-in map '" + path + "'");
        return false;
    }
    return ReadDocument(*text, out);
}

MapWriteResult MapStore::WriteUserMap(int32_t slot, const ElementRecordList& records) {
    MapWriteResult result;
    PrefsMgr* prefs = Prefs();
    if (!prefs) return result;
    const std::string text = CurrentMapData::FromRecords(records).ToJson();
    // A picture armed for another slot is ignored: armed for 2, a save into 1 writes the document
    // alone. The pointer is borrowed and is not cleared here, so whoever arms it must keep it
    // alive and disarm it.
    SlotPictureSave* picture = picture_ && picture_->writer && picture_->slot == slot ? picture_ : nullptr;
    if (picture) {
        try {
            // The tag is made from the very text stored below, which is what ties the picture to
            // this document.
            picture->writer->SaveToPNGUserMap(slot, SlotPictureFile::DocumentTag(text));
            picture->isStaged = true;
        } catch (const std::exception& e) {
            picture->error = e.what();
            return result;
        }
        engine::FaultPoint::Pass("picture-staged");
    }
    // isCommitted carries the store's answer, while isWritten says only that the save got as far
    // as handing the document over.
    result.isCommitted = prefs->SetUserMapData(slot, text);
    result.isWritten = true;
    engine::FaultPoint::Pass("document-committed");
    if (picture) {
        // Put in place even when the store keeps the document only in memory: the pair then agrees
        // for this run, and after a restart the picture's tag tells it from the older document.
        try {
            picture->writer->PublishUserMapPicture(slot);
            picture->isPublished = true;
        } catch (const std::exception& e) {
            // The document stays saved; the failure shows as isStaged without isPublished, with
            // the reason in error.
            picture->error = e.what();
        }
        engine::FaultPoint::Pass("picture-published");
    }
    return result;
}

bool MapStore::WriteDefaultMap(int32_t map, const ElementRecordList& records) {
    const std::string path = CreateMapController::AuthoredMapFile(map);
    std::error_code ec;
    // The error code keeps this call from throwing over a folder it cannot make; the stream then
    // fails to open and is caught below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << CurrentMapData::FromRecords(records).ToJson();
    out.close();
    // Tested after close, because buffered text may reach the disk only then: one test covers
    // opening, writing and flushing.
    if (!out) {
        engine::Log::Error("cannot write " + path);
        return false;
    }
    engine::Log::Info("filepath: " + path);
    return true;
}

bool MapStore::isCreateMap() const {
    return CreateMapController::instance && CreateMapController::instance->isCreateMap;
}
