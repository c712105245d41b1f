/*
 * Holds an object's active state and components, and leaves creation, activation and destruction
 * to the current Scene. SetActive flips only the object's own flag; OnParentChanged then combines
 * it with the parent's state and calls the scene if the result differs. RefreshActive writes the
 * new state down the subtree and collects the objects that changed.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return Scene::Current().CreateObject(std::move(name)); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("layer out of range 0..31: " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    return Attach(std::move(c));
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before Create runs, so the component can already reach its object there.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (raw->wantsContacts_ || raw->wantsContactStay_) ++contactListeners_;
    if (activeInHierarchy_ && !destroyed_) {
        raw->Create();
        // Create may itself deactivate the object or disable the component, so both are tested
        // again before enabling.
        if (activeInHierarchy_ && raw->enabled_) Scene::Current().EnableComponent(*raw);
    }
    return raw;
}

void GameObject::MarkReused() {
    ++reuse_;
    // A pooled object riding below belongs to its own pool, which marks it when it hands it out.
    for (Transform* child : transform_.children())
        if (!child->gameObject().poolMarker) child->gameObject().MarkReused();
}

void GameObject::RefreshActive(bool parentActive, std::vector<GameObject*>& changed) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    // Children depend on what lies above them only through this flag, so an unchanged object ends
    // the descent. A child switched off by itself stays off, and its branch is skipped.
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
        for (Transform* child : transform_.children()) child->gameObject().RefreshActive(now, changed);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    OnParentChanged(wasActive);
}

void GameObject::OnParentChanged(bool wasActive) {
    // An object without a parent counts as having an active one.
    bool parentActive = transform_.parent() ? transform_.parent()->gameObject().activeInHierarchy() : true;
    bool now = parentActive && activeSelf_ && !destroyed_;
    if (now == wasActive) return;
    if (now)
        Scene::Current().Activate(*this);
    else
        Scene::Current().Deactivate(*this);
}

void Destroy(GameObject* obj) {
    if (obj) Scene::Current().Destroy(obj);
}

}  // namespace engine
