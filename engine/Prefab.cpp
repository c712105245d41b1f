/*
 * Turns JSON text into a checked tree of PrefabNode and builds scene objects from that tree, or
 * from a builder function, on demand. FromJson does the checking once, so building can rely on
 * known component classes and field names. Build creates objects and components from the top down
 * and only queues the component fields; InstantiateInactive applies them when the tree is
 * complete, then sets the pose. Nested templates are fetched through Resources while building, and
 * each applies its own fields before the outer tree applies any.
 */
#include "engine/Prefab.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace engine {

using nlohmann::json;

namespace {
constexpr int MAX_DEPTH = 32;
// Counts the nodes of one template file, root included: 4096 pass and the next one fails. Objects
// inside nested templates count towards their own file.
constexpr size_t MAX_NODES = 4096;
}  // namespace

// One object as described by the data. The has... flags tell a given value from a default, which
// matters for nested templates: only given values replace what the nested template set up.
struct PrefabNode {
    std::string name = "GameObject";
    bool active = true;
    std::string tag;
    int layer = -1;  // -1: keep (nested template's own, else 0)
    bool hasPosition = false, hasRotation = false, hasScale = false;
    Vec3 position{}, scale{1, 1, 1};
    Quat rotation{};
    std::string nestedPath;  // "prefab": another template
    // info points at the registry's entry, which must outlive the template. Queued fields point at
    // these specs, so the components list must not change while an instance is being built.
    struct ComponentSpec {
        const ComponentRegistry::ClassInfo* info;
        json fields;
    };
    std::vector<ComponentSpec> components;
    std::vector<std::unique_ptr<PrefabNode>> children;
};

namespace {

// A number that a float holds (1e39 is finite as read but not as a float).
bool IsFloat(const json& v) {
    // The type test comes first because reading a non-number as double would throw.
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= FLT_MAX;
}

// A single number fills all three parts; an array needs two or three. defaultZ fills a missing z,
// so [2, 3] becomes (2, 3, 0) as a position and (2, 3, 1) as a scale. out is untouched on failure.
bool ReadVec(const json& v, Vec3& out, float defaultZ) {
    if (v.is_number()) {
        if (!IsFloat(v)) return false;
        float s = v.get<float>();
        out = {s, s, s};
        return true;
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (auto& e : v)
        if (!IsFloat(e)) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : defaultZ};
    return true;
}

// Fills node from j and recurses into its children, with count shared by the whole tree. A wrong
// type for name, active or tag leaves the default, while bad values elsewhere reject the template.
// On false the node may be half filled and has to be thrown away.
bool ParseNode(const json& j, PrefabNode& node, const std::string& path, int depth, size_t& count) {
    auto fail = [&](const std::string& why) {
        Log::Warning("template '" + path + "': " + why);
        return false;
    };
    if (depth > MAX_DEPTH) return fail("nested too deeply");
    if (++count > MAX_NODES) return fail("too many objects");
    if (!j.is_object()) return fail("an object node must be a JSON object");
    if (auto it = j.find("name"); it != j.end() && it->is_string()) node.name = it->get<std::string>();
    if (auto it = j.find("active"); it != j.end() && it->is_boolean()) node.active = it->get<bool>();
    if (auto it = j.find("tag"); it != j.end() && it->is_string()) node.tag = it->get<std::string>();
    if (auto it = j.find("layer"); it != j.end()) {
        if (it->is_string()) {
            node.layer = Layers::NameToLayer(it->get<std::string>());
            if (node.layer < 0) return fail("unknown layer '" + it->get<std::string>() + "'");
        } else if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32) {
            node.layer = it->get<int>();
        } else {
            return fail("layer must be a layer name or 0..31");
        }
    }
    if (auto it = j.find("position"); it != j.end()) {
        // ReadVec would accept 5 as (5, 5, 5), which makes sense for a scale but not for a
        // position, so a plain number is refused.
        if (!ReadVec(*it, node.position, 0) || it->is_number()) return fail("position must be [x, y(, z)]");
        node.hasPosition = true;
    }
    if (auto it = j.find("rotation"); it != j.end()) {
        Vec3 e{};
        // A plain number turns about z: 90 becomes (0, 0, 90). Arrays need all three angles, so
        // the two-part form that ReadVec allows is refused by the size test.
        if (IsFloat(*it)) e = {0, 0, it->get<float>()};
        else if (!ReadVec(*it, e, 0) || it->size() != 3) return fail("rotation must be degrees about z or [x, y, z]");
        node.rotation = Quat::Euler(e);
        node.hasRotation = true;
    }
    if (auto it = j.find("scale"); it != j.end()) {
        if (!ReadVec(*it, node.scale, 1)) return fail("scale must be a number or [x, y(, z)]");
        node.hasScale = true;
    }
    if (auto it = j.find("prefab"); it != j.end()) {
        if (!it->is_string()) return fail("prefab must be a template path");
        // Only the path is kept here; the nested template is looked up when an instance is built
        // or when Validate runs.
        node.nestedPath = it->get<std::string>();
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) return fail("components must be a list");
        for (auto& c : *it) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return fail("each component needs a \"type\"");
            std::string type = c["type"].get<std::string>();
            const auto* info = ComponentRegistry::Get().Find(type);
            if (!info) return fail("unknown component class '" + type + "'");
            // Works on a copy without "type", so what remains must all be fields of the class. A
            // misspelled field therefore fails at load, not when an object is made.
            json fields = c;
            fields.erase("type");
            for (auto& [key, value] : fields.items())
                if (!info->fields.count(key)) return fail("component '" + type + "' has no field '" + key + "'");
            node.components.push_back({info, std::move(fields)});
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) return fail("children must be a list");
        for (auto& c : *it) {
            auto child = std::make_unique<PrefabNode>();
            if (!ParseNode(c, *child, path, depth + 1, count)) return false;
            node.children.push_back(std::move(child));
        }
    }
    return true;
}

