#pragma once
// A save slot's preview picture, "UserImages/Map {n}.png" in the data folder, kept paired with the
// slot's document: a picture names the document it shows by a tag in a PNG text chunk. A save writes
// the new picture beside its place ("Map {n}.png.new", flushed to disk), commits the document, then
// renames the picture into place. Whatever point a crash stops that at, Settle pairs them again: a
// side file that shows the stored document goes into place (its commit happened), any other goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Texture;
}

class SlotPictureFile {
public:
    static constexpr const char* TAG_KEYWORD = "MapDocument";
    // A preview is as wide as the screen and shorter than it: 4096 covers 4K screens either way, and
    // the largest picture accepted takes 64 MB for the moment it is decoded.
    static constexpr int MAX_SIDE = 4096;
    // A file larger than this is not a preview of ours (a 4096-wide one is a few megabytes).
    static constexpr std::uintmax_t MAX_BYTES = 32u << 20;

    enum class Status { Shown, Missing, Unreadable, OtherWorld };
    struct Picture {
        std::unique_ptr<engine::Texture> texture;  // set when Shown
        Status status = Status::Missing;
        std::string why;  // for the log
    };

    // The tag of a document's text: a 64-bit FNV-1a hash in hex.
    static std::string DocumentTag(std::string_view document);
    // The slot's picture and its side file (empty when the data folder refuses the name).
    static std::string Path(int32_t slot);
    static std::string SidePath(int32_t slot);

    // Writes PNG bytes as the slot's side file, on disk when it returns; throws std::runtime_error.
    static void Stage(int32_t slot, std::span<const uint8_t> png);
    // Renames the side file over the slot's picture; throws std::runtime_error.
    static void Publish(int32_t slot);
    // Puts a complete side file showing `document` in place, and removes any other.
    static void Settle(int32_t slot, std::string_view document);
    // Settles every side file in the picture folder against the stored documents (documentOf gives a
    // slot's) and removes the leftovers of older writers; returns how many such files it found.
    static int SettleAll(const std::function<std::string(int32_t)>& documentOf);

    // The slot's picture fitted within fitWidth x fitHeight, if it is a sound PNG no larger than
    // MAX_SIDE that shows the document with this tag (a picture without a tag is taken as it is).
    static Picture Read(int32_t slot, std::string_view documentTag, int fitWidth, int fitHeight);
};
