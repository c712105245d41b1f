#pragma once
// Pictures in memory: RGBA8 texels with pixel access. The renderer uploads them when they change.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// A picture's size as its PNG header gives it, read without decoding the picture.
struct PngHeader {
    int width = 0, height = 0;
};

// A PNG text chunk: a keyword (1 to 79 printable Latin-1 characters) and its text.
struct PngText {
    std::string keyword, text;
};

class Texture {
public:
    // Decoding refuses pictures wider or taller than this unless told otherwise: a few bytes of header
    // can ask for gigabytes, and no art or screen of ours comes near it.
    static constexpr int MAX_PNG_SIDE = 8192;

    Texture(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Texel (x, y) with y = 0 the bottom row, as pictures are addressed in the world.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    uint32_t GetPixelRgba8(int x, int y) const;
    void SetPixelRgba8(int x, int y, uint32_t rgba);
    // Rows top first, 4 bytes per texel (R, G, B, A): the layout of PNG files and render targets.
    const std::vector<uint8_t>& data() const { return pixels_; }
    std::vector<uint8_t>& mutableData() { return pixels_; }
    void Fill(Color c);
    // Marks the texels changed so the next draw uploads them.
    void Apply();
    unsigned version() const { return version_; }
    FilterMode filterMode = FilterMode::Bilinear;

    // PNG only (the signature is checked), no side above maxSide; nullptr (logged) otherwise.
    static std::unique_ptr<Texture> LoadPng(const std::string& file, int maxSide = MAX_PNG_SIDE);
    static std::unique_ptr<Texture> DecodePng(std::span<const uint8_t> png, int maxSide = MAX_PNG_SIDE);
    // As DecodePng, then shrunk to fit within fitWidth x fitHeight keeping its proportions (each texel
    // the average of the texels it covers); a picture that fits keeps its size. On failure nullptr,
    // and `why` (when given) says what was wrong.
    static std::unique_ptr<Texture> DecodePngFitted(std::span<const uint8_t> png, int maxSide, int fitWidth,
                                                    int fitHeight, std::string* why = nullptr);
    // The header of PNG bytes; nullopt unless they start with the PNG signature and a sound header.
    static std::optional<PngHeader> ReadPngHeader(std::span<const uint8_t> png);
    // The text of the first text chunk named `keyword` before the picture data; nullopt when none.
    static std::optional<std::string> FindPngText(std::span<const uint8_t> png, std::string_view keyword);
    // Whether the bytes end with the PNG end chunk, as a file cut short by a crash does not.
    static bool IsPngComplete(std::span<const uint8_t> png);

    bool SavePng(const std::string& file) const;
    std::vector<uint8_t> EncodePng(std::span<const PngText> texts = {}) const;  // empty on failure

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    unsigned version_;  // unique across all textures, so a reused address never looks unchanged
};

struct RectInt {
    int x = 0, y = 0, w = 0, h = 0;  // texels; y from the bottom
};

// A rectangle of a texture drawn in the world: `pixelsPerUnit` texels make one world unit.
struct Sprite {
    const Texture* texture = nullptr;
    RectInt rect;
    Vec2 pivot{0.5f, 0.5f};  // fraction of the rectangle
    float pixelsPerUnit = 100.0f;
    std::string name;
    Vec2 size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }  // world units
    Vec2 boundsExtents() const { return size() * 0.5f; }
};

}  // namespace engine
