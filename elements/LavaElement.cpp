/*
 * Turns contact into fire and explosions, and freezing into a swap of this block for a stone one.
 * Both paths check that the lava is still active before they act.
 */
#include "elements/LavaElement.h"

#include "core/GameMgr.h"
#include "core/IBomb.h"
#include "core/IFire.h"
#include "core/PrefabsMgr.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

void LavaElement::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!gameObject().activeInHierarchy() || !collision.collider) return;
    engine::GameObject& other = collision.collider->gameObject();
    if (auto* bomb = other.GetComponent<IBomb>()) bomb->StartExplode(0);
    // The explosion may have removed the object already.
    if (!other.activeInHierarchy()) return;
    if (auto* fire = other.GetComponent<IFire>()) fire->Fire(-1);
}

void LavaElement::Freeze(bool) {
    // Several ice particles can hit one block; the first returns it to the pool, so later calls
    // must not set a second stone.
    if (!gameObject().activeInHierarchy()) return;
    // Copied before the return, so the stone's place does not depend on the pooled object.
    const engine::Vec3 at = transform().position();
    engine::ObjectPool::Return(&gameObject());
    GameMgr* game = GameMgr::instance;
    if (!game || !game->prefabsMgr) return;
    // Upright, whatever the lava's own rotation.
    if (const engine::Prefab* stone = game->prefabsMgr->GetDotElementPrefab(DotElementType::Stone))
        engine::ObjectPool::Spawn(*stone, at, {});
}

REGISTER_COMPONENT(LavaElement) {
    RegisterElementClass<LavaElement>("LavaElement");
}
