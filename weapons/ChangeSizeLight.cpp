/*
 * Keeps a list of the resizable objects inside the light and calls Resize on them at each physics
 * step. Entering adds to the list, leaving takes away from it and disabling empties it. Without an
 * owning weapon nothing is added or resized.
 */
#include "weapons/ChangeSizeLight.h"

#include <algorithm>
#include <string>

#include "core/IResize.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

ChangeSizeLight::ChangeSizeLight() {
    wantsFixedUpdate_ = true;
    SetWantsContacts(true);
}

void ChangeSizeLight::OnCreate() {
    inside_.reserve(32);
}

void ChangeSizeLight::OnDisable() {
    inside_.clear();
}

void ChangeSizeLight::OnTriggerEnter(engine::Collider& other) {
    if (!GetParentOwned() || !PassesOwnerFilter(other.transform())) return;
    if (!other.gameObject().GetComponent<IResize>()) return;
    // One entry is added per enter report, so an object with two colliders inside is listed twice;
    // each exit removes a single entry.
    inside_.push_back(&other.gameObject());
}

void ChangeSizeLight::OnTriggerExit(engine::Collider& other) {
    auto it = std::find_if(inside_.begin(), inside_.end(),
                           [&](const engine::ObjectRef& r) { return r.Get() == &other.gameObject(); });
    if (it != inside_.end()) inside_.erase(it);
}

void ChangeSizeLight::OnFixedUpdate() {
    if (!GetParentOwned()) return;
    for (const engine::ObjectRef& r : inside_) {
        engine::GameObject* g = r.Get();
        // A listed object may have been destroyed or switched off since it entered; it is skipped
        // here, not removed.
        if (!g || !g->activeInHierarchy()) continue;
        if (auto* resize = g->GetComponent<IResize>()) resize->Resize(type);
    }
}

REGISTER_COMPONENT(ChangeSizeLight) {
    engine::ComponentRegistry::Get()
        .Add<ChangeSizeLight>("ChangeSizeLight")
        .Setter("changeSizeType", [](ChangeSizeLight& c, const engine::FieldValue& v) {
            // A name other than the two below warns and keeps the current type.
            std::string name;
            v.Read(name);
            if (name == "Minimize")
                c.type = ChangeSizeType::Minimize;
            else if (name == "Maximize")
                c.type = ChangeSizeType::Maximize;
            else
                v.Warn("expected Maximize or Minimize");
        });
}
