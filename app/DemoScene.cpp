/*
 * Builds a small physics scene in code: a walled box with a tilted shelf, a hinged chain and an
 * invisible painter object. While the pointer is held the painter spawns grains from a pool, and
 * each grain counts itself as it is enabled or disabled, which gives the painter its limit. A
 * press on a chain link instead ties that link to one shared finger body until release. The
 * counter and the finger are static, so building the scene resets them.
 */
#include "app/DemoScene.h"

#include <memory>

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RelativeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr float GRID = 0.1f;
constexpr int MAX_GRAINS = 700;
constexpr int LAYER_GRAIN = 8, LAYER_WALL = 9, LAYER_CHAIN = 10;

// A grain takes a sand or water colour each time it is poured.
struct DemoGrain : Component {
    static int live;
    // Grains react only to being enabled and disabled, so they opt out of the update calls, which
    // would otherwise be made for hundreds of objects.
    DemoGrain() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnEnable() override {
        ++live;
        static const Color tones[] = {Color::Rgba8(233, 196, 106), Color::Rgba8(244, 162, 97),
                                      Color::Rgba8(86, 156, 214), Color::Rgba8(120, 190, 235)};
        // The 4 is the length of the tones array and has to change with it.
        if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = tones[Random::Range(0, 4)];
    }
    void OnDisable() override { --live; }
};
int DemoGrain::live = 0;

// Pours grains on the 0.1 grid around the pointer while it is held, unless the press grabbed something.
struct GrainPainter : Component {
    const Prefab* grain = nullptr;
    void OnUpdate() override {
        // A press that landed on an object belongs to that object, so dragging the chain does not
        // pour grains.
        if (!Input::GetPointer() || Input::pressedObject()) return;
        Camera* cam = Camera::main();
        if (!cam) return;
        Vec2 p = cam->ScreenToWorldPoint(Input::pointerPosition());
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                // The limit is tested for each cell, since one frame can add up to nine grains and
                // could otherwise pass it.
                if (DemoGrain::live >= MAX_GRAINS) return;
                // Rounding to the grid keeps grains from piling up at nearly equal positions. At
                // p.x 0.27 the nearest line is 3, so the three columns lie at 0.2, 0.3 and 0.4.
                Vec2 cell{(std::round(p.x / GRID) + dx) * GRID, (std::round(p.y / GRID) + dy) * GRID};
                // The test radius of 0.045 is a little under a grain's 0.05, so a grain resting in
                // the next cell, whose edge is 0.05 away, does not block this one.
                if (Physics2D::OverlapCircle(cell, GRID * 0.45f)) continue;
                GameObject* g = ObjectPool::Spawn(*grain, {cell, 0});
                if (g) g->transform().SetParent(&transform());
            }
    }
};

// Drags a chain link with the finger through a relative joint to a kinematic finger body.
struct FingerDrag : Component {
    // One finger body serves all the links; the first press creates it.
    static GameObject* finger;
    RelativeJoint* joint = nullptr;
    FingerDrag() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnPointerDown(const PointerEvent& e) override {
        if (!finger) {
            finger = GameObject::Create("finger");
            finger->AddComponent<Rigidbody>()->SetBodyType(BodyType::Kinematic);
        }
        // The finger is moved to the press before the joint is enabled, so the link is not pulled
        // towards an earlier place.
        finger->transform().SetPosition({e.worldPosition, 0});
        // Each link makes its joint on its first press and keeps it; later presses and releases
        // only switch it on and off.
        if (!joint) {
            joint = gameObject().AddComponent<RelativeJoint>();
            joint->SetConnectedBody(finger->GetComponent<Rigidbody>());
            joint->autoConfigureOffset = false;
            // The limits on force and torque let the link trail behind the finger when the rest of
            // the chain holds it back.
            joint->maxForce = 60;
            joint->maxTorque = 5;
            joint->correctionScale = 0.3f;
        }
        joint->SetEnabled(true);
    }
    void OnPointerDrag(const PointerEvent& e) override {
        if (finger) finger->transform().SetPosition({e.worldPosition, 0});
    }
    void OnPointerUp(const PointerEvent&) override {
        if (joint) joint->SetEnabled(false);
    }
};
GameObject* FingerDrag::finger = nullptr;

