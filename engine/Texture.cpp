#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

namespace engine {

namespace {
unsigned nextVersion = 1;
}

Texture::Texture(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0), version_(nextVersion++) {}

void Texture::Apply() { version_ = nextVersion++; }

static size_t Offset(int w, int h, int x, int y) {
    return (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
}

uint32_t Texture::GetPixelRgba8(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[Offset(width_, height_, x, y)];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Texture::SetPixelRgba8(int x, int y, uint32_t c) {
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

static std::unique_ptr<Texture> FromSurface(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto tex = std::make_unique<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&tex->mutableData()[static_cast<size_t>(row) * static_cast<size_t>(rgba->w) * 4],
                    static_cast<uint8_t*>(rgba->pixels) + row * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

std::unique_ptr<Texture> Texture::LoadPng(const std::string& file) {
    auto t = FromSurface(IMG_Load(file.c_str()));
    if (!t) Log::Warning("cannot read picture " + file + ": " + IMG_GetError());
    return t;
}

std::unique_ptr<Texture> Texture::DecodePng(const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > (64u << 20)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return FromSurface(nullptr);
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    return FromSurface(surface);
}

static SDL_Surface* ToSurface(const Texture& t) {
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

std::vector<uint8_t> Texture::EncodePng() const {
    std::vector<uint8_t> out;
    SDL_Surface* s = ToSurface(*this);
    if (!s) return out;
    // SDL 2 has no growing memory stream: write into a buffer that an uncompressed picture fits.
    size_t cap = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4 + 4096;
    std::vector<uint8_t> buf(cap);
    SDL_RWops* mem = SDL_RWFromMem(buf.data(), static_cast<int>(cap));
    if (mem && IMG_SavePNG_RW(s, mem, 0) == 0) {
        auto len = static_cast<size_t>(SDL_RWtell(mem));
        buf.resize(len);
        out = std::move(buf);
    }
    if (mem) SDL_RWclose(mem);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace engine
