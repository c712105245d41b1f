/*
 * Turns a limb's step or another explosive's blast into one burst of cold: both end in
 * StartExplode, which despawns the trap, freezes what the overlap query finds through IFreezing,
 * and then spawns the ice. `exploded` and the active check let one call through per activation.
 */
#include "machines/FreezeTrap.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/GameMgr.h"
#include "core/IFreezing.h"
#include "core/LayermaskMgr.h"
#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"

void FreezeTrap::OnEnable() {
    BaseDotElement::OnEnable();
    exploded = false;
    if (!rb) return;
    float spin = static_cast<float>(engine::Random::Range(200, 300));
    // The sign is drawn apart from the speed, so the trap spins either way but never slowly.
    if (engine::Random::Range(0, 100) < 50) spin = -spin;
    rb->SetAngularVelocity(spin);
    rb->SetVelocity({});
}

void FreezeTrap::OnDisable() {
    BaseDotElement::OnDisable();
    exploded = false;
}

void FreezeTrap::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!collision.gameObject || !gameObject().activeInHierarchy()) return;
    const engine::GameObject& other = *collision.gameObject;
    if (!other.CompareTag(Tags::ElementTag_BodyPart) || other.CompareTag(Tags::Tag_Boundary)) return;
    const engine::Vec3 d = other.transform().position() - transform().position();
    // Measured between the two objects' positions, not from the contact point. A limb offset by
    // 0.3 and 0.4 is at 0.5, right on the limit, and a clearly closer one is needed.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < STEP_RADIUS) StartExplode(0);
}

void FreezeTrap::StartExplode(float) {
    if (exploded || !gameObject().activeInHierarchy()) return;
    exploded = true;
    // The spot is saved before the trap goes back to the pool, as both the query and the ice need
    // it.
    const engine::Vec3 at = transform().position();
    DespawnThis();
    // Kept between calls to reuse its capacity. All traps share it, so nothing called in the loop
    // below may lead into another trap's StartExplode, which would refill the list during the
    // walk.
    static std::vector<engine::Collider*> hits;
    engine::Physics2D::OverlapCircleAll({at.x, at.y}, FREEZE_RADIUS, LayermaskMgr::maskElement(), hits);
    for (engine::Collider* c : hits)
        if (auto* cold = c->gameObject().GetComponent<IFreezing>()) cold->Freeze(true);
    // Only the ice depends on the prefab manager; without it the freezing has still taken place.
    PrefabsMgr* prefabs = GameMgr::instance ? GameMgr::instance->prefabsMgr.get() : nullptr;
    if (const engine::Prefab* ice = prefabs ? prefabs->GetPrefab(PrefabName::IceExplode) : nullptr)
        for (int i = 0; i < 3; ++i) engine::ObjectPool::Spawn(*ice, at + engine::Vec3{0, 0.5f, 0}, {});
}

void FreezeTrap::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["exploded"] = exploded;
    out["armed"] = !exploded;
}

REGISTER_COMPONENT(FreezeTrap) {
    RegisterElementClass<FreezeTrap>("FreezeTrap");
}
