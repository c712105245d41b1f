#pragma once
// A template: an object tree with transforms, components and their fields, made into scene objects.
// Loaded from JSON data under resources/ or built in code.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Transform;
struct PrefabNode;

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;
    // A template made by code: `build` adds children and components to a fresh root named `name`.
    Prefab(std::string name, Builder build);
    // Parses template data; returns nullptr (with a warning naming `path`) on bad data.
    static std::unique_ptr<Prefab> FromJson(std::string_view text, std::string path);
    ~Prefab();

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    bool activeByDefault() const { return active_; }

    // Makes an instance, inactive, at the given world pose. The caller activates it.
    GameObject* InstantiateInactive(Vec3 position, Quat rotation, Transform* parent = nullptr) const;
    // Makes an instance and activates it if the template is active.
    GameObject* Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;

    // Checks every component class and field of the tree; fills `problems` with readable lines.
    void Validate(std::vector<std::string>& problems) const;

private:
    Prefab() = default;
    std::string name_, path_;
    bool active_ = true;
    Builder build_;
    std::unique_ptr<PrefabNode> root_;
};

}  // namespace engine
