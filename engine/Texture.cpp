/*
 * Holds RGBA pixels in memory and moves them to and from PNG through SDL_image. Decoding reads the
 * header by hand, refuses sides over the caller's limit and checks the chunk layout before the
 * library sees the data; the result is converted to RGBA32 and, if a smaller fit is asked for,
 * averaged down. Encoding writes into a fixed memory buffer and can splice text chunks in behind
 * the header, where FindPngText looks for them. Rows are stored top first, while pixel coordinates
 * count from the bottom. Versions come from one shared counter.
 */
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

namespace {
unsigned nextVersion = 1;

constexpr std::array<uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t CHUNK_OVERHEAD = 12;  // length, type, CRC
// 8 + 12 + 13 = 33 bytes: the signature and a complete IHDR chunk.
constexpr size_t HEADER_END = PNG_SIGNATURE.size() + CHUNK_OVERHEAD + 13;
// Larger files are refused before reading: no picture of ours comes near it.
constexpr std::uintmax_t MAX_PNG_FILE_BYTES = 128u << 20;

// Builds the table for the reflected CRC-32 that PNG uses; each entry is the effect of one byte
// value after eight shifts.
constexpr std::array<uint32_t, 256> CrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}
constexpr std::array<uint32_t, 256> CRC_TABLE = CrcTable();

