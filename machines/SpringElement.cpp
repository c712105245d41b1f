/*
 * Waits for a touch, probes the strip along the spring's top and pushes up each hit that has an
 * IGravity. springOn switches OnUpdate between two countdowns: the inherited fall-away one while
 * idle, and cntLifeTime once the spring has fired. OnEnable puts both back to their idle state.
 */
#include "machines/SpringElement.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "core/IGravity.h"
#include "core/LayermaskMgr.h"
#include "core/Tags.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

SpringElement::SpringElement() {
    lifeTime = 2;
    SetWantsContacts(true);
}

void SpringElement::OnCreate() {
    BaseDotElement::OnCreate();
    col2D = GetComponent<engine::Collider>();
    sr = GetComponentInChildren<engine::SpriteRenderer>(true);
}

// A spring registers and saves like every placed item: the world's clear takes it too.
void SpringElement::OnEnable() {
    BaseDotElement::OnEnable();
    springOn = false;
    cntLifeTime = 0;
    if (sr && spriteIdle) sr->SetSprite(spriteIdle);
}

void SpringElement::OnDisable() {
    BaseDotElement::OnDisable();
    springOn = false;
}

void SpringElement::OnUpdate() {
    if (!springOn) {
        CountDownFallAway();
        return;
    }
    cntLifeTime -= engine::Time::deltaTime();
    if (cntLifeTime < 0) DespawnThis();
}

void SpringElement::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    // Once springOn is set, further touches throw nothing.
    if (!collision.gameObject || !gameObject().activeInHierarchy() || springOn || !col2D) return;
    if (collision.gameObject->CompareTag(Tags::ElementTag_BlackHole)) return;
    const engine::Rect b = col2D->bounds();
    // For bounds 1 wide and 0.4 high centred at y 2, the probe starts at y 2.2, passes 0.75 as its
    // x size and is cast 0.01 upwards.
    const engine::Vec2 top{b.center().x, b.center().y + b.size().y / 2};
    static std::vector<engine::RaycastHit> hits;
    engine::Physics2D::BoxCastAll(top, {1.5f * b.size().x / 2, 0.05f}, 0, {0, 1}, 0.01f,
                                  LayermaskMgr::maskAnimal(), hits);
    for (const engine::RaycastHit& hit : hits) {
        engine::GameObject* g = hit.gameObject();
        auto* gravity = g ? g->GetComponent<IGravity>() : nullptr;
        if (!gravity) continue;
        // The switch happens on the first hit with an IGravity, while the force below goes to each
        // such hit. A probe that finds none leaves springOn false, so a later touch tries again.
        if (!springOn) {
            springOn = true;
            if (sr && spriteOn) sr->SetSprite(spriteOn);
            // The draw can shorten the life but not lengthen it: with lifeTime 2, a draw of -1
            // leaves 1 second.
            cntLifeTime = lifeTime + static_cast<float>(engine::Random::Range(-1, 0));
            SetWantsUpdate(true);
        }
        gravity->AddForce({0, THROW});
    }
}

void SpringElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["springOn"] = springOn;
}

REGISTER_COMPONENT(SpringElement) {
    RegisterElementClass<SpringElement>("SpringElement")
        .Field("spriteIdle", &SpringElement::spriteIdle)
        .Field("spriteOn", &SpringElement::spriteOn);
}
