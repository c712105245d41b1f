// A save slot's picture file: any size or kind of file is read safely, only a PNG of a sane size
// is decoded, a picture names the world it shows, and the side file of an interrupted save settles.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "maps/SlotPictureFile.h"
#include "tests/common/CoreTestSupport.h"
#include "tests/maps/MapDialogFixture.h"

namespace fs = std::filesystem;
using Status = SlotPictureFile::Status;

namespace {

constexpr uint32_t RED = 0xff0000ff, BLUE = 0x0000ffff;
constexpr const char* DOC = R"({"listElement":[]})";
const std::string DOC_TAG = SlotPictureFile::DocumentTag(DOC);

// A picture whose left half is red and right half blue.
std::vector<uint8_t> Png(int w, int h, std::vector<engine::PngText> texts = {}) {
    engine::Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixelRgba8(x, y, x < w / 2 ? RED : BLUE);
    return t.EncodePng(texts);
}

std::vector<uint8_t> Tagged(std::string_view document) {
    return Png(8, 4, {{SlotPictureFile::TAG_KEYWORD, SlotPictureFile::DocumentTag(document)}});
}

uint32_t Crc(const uint8_t* p, size_t n) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

// The signature, a header of the given size and the end chunk: 57 bytes that ask for w x h texels.
std::vector<uint8_t> HeaderOnly(uint32_t w, uint32_t h) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
    b.insert(b.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    const uint32_t crc = Crc(&b[12], 17);
    for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(crc >> s));
    b.insert(b.end(), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82});
    return b;
}

void WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SlotPictureTest : ::testing::Test {
    maptest::TempDataFolder data;
    LogCapture log;
    fs::path Picture(int slot) const { return SlotPictureFile::Path(slot); }
    fs::path Side(int slot) const { return SlotPictureFile::SidePath(slot); }
};

TEST_F(SlotPictureTest, PicturesOfAnySizeAreShrunkToTheSlotWithoutReadingPastThem) {
    const struct {
        int w, h;
        bool isShown;
        int shownW, shownH;
    } cases[] = {
        {1, 1, true, 1, 1},
        {769, 1, true, 384, 1},
        {1, 769, true, 1, 228},
        {20000, 1, false, 0, 0},  // over the side limit: refused before decoding
        {SlotPictureFile::MAX_SIDE, 3, true, 384, 1},
        {SlotPictureFile::MAX_SIDE + 1, 1, false, 0, 0},
        {768, 2, true, 384, 1},
        {300, 200, true, 300, 200},  // fits: kept as it is
        {720, 1000, true, 164, 228},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        WriteFile(Picture(0), Png(c.w, c.h));
        const SlotPictureFile::Picture p = SlotPictureFile::Read(0, DOC_TAG, 384, 228);
        ASSERT_EQ(p.status, c.isShown ? Status::Shown : Status::Unreadable) << p.why;
        if (!c.isShown) {
            EXPECT_NE(p.why.find("larger than 4096"), std::string::npos) << p.why;
            continue;
        }
        ASSERT_TRUE(p.texture);
        EXPECT_EQ(p.texture->width(), c.shownW);
        EXPECT_EQ(p.texture->height(), c.shownH);
        // Each texel is the mean of those it covers: the halves stay red and blue.
        EXPECT_EQ(p.texture->GetPixelRgba8(0, 0), c.w == 1 ? BLUE : RED);
        EXPECT_EQ(p.texture->GetPixelRgba8(c.shownW - 1, c.shownH - 1), BLUE);
    }
    // Three texels, two red and one blue, shown as one: their mean, rounded.
    engine::Texture three(3, 1);
    for (int x = 0; x < 3; ++x) three.SetPixelRgba8(x, 0, x < 2 ? RED : BLUE);
    WriteFile(Picture(0), three.EncodePng());
    const SlotPictureFile::Picture one = SlotPictureFile::Read(0, DOC_TAG, 1, 1);
    ASSERT_TRUE(one.texture);
    EXPECT_EQ(one.texture->GetPixelRgba8(0, 0), 0xaa0055ffu);
}

