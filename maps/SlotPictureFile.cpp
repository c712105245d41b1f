/*
 * Keeps one PNG per save slot on disk and replaces it in two steps, so that picture and document
 * can be matched again after an interrupted save. Stage writes the new picture to a side file, and
 * Publish moves it over the old one once the document is stored. SettleAll goes through side files
 * left behind, and Settle compares the tag inside each with the hash of the slot's document to
 * finish or drop that save. Read checks the same tag before it decodes a picture.
 */
#include "maps/SlotPictureFile.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DurableFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FOLDER = "UserImages";
constexpr std::string_view SIDE_SUFFIX = ".new";
constexpr std::string_view OLD_SIDE_SUFFIX = ".part";  // what earlier versions wrote beside a picture

std::string FileName(int32_t slot) {
    return "Map " + std::to_string(slot) + ".png";
}

// The slot number of "Map {n}.png" followed by `suffix`, or -1.
int32_t SlotOf(std::string_view name, std::string_view suffix) {
    constexpr std::string_view prefix = "Map ", ext = ".png";
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return -1;
    name.remove_prefix(prefix.size());
    name.remove_suffix(suffix.size());
    if (!name.ends_with(ext)) return -1;
    name.remove_suffix(ext.size());
    int32_t slot = -1;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), slot);
    // Rejects an empty or overflowing number, and trailing characters as in "Map 3a.png".
    if (ec != std::errc{} || end != name.data() + name.size() || slot < 0) return -1;
    // Rebuilding the name accepts just the spelling FileName writes: "Map 07.png" parses as 7 but
    // rebuilds as "Map 7.png", so it gives -1.
    return FileName(slot) == std::string(prefix) + std::string(name) + std::string(ext) ? slot : -1;
}

// Returns no bytes and a reason in `why` on failure. The size is checked before the buffer is
// allocated, so an oversized file costs no memory.
std::vector<uint8_t> ReadBytes(const std::string& file, std::string& why) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        why = "cannot read its size";
        return {};
    }
    if (size == 0 || size > SlotPictureFile::MAX_BYTES) {
        why = size == 0 ? "the file is empty" : "the file is too large";
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
        why = "cannot read it";
        return {};
    }
    return bytes;
}

void RemoveSide(const std::string& side, const char* reason) {
    std::error_code ec;
    // False also when the file was already gone; then there is nothing to log or sync. The folder
    // sync is best effort and its result is ignored.
    if (fs::remove(side, ec)) {
        engine::Log::Warning("slot picture: removed " + side + " (" + reason + ")");
        std::string why;
        engine::DurableFile::SyncFolder(fs::path(side).parent_path().string(), why);
    }
}

}  // namespace

// 64-bit FNV-1a over the raw bytes, as 16 zero-padded hex digits. Stored pictures carry this text,
// so a changed algorithm would make them all count as showing another world.
std::string SlotPictureFile::DocumentTag(std::string_view document) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : document) {
        // Without the cast, bytes above 127 would be sign-extended where char is signed, and tags
        // would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

std::string SlotPictureFile::Path(int32_t slot) {
    return engine::DataFolder::Join(std::string(FOLDER) + "/" + FileName(slot));
}

std::string SlotPictureFile::SidePath(int32_t slot) {
    const std::string path = Path(slot);
    // An empty path stays empty, so callers can still recognise that there is no place for the
    // file.
    return path.empty() ? path : path + std::string(SIDE_SUFFIX);
}

void SlotPictureFile::Stage(int32_t slot, std::span<const uint8_t> png) {
    const std::string side = SidePath(slot);
    if (side.empty()) throw std::runtime_error("no place for the picture in the data folder");
    const fs::path folder = fs::path(side).parent_path();
    std::error_code ec;
    const bool isNewFolder = fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error("cannot create " + folder.string() + ": " + ec.message());
    std::string why;
    // A newly made folder is itself an entry in its parent, so the parent is synced before the
    // picture is written.
    if (isNewFolder && !engine::DurableFile::SyncFolder(folder.parent_path().string(), why))
        throw std::runtime_error(why);
    if (!engine::DurableFile::Write(side, png, why)) {
        fs::remove(side, ec);
        throw std::runtime_error(why);
    }
}

void SlotPictureFile::Publish(int32_t slot) {
    std::string why;
    if (!engine::DurableFile::Replace(SidePath(slot), Path(slot), why)) throw std::runtime_error(why);
}

// A matching tag means the document was stored and just the final move is lacking, so the move is
// done here. Otherwise the slot still holds a different document or none, and the side file is
// dropped while the published picture stays. A side file without a tag counts as not matching.
void SlotPictureFile::Settle(int32_t slot, std::string_view document) {
    const std::string side = SidePath(slot);
    std::error_code ec;
    if (side.empty() || !fs::exists(side, ec)) return;
    std::string why;
    const std::vector<uint8_t> bytes = ReadBytes(side, why);
    // Only a whole file goes into place: one cut short was being written when the program stopped,
    // so its document was never committed.
    if (document.empty() || !engine::Texture::IsPngComplete(bytes) ||
        engine::Texture::FindPngText(bytes, TAG_KEYWORD) != DocumentTag(document)) {
        RemoveSide(side, "its save did not finish");
        return;
    }
    if (!engine::DurableFile::Replace(side, Path(slot), why)) {
        // The side file is not removed here, so the next SettleAll can try again.
        engine::Log::Warning("slot picture: " + why);
        return;
    }
    engine::Log::Warning("slot picture: the picture of slot " + std::to_string(slot) +
                         " was put in place after an interrupted save");
}

int SlotPictureFile::SettleAll(const std::function<std::string(int32_t)>& documentOf) {
    const std::string folder = engine::DataFolder::Join(FOLDER);
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return 0;
    // Paths are gathered first, because settling renames and deletes files in the very folder
    // being listed.
    std::vector<fs::path> found;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (SlotOf(name, SIDE_SUFFIX) >= 0 || SlotOf(name, OLD_SIDE_SUFFIX) >= 0) found.push_back(e.path());
    }
    for (const fs::path& p : found) {
        const std::string name = p.filename().string();
        if (const int32_t slot = SlotOf(name, SIDE_SUFFIX); slot >= 0)
            Settle(slot, documentOf(slot));
        else
            RemoveSide(p.string(), "left by an interrupted save");
    }
    // Counts the side files found, whether they were put in place, removed or left.
    return static_cast<int>(found.size());
}

SlotPictureFile::Picture SlotPictureFile::Read(int32_t slot, std::string_view documentTag, int fitWidth,
                                               int fitHeight) {
    Picture picture;
    const std::string file = Path(slot);
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) {
        picture.why = "no picture file";
        return picture;
    }
    const std::vector<uint8_t> bytes = ReadBytes(file, picture.why);
    // Set ahead of the checks, so a failed read or decode below returns with this status and its
    // reason.
    picture.status = Status::Unreadable;
    if (bytes.empty()) return picture;
    const std::optional<std::string> tag = engine::Texture::FindPngText(bytes, TAG_KEYWORD);
    // A picture without a tag passes this test and is shown unmatched; only a tag that differs
    // rejects it.
    if (tag && *tag != documentTag) {
        picture.status = Status::OtherWorld;
        picture.why = "it shows another world than the slot's document";
        return picture;
    }
    picture.texture = engine::Texture::DecodePngFitted(bytes, MAX_SIDE, fitWidth, fitHeight, &picture.why);
    if (picture.texture) picture.status = Status::Shown;
    return picture;
}
