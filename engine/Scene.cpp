/*
 * Stores objects in a slot table, switches their components on and off, and runs the frame's
 * handlers over the live ones. Ids pair a slot index with a generation, so Resolve gives null once
 * a slot has been given up. Enabling a component puts it in the handler lists it wants and, if it
 * hasn't started, in the pending starts; disabling takes it out of the handler lists. Handlers may
 * change those lists during a pass: removal leaves a null hole, and compaction waits until no pass
 * runs. Destroy retires objects at once, but their memory lasts until FlushDestroyed.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
Scene* currentScene = nullptr;
}

// ObjectRef lives here: it resolves through the current scene's slot table.
ObjectRef::ObjectRef(GameObject* obj) {
    if (!obj) return;
    id_ = obj->id();
    use_ = obj->reuseCount();
}
GameObject* ObjectRef::Get() const {
    GameObject* obj = id_ && currentScene ? currentScene->Resolve(id_) : nullptr;
    // The use count must match too, so a reference taken before the object was reused reads as
    // null although the id still resolves.
    return obj && obj->reuseCount() == use_ ? obj : nullptr;
}

Scene::Scene() {
    previous_ = currentScene;
    currentScene = this;
    slots_.reserve(1024);
}

Scene::~Scene() {
    // Runs before the current scene is switched back, so handlers called during the teardown can
    // still resolve references.
    Clear();
    if (currentScene == this) currentScene = previous_;
}

Scene& Scene::Current() { return *currentScene; }
bool Scene::HasCurrent() { return currentScene != nullptr; }

GameObject* Scene::CreateObject(std::string name, bool active) {
    auto* obj = new GameObject(std::move(name));
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].obj = obj;
    obj->id_ = {index, slots_[index].generation};
    obj->activeSelf_ = active;
    obj->activeInHierarchy_ = active;
    ++liveCount_;
    return obj;
}

GameObject* Scene::Resolve(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.obj : nullptr;
}

// Activation may nest (handlers activate other objects); each depth reuses its own buffer.
struct Scene::Scratch {
    Scene& scene;
    std::vector<GameObject*>& list;
    explicit Scratch(Scene& s) : scene(s), list(s.TakeScratch()) {}
    ~Scratch() {
        list.clear();
        --scene.scratchDepth_;
    }
};

std::vector<GameObject*>& Scene::TakeScratch() {
    // Buffers are held by pointer, so a nested activation that grows scratch_ doesn't move the
    // list an outer one is walking.
    if (scratchDepth_ == scratch_.size()) scratch_.push_back(std::make_unique<std::vector<GameObject*>>());
    return *scratch_[scratchDepth_++];
}

void Scene::Activate(GameObject& root) {
    Scratch scratch(*this);
    auto& changed = scratch.list;
    // root's own flag first; RefreshActive collects the subtree whose state flips
    root.activeInHierarchy_ = false;
    bool parentActive = root.transform_.parent() ? root.transform_.parent()->gameObject().activeInHierarchy_ : true;
    root.RefreshActive(parentActive, changed);
    // A separate first pass: components across the whole changed subtree are created before the
    // first OnEnable runs. The size is read again each turn because Create may add components.
    for (GameObject* obj : changed) {
        for (size_t i = 0; i < obj->components_.size(); ++i) {
            Component* c = obj->components_[i].get();
            if (!c->created_) c->Create();
        }
    }
    for (GameObject* obj : changed) {
        for (size_t i = 0; i < obj->components_.size(); ++i) {
            Component* c = obj->components_[i].get();
            // An earlier OnEnable may have deactivated this object again; its remaining components
            // must then stay off.
            if (!obj->activeInHierarchy_) break;
            if (c->enabled_ && !c->live_) EnableComponent(*c);
        }
    }
}

void Scene::Deactivate(GameObject& root) {
    Scratch scratch(*this);
    auto& changed = scratch.list;
    root.activeInHierarchy_ = true;
    bool parentActive = root.transform_.parent() ? root.transform_.parent()->gameObject().activeInHierarchy_ : true;
    // A destroyed root counts as inactive even under an active parent.
    root.RefreshActive(parentActive && !root.destroyed_, changed);
    for (GameObject* obj : changed) {
        for (size_t i = 0; i < obj->components_.size(); ++i) {
            Component* c = obj->components_[i].get();
            if (c->live_) DisableComponent(*c);
        }
    }
}

void Scene::EnableComponent(Component& c) {
    // Flag and lists are set before OnEnable, so a handler that disables its own component finds
    // everything in place to undo.
    c.live_ = true;
    JoinHandlerLists(c);
    if (!c.started_) pendingStart_.push_back(&c);
    c.OnEnable();
}

// Add and Remove do nothing when the component is already in or out, so this can be repeated
// whenever its wishes change.
void Scene::JoinHandlerLists(Component& c) {
    auto join = [](HandlerList& list, Component& c, bool want, int32_t& index) {
        if (want)
            list.Add(&c, index);
        else
            list.Remove(index);
    };
    join(update_, c, c.wantsUpdate_, c.updateIndex_);
    join(fixed_, c, c.wantsFixedUpdate_, c.fixedIndex_);
    join(late_, c, c.wantsLateUpdate_, c.lateIndex_);
}

void Scene::DisableComponent(Component& c) {
    c.live_ = false;
    update_.Remove(c.updateIndex_);
    fixed_.Remove(c.fixedIndex_);
    late_.Remove(c.lateIndex_);
    c.OnDisable();
    c.StopAllRoutines();  // also those started by OnDisable itself
}

void Scene::HandlerList::Add(Component* c, int32_t& index) {
    if (index >= 0) return;
    index = static_cast<int32_t>(items.size());
    items.push_back(c);
}

void Scene::HandlerList::Remove(int32_t& index) {
    if (index < 0) return;
    // Leaves a hole instead of erasing, which would shift entries under a running pass and spoil
    // the indices stored in other components.
    items[static_cast<size_t>(index)] = nullptr;
    index = -1;
    holes = true;
}

// Closes holes in order and rewrites the stored indices: {A, null, B} becomes {A, B} and B's index
// goes from 2 to 1. `iterating` is a depth, so nested passes hold this off until the outermost
// ends.
void Scene::HandlerList::Compact(int32_t Component::*indexField) {
    if (!holes || iterating) return;
    size_t out = 0;
    for (Component* c : items) {
        if (!c) continue;
        c->*indexField = static_cast<int32_t>(out);
        items[out++] = c;
    }
    items.resize(out);
    holes = false;
}

template <class F> void Scene::RunList(HandlerList& list, int32_t Component::*indexField, F&& call) {
    ++list.iterating;
    size_t n = list.items.size();  // objects enabled during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        // Fetched by index each turn, since a handler may add components and reallocate the
        // vector.
        Component* c = list.items[i];
        if (c) call(*c);
    }
    --list.iterating;
    list.Compact(indexField);
}

void Scene::RunStarts() {
    // Starts may enable more components; those start in this same call.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // Skips destroyed entries, duplicates from repeated enabling, and components disabled
        // before their start; EnableComponent queues the last kind again.
        if (!c || c->started_ || !c->live_) continue;
        c->started_ = true;
        c->OnStart();
    }
    pendingStart_.clear();
}

void Scene::RunUpdate() {
    RunList(update_, &Component::updateIndex_, [](Component& c) { c.OnUpdate(); });
}
void Scene::RunFixedUpdate() {
    RunList(fixed_, &Component::fixedIndex_, [](Component& c) { c.OnFixedUpdate(); });
}
void Scene::RunLateUpdate() {
    RunList(late_, &Component::lateIndex_, [](Component& c) { c.OnLateUpdate(); });
}

void Scene::Destroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    // Deactivate first so OnDisable runs while the subtree is intact.
    if (obj->activeInHierarchy_) {
        bool wasActive = true;
        // Set before the hierarchy refresh, because Deactivate reads this flag.
        obj->destroyed_ = true;
        obj->OnParentChanged(wasActive);
    }
    std::vector<GameObject*> subtree{obj};
    // Appends children while walking by index, so parents come before their descendants.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform_.children()) subtree.push_back(&child->gameObject());
    for (GameObject* o : subtree) {
        o->destroyed_ = true;
        o->activeInHierarchy_ = false;
        for (auto& c : o->components_) {
            if (c->live_) DisableComponent(*c);
            if (c->created_) c->OnDestroy();
            // Nulled rather than erased, because RunStarts may be walking this list by index.
            std::replace(pendingStart_.begin(), pendingStart_.end(), c.get(), static_cast<Component*>(nullptr));
        }
    }
    if (Transform* parent = obj->transform_.parent()) {
        auto& siblings = parent->children_;
        // Only the top object is unlinked; links inside the subtree stay as they are.
        siblings.erase(std::find(siblings.begin(), siblings.end(), &obj->transform_));
        obj->transform_.parent_ = nullptr;
    }
    for (GameObject* o : subtree) {
        Slot& s = slots_[o->id_.index];
        s.obj = nullptr;
        if (++s.generation == 0) s.generation = 1;
        freeSlots_.push_back(o->id_.index);
        --liveCount_;
        // Deletion is put off because the caller may itself be a handler of an object in this
        // subtree.
        destroyed_.push_back(o);
    }
}

void Scene::FlushDestroyed() {
    // Components may destroy further objects from their destructors; loop until quiet.
    while (!destroyed_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(destroyed_);
        for (GameObject* o : batch) delete o;
    }
}

void Scene::Clear() {
    // Roots are gathered first, since Destroy empties slots and runs handlers that may change the
    // table.
    std::vector<GameObject*> roots;
    GetRootObjects(roots);
    for (GameObject* r : roots) Destroy(r);
    FlushDestroyed();
}

void Scene::GetRootObjects(std::vector<GameObject*>& out) const {
    for (auto& s : slots_)
        if (s.obj && !s.obj->transform_.parent()) out.push_back(s.obj);
}

// Scans in slot order and includes inactive objects.
GameObject* Scene::FindByName(std::string_view name) const {
    for (auto& s : slots_)
        if (s.obj && s.obj->name_ == name) return s.obj;
    return nullptr;
}

}  // namespace engine