TEST_F(SlotPictureTest, OnlyASoundPngOfASaneSizeIsDecoded) {
    const std::vector<uint8_t> good = Png(40, 30);
    std::vector<uint8_t> badCrc = good;
    badCrc[20] ^= 1;  // inside the header's width
    const std::vector<uint8_t> bmp = {'B', 'M', 70, 0, 0,  0, 0, 0, 0,    0,    54, 0, 0,    0,    40,
                                      0,   0,   0,  1, 0,  0, 0, 1, 0,    0,    0,  1, 0,    32,   0,
                                      0,   0,   0,  0, 16, 0, 0, 0, 0x13, 0x0b, 0,  0, 0x13, 0x0b, 0,
                                      0,   0,   0,  0, 0,  0, 0, 0, 0,    255,  0,  0, 255};
    const std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0,   0, 0, ',', 0,
                                      0,   0,   0,   1,   0,   1,   0, 0, 2, 2, 'D', 1, 0, ';'};
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why;
    } cases[] = {
        {"header of 20000x20000", HeaderOnly(20000, 20000), "larger than 4096"},
        {"header of 4096x4096 and no data", HeaderOnly(4096, 4096), "cut short"},
        {"a BMP picture", bmp, "not a PNG"},
        {"a GIF picture", gif, "not a PNG"},
        {"damaged header", badCrc, "not a PNG"},
        {"first half of a PNG", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2),
         "cut short"},
        {"empty file", {}, "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Picture(3), c.bytes);
        const SlotPictureFile::Picture p = SlotPictureFile::Read(3, DOC_TAG, 384, 228);
        EXPECT_EQ(p.status, Status::Unreadable);
        EXPECT_FALSE(p.texture);
        EXPECT_NE(p.why.find(c.why), std::string::npos) << p.why;
    }
    fs::remove(Picture(3));
    EXPECT_EQ(SlotPictureFile::Read(3, DOC_TAG, 384, 228).status, Status::Missing);
    fs::create_directories(Picture(3));
    EXPECT_EQ(SlotPictureFile::Read(3, DOC_TAG, 384, 228).status, Status::Missing)
        << "a folder is no picture";
}

TEST_F(SlotPictureTest, APictureShowsOnlyTheWorldItNames) {
    const std::string other = R"({"listElement":[{"elementType":0,"position":{"x":1,"y":2,"z":0}}]})";
    WriteFile(Picture(1), Tagged(DOC));
    EXPECT_EQ(SlotPictureFile::Read(1, DOC_TAG, 384, 228).status, Status::Shown);
    EXPECT_EQ(SlotPictureFile::Read(1, SlotPictureFile::DocumentTag(other), 384, 228).status,
              Status::OtherWorld);
    // A picture from before pictures named their world is taken as it is.
    WriteFile(Picture(1), Png(8, 4));
    EXPECT_EQ(SlotPictureFile::Read(1, SlotPictureFile::DocumentTag(other), 384, 228).status, Status::Shown);
    EXPECT_NE(SlotPictureFile::DocumentTag(DOC), SlotPictureFile::DocumentTag(other));
}

TEST_F(SlotPictureTest, TheSideFileOfAnInterruptedSaveGoesInPlaceOnlyWhenItsDocumentWasCommitted) {
    const std::string committed = R"({"listElement":[{"elementType":3,"position":{"x":0,"y":0,"z":0}}]})";
    const std::vector<uint8_t> old = Tagged(DOC), fresh = Tagged(committed);
    const struct {
        const char* name;
        std::vector<uint8_t> side;
        std::string document;
        bool isPutInPlace;
    } cases[] = {
        {"saved up to the commit", fresh, committed, true},
        {"stopped before the commit", fresh, DOC, false},
        {"cut short while written", std::vector<uint8_t>(fresh.begin(), fresh.end() - 12), committed, false},
        {"a picture without a name", Png(8, 4), committed, false},
        {"into a slot that is empty", fresh, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Picture(2), old);
        WriteFile(Side(2), c.side);
        SlotPictureFile::Settle(2, c.document);
        EXPECT_FALSE(fs::exists(Side(2)));
        EXPECT_EQ(ReadFile(Picture(2)), c.isPutInPlace ? c.side : old);
    }

    // At start every slot's side file is settled; what older versions left beside a picture goes too.
    WriteFile(Side(0), fresh);
    WriteFile(Side(4), fresh);
    WriteFile(fs::path(Picture(5)).concat(".part"), fresh);
    const fs::path notOurs = fs::path(Picture(0)).parent_path() / "Map 01.png.new";
    WriteFile(notOurs, fresh);
    std::map<int32_t, std::string> documents = {{0, committed}, {4, DOC}};
    EXPECT_EQ(SlotPictureFile::SettleAll([&](int32_t slot) { return documents[slot]; }), 3);
    EXPECT_EQ(ReadFile(Picture(0)), fresh);
    EXPECT_FALSE(fs::exists(Picture(4)));
    EXPECT_FALSE(fs::exists(Side(0)));
    EXPECT_FALSE(fs::exists(Side(4)));
    EXPECT_FALSE(fs::exists(fs::path(Picture(5)).concat(".part")));
    EXPECT_TRUE(fs::exists(notOurs)) << "not a name a save writes";
}

}  // namespace

namespace {

// Pictures the fuzzer found that made the decoder loop forever: cut at a chunk boundary, or a
// chunk reaching past the end of a file that does end in its end chunk.
TEST(SlotPictureBytes, PicturesCutAtAChunkAreRefusedAtOnce) {
    for (const char* name : {"preview_cut_after_ancillary_chunk.png", "preview_chunk_past_the_end.png"}) {
        std::ifstream in(std::string(OMBRIC_RESOURCE_DIR) + "/../fuzz/corpus/preview_picture_fuzz/" + name,
                         std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(engine::Texture::DecodePng(bytes, 4096), nullptr) << name;
    }
}

}  // namespace
