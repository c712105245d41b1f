// Feeds arbitrary bytes to the animator controller reader (layers, states, transitions and inline
// clips) and plays whatever it accepts on a small rig of objects for a few frames, firing every
// trigger and entering every state. A crash, a hang, a sanitizer report, a controller whose indices
// or clip data are out of range or not finite, or a pose that is not finite is a finding.
//
//   build-fuzz/animation_fuzz -dict=fuzz/json.dict build-fuzz/corpus/animation_fuzz \
//       fuzz/corpus/animation_fuzz
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "fuzz/FuzzSupport.h"

using fuzz::Check;

namespace {

bool IsFinite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(engine::Color c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

template <class Key>
void CheckKeys(const std::vector<Key>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        Check(std::isfinite(keys[i].time));
        if (i > 0) Check(keys[i - 1].time <= keys[i].time);
    }
}

void CheckClip(const engine::AnimationClip& clip) {
    Check(std::isfinite(clip.length) && clip.length >= 0);
    for (const engine::AnimationTrack& track : clip.tracks) {
        CheckKeys(track.keys);
        CheckKeys(track.colors);
        CheckKeys(track.sprites);
        for (const engine::FloatKey& k : track.keys) Check(std::isfinite(k.value));
        for (const engine::ColorKey& k : track.colors) Check(IsFinite(k.value));
    }
    CheckKeys(clip.events);
}

void CheckController(const engine::AnimatorController& c) {
    const int triggers = static_cast<int>(c.triggers().size());
    Check(!c.layers().empty());
    for (const engine::AnimatorLayer& layer : c.layers()) {
        const int states = static_cast<int>(layer.states.size());
        Check(states > 0 && layer.defaultState >= 0 && layer.defaultState < states);
        for (const engine::AnimatorState& s : layer.states) {
            Check(std::isfinite(s.speed));
            if (s.clip) CheckClip(*s.clip);
        }
        for (const engine::AnimatorTransition& t : layer.transitions) {
            Check(t.to >= 0 && t.to < states);
            Check(t.from == engine::AnimatorTransition::ANY_STATE || (t.from >= 0 && t.from < states));
            Check(t.trigger == engine::AnimatorTransition::AT_END ||
                  (t.trigger >= 0 && t.trigger < triggers));
        }
    }
}

void CheckPose(const engine::Transform& t) {
    Check(IsFinite(t.localPosition()) && IsFinite(t.localScale()) && IsFinite(t.localEulerAngles()));
    if (auto* r = t.gameObject().GetComponent<engine::SpriteRenderer>()) Check(IsFinite(r->color));
    for (const engine::Transform* child : t.children()) CheckPose(*child);
}

// The object tree the tracks of the corpus address: "", "Body", "Body/Face" and "Arm".
engine::GameObject* MakeRig(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("Rig");
    root->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* body = scene.CreateObject("Body");
    body->transform().SetParent(&root->transform(), false);
    body->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* face = scene.CreateObject("Face");
    face->transform().SetParent(&body->transform(), false);
    face->AddComponent<engine::SpriteRenderer>();
    scene.CreateObject("Arm")->transform().SetParent(&root->transform(), false);
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = fuzz::BareEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::unique_ptr<engine::AnimatorController> controller =
        engine::AnimatorController::FromJson(text, "Fuzz/controller");
    if (!controller) return 0;
    CheckController(*controller);

    engine::GameObject* rig = MakeRig(engine.scene);
    auto* animator = rig->AddComponent<engine::Animator>();
    animator->SetController(controller.get());
    Check(animator->layerCount() == static_cast<int>(controller->layers().size()));
    // A frame, a long frame, a paused frame, then every trigger and every state.
    for (float dt : {1.0f / 60.0f, 0.75f, 0.0f, 1.0f / 60.0f}) animator->Advance(dt);
    for (const std::string& trigger : controller->triggers()) {
        animator->SetTrigger(trigger);
        animator->Advance(0.1f);
    }
    for (size_t l = 0; l < controller->layers().size(); ++l)
        for (const engine::AnimatorState& s : controller->layers()[l].states) {
            animator->Play(s.name, static_cast<int>(l), 0.5f);
            animator->Advance(0.3f);
            Check(animator->IsInState(s.name, static_cast<int>(l)) ||
                  !controller->layers()[l].transitions.empty());
        }
    CheckPose(rig->transform());
    animator->SetController(nullptr);
    engine.scene.Destroy(rig);
    engine.scene.FlushDestroyed();
    return 0;
}
