#pragma once
// Resources by path under the resource folder: "DotElements/water" is resources/DotElements/water.json.
// Everything is loaded lazily and cached for the whole run.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Prefab;
struct Sprite;

class Resources {
public:
    static void SetRoot(std::string dir);
    static const std::string& Root();
    // The template at `path` (JSON), or nullptr with a warning naming the path.
    static const Prefab* LoadPrefab(std::string_view path);
    // Registers a template made by code under a path (tests, built-in shapes).
    static const Prefab* AddPrefab(std::string_view path, std::unique_ptr<Prefab> prefab);
    // Text of resources/<path> (exact file name, or with ".json" / ".txt" added).
    static std::optional<std::string> LoadText(std::string_view path);
    // A picture: resources/<path>.png, or a built-in shape ("builtin/square", "builtin/circle").
    static const Sprite* LoadSprite(std::string_view path);
    static void ClearCache();
};

}  // namespace engine
