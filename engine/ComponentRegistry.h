#pragma once
// Creates components by class name and sets their template fields from data.
//
//   registry.Add<AutoDeSpawn>("AutoDeSpawn")
//       .Field("timeDelay", &AutoDeSpawn::timeDelay)
//       .Field("ignoreTimescale", &AutoDeSpawn::ignoreTimescale);
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

// A component class registers beside its own code, in its source file:
//   REGISTER_COMPONENT(AutoDeSpawn) {
//       engine::ComponentRegistry::Get().Add<AutoDeSpawn>("AutoDeSpawn").Field("timeDelay", ...);
//   }
// The build collects a folder's blocks into that folder's Register…Components() function, so no
// static initialiser is involved and no list elsewhere names the class.
#define REGISTER_COMPONENT(Class) void RegisterComponentClass_##Class()

namespace engine {

class Component;
class GameObject;
class Prefab;
class Transform;
struct Sprite;

// One template field value, read into a typed member. A value of the wrong kind logs a warning
// naming the field and leaves the member as it was.
class FieldValue {
public:
    FieldValue(const nlohmann::json& v, GameObject& root, std::string_view field)
        : json_(v), root_(root), field_(field) {}
    const nlohmann::json& json() const { return json_; }
    GameObject& root() const { return root_; }
    void Warn(std::string_view what) const;

    void Read(float& out) const;
    void Read(double& out) const;
    void Read(int& out) const;
    void Read(bool& out) const;
    void Read(std::string& out) const;
    void Read(Vec2& out) const;
    void Read(Vec3& out) const;
    void Read(Color& out) const;
    void Read(const Prefab*& out) const;        // resource path of a template
    void Read(const Sprite*& out) const;        // resource path of a picture
    void Read(GameObject*& out) const;          // path of an object inside the template ("a/b"; "" = root)
    void Read(Transform*& out) const;
    void Read(std::vector<float>& out) const;
    void Read(std::vector<std::string>& out) const;
    void Read(std::vector<const Prefab*>& out) const;
    void Read(std::vector<GameObject*>& out) const;
    void Read(std::vector<Transform*>& out) const;
    void Read(std::vector<const Sprite*>& out) const;
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0> void Read(E& out) const {
        int v = static_cast<int>(out);
        Read(v);
        out = static_cast<E>(v);
    }

private:
    const nlohmann::json& json_;
    GameObject& root_;
    std::string_view field_;
};

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Setter = std::function<void(Component&, const FieldValue&)>;

    struct ClassInfo {
        std::string name;
        Factory factory;
        std::unordered_map<std::string, Setter> fields;
    };

    template <class T> class Builder {
    public:
        explicit Builder(ClassInfo& info) : info_(info) {}
        template <class M> Builder& Field(const char* name, M T::*member) {
            info_.fields[name] = [member](Component& c, const FieldValue& v) { v.Read(static_cast<T&>(c).*member); };
            return *this;
        }
        Builder& Setter(const char* name, std::function<void(T&, const FieldValue&)> fn) {
            info_.fields[name] = [fn = std::move(fn)](Component& c, const FieldValue& v) { fn(static_cast<T&>(c), v); };
            return *this;
        }

    private:
        ClassInfo& info_;
    };

    static ComponentRegistry& Get();

    template <class T> Builder<T> Add(const char* name) {
        ClassInfo& info = classes_[name];
        info.name = name;
        info.factory = [] {
            auto c = std::make_unique<T>();
            c->overridden_ = T::template OverriddenHandlers<T>();
            return c;
        };
        return Builder<T>(info);
    }
    const ClassInfo* Find(std::string_view name) const;
    std::vector<std::string> ClassNames() const;

private:
    std::unordered_map<std::string, ClassInfo> classes_;
};

}  // namespace engine
