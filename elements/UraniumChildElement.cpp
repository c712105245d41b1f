/*
 * Runs a crumb through two states, at rest and moving, with canMove as the switch between them.
 * Restore puts it at rest and refills the fade time, and StartMove launches it and starts ieDrift.
 * From then on the routine steers the velocity while OnUpdate fades the picture and finally
 * deactivates the object. Trigger contacts erode what the crumb meets.
 */
#include "elements/UraniumChildElement.h"

#include <string>

#include "core/IErode.h"
#include "core/LayermaskMgr.h"
#include "core/Tags.h"
#include "elements/FireElement.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Random.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

UraniumChildElement::UraniumChildElement() {
    // Movement comes from the routine and fading from OnUpdate, so the other two passes are
    // switched off. Contacts must be asked for here, or OnTriggerEnter would not be called.
    wantsFixedUpdate_ = wantsLateUpdate_ = false;
    SetWantsContacts(true);
}

void UraniumChildElement::OnCreate() {
    rb = GetComponent<engine::Rigidbody>();
    col = GetComponent<engine::BoxCollider>();
    sr = GetComponent<engine::SpriteRenderer>();
    gameObject().SetLayer(engine::Layers::NameToLayer(LayermaskMgr::Layer_Element));
    gameObject().SetTag(std::string(Tags::ElementTag_IgnoreBomb));
}

void UraniumChildElement::OnEnable() {
    Restore();
}

void UraniumChildElement::Restore() {
    // A drift routine left from an earlier flight would go on setting velocities on the resting
    // crumb, so it is stopped first. Position and parent are left as they are.
    StopAllRoutines();
    if (rb) {
        rb->SetBodyType(engine::BodyType::Static);
        rb->SetGravityScale(0);
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
    }
    if (col) {
        col->SetTrigger(true);
        // The piece's own picture, whatever its size (the last column and row may be narrower).
        if (sr && sr->sprite) {
            const engine::Vec2 size = sr->sprite->boundsExtents() * 2.0f;
            col->SetSize(size);
            // Half the size as offset puts the box's corner, not its centre, at the crumb's
            // origin: a picture of 0.04 by 0.04 gets its box centred on (0.02, 0.02).
            col->SetOffset(size * 0.5f);
        }
    }
    canMove = false;
    cntTimeActive = timeActive;
    if (sr) sr->color = engine::Color::White();
}

void UraniumChildElement::StartMove() {
    if (canMove) return;
    canMove = true;
    // It leaves the block for the block's parent, so it drifts on after the block has gone.
    if (engine::Transform* parent = transform().parent()) transform().SetParent(parent->parent(), true);
    if (rb) {
        rb->SetBodyType(engine::BodyType::Dynamic);
        rb->SetVelocity(FireElement::InsideUnitCircle() * moveSpeed);
    }
    StartRoutine(ieDrift());
}

engine::Routine UraniumChildElement::ieDrift() {
    // The launch velocity is left alone for half a second. After that a new, much smaller random
    // velocity is set every 0.1 to 0.2 seconds. The loop has no end of its own; Restore stops it.
    co_await engine::WaitForSeconds(0.5);
    while (true) {
        if (rb) rb->SetVelocity(FireElement::InsideUnitCircle() * 0.01f);
        co_await engine::WaitForSeconds(engine::Random::Range(0.1f, 0.2f));
    }
}

void UraniumChildElement::OnUpdate() {
    if (!canMove || cntTimeActive < 0) return;
    // The alpha is set before time is taken off, so the first moving frame is fully opaque. With
    // timeActive 10, the count is 5 and the alpha 0.5 after 2.5 seconds, and the crumb goes
    // inactive just after 5.
    if (sr) sr->color.a = cntTimeActive / timeActive;
    cntTimeActive -= 2 * engine::Time::deltaTime();
    if (cntTimeActive < 0) gameObject().SetActive(false);
}

void UraniumChildElement::OnTriggerEnter(engine::Collider& other) {
    if (auto* e = other.gameObject().GetComponent<IErode>()) e->Erode(-1);
}

REGISTER_COMPONENT(UraniumChildElement) {
    engine::ComponentRegistry::Get()
        .Add<UraniumChildElement>("UraniumChildElement")
        .Field("timeActive", &UraniumChildElement::timeActive)
        .Field("moveSpeed", &UraniumChildElement::moveSpeed);
}
