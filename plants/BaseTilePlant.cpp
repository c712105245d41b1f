/*
 * Runs the short life of a tile once it burns or is poisoned. SetFiring and SetPoison turn updates
 * on, and OnUpdate counts cntlifeTime down, then detaches the tile, tells the liana and returns it
 * to the pool. An untouched tile gets no updates and does not age.
 */
#include "plants/BaseTilePlant.h"

#include <nlohmann/json.hpp>

#include "elements/FireElement.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "plants/LianaElement.h"

void BaseTilePlant::OnCreate() {
    col2D = GetComponent<engine::Collider>();
    rb_body = GetComponentInParent<engine::Rigidbody>();
    sprite_ = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void BaseTilePlant::OnEnable() {
    if (sprite_) sprite_->SetColor(colorDefault);
    if (col2D) col2D->SetTrigger(false);
    // With lifeTime 1.5 this gives 1.5 to 2 s, so tiles lit together leave at different moments.
    cntlifeTime = lifeTime + engine::Random::Range(0.0f, 0.5f);
    isFiring = isPoison = false;
    SetWantsUpdate(false);
}

void BaseTilePlant::OnDisable() {
    parenLiana.Reset();
    SetWantsUpdate(false);
}

// The collider becomes a trigger, so a burning tile no longer blocks anything. Each flame gets the
// tile's remaining time; SpawnFlame may give none.
void BaseTilePlant::SetFiring() {
    if (isFiring || !gameObject().activeInHierarchy()) return;
    isFiring = true;
    if (col2D) col2D->SetTrigger(true);
    const engine::Vec3 at = transform().position();
    for (int i = 0; i < 3; ++i)
        if (FireElement* flame =
                FireElement::SpawnFlame(at + engine::Vec3{FireElement::InsideUnitCircle() * 0.1f, 0})) {
            flame->Fire(cntlifeTime);
            flame->Anchor();
        }
    SetWantsUpdate(true);
}

void BaseTilePlant::SetPoison() {
    if (isPoison || !gameObject().activeInHierarchy()) return;
    isPoison = true;
    if (sprite_) sprite_->SetColor(colorPoison);
    SetWantsUpdate(true);
}

void BaseTilePlant::OnUpdate() {
    if (!isFiring && !isPoison) {
        SetWantsUpdate(false);  // put out: the tile lasts
        return;
    }
    // Burning and poison share this countdown, so both together do not hasten it. Time spent is
    // kept: a tile put out with 0.8 s left and poisoned later goes after 0.8 s.
    cntlifeTime -= engine::Time::deltaTime();
    if (cntlifeTime >= 0) return;
    LianaElement* liana = parenLiana.Get();
    // Detached first, so the tile is no longer below the liana when CheckClearRoot runs. The
    // return comes last, as OnDisable resets parenLiana.
    transform().SetParent(nullptr, true);
    if (liana) liana->CheckClearRoot();
    engine::ObjectPool::Return(&gameObject());
}

void BaseTilePlant::Describe(nlohmann::json& out) const {
    out["tile"] = {{"isFiring", isFiring}, {"isPoison", isPoison}};
}