uint32_t Crc32(const uint8_t* p, size_t n) {
    // PNG wants the register to start as all ones and to be inverted at the end.
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) c = CRC_TABLE[(c ^ p[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

uint32_t Be32(const uint8_t* p) {
    // The casts come before the shifts because a byte promotes to int, where shifting by 24 could
    // reach the sign bit.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

bool IsLatin1Printable(unsigned char c) {
    // Leaves out 127 to 160, the control codes and the non-breaking space, which PNG bars from
    // keywords.
    return (c >= 32 && c <= 126) || c >= 161;
}

bool IsValidKeyword(std::string_view k) {
    if (k.empty() || k.size() > 79 || k.front() == ' ' || k.back() == ' ') return false;
    return std::all_of(k.begin(), k.end(),
                       [](char c) { return IsLatin1Printable(static_cast<unsigned char>(c)); });
}

// A tEXt chunk, ready to splice into a file.
std::vector<uint8_t> TextChunk(const PngText& t) {
    std::vector<uint8_t> chunk;
    // The length field counts only the data: "Title" with "Hi" gives 5 + 1 + 2 = 8, and the whole
    // chunk takes 20 bytes.
    const size_t length = t.keyword.size() + 1 + t.text.size();
    PutBe32(chunk, static_cast<uint32_t>(length));
    for (char c : std::string_view("tEXt")) chunk.push_back(static_cast<uint8_t>(c));
    chunk.insert(chunk.end(), t.keyword.begin(), t.keyword.end());
    chunk.push_back(0);
    chunk.insert(chunk.end(), t.text.begin(), t.text.end());
    // The CRC covers type and data but not the length field, so it starts at byte 4 and spans
    // length + 4 bytes.
    PutBe32(chunk, Crc32(chunk.data() + 4, length + 4));
    return chunk;
}

// Whether the chunks of PNG bytes are whole: each one's length within the file, image data before
// the end chunk, and the end chunk last. The decoder loops forever on a picture cut short at a
// chunk boundary, so nothing else reaches it.
bool AreChunksWhole(std::span<const uint8_t> png) {
    // The caller must have passed ReadPngHeader first; with fewer bytes than the signature, the
    // unsigned subtraction below would wrap.
    size_t at = PNG_SIGNATURE.size();
    bool hasData = false;
    while (png.size() - at >= CHUNK_OVERHEAD) {
        const size_t length = Be32(&png[at]);
        // Compared with what remains, not by adding to `at`, so a huge length can't overflow.
        if (length > png.size() - at - CHUNK_OVERHEAD) return false;
        const char* type = reinterpret_cast<const char*>(&png[at + 4]);
        if (std::memcmp(type, "IDAT", 4) == 0) hasData = true;
        at += CHUNK_OVERHEAD + length;
        // Bytes after the end chunk make the picture fail as well.
        if (std::memcmp(type, "IEND", 4) == 0) return hasData && at == png.size();
    }
    return false;
}

// The picture of PNG bytes as an RGBA32 surface (the caller frees it), or nullptr with the reason.
SDL_Surface* DecodeRgba(std::span<const uint8_t> png, int maxSide, std::string& why) {
    // The size is known from the header alone, so a small file that declares huge sides is refused
    // before pixels are allocated for it.
    const std::optional<PngHeader> header = Texture::ReadPngHeader(png);
    if (!header) {
        why = "not a PNG picture";
        return nullptr;
    }
    if (header->width > maxSide || header->height > maxSide) {
        why = "a " + std::to_string(header->width) + "x" + std::to_string(header->height) +
              " picture is larger than " + std::to_string(maxSide) + " on a side";
        return nullptr;
    }
    // SDL takes the buffer size as an int.
    if (png.size() > static_cast<size_t>(INT_MAX)) {
        why = "the file is too large";
        return nullptr;
    }
    if (!AreChunksWhole(png)) {
        why = "the picture is cut short or damaged";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* decoded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here on success and failure alike.
    if (rw) SDL_RWclose(rw);
    if (!decoded) {
        why = std::string("cannot decode: ") + IMG_GetError();
        return nullptr;
    }
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    // The converted surface is a separate copy, so the decoded one is freed even if the conversion
    // failed.
    SDL_FreeSurface(decoded);
    if (!rgba) why = std::string("cannot convert: ") + SDL_GetError();
    return rgba;
}

// The whole of a file of at most `limit` bytes; empty when it cannot be read or is larger.
std::vector<uint8_t> ReadFile(const std::string& file, std::uintmax_t limit, std::string& why) {
    // Opened at the end so that tellg gives the size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        why = "cannot open";
        return {};
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > limit) {
        why = "the file is too large";
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in) {
        why = "cannot read";
        return {};
    }
    // An empty file also arrives here and returns no bytes with `why` untouched, which is how
    // LoadPng tells it from a failure.
    return bytes;
}

}  // namespace

// Negative sides become 0. The buffer is sized from the clamped members, so they must be declared
// before pixels_. New pixels are transparent black.
Texture::Texture(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0), version_(nextVersion++) {}

// Setting pixels leaves the version alone; call this after a batch of edits so that a comparison
// of versions shows the change.
void Texture::Apply() { version_ = nextVersion++; }

static size_t Offset(int w, int h, int x, int y) {
    // Flips y, as row 0 in memory is the top one: in a 4x3 texture, (1, 0) is at (2 * 4 + 1) * 4 =
    // 36.
    return (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
}

uint32_t Texture::GetPixelRgba8(int x, int y) const {
    // Outside the picture the answer is 0, the same as a transparent black pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[Offset(width_, height_, x, y)];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Texture::SetPixelRgba8(int x, int y, uint32_t c) {
    // Writes outside the picture are ignored, so callers can draw shapes that overlap the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[Offset(width_, height_, x, y)];
    p[0] = uint8_t(c >> 24);
    p[1] = uint8_t(c >> 16);
    p[2] = uint8_t(c >> 8);
    p[3] = uint8_t(c);
}

Color Texture::GetPixel(int x, int y) const {
    uint32_t c = GetPixelRgba8(x, y);
    return Color::Rgba8(uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
}

void Texture::SetPixel(int x, int y, Color c) { SetPixelRgba8(x, y, c.ToRgba8()); }

void Texture::Fill(Color c) {
    uint32_t v = c.ToRgba8();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixelRgba8(x, y, v);
}

std::optional<PngHeader> Texture::ReadPngHeader(std::span<const uint8_t> png) {
    // This one size test covers all the fixed offsets read below.
    if (png.size() < HEADER_END || !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), png.begin()))
        return std::nullopt;
    const uint8_t* chunk = png.data() + PNG_SIGNATURE.size();
    if (Be32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) return std::nullopt;
    // Type and data start at byte 4 of the chunk; the stored CRC follows them at byte 21.
    if (Crc32(chunk + 4, 4 + 13) != Be32(chunk + 8 + 13)) return std::nullopt;
    const uint32_t w = Be32(chunk + 8), h = Be32(chunk + 12);
    // PNG forbids zero sides, and the upper bound makes the casts to int exact.
    if (w == 0 || h == 0 || w > uint32_t(INT_MAX) || h > uint32_t(INT_MAX)) return std::nullopt;
    return PngHeader{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<std::string> Texture::FindPngText(std::span<const uint8_t> png, std::string_view keyword) {
    if (!ReadPngHeader(png)) return std::nullopt;
    size_t at = PNG_SIGNATURE.size();
    while (png.size() - at >= CHUNK_OVERHEAD) {
        const size_t length = Be32(&png[at]);
        const char* type = reinterpret_cast<const char*>(&png[at + 4]);
        // The search ends at the image data, so text chunks placed after it are not found.
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) break;
        if (length > png.size() - at - CHUNK_OVERHEAD) break;  // cut short
        if (std::memcmp(type, "tEXt", 4) == 0) {
            const std::string_view data(reinterpret_cast<const char*>(&png[at + 8]), length);
            const size_t nul = data.find('\0');
            // The keyword runs up to the first null and must match in full; the first matching
            // chunk wins.
            if (nul != std::string_view::npos && data.substr(0, nul) == keyword)
                return std::string(data.substr(nul + 1));
        }
        at += CHUNK_OVERHEAD + length;
    }
    return std::nullopt;
}

// Looks only at the header and the last 12 bytes, so it is quick but says nothing about the chunks
// between. The end chunk carries no data, so its CRC is constant too.
bool Texture::IsPngComplete(std::span<const uint8_t> png) {
    static constexpr uint8_t IEND[CHUNK_OVERHEAD] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    return png.size() >= HEADER_END + CHUNK_OVERHEAD && ReadPngHeader(png) &&
           std::equal(std::begin(IEND), std::end(IEND), png.end() - CHUNK_OVERHEAD);
}

// A texture of an RGBA32 surface (which it frees), shrunk to fit within fitWidth x fitHeight.
static std::unique_ptr<Texture> FromRgba(SDL_Surface* rgba, int fitWidth, int fitHeight) {
    // 64-bit, because the products of two sides below can exceed an int.
    const int64_t w = rgba->w, h = rgba->h;
    const int64_t fw = std::max(fitWidth, 1), fh = std::max(fitHeight, 1);
    int64_t ow = w, oh = h;
    if (w > fw || h > fh) {
        // The side that overflows more fits exactly; the other keeps the proportions (rounded).
        if (w * fh >= h * fw) {
            ow = fw;
            // 400x200 into 100x100: 400 * 100 >= 200 * 100, so the width becomes 100 and the
            // height (20000 + 200) / 400 = 50. The clamp keeps very flat pictures at least one
            // texel high.
            oh = std::clamp((h * fw + w / 2) / w, int64_t{1}, h);
        } else {
            oh = fh;
            ow = std::clamp((w * fh + h / 2) / h, int64_t{1}, w);
        }
    }
    auto out = std::make_unique<Texture>(static_cast<int>(ow), static_cast<int>(oh));
    std::vector<uint8_t>& dst = out->mutableData();
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so the pitch can exceed width * 4 and the rows are copied one by one.
    const size_t pitch = static_cast<size_t>(rgba->pitch);
    if (ow == w && oh == h) {
        const size_t rowBytes = static_cast<size_t>(w) * 4;
        for (int64_t row = 0; row < h; ++row)
            std::memcpy(&dst[static_cast<size_t>(row) * rowBytes], src + static_cast<size_t>(row) * pitch,
                        rowBytes);
    } else {
        // Output texel (x, y) is the mean of source columns [x*w/ow, (x+1)*w/ow) and rows likewise:
        // every source texel counts once, and no span is empty because ow <= w and oh <= h.
        std::vector<uint64_t> sums(static_cast<size_t>(ow) * 4);
        for (int64_t y = 0; y < oh; ++y) {
            // Shrinking 5 rows to 2 gives the spans 0-1 and 2-4: each span starts where the one
            // before ended.
            const int64_t y0 = y * h / oh, y1 = (y + 1) * h / oh;
            // The sums hold one output row at a time, so the source is read in memory order.
            std::fill(sums.begin(), sums.end(), 0);
            for (int64_t sy = y0; sy < y1; ++sy) {
                const uint8_t* row = src + static_cast<size_t>(sy) * pitch;
                for (int64_t x = 0; x < ow; ++x) {
                    const int64_t x0 = x * w / ow, x1 = (x + 1) * w / ow;
                    uint64_t* sum = &sums[static_cast<size_t>(x) * 4];
                    for (int64_t sx = x0; sx < x1; ++sx)
                        for (size_t c = 0; c < 4; ++c) sum[c] += row[static_cast<size_t>(sx) * 4 + c];
                }
            }
            for (int64_t x = 0; x < ow; ++x) {
                // Adding half the count rounds to nearest: a sum of 7 over 2 texels gives (7 + 1)
                // / 2 = 4. Each channel, alpha included, is averaged on its own.
                const auto count = static_cast<uint64_t>((y1 - y0) * ((x + 1) * w / ow - x * w / ow));
                for (size_t c = 0; c < 4; ++c)
                    dst[static_cast<size_t>(y * ow + x) * 4 + c] =
                        static_cast<uint8_t>((sums[static_cast<size_t>(x) * 4 + c] + count / 2) / count);
            }
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::unique_ptr<Texture> Texture::LoadPng(const std::string& file, int maxSide) {
    std::string why;
    const std::vector<uint8_t> bytes = ReadFile(file, MAX_PNG_FILE_BYTES, why);
    SDL_Surface* rgba = bytes.empty() ? nullptr : DecodeRgba(bytes, maxSide, why);
    if (!rgba) {
        Log::Warning("cannot read picture " + file + ": " + (why.empty() ? "the file is empty" : why));
        return nullptr;
    }
    // Fitting a picture to its own size takes the plain copy path.
    return FromRgba(rgba, rgba->w, rgba->h);
}

std::unique_ptr<Texture> Texture::DecodePng(std::span<const uint8_t> png, int maxSide) {
    // No side can exceed INT_MAX, so nothing is shrunk. The reason for a failure is dropped; the
    // caller sees only nullptr.
    return DecodePngFitted(png, maxSide, INT_MAX, INT_MAX);
}

std::unique_ptr<Texture> Texture::DecodePngFitted(std::span<const uint8_t> png, int maxSide, int fitWidth,
                                                  int fitHeight, std::string* why) {
    std::string reason;
    SDL_Surface* rgba = DecodeRgba(png, maxSide, reason);
    if (!rgba) {
        // Written only on failure; after a success the caller's string keeps its old content.
        if (why) *why = reason;
        return nullptr;
    }
    return FromRgba(rgba, fitWidth, fitHeight);
}

static SDL_Surface* ToSurface(const Texture& t) {
    // The surface borrows the texture's pixels without copying, so it must not outlive the
    // texture, and freeing it leaves them alone. The const_cast is there because SDL takes a
    // mutable pointer; the savers here only read through it.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t.data().data()), t.width(), t.height(), 32,
                                              t.width() * 4, SDL_PIXELFORMAT_RGBA32);
}

bool Texture::SavePng(const std::string& file) const {
    SDL_Surface* s = ToSurface(*this);
    if (!s) return false;
    int rc = IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) Log::Warning("cannot write picture " + file + ": " + IMG_GetError());
    return rc == 0;
}

std::vector<uint8_t> Texture::EncodePng(std::span<const PngText> texts) const {
    std::vector<uint8_t> out;
    for (const PngText& t : texts) {
        // All texts are checked before encoding starts, and one bad entry gives an empty result. A
        // null in the text is refused because null separates it from the keyword.
        if (!IsValidKeyword(t.keyword) || t.text.find('\0') != std::string::npos) {
            Log::Warning("PNG text '" + t.keyword + "': not a valid keyword and text");
            return out;
        }
    }
    // SDL 2 has no growing memory stream: write into a buffer that even an incompressible picture
    // fits (raw texels, a filter byte per row, the compressor's block overhead).
    const uint64_t raw = static_cast<uint64_t>(width_) * static_cast<uint64_t>(height_) * 4;
    // For 100x100 this is 40000 + 625 + 100 + 8192 = 48917 bytes.
    const uint64_t cap = raw + raw / 64 + static_cast<uint64_t>(height_) + 8192;
    if (cap > static_cast<uint64_t>(INT_MAX)) return out;
    SDL_Surface* s = ToSurface(*this);
    if (!s) return out;
    std::vector<uint8_t> buf(static_cast<size_t>(cap));
    SDL_RWops* mem = SDL_RWFromMem(buf.data(), static_cast<int>(cap));
    // The 0 keeps SDL_image from closing the stream, whose position is still needed to trim the
    // buffer to the bytes written.
    if (mem && IMG_SavePNG_RW(s, mem, 0) == 0) {
        buf.resize(static_cast<size_t>(SDL_RWtell(mem)));
        out = std::move(buf);
    }
    if (mem) SDL_RWclose(mem);
    SDL_FreeSurface(s);
    if (out.empty() || texts.empty()) return out;
    // Text chunks go right after the header, so a reader finds them without reading the picture data.
    std::vector<uint8_t> chunks;
    for (const PngText& t : texts) {
        const std::vector<uint8_t> c = TextChunk(t);
        chunks.insert(chunks.end(), c.begin(), c.end());
    }
    // Relies on IHDR being the first chunk, as PNG requires. Joining the chunks beforehand means
    // the picture data is shifted only once, and the texts keep their order.
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(HEADER_END), chunks.begin(), chunks.end());
    return out;
}

}  // namespace engine
