#pragma once
// A scene object: name, tag, layer, activation, transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ObjectId.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;
struct PoolMarker;

class GameObject {
public:
    // A new active object at the root of the current scene.
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    ObjectId id() const { return id_; }
    // How many times the pool has handed this object out again; handles of earlier uses read empty.
    uint32_t reuseCount() const { return reuse_; }
    bool isDestroyed() const { return destroyed_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->overridden_ = T::template OverriddenHandlers<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // How many of its components want contact or stay calls; the physics skips objects with none.
    int contactListeners() const { return contactListeners_; }

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // This object first, then its subtree depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (Transform* child : transform_.children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    // This object first, then each ancestor.
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    // Set by the object pool on the objects it makes.
    PoolMarker* poolMarker = nullptr;

private:
    friend class Scene;
    friend class Transform;
    friend class ObjectPool;
    friend class Component;
    explicit GameObject(std::string name);
    void MarkReused();  // this object and the parts below it
    Component* Attach(std::unique_ptr<Component> c);
    void OnParentChanged(bool wasActiveInHierarchy);
    void RefreshActive(bool parentActive, std::vector<GameObject*>& changed);

    std::string name_, tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    uint16_t contactListeners_ = 0;
    ObjectId id_;
    uint32_t reuse_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys the object and its subtree: deactivated and unhooked at once, freed at the end of the frame.
void Destroy(GameObject* obj);

}  // namespace engine
