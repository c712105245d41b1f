#pragma once
// Owns every scene object and runs the per-frame handler lists.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ObjectId.h"

namespace engine {

class Component;
class GameObject;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    static bool HasCurrent();

    GameObject* CreateObject(std::string name, bool active = true);
    GameObject* Resolve(ObjectId id) const;
    void Destroy(GameObject* obj);
    // Destroys everything (scene unload).
    void Clear();

    // Root objects in slot order (stable for a given history of creations).
    void GetRootObjects(std::vector<GameObject*>& out) const;
    GameObject* FindByName(std::string_view name) const;  // first root-level or nested match, creation order
    size_t objectCount() const { return liveCount_; }
    template <class F> void ForEachObject(F&& f) const {
        for (auto& s : slots_)
            if (s.obj) f(*s.obj);
    }

    // Frame phases, driven by the frame loop.
    void RunStarts();
    void RunUpdate();
    void RunFixedUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

private:
    friend class GameObject;
    friend class Component;
    struct Slot {
        GameObject* obj = nullptr;
        uint32_t generation = 1;
    };
    struct HandlerList {
        std::vector<Component*> items;
        int iterating = 0;
        bool holes = false;
        void Add(Component* c, int32_t& index);
        void Remove(int32_t& index);
        void Compact(int32_t Component::*indexField);
    };
    void Activate(GameObject& obj);    // the object just became active in hierarchy
    void Deactivate(GameObject& obj);  // the object just became inactive in hierarchy
    void EnableComponent(Component& c);
    void JoinHandlerLists(Component& c);  // in or out of each list as the live component wishes
    void DisableComponent(Component& c);
    template <class F> void RunList(HandlerList& list, int32_t Component::*indexField, F&& call);

    struct Scratch;
    std::vector<GameObject*>& TakeScratch();
    std::vector<std::unique_ptr<std::vector<GameObject*>>> scratch_;
    size_t scratchDepth_ = 0;

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t liveCount_ = 0;
    HandlerList update_, fixed_, late_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyed_;
    Scene* previous_ = nullptr;
};

}  // namespace engine
