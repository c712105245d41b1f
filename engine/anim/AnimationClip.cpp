/*
 * Builds keyframed clips from JSON and samples their tracks at a given time. Load looks in a cache
 * by path and, on a miss, parses the text and passes it to FromJson, which checks the fields it
 * reads, fills the key list that suits each track's property and sorts everything by time. The
 * Sample overloads binary-search those lists, so they depend on that order. One bad field rejects
 * the whole clip with a warning.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

using nlohmann::json;

namespace {
// A number that a float holds: 1e39 is finite as read but not once it is a float.
bool Finite(const json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= FLT_MAX;
}

// A key is [time, value] or {"time": t, "value": v}.
bool SplitKey(const json& k, const json*& time, const json*& value) {
    if (k.is_array() && k.size() == 2) {
        time = &k[0];
        value = &k[1];
    } else if (k.is_object() && k.contains("time") && k.contains("value")) {
        time = &k["time"];
        value = &k["value"];
    } else {
        return false;
    }
    // Only the time is checked here. What makes a valid value depends on the property, so FromJson
    // checks that itself. Both pointers refer into k and last only as long as it does.
    return Finite(*time);
}

// Accepts three or four numbers, with alpha 1 when it is left out. Channels are not clamped, and
// out is written only on success.
bool ReadColor(const json& v, Color& out) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    for (auto& e : v)
        if (!Finite(e)) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
    return true;
}

// Index of the first key later than t, or keys.size() when there is none. A key exactly at t
// counts as passed: times 0, 0.5, 0.5, 1 give 3 at t = 0.5, so the last of several equal keys
// wins.
template <class Key>
size_t KeyAfter(const std::vector<Key>& keys, float t) {
    return static_cast<size_t>(
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; }) -
        keys.begin());
}

// Built on first use. Entries are never erased, so pointers returned by Load stay valid until the
// program shuts down.
std::unordered_map<std::string, std::unique_ptr<AnimationClip>>& Cache() {
    static std::unordered_map<std::string, std::unique_ptr<AnimationClip>> cache;
    return cache;
}
}  // namespace

// Names must match exactly, including case, and out is left untouched when none does. Both
// spellings of the rotation lead to the same property.
bool AnimationClip::ParseProperty(std::string_view name, AnimProperty& out) {
    static constexpr struct {
        std::string_view name;
        AnimProperty property;
    } NAMES[] = {
        {"localPosition.x", AnimProperty::LocalPositionX},
        {"localPosition.y", AnimProperty::LocalPositionY},
        {"localRotation", AnimProperty::LocalRotation},
        {"localRotation.z", AnimProperty::LocalRotation},
        {"localScale.x", AnimProperty::LocalScaleX},
        {"localScale.y", AnimProperty::LocalScaleY},
        {"sprite", AnimProperty::Sprite},
        {"color.a", AnimProperty::ColorAlpha},
        {"color", AnimProperty::Color},
    };
    for (auto& n : NAMES)
        if (n.name == name) {
            out = n.property;
            return true;
        }
    return false;
}

// The sorts are stable so that keys with equal times keep their listed order, which decides the
// one that wins in KeyAfter. Two keys at the same time thus make a sudden jump.
void AnimationClip::SortKeys() {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    for (auto& t : tracks) {
        std::stable_sort(t.keys.begin(), t.keys.end(), byTime);
        std::stable_sort(t.colors.begin(), t.colors.end(), byTime);
        std::stable_sort(t.sprites.begin(), t.sprites.end(), byTime);
    }
    std::stable_sort(events.begin(), events.end(), byTime);
}

// Holds the first value before the first key and the last value after the last; t is not wrapped
// for looping clips. With keys (0, 0) and (0.5, 90), t = 0.25 finds index 1, a fraction of 0.5 and
// the value 45.
float AnimationClip::Sample(const std::vector<FloatKey>& keys, float t) {
    if (keys.empty()) return 0;
    size_t i = KeyAfter(keys, t);
    if (i == 0) return keys.front().value;
    if (i == keys.size()) return keys.back().value;
    const FloatKey &a = keys[i - 1], &b = keys[i];
    float span = b.time - a.time;
    // Sorted keys give a.time <= t < b.time, hence a positive span. The test matters for lists
    // left unsorted after an edit.
    return span > 0 ? mathf::Lerp(a.value, b.value, (t - a.time) / span) : b.value;
}

Color AnimationClip::Sample(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return Color::White();
    size_t i = KeyAfter(keys, t);
    if (i == 0) return keys.front().value;
    if (i == keys.size()) return keys.back().value;
    const ColorKey &a = keys[i - 1], &b = keys[i];
    float span = b.time - a.time;
    return span > 0 ? Color::Lerp(a.value, b.value, (t - a.time) / span) : b.value;
}

const Sprite* AnimationClip::Sample(const std::vector<SpriteKey>& keys, float t) {
    if (keys.empty()) return nullptr;
    size_t i = KeyAfter(keys, t);
    return keys[i == 0 ? 0 : i - 1].sprite;
}

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const json& j, std::string_view where) {
    // Returns a null pointer constant that converts to the function's unique_ptr, so each failing
    // check can log and leave in one statement; the partly built clip is freed on the way out.
    auto fail = [&](const std::string& why) {
        Log::Warning("animation clip '" + std::string(where) + "': " + why);
        return nullptr;
    };
    if (!j.is_object()) return fail("a clip must be a JSON object");
    auto clip = std::make_unique<AnimationClip>();
    clip->name = std::string(where);
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) return fail("name must be a text");
        clip->name = it->get<std::string>();
    }
    if (auto it = j.find("length"); it != j.end()) {
        if (!Finite(*it) || it->get<float>() < 0) return fail("length must be a number of seconds >= 0");
        clip->length = it->get<float>();
    }
    if (auto it = j.find("loop"); it != j.end()) {
        if (!it->is_boolean()) return fail("loop must be true or false");
        clip->loop = it->get<bool>();
    }
    if (auto it = j.find("tracks"); it != j.end()) {
        if (!it->is_array()) return fail("tracks must be a list");
        for (auto& tj : *it) {
            AnimationTrack track;
            if (!tj.is_object() || !tj.contains("property") || !tj["property"].is_string())
                return fail("each track needs a \"property\"");
            std::string prop = tj["property"].get<std::string>();
            if (!ParseProperty(prop, track.property)) return fail("unknown property '" + prop + "'");
            if (auto p = tj.find("path"); p != tj.end()) {
                if (!p->is_string()) return fail("a track path must be a text");
                track.path = p->get<std::string>();
            }
            // An empty list is refused too, so each parsed track has at least one key in the list
            // its property uses.
            auto keys = tj.find("keys");
            if (keys == tj.end() || !keys->is_array() || keys->empty())
                return fail("track '" + prop + "' needs a list of keys");
            for (auto& k : *keys) {
                const json *time = nullptr, *value = nullptr;
                if (!SplitKey(k, time, value)) return fail("a key must be [time, value]");
                float t = time->get<float>();
                if (track.property == AnimProperty::Sprite) {
                    if (!value->is_string() && !value->is_null())
                        return fail("a sprite key's value must be a picture path or null");
                    const Sprite* s =
                        value->is_null() ? nullptr : Resources::LoadSprite(value->get<std::string>());
                    track.sprites.push_back({t, s});
                } else if (track.property == AnimProperty::Color) {
                    Color c;
                    if (!ReadColor(*value, c)) return fail("a color key's value must be [r, g, b(, a)]");
                    track.colors.push_back({t, c});
                } else {
                    // All remaining properties, color.a among them, are single numbers and go to
                    // the float keys.
                    if (!Finite(*value)) return fail("a '" + prop + "' key's value must be a number");
                    track.keys.push_back({t, value->get<float>()});
                }
            }
            clip->tracks.push_back(std::move(track));
        }
    }
    if (auto it = j.find("events"); it != j.end()) {
        if (!it->is_array()) return fail("events must be a list");
        for (auto& e : *it) {
            if (!e.is_object() || !e.contains("time") || !Finite(e["time"]) || !e.contains("name") ||
                !e["name"].is_string())
                return fail("an event needs a \"time\" and a \"name\"");
            clip->events.push_back({e["time"].get<float>(), e["name"].get<std::string>()});
        }
    }
    // Done last, so the JSON may list keys and events in any order.
    clip->SortKeys();
    return clip;
}

const AnimationClip* AnimationClip::Load(std::string_view path) {
    auto& cache = Cache();
    std::string key(path);
    // A stored null counts as a hit, so a missing or bad clip is read and warned about once, and
    // later calls quietly return nullptr.
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    std::unique_ptr<AnimationClip> clip;
    if (auto text = Resources::LoadText(path)) {
        // The false argument turns parse exceptions off; bad text yields a discarded value
        // instead.
        json j = json::parse(*text, nullptr, false);
        if (j.is_discarded())
            Log::Warning("animation clip '" + key + "': not valid JSON");
        else
            clip = FromJson(j, key);
    } else {
        Log::Warning("no animation clip at resource path '" + key + "'");
    }
    // Reached on failure as well, which is what puts the null in the cache. The cache owns the
    // clip and callers only borrow it.
    return (cache[key] = std::move(clip)).get();
}

}  // namespace engine
