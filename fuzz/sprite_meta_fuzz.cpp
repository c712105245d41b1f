// Feeds arbitrary bytes as the settings file beside a picture ("<picture>.meta.json": pixels per
// unit, pivot, filter) and loads the sprite through the resource cache, as a damaged resource
// folder would. A crash, a sanitizer report, no sprite for a readable picture, or a sprite whose
// size or pivot is not finite is a finding.
//
//   build-fuzz/sprite_meta_fuzz -dict=fuzz/json.dict build-fuzz/corpus/sprite_meta_fuzz \
//       fuzz/corpus/sprite_meta_fuzz
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "fuzz/FuzzSupport.h"

using fuzz::Check;

namespace {

// A resource folder of its own holding one 3x2 picture, "Fuzz/picture".
const std::string& MetaFile() {
    static const std::string file = [] {
        fuzz::SilenceLog();
        const std::string root = fuzz::ScratchFolder() + "/resources";
        std::filesystem::create_directories(root + "/Fuzz");
        engine::Texture picture(3, 2);
        picture.Fill(engine::Color::White());
        Check(picture.SavePng(root + "/Fuzz/picture.png"));
        engine::Resources::SetRoot(root);
        return root + "/Fuzz/picture.meta.json";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(MetaFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Resources::ClearCache();  // nothing else in this process holds a sprite
    const engine::Sprite* sprite = engine::Resources::LoadSprite("Fuzz/picture");
    Check(sprite != nullptr && sprite->texture != nullptr);
    Check(sprite->rect.w == 3 && sprite->rect.h == 2);
    Check(std::isfinite(sprite->pixelsPerUnit) && sprite->pixelsPerUnit > 0);
    Check(std::isfinite(sprite->pivot.x) && std::isfinite(sprite->pivot.y));
    const engine::Vec2 extents = sprite->boundsExtents();
    Check(std::isfinite(extents.x) && std::isfinite(extents.y));
    return 0;
}
