#pragma once
// Plays an AnimatorController on its object: each layer has a current state whose clip drives properties of
// the object and its children, fires the clip's events (OnAnimationEvent on every component of this object,
// in order) and follows the transitions on triggers and at clip ends. Game time, once per frame.
// Every activation starts each layer again in its default state with no trigger set (pool reuse).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"

namespace engine {

class AnimationClip;
class AnimatorController;
struct AnimatorState;
class SpriteRenderer;
struct AnimationTrack;

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // Template fields.
    std::string controllerPath;    // "controller": resource path, loaded on first activation
    float speed = 1;               // multiplies the time of every layer
    std::string defaultState;      // "defaultState": overrides the controller's default of layer 0
    bool useUnscaledTime = false;  // "unscaledTime": real time, running on while the game is paused

    // Switches controller (nullptr stops animating); the layers restart in their default states.
    void SetController(const AnimatorController* controller);
    const AnimatorController* controller() const { return controller_; }

    // Plays `state` of `layer` from `normalizedTime` (0 = its start); its pose is applied at once.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // Sets a trigger until a transition uses it; unknown names are ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    const std::string& GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const;
    // Time in the current state over its clip length (1 at the end; keeps growing as loops repeat).
    float normalizedTime(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    // Advances every layer by `dt` seconds (before `speed`): what OnUpdate does each frame.
    void Advance(float dt);

private:
    struct Binding {
        ObjectRef object;
        SpriteRenderer* renderer = nullptr;
    };
    struct LayerState {
        int state = -1;
        double time = 0;       // seconds into the state's clip
        bool isEnded = false;  // a non-looping clip reached its end (its end events fired)
        uint32_t serial = 0;   // bumped on every state change
    };
    void Bind();
    void Restart();
    void Enter(int layer, int state, double time);
    bool AdvanceLayer(int layer, double dt);  // false when an event handler stopped this animator
    bool FireEvents(int layer, const AnimationClip& clip, double from, double to, bool includeEnd);
    void ApplyPose(int layer);
    const AnimatorState* CurrentState(int layer) const;

    const AnimatorController* controller_ = nullptr;
    std::vector<LayerState> layers_;
    std::vector<Binding> bindings_;       // per track of every state, layer by layer
    std::vector<uint32_t> firstBinding_;  // per state (all layers) into bindings_
    std::vector<uint32_t> firstStateOfLayer_;
    std::vector<uint8_t> triggers_, consumed_;
    bool warnedMissing_ = false, warnedUnhandled_ = false;
};

}  // namespace engine
