#pragma once
// Text as pictures: each run (text, pixel size) is rendered once with the TrueType font into a Texture of
// white glyphs on transparent texels, then drawn tinted. A font that cannot be opened logs one warning and
// the built-in box font is used instead.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"

namespace engine {

class RenderDevice;
class Texture;

class TextCache {
public:
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int MAX_RUNS = 256;  // unused runs beyond this are dropped at the end of a frame

    explicit TextCache(std::string fontPath = DEFAULT_FONT);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Switches font (opened on next use) and drops every cached run.
    void SetFontPath(std::string path);
    const std::string& fontPath() const { return fontPath_; }
    // The picture of `text` with lines `pixelSize` tall; nullptr for empty text. Valid until EndFrame.
    const Texture* Run(std::string_view text, int pixelSize);
    Vec2 Measure(std::string_view text, int pixelSize);
    // True once the font failed to open and the box font stands in.
    bool isFallback() const { return isFallback_; }
    int runCount() const { return static_cast<int>(runs_.size()); }

    // Uploads of dropped runs are forgotten by this device.
    void SetDevice(RenderDevice* device) { device_ = device; }
    void EndFrame();

private:
    struct Fonts;
    struct Entry;
    void* FontFor(int pixelSize);  // the TrueType font at that size, or nullptr
    std::string fontPath_;
    std::unique_ptr<Fonts> fonts_;
    std::unordered_map<std::string, std::unique_ptr<Entry>> runs_;
    std::string key_;
    RenderDevice* device_ = nullptr;
    long frame_ = 0;
    bool isFallback_ = false;
};

}  // namespace engine
