#pragma once
// Pictures in memory: RGBA8 texels with pixel access. The renderer uploads them when they change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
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

    static std::unique_ptr<Texture> LoadPng(const std::string& file);             // nullptr on failure
    static std::unique_ptr<Texture> DecodePng(const uint8_t* data, size_t size);  // nullptr on failure
    bool SavePng(const std::string& file) const;
    std::vector<uint8_t> EncodePng() const;  // empty on failure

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
