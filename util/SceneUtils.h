#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
class Transform;
struct Sprite;
}  // namespace engine

// Small helpers shared by game code.
class SceneUtils {
public:
    // The descendant of `parent` named exactly `name`: the direct children first, in order; then each
    // child's subtree the same way. The first match wins; nullptr when none matches or `parent` is null.
    static engine::Transform* FindTransformRecursive(const engine::Transform* parent, const char* name);
    static engine::Transform* FindTransformRecursive(const engine::Transform* parent,
                                                     const std::string& name) {
        return FindTransformRecursive(parent, name.c_str());
    }
    // A new texture of the sprite's rectangle size holding that rectangle's texels (transparent where the
    // rectangle lies outside its texture); nullptr without a sprite or texture.
    static std::unique_ptr<engine::Texture> ConvertSpriteToTexture(const engine::Sprite* sprite);
    // True when 0 <= x < width and 0 <= y < height.
    static bool IsInsideMatrix(int x, int y, int width, int height) {
        return x >= 0 && y >= 0 && x < width && y < height;
    }
    // The text of the text resource at `path`, or "" when there is none.
    static std::string LoadTextFile(std::string_view path);
};