struct PendingFields {
    Component* component;
    const PrefabNode::ComponentSpec* spec;
};

// Creates the object for node, then its components and children, and adds each component to
// pending with its fields still unset. Returns nullptr when this node's nested template can't be
// had.
GameObject* Build(const PrefabNode& node, Transform* parent, std::vector<PendingFields>& pending, int depth) {
    GameObject* obj = nullptr;
    if (!node.nestedPath.empty()) {
        const Prefab* nested = depth < MAX_DEPTH ? Resources::LoadPrefab(node.nestedPath) : nullptr;
        if (!nested) return nullptr;
        obj = parent ? nested->InstantiateInactive(parent->position(), parent->rotation(), parent)
                     : nested->InstantiateInactive({}, {});
        if (!obj) return nullptr;
        // "GameObject" is the default name and is read as no name given, so the nested template
        // keeps its own.
        if (node.name != "GameObject") obj->SetName(node.name);
    } else {
        obj = Scene::Current().CreateObject(node.name, false);
        if (parent) obj->transform().SetParent(parent, false);
    }
    Transform& t = obj->transform();
    // A plain object takes all three values, defaults included. A nested instance is changed only
    // where this node gives a value, so its own scale, for example, survives.
    if (node.hasPosition || node.nestedPath.empty()) t.SetLocalPosition(node.position);
    if (node.hasRotation || node.nestedPath.empty()) t.SetLocalRotation(node.rotation);
    if (node.hasScale || node.nestedPath.empty()) t.SetLocalScale(node.scale);
    if (!node.tag.empty()) obj->SetTag(node.tag);
    if (node.layer >= 0) obj->SetLayer(node.layer);
    for (auto& spec : node.components) pending.push_back({obj->AddComponent(spec.info->factory()), &spec});
    // The result is not looked at: a child whose nested template fails is left out and the rest of
    // the tree is still built.
    for (auto& child : node.children) Build(*child, &t, pending, depth + 1);
    // For a nested template this node's flag decides; the active setting of the template's own
    // root isn't consulted.
    if (parent) obj->SetActive(node.active);  // the root is activated by the caller
    return obj;
}

}  // namespace

Prefab::Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
Prefab::~Prefab() = default;

std::unique_ptr<Prefab> Prefab::FromJson(std::string_view text, std::string path) {
    // The limit is 8 * 1024 * 1024 = 8388608 bytes; a text of exactly that size is accepted.
    if (text.size() > (8u << 20)) {
        Log::Warning("template '" + path + "': file too large");
        return nullptr;
    }
    // With false as the last argument the parser reports bad text through a discarded value
    // instead of throwing.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Log::Warning("template '" + path + "': not valid JSON");
        return nullptr;
    }
    // The default constructor is private, so make_unique can't call it.
    auto p = std::unique_ptr<Prefab>(new Prefab());
    p->path_ = path;
    p->root_ = std::make_unique<PrefabNode>();
    size_t count = 0;
    if (!ParseNode(j, *p->root_, path, 0, count)) return nullptr;
    // An unnamed root takes the last part of its path: "enemies/slime" becomes "slime".
    if (!j.contains("name")) {
        size_t slash = path.rfind('/');
        p->root_->name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    p->name_ = p->root_->name;
    p->active_ = p->root_->active;
    return p;
}

GameObject* Prefab::InstantiateInactive(Vec3 position, Quat rotation, Transform* parent) const {
    GameObject* obj;
    if (build_) {
        obj = Scene::Current().CreateObject(name_, false);
        build_(*obj);
    } else {
        std::vector<PendingFields> pending;
        obj = Build(*root_, nullptr, pending, 0);
        if (!obj) return nullptr;
        // Fields are set once the whole tree exists, so object paths resolve.
        for (auto& p : pending) {
            // Object paths are resolved from the root of this template, even when it sits nested
            // inside another.
            GameObject& root = *obj;
            for (auto& [key, value] : p.spec->fields.items()) {
                // The lookup isn't checked because ParseNode refused every field the class doesn't
                // have.
                auto it = p.spec->info->fields.find(key);
                it->second(*p.component, FieldValue(value, root, key));
            }
        }
    }
    if (parent) obj->transform().SetParent(parent, false);
    // Done after parenting, so the pose holds in the world wherever the parent stands. It replaces
    // the root's position and rotation from the data; the root's scale stays.
    obj->transform().SetPositionAndRotation(position, rotation);
    return obj;
}

GameObject* Prefab::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
    GameObject* obj = InstantiateInactive(position, rotation, parent);
    // active_ comes from the root's data and stays true for templates built in code.
    if (obj && active_) obj->SetActive(true);
    return obj;
}

// Walks the tree with its own stack and tries to load each nested path, which parses and caches
// those templates. Component classes and fields were already checked by ParseNode. Templates built
// in code have no tree and report nothing.
void Prefab::Validate(std::vector<std::string>& problems) const {
    if (!root_) return;
    std::vector<const PrefabNode*> stack{root_.get()};
    while (!stack.empty()) {
        const PrefabNode* n = stack.back();
        stack.pop_back();
        if (!n->nestedPath.empty() && !Resources::LoadPrefab(n->nestedPath))
            problems.push_back(path_ + ": nested template '" + n->nestedPath + "' does not load");
        for (auto& c : n->children) stack.push_back(c.get());
    }
}

}  // namespace engine
