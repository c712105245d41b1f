/*
 * Text runs are rendered into textures once, and the same texture is handed back while the run
 * stays in use. Run builds a key from the clamped size and the text, looks it up, and on a miss
 * asks FontFor for an open font and falls back to the box font when no picture comes of it. Each
 * use stamps the entry with the frame counter, which EndFrame advances before it drops idle
 * entries. A device, if set, is told of a dropped texture while that texture still exists.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/render/BoxFont.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {
constexpr int MIN_SIZE = 4, MAX_SIZE = 256;
constexpr long DROP_UNUSED_AFTER = 600;  // frames

// The static is set on the first call only, so a failed start is neither tried nor logged again.
bool TtfReady() {
    static bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Warning(std::string("cannot start the font library: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

// Takes over `s` and frees it whether or not the conversion succeeds; the caller must not use it
// afterwards.
std::unique_ptr<Texture> FromSurface(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    auto tex = std::make_unique<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be wider than its w * 4 bytes of texels.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&tex->mutableData()[static_cast<size_t>(row) * static_cast<size_t>(rgba->w) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}
}  // namespace

struct TextCache::Fonts {
    std::unordered_map<int, TTF_Font*> bySize;
    ~Fonts() { Close(); }
    void Close() {
        for (auto& [size, font] : bySize)
            if (font) TTF_CloseFont(font);
        bySize.clear();
    }
};

struct TextCache::Entry {
    std::unique_ptr<Texture> texture;
    long lastUsed = 0;
};

TextCache::TextCache(std::string fontPath)
    : fontPath_(std::move(fontPath)), fonts_(std::make_unique<Fonts>()) {
    runs_.reserve(MAX_RUNS * 2);
    key_.reserve(128);
}

TextCache::~TextCache() = default;

void TextCache::SetFontPath(std::string path) {
    for (auto& [key, entry] : runs_)
        if (device_) device_->Forget(entry->texture.get());
    runs_.clear();
    fonts_->Close();
    fontPath_ = std::move(path);
    isFallback_ = false;
}

// A failed open sets isFallback_ for all sizes, even those already open, until SetFontPath resets
// it.
void* TextCache::FontFor(int pixelSize) {
    if (isFallback_) return nullptr;
    auto it = fonts_->bySize.find(pixelSize);
    if (it != fonts_->bySize.end()) return it->second;
    TTF_Font* font = TtfReady() ? TTF_OpenFont(fontPath_.c_str(), pixelSize) : nullptr;
    if (!font) {
        // One warning, then the box font for good (until another font is chosen).
        Log::Warning("cannot open font " + fontPath_ + " (" + TTF_GetError() +
                     "); text uses the built-in box font");
        isFallback_ = true;
        return nullptr;
    }
    fonts_->bySize[pixelSize] = font;
    return font;
}

const Texture* TextCache::Run(std::string_view text, int pixelSize) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    key_.clear();
    // The size goes in as raw bytes of fixed length, so it cannot run into the text. Written as
    // digits, size 12 with "34" and size 123 with "4" would share the key "1234".
    key_.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    key_.append(text);
    auto it = runs_.find(key_);
    if (it != runs_.end()) {
        it->second->lastUsed = frame_;
        return it->second->texture.get();
    }
    std::unique_ptr<Texture> tex;
    if (auto* font = static_cast<TTF_Font*>(FontFor(pixelSize))) {
        std::string line(text);  // the font library wants a terminated string
        tex =
            FromSurface(TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), SDL_Color{255, 255, 255, 255}, 0));
    }
    // Also covers a single failed rendering, which leaves isFallback_ alone.
    if (!tex) tex = BoxFont::Render(text, pixelSize);
    if (!tex) return nullptr;
    tex->filterMode = FilterMode::Point;  // drawn at its own size
    auto entry = std::make_unique<Entry>();
    entry->texture = std::move(tex);
    entry->lastUsed = frame_;
    const Texture* result = entry->texture.get();
    runs_.emplace(key_, std::move(entry));
    return result;
}

Vec2 TextCache::Measure(std::string_view text, int pixelSize) {
    const Texture* t = Run(text, pixelSize);
    return t ? Vec2{static_cast<float>(t->width()), static_cast<float>(t->height())} : Vec2{};
}

void TextCache::EndFrame() {
    ++frame_;
    // Taken once before the loop, so a crowded pass drops every run idle for more than one frame,
    // not just enough to get back to MAX_RUNS. As frame_ has already advanced, a run used in the
    // frame now ending has idle 1 and stays.
    bool crowded = runs_.size() > static_cast<size_t>(MAX_RUNS);
    for (auto it = runs_.begin(); it != runs_.end();) {
        long idle = frame_ - it->second->lastUsed;
        if (idle > DROP_UNUSED_AFTER || (crowded && idle > 1)) {
            if (device_) device_->Forget(it->second->texture.get());
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
