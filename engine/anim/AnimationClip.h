#pragma once
// Keyframed animation of an object tree: tracks of one property each on an object found by a child path
// relative to the animator's object ("" is that object, "Body/Arm" a grandchild), sampled by linear
// interpolation (sprites switch at their key times), plus named events at marked times.
//
//   {"length": 0.5, "loop": false,
//    "tracks": [{"path": "Body", "property": "localRotation", "keys": [[0, 0], [0.5, 90]]},
//               {"property": "sprite", "keys": [[0, "Fx/boom1"], [0.25, "Fx/boom2"]]},
//               {"property": "color", "keys": [[0, [1, 1, 1, 1]], [0.5, [1, 1, 1, 0]]]}],
//    "events": [{"time": 0.5, "name": "DespawnSelf"}]}
//
// Properties: localPosition.x, localPosition.y, localRotation (z degrees), localScale.x, localScale.y,
// sprite and color / color.a (of a SpriteRenderer on the target).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Sprite;

enum class AnimProperty : uint8_t {
    LocalPositionX,
    LocalPositionY,
    LocalRotation,
    LocalScaleX,
    LocalScaleY,
    Sprite,
    ColorAlpha,
    Color,
};

struct FloatKey {
    float time, value;
};
struct ColorKey {
    float time;
    Color value;
};
struct SpriteKey {
    float time;
    const Sprite* sprite;
};

struct AnimationTrack {
    std::string path;
    AnimProperty property = AnimProperty::LocalPositionX;
    std::vector<FloatKey> keys;      // float properties
    std::vector<ColorKey> colors;    // Color
    std::vector<SpriteKey> sprites;  // Sprite
    bool isRenderer() const {
        return property == AnimProperty::Sprite || property == AnimProperty::ColorAlpha ||
               property == AnimProperty::Color;
    }
};

struct AnimationEvent {
    float time;
    std::string name;
};

class AnimationClip {
public:
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // kept sorted by time

    // Keys and events must be sorted by time: call after editing in code (FromJson does it).
    void SortKeys();
    static float Sample(const std::vector<FloatKey>& keys, float t);
    static Color Sample(const std::vector<ColorKey>& keys, float t);
    static const Sprite* Sample(const std::vector<SpriteKey>& keys, float t);

    // Parses clip data; nullptr with a warning naming `where` on bad data.
    static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& j, std::string_view where);
    // The clip at resource path `path` (JSON), loaded once and cached; nullptr with a warning.
    static const AnimationClip* Load(std::string_view path);
    static bool ParseProperty(std::string_view name, AnimProperty& out);
};

}  // namespace engine
