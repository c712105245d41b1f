#include "weapons/ChangeSizeLight.h"

#include <string>

#include "core/IResize.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

void ChangeSizeLight::OnTriggerStay(engine::Collider& other) {
    if (!GetParentOwned() || !PassesOwnerFilter(other.transform())) return;
    if (auto* resize = other.gameObject().GetComponent<IResize>()) resize->Resize(type);
}

REGISTER_COMPONENT(ChangeSizeLight) {
    engine::ComponentRegistry::Get()
        .Add<ChangeSizeLight>("ChangeSizeLight")
        .Setter("changeSizeType", [](ChangeSizeLight& c, const engine::FieldValue& v) {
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
