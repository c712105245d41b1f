// Feeds arbitrary bytes as a save slot's preview picture file and reads it the way a slot list
// does: the game's own picture reading, then the shrinking to the size a slot shows (the largest
// one and a small odd one). A crash, a hang, a sanitizer report, a memory blow-up or a shown
// picture that does not fit its size is a finding.
//
// The mutator keeps the chunk checksums of a PNG right, so changed headers and chunks reach the
// decoder instead of failing its checksum test.
//
//   build-fuzz/preview_picture_fuzz build-fuzz/corpus/preview_picture_fuzz fuzz/corpus/preview_picture_fuzz
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "engine/Texture.h"
#include "engine/services/DataFolder.h"
#include "fuzz/FuzzSupport.h"
#include "maps/SaveSlotWidget.h"
#include "maps/SlotPictureFile.h"

using fuzz::Check;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr int SLOT = 0;
constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t Crc32(const uint8_t* p, size_t n) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t ReadBigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Rewrites the checksum of every whole chunk after the signature.
void FixChunkChecksums(uint8_t* data, size_t size) {
    if (size < 8 || std::memcmp(data, PNG_SIGNATURE, 8) != 0) return;
    size_t at = 8;
    while (at + 12 <= size) {
        const size_t length = ReadBigEndian(data + at);
        if (length > size - at - 12) return;
        const uint32_t crc = Crc32(data + at + 4, length + 4);
        uint8_t* out = data + at + 8 + length;
        for (int i = 0; i < 4; ++i) out[i] = uint8_t(crc >> (24 - 8 * i));
        at += length + 12;
    }
}

const std::string& PictureFile() {
    static const std::string file = [] {
        fuzz::SilenceLog();
        engine::DataFolder::SetOverride(fuzz::ScratchFolder());
        const std::string f = SlotPictureFile::Path(SLOT);
        std::filesystem::create_directories(std::filesystem::path(f).parent_path());
        return f;
    }();
    return file;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    FixChunkChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(PictureFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // A picture without the tag of a document is taken as it is, so any document's tag will do.
    const std::string tag = SlotPictureFile::DocumentTag("{}");
    constexpr int LARGEST = SaveSlotWidget::MAX_SHOWN_SIDE;
    for (const auto& [fitWidth, fitHeight] : {std::pair{LARGEST, LARGEST}, std::pair{97, 31}}) {
        const std::unique_ptr<engine::Texture> shown =
            SaveSlotWidget::GetPictureAndShowIt(SLOT, tag, fitWidth, fitHeight);
        if (!shown) continue;
        Check(shown->width() > 0 && shown->width() <= fitWidth);
        Check(shown->height() > 0 && shown->height() <= fitHeight);
        Check(shown->data().size() ==
              static_cast<size_t>(shown->width()) * static_cast<size_t>(shown->height()) * 4);
    }
    return 0;
}
