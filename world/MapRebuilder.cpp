#include "world/MapRebuilder.h"

#include <string>

#include "core/GameMgr.h"
#include "core/IWorldRegistry.h"
#include "core/PrefabsMgr.h"
#include "elements/BaseDotElement.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Transform.h"
#include "world/BaseDotElementData.h"

int MapRebuilder::Rebuild(std::span<const BaseDotElementData> records, IWorldRegistry& world) {
    PrefabsMgr* prefabs = GameMgr::instance ? GameMgr::instance->prefabsMgr.get() : nullptr;
    if (!prefabs) return 0;
    int created = 0;
    for (const BaseDotElementData& r : records) {
        const engine::Prefab* prefab = prefabs->GetDotElementPrefab(r.elementType);
        if (!prefab) {
            engine::Log::Warning("map document: no template for type " +
                                 std::to_string(static_cast<int32_t>(r.elementType)) +
                                 "; loading stops after " + std::to_string(created) + " items");
            break;
        }
        engine::GameObject* obj = engine::ObjectPool::Spawn(*prefab, r.position, {});
        if (!obj) break;
        // The inferno fire registers again once turned, so its record keeps the rotation.
        if (r.elementType == DotElementType::InfernoFire) obj->SetActive(false);
        world.AdoptIntoWorld(*obj);
        obj->transform().SetEulerAngles(r.rotation);
        obj->SetActive(true);
        // The record keeps the document's own angles: read back from the turned object they
        // would differ in their last digits, and saving again would not give the same document.
        if (auto* e = obj->GetComponent<BaseDotElement>(); e && e->baseDotElementData)
            e->baseDotElementData->rotation = r.rotation;
        ++created;
    }
    return created;
}
