#pragma once
// The state machine data an Animator runs: layers of named states, each playing a clip, and transitions
// on named triggers (from one state or from any state) or at the end of a state's clip.
// Shared by every animator using it; loaded from JSON once per resource path, or built in code:
//
//   {"defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": {...}}, {"name": "Hit", "clip": "Anim/hit", "next": "Idle"}],
//    "transitions": [{"from": "any", "to": "Hit", "trigger": "hit"}]}
//
// Several layers: {"layers": [{"name": "Base", "states": [...], "transitions": [...]}, ...]}.
// A clip is inline data or the resource path of a clip file. "next" is a transition at the end of the clip;
// a transition without "from" (or "from": "any") leaves any state; one without "trigger" fires when
// the clip of its state ends.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;  // nullptr: an empty state (zero length)
    float speed = 1;
};

struct AnimatorTransition {
    static constexpr int ANY_STATE = -1, AT_END = -1;
    int from = ANY_STATE;  // state index
    int to = 0;
    int trigger = AT_END;  // index into triggers()
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // checked in order; the first that applies wins
    int defaultState = 0;
};

class AnimatorController {
public:
    AnimatorController();
    ~AnimatorController();
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    // Building in code. Names must be unique within a layer; transitions refer to states added before.
    int AddLayer(std::string name);
    // The controller keeps the clip.
    int AddState(int layer, std::string name, std::unique_ptr<AnimationClip> clip, float speed = 1);
    // A shared clip (cached by path, or owned by the caller for the controller's lifetime).
    int AddState(int layer, std::string name, const AnimationClip* clip, float speed = 1);
    // from "" or "any": from any state. trigger "": when the clip of `from` ends. False (with a warning)
    // when a state is unknown.
    bool AddTransition(int layer, std::string_view from, std::string_view to, std::string_view trigger = "");
    bool SetDefaultState(int layer, std::string_view state);

    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    const std::vector<std::string>& triggers() const { return triggers_; }
    int FindState(int layer, std::string_view name) const;  // -1 when unknown
    int FindTrigger(std::string_view name) const;           // -1 when no transition uses it
    int stateCount() const;                                 // over all layers

    static std::unique_ptr<AnimatorController> FromJson(std::string_view text, std::string_view path);
    // The controller at resource path `path`, loaded once (Resources::LoadText) and cached; nullptr with
    // a warning.
    static const AnimatorController* Load(std::string_view path);
    // Registers a controller made by code under a resource path (tests, generated content).
    static const AnimatorController* Add(std::string_view path,
                                         std::unique_ptr<AnimatorController> controller);
    // Frees every cached controller: only when no animator still uses one.
    static void ClearCache();

private:
    bool ParseLayer(const nlohmann::json& j, int layer, std::string_view path);
    int TriggerIndex(std::string_view name);

    std::vector<AnimatorLayer> layers_;
    std::vector<std::string> triggers_;
    std::vector<std::unique_ptr<AnimationClip>> ownedClips_;
};

}  // namespace engine
