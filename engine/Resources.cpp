/*
 * Loads templates, sprites and text from the resource folder and owns the cached results.
 * Templates and sprites are looked up by path in a shared cache first, and a failed load is stored
 * as nullptr, so it is neither retried nor warned about again. Text is read afresh on each call.
 * Returned pointers belong to the cache and last until their entry is replaced or the cache is
 * cleared.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Texture.h"

namespace engine {

namespace {
// Sprites point at their textures without owning them, so the textures are kept here under the
// same key. Entries sit behind unique_ptr, which keeps their addresses steady as the maps grow.
struct Cache {
    std::string root;
    std::unordered_map<std::string, std::unique_ptr<Prefab>> prefabs;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
};
Cache& C() {
    static Cache c;
    return c;
}

// Compares whole segments with "..", so "a/../b" is refused and "a..b" passes.
bool SafePath(std::string_view path) {
    // Resource paths are relative names inside the resource folder.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A number that a float holds: 1e39 is finite as read but not once it is a float.
bool IsFloat(const nlohmann::json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= FLT_MAX;
}

// The settings beside a picture: {"pixelsPerUnit": n, "pivot": [x, y], "filter": "point"}. False when
// any of them is unreadable (that one keeps its default).
bool ReadSpriteMeta(const std::string& text, Texture& tex, float& ppu, Vec2& pivot) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    bool ok = true;
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        // Zero stands for an unreadable number and fails the n > 0 test below, which keeps the
        // default.
        const float n = IsFloat(*it) ? it->get<float>() : 0;
        // So small a number would make the sprite infinitely large.
        if (n > 0 && std::isfinite(static_cast<float>(std::max(tex.width(), tex.height())) / n)) ppu = n;
        else ok = false;
    }
    if (auto it = j.find("pivot"); it != j.end()) {
        if (it->is_array() && it->size() == 2 && IsFloat((*it)[0]) && IsFloat((*it)[1]))
            pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        else ok = false;
    }
    if (auto it = j.find("filter"); it != j.end()) {
        if (*it == "point") tex.filterMode = FilterMode::Point;
        else if (*it != "bilinear") ok = false;
    }
    return ok;
}

// Makes the pictures that need no file, or returns nullptr and leaves ppu alone. Both set ppu to
// their width in pixels, so they come out one world unit wide.
std::unique_ptr<Texture> BuiltinTexture(std::string_view name, float& ppu) {
    if (name == "builtin/square") {
        auto t = std::make_unique<Texture>(4, 4);
        t->Fill(Color::White());
        t->filterMode = FilterMode::Point;
        ppu = 4;
        return t;
    }
    if (name == "builtin/circle") {
        constexpr int N = 64;
        auto t = std::make_unique<Texture>(N, N);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                // Measured from the middle of the pixel, which keeps the disc symmetrical in an
                // even-sized grid.
                float dx = x + 0.5f - N / 2.0f, dy = y + 0.5f - N / 2.0f;
                // Opacity falls from 1 to 0 over the last pixel of the radius, giving a soft edge:
                // a distance of 31.5 gives 32 - 31.5 = 0.5.
                float a = mathf::Clamp01(N / 2.0f - std::sqrt(dx * dx + dy * dy));
                t->SetPixel(x, y, {1, 1, 1, a});
            }
        ppu = N;
        return t;
    }
    return nullptr;
}
}  // namespace

// Affects later reads only; what is already cached stays until ClearCache.
void Resources::SetRoot(std::string dir) { C().root = std::move(dir); }

const std::string& Resources::Root() {
    // An empty root falls back to the directory fixed at build time.
    if (C().root.empty()) C().root = OMBRIC_RESOURCE_DIR;
    return C().root;
}

const Prefab* Resources::LoadPrefab(std::string_view path) {
    std::string key(path);
    auto& cache = C().prefabs;
    // Tests for the entry, not for a non-null value, so a remembered failure also ends here.
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    std::unique_ptr<Prefab> prefab;
    if (!SafePath(path)) {
        Log::Warning("template path refused: " + key);
    } else if (auto text = ReadFile(Root() + "/" + key + ".json")) {
        prefab = Prefab::FromJson(*text, key);
    } else {
        Log::Warning("no template at resource path '" + key + "'");
    }
    return (cache[key] = std::move(prefab)).get();
}

const Prefab* Resources::AddPrefab(std::string_view path, std::unique_ptr<Prefab> prefab) {
    // Replaces an existing entry and destroys its template, so pointers to the old one must no
    // longer be in use. It also overrides a remembered failure.
    return (C().prefabs[std::string(path)] = std::move(prefab)).get();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!SafePath(path)) return std::nullopt;
    std::string base = Root() + "/" + std::string(path);
    // The exact name wins, then .json, then .txt: "intro" tries "intro", "intro.json" and
    // "intro.txt".
    for (const char* ext : {"", ".json", ".txt"})
        if (auto t = ReadFile(base + ext)) return t;
    return std::nullopt;
}

const Sprite* Resources::LoadSprite(std::string_view path) {
    std::string key(path);
    auto& sprites = C().sprites;
    if (auto it = sprites.find(key); it != sprites.end()) return it->second.get();
    float ppu = 100;
    // Built-in names are tried before the disk, so a file of the same name is not read.
    std::unique_ptr<Texture> tex = BuiltinTexture(path, ppu);
    Vec2 pivot{0.5f, 0.5f};
    if (!tex && SafePath(path)) {
        std::string base = Root() + "/" + key;
        tex = Texture::LoadPng(base + ".png");
        if (tex) {
            if (auto meta = ReadFile(base + ".meta.json"))
                if (!ReadSpriteMeta(*meta, *tex, ppu, pivot))
                    Log::Warning("picture settings " + base +
                                 ".meta.json: the unreadable values are left at their defaults");
        }
    }
    if (!tex) {
        Log::Warning("no picture at resource path '" + key + "'");
        return (sprites[key] = nullptr).get();
    }
    auto sprite = std::make_unique<Sprite>();
    // Taken before tex is moved into the cache below; the move hands over ownership but the
    // texture's address stays the same.
    sprite->texture = tex.get();
    sprite->rect = {0, 0, tex->width(), tex->height()};
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = ppu;
    sprite->name = key;
    C().textures[key] = std::move(tex);
    return (sprites[key] = std::move(sprite)).get();
}

// Frees everything handed out so far. Holders must let go first, including pools, which use
// template addresses as keys.
void Resources::ClearCache() {
    C().prefabs.clear();
    C().sprites.clear();
    C().textures.clear();
}

}  // namespace engine
