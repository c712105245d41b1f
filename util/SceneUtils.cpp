/*
 * Offers stateless helpers for finding transforms, copying a sprite's part of a texture and
 * reading text resources.
 */
#include "util/SceneUtils.h"

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/Transform.h"

using namespace engine;

Transform* SceneUtils::FindTransformRecursive(const Transform* parent, const char* name) {
    if (!parent || !name) return nullptr;
    return parent->FindRecursive(name);
}

std::unique_ptr<Texture> SceneUtils::ConvertSpriteToTexture(const Sprite* sprite) {
    if (!sprite || !sprite->texture) return nullptr;
    const Texture& src = *sprite->texture;
    const RectInt& r = sprite->rect;
    auto tex = std::make_unique<Texture>(r.w, r.h);
    tex->filterMode = src.filterMode;
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) {
            // Shifts by the rectangle's corner: with a corner at (10, 20), texel (3, 4) is read
            // from (13, 24).
            const int sx = r.x + x, sy = r.y + y;
            if (IsInsideMatrix(sx, sy, src.width(), src.height()))
                tex->SetPixelRgba8(x, y, src.GetPixelRgba8(sx, sy));
        }
    tex->Apply();
    return tex;
}

std::string SceneUtils::LoadTextFile(std::string_view path) {
    std::optional<std::string> text = Resources::LoadText(path);
    // A missing resource and an empty one look the same to the caller.
    return text ? std::move(*text) : std::string();
}
