/*
 * Turns JSON template values into typed component members and keeps the table of component classes
 * by name. A setter stored in a class's field table calls the Read overload for its member's type,
 * which checks the JSON kind and range before it writes, and otherwise logs through Warn. List
 * overloads run the same single-value readers once per element. Object and transform fields are
 * resolved by path below the template's root object, so that tree has to stand before they are
 * read.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

namespace engine {

using nlohmann::json;

// The registry is built on the first call, so a registration finds it ready whatever the order in
// which source files are initialised.
ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

// The returned pointer survives later Add calls, since an unordered_map keeps its elements in
// place when it rehashes. Adding the same name again changes the entry it points to.
const ComponentRegistry::ClassInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = classes_.find(std::string(name));
    return it == classes_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::ClassNames() const {
    std::vector<std::string> names;
    for (auto& [name, info] : classes_) names.push_back(name);
    // The hash map has no useful order; sorting makes the list the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

void FieldValue::Warn(std::string_view what) const {
    Log::Warning("template '" + root_.name() + "' field '" + std::string(field_) + "': " + std::string(what));
}

static bool Finite(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }
// Finite as read is not enough for a float (1e39) or an int (1e10).
static bool IsFloat(const json& v) { return Finite(v) && std::fabs(v.get<double>()) <= FLT_MAX; }
// The open bounds lie one beyond the int range because the cast in Read truncates toward zero:
// 2147483647.5 passes and becomes 2147483647, while 2147483648 is refused.
static bool IsInt(const json& v) {
    return Finite(v) && v.get<double>() > double(INT_MIN) - 1 && v.get<double>() < double(INT_MAX) + 1;
}

void FieldValue::Read(float& out) const {
    if (IsFloat(json_)) out = json_.get<float>();
    else Warn("expected a number");
}
void FieldValue::Read(double& out) const {
    if (Finite(json_)) out = json_.get<double>();
    else Warn("expected a number");
}
void FieldValue::Read(int& out) const {
    if (IsInt(json_)) out = static_cast<int>(json_.get<double>());
    else if (json_.is_boolean()) out = json_.get<bool>() ? 1 : 0;
    else Warn("expected a whole number");
}
void FieldValue::Read(bool& out) const {
    if (json_.is_boolean()) out = json_.get<bool>();
    else if (Finite(json_)) out = json_.get<double>() != 0;
    else Warn("expected true or false");
}
void FieldValue::Read(std::string& out) const {
    if (json_.is_string()) out = json_.get<std::string>();
    else Warn("expected a text");
}

// Checks every element before writing the first, so a bad list leaves `out` untouched. Slots past
// the end of a shorter list keep what the caller put there, which is how callers supply defaults.
static bool ReadFloats(const json& v, float* out, size_t minCount, size_t maxCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!IsFloat(v[i])) return false;
    }
    for (size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<float>();
    return true;
}

void FieldValue::Read(Vec2& out) const {
    float f[2] = {out.x, out.y};
    if (ReadFloats(json_, f, 2, 2)) out = {f[0], f[1]};
    else Warn("expected [x, y]");
}
void FieldValue::Read(Vec3& out) const {
    // Starts from the member's present value so that a two-element list keeps z: {1, 2, 3} read
    // from [7, 8] becomes {7, 8, 3}.
    float f[3] = {out.x, out.y, out.z};
    if (ReadFloats(json_, f, 2, 3)) out = {f[0], f[1], f[2]};
    else Warn("expected [x, y] or [x, y, z]");
}

// Colours: "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
bool ParseColor(const json& v, Color& out) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned long n = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            char c = s[i];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            n = n * 16 + static_cast<unsigned long>(d);
        }
        // Six digits get an opaque alpha appended so that both forms unpack alike: "#ff8000" is
        // 0xFF8000 and becomes 0xFF8000FF.
        if (s.size() == 7) n = (n << 8) | 0xFF;
        out = Color::Rgba8(uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n));
        return true;
    }
    float f[4] = {1, 1, 1, 1};
    if (!ReadFloats(v, f, 3, 4)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

void FieldValue::Read(Color& out) const {
    if (!ParseColor(json_, out)) Warn("expected \"#rrggbb(aa)\" or [r, g, b, a]");
}

void FieldValue::Read(const Prefab*& out) const {
    // A JSON null clears the member, whereas a value of the wrong kind keeps it.
    if (json_.is_null()) { out = nullptr; return; }
    if (!json_.is_string()) { Warn("expected a template path"); return; }
    out = Resources::LoadPrefab(json_.get<std::string>());
}

void FieldValue::Read(const Sprite*& out) const {
    if (json_.is_null()) { out = nullptr; return; }
    if (!json_.is_string()) { Warn("expected a picture path"); return; }
    out = Resources::LoadSprite(json_.get<std::string>());
}

// Goes down one name at a time: for "a/b" it looks up a from the root, then b from a. An empty
// path never enters the loop and gives the root itself; the first name not found ends the search
// with null.
static GameObject* FindPath(GameObject& root, const std::string& path) {
    GameObject* cur = &root;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        Transform* next = cur->transform().Find(part.c_str());
        if (!next) return nullptr;
        cur = &next->gameObject();
        start = end + 1;
    }
    return cur;
}

void FieldValue::Read(GameObject*& out) const {
    if (json_.is_null()) { out = nullptr; return; }
    if (!json_.is_string()) { Warn("expected an object path inside the template"); return; }
    GameObject* found = FindPath(root_, json_.get<std::string>());
    if (!found) Warn("no object '" + json_.get<std::string>() + "' in the template");
    // A path that leads nowhere sets the member to null, unlike a value of the wrong kind, which
    // returned earlier and kept it.
    out = found;
}

void FieldValue::Read(Transform*& out) const {
    // Borrows the object reader. Seeding it with the current transform's object means a value of
    // the wrong kind hands the same transform back.
    GameObject* obj = out ? &out->gameObject() : nullptr;
    Read(obj);
    out = obj ? &obj->transform() : nullptr;
}

// Replaces the whole list, or keeps the old one if the value is not an array. An element that
// fails to read still takes its place as a zero, empty or null value, so positions match the data:
// [1, "x", 3] read as floats gives {1, 0, 3}.
template <class T> static void ReadList(const FieldValue& fv, std::vector<T>& out) {
    if (!fv.json().is_array()) { fv.Warn("expected a list"); return; }
    out.clear();
    for (auto& item : fv.json()) {
        T v{};
        FieldValue(item, fv.root(), "item").Read(v);
        out.push_back(v);
    }
}

void FieldValue::Read(std::vector<float>& out) const { ReadList(*this, out); }
void FieldValue::Read(std::vector<std::string>& out) const { ReadList(*this, out); }
void FieldValue::Read(std::vector<const Prefab*>& out) const { ReadList(*this, out); }
void FieldValue::Read(std::vector<GameObject*>& out) const { ReadList(*this, out); }
void FieldValue::Read(std::vector<Transform*>& out) const { ReadList(*this, out); }
void FieldValue::Read(std::vector<const Sprite*>& out) const { ReadList(*this, out); }

}  // namespace engine