GameObject* Block(const char* name, Vec2 center, Vec2 size, Color color, int layer) {
    GameObject* g = GameObject::Create(name);
    g->SetLayer(layer);
    g->transform().SetPosition({center, 0});
    g->transform().SetLocalScale({size.x, size.y, 1});
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = Resources::LoadSprite("builtin/square");
    sr->color = color;
    // The collider is a unit square because the transform's scale already gives the block its
    // size.
    g->AddComponent<BoxCollider>()->SetSize({1, 1});
    return g;
}

}  // namespace

void DemoScene::Build(float aspect) {
    Layers::Define(LAYER_GRAIN, "grain");
    Layers::Define(LAYER_WALL, "wall");
    Layers::Define(LAYER_CHAIN, "chain");
    // These statics outlive a scene, so a rebuild must not keep a pointer to an old finger or an
    // old count.
    FingerDrag::finger = nullptr;
    DemoGrain::live = 0;

    // The camera's half height is fixed and the width follows the window: an aspect of 1.5 gives a
    // half width of 7.5.
    const float halfH = 5.0f, halfW = halfH * aspect;
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = halfH;
    cam->backgroundColor = Color::Rgba8(28, 32, 48);

    const Color wall = Color::Rgba8(96, 104, 122);
    // The wall centres lie 0.15 inside the view and the walls are 0.2 thick, so their outer edges
    // stay 0.05 inside the picture.
    const float t = 0.2f, w = halfW - 0.15f, h = halfH - 0.15f;
    Block("down", {0, -h}, {2 * w, t}, wall, LAYER_WALL);
    Block("top", {0, h}, {2 * w, t}, wall, LAYER_WALL);
    Block("left", {-w, 0}, {t, 2 * h}, wall, LAYER_WALL);
    Block("right", {w, 0}, {t, 2 * h}, wall, LAYER_WALL);
    Block("shelf", {-w * 0.45f, -1.5f}, {w * 0.9f, 0.12f}, Color::Rgba8(140, 110, 90), LAYER_WALL)
        ->transform()
        .SetEulerAngles({0, 0, -12});

    // The chain hangs from a pin near the top right.
    GameObject* pin = Block("pin", {w * 0.4f, h - 0.6f}, {0.16f, 0.16f}, Color::Rgba8(230, 230, 230), LAYER_WALL);
    pin->GetComponent<BoxCollider>()->SetEnabled(false);  // only drawn: the first link hangs from it
    Rigidbody* previous = nullptr;
    const float linkLen = 0.42f;
    for (int i = 0; i < 8; ++i) {
        // Centres lie half a link below each joint: the first is 0.21 under the pin, the second
        // 0.63, so each link's top meets the bottom of the one above.
        Vec2 c{w * 0.4f, h - 0.6f - linkLen * (static_cast<float>(i) + 0.5f)};
        GameObject* link = Block("link", c, {0.12f, linkLen}, Color::Rgba8(214, 90, 90), LAYER_CHAIN);
        auto* rb = link->AddComponent<Rigidbody>();
        rb->SetMass(0.3f);
        auto* hinge = link->AddComponent<HingeJoint>();
        hinge->connectedBody = previous;  // nullptr: the world, at the pin
        // Half a unit up in the link's own unscaled square is its top edge, where it meets the pin
        // or the previous link.
        hinge->anchor = {0, 0.5f};
        hinge->autoConfigureConnectedAnchor = true;
        hinge->SetLimits(-70, 70);
        hinge->SetUseLimits(true);
        link->AddComponent<FingerDrag>();
        previous = rb;
    }

    // The prefab is made once and kept for later builds; the painter holds only a plain pointer to
    // it, so it must outlive the painter.
    static std::unique_ptr<Prefab> grain;
    if (!grain)
        grain = std::make_unique<Prefab>("Grain", [](GameObject& g) {
            g.SetLayer(LAYER_GRAIN);
            g.transform().SetLocalScale({GRID, GRID, 1});
            auto* sr = g.AddComponent<SpriteRenderer>();
            sr->sprite = Resources::LoadSprite("builtin/circle");
            g.AddComponent<Rigidbody>()->SetMass(0.05f);
            // Scaled by the 0.1 grid this makes a radius of 0.05, so a grain fills one cell.
            g.AddComponent<CircleCollider>()->SetRadius(0.5f);
            g.AddComponent<DemoGrain>();
        });
    GameObject* painter = GameObject::Create("painter");
    painter->AddComponent<GrainPainter>()->grain = grain.get();
}
