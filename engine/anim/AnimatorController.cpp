/*
 * Builds the state machine data that animators share and keeps one controller per resource path.
 * Load asks the cache first and otherwise gives the text to FromJson, which adds the layers and
 * has ParseLayer fill them through the same AddState, AddTransition and SetDefaultState calls that
 * code uses. Names become indexes as soon as they are given, so states must exist before anything
 * refers to them. One bad entry rejects the whole controller, and Load remembers that failure as a
 * null entry.
 */
#include "engine/anim/AnimatorController.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

using nlohmann::json;

namespace {
std::unordered_map<std::string, std::unique_ptr<AnimatorController>>& Cache() {
    // Created on first use, so it is ready whatever the order of static initialization. It owns
    // the controllers; Load and Add hand out plain pointers into it.
    static std::unordered_map<std::string, std::unique_ptr<AnimatorController>> cache;
    return cache;
}
// This makes "any" a reserved word: a state of that name cannot be the source of a transition.
bool IsAny(std::string_view from) {
    return from.empty() || from == "any";
}
}  // namespace

// Defined here because destroying ownedClips_ needs the full AnimationClip type, which the header
// only declares.
AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

int AnimatorController::AddLayer(std::string name) {
    // The default state is index 0, so the first state added is the default until SetDefaultState
    // changes it.
    layers_.push_back({std::move(name), {}, {}, 0});
    return static_cast<int>(layers_.size()) - 1;
}

int AnimatorController::AddState(int layer, std::string name, std::unique_ptr<AnimationClip> clip,
                                 float speed) {
    // Taken before the move, which leaves `clip` null. The clip itself stays at its address when
    // ownedClips_ grows.
    const AnimationClip* raw = clip.get();
    if (clip) ownedClips_.push_back(std::move(clip));
    return AddState(layer, std::move(name), raw, speed);
}

int AnimatorController::AddState(int layer, std::string name, const AnimationClip* clip, float speed) {
    // at() throws std::out_of_range for a bad layer, a negative one included, as it turns into a
    // huge size_t. Duplicate names are not checked here; FindState would find the first.
    auto& states = layers_.at(static_cast<size_t>(layer)).states;
    states.push_back({std::move(name), clip, speed});
    return static_cast<int>(states.size()) - 1;
}

// Registers a trigger at its first use by a transition, so the list holds no name that SetTrigger
// could set without effect on any transition.
int AnimatorController::TriggerIndex(std::string_view name) {
    int i = FindTrigger(name);
    if (i >= 0) return i;
    triggers_.emplace_back(name);
    return static_cast<int>(triggers_.size()) - 1;
}

bool AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to,
                                       std::string_view trigger) {
    AnimatorTransition t;
    t.from = IsAny(from) ? AnimatorTransition::ANY_STATE : FindState(layer, from);
    t.to = FindState(layer, to);
    // ANY_STATE and "not found" are both -1, so IsAny is asked again to tell them apart. A bad
    // layer ends here too, since `to` is then not found.
    if ((!IsAny(from) && t.from < 0) || t.to < 0) {
        Log::Warning("animator transition " + std::string(from) + " -> " + std::string(to) +
                     ": unknown state");
        return false;
    }
    if (trigger.empty() && t.from == AnimatorTransition::ANY_STATE) {
        Log::Warning("animator transition to " + std::string(to) +
                     ": an end-of-clip transition needs a state");
        return false;
    }
    // Comes after the checks, so a refused transition leaves no trigger behind.
    t.trigger = trigger.empty() ? AnimatorTransition::AT_END : TriggerIndex(trigger);
    layers_[static_cast<size_t>(layer)].transitions.push_back(t);
    return true;
}

bool AnimatorController::SetDefaultState(int layer, std::string_view state) {
    int s = FindState(layer, state);
    // On failure the previous default stays in place.
    if (s < 0) return false;
    layers_[static_cast<size_t>(layer)].defaultState = s;
    return true;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    auto& states = layers_[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindTrigger(std::string_view name) const {
    for (size_t i = 0; i < triggers_.size(); ++i)
        if (triggers_[i] == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateCount() const {
    int n = 0;
    for (auto& l : layers_) n += static_cast<int>(l.states.size());
    return n;
}

// Adds the states first, then "next", then "transitions", then the default, because the later
// steps look states up by name. "next" entries therefore come before listed transitions, and for
// two end-of-clip exits of one state, "next" wins. On false the layer may be half filled, and
// FromJson throws the controller away.
bool AnimatorController::ParseLayer(const json& j, int layer, std::string_view path) {
    auto fail = [&](const std::string& why) {
        Log::Warning("animator controller '" + std::string(path) + "': " + why);
        return false;
    };
    auto states = j.find("states");
    if (states == j.end() || !states->is_array() || states->empty())
        return fail("a layer needs a list of states");
    for (auto& s : *states) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
            return fail("each state needs a name");
        std::string name = s["name"].get<std::string>();
        // Lookups return the first match, so a second state of the same name could never be
        // reached.
        if (FindState(layer, name) >= 0) return fail("state '" + name + "' appears twice");
        float speed = 1;
        if (auto sp = s.find("speed"); sp != s.end()) {
            // A number that a float holds: 1e39 is finite as read but not once it is a float.
            if (!sp->is_number() || !(std::fabs(sp->get<double>()) <= FLT_MAX))
                return fail("state '" + name + "': speed must be a number");
            // Negative values pass; Animator::AdvanceLayer plays them at rate 0.
            speed = sp->get<float>();
        }
        auto c = s.find("clip");
        if (c == s.end() || c->is_null()) {
            // The cast picks the overload for shared clips, so nothing is added to ownedClips_.
            AddState(layer, name, static_cast<const AnimationClip*>(nullptr), speed);
        } else if (c->is_string()) {
            // This clip is not owned by the controller, unlike an inline one, which is moved into
            // ownedClips_ below.
            const AnimationClip* clip = AnimationClip::Load(c->get<std::string>());
            if (!clip)
                return fail("state '" + name + "': clip '" + c->get<std::string>() + "' does not load");
            AddState(layer, name, clip, speed);
        } else {
            auto clip = AnimationClip::FromJson(*c, std::string(path) + ":" + name);
            if (!clip) return false;
            // The path and state label is passed in for parsing; a clip without a name of its own
            // ends up with the plain state name.
            if (clip->name.empty() || clip->name == std::string(path) + ":" + name) clip->name = name;
            AddState(layer, name, std::move(clip), speed);
        }
    }
    // "next" refers to states that may come later in the list.
    for (auto& s : *states)
        if (auto n = s.find("next"); n != s.end()) {
            if (!n->is_string()) return fail("\"next\" must be a state name");
            // Leaves the trigger out, which makes this an end-of-clip transition.
            if (!AddTransition(layer, s["name"].get<std::string>(), n->get<std::string>())) return false;
        }
    if (auto ts = j.find("transitions"); ts != j.end()) {
        if (!ts->is_array()) return fail("transitions must be a list");
        for (auto& t : *ts) {
            if (!t.is_object() || !t.contains("to") || !t["to"].is_string())
                return fail("a transition needs \"to\"");
            // A "from" that is not text is treated like a missing one and means any state.
            std::string from =
                t.contains("from") && t["from"].is_string() ? t["from"].get<std::string>() : "";
            std::string trigger;
            if (auto tr = t.find("trigger"); tr != t.end()) {
                // An empty name is refused, because AddTransition would take it for an end-of-clip
                // transition.
                if (!tr->is_string() || tr->get<std::string>().empty())
                    return fail("a trigger must be a name");
                trigger = tr->get<std::string>();
            }
            // Giving neither "from" nor "trigger" fails here, as the end of a clip needs a
            // particular state.
            if (!AddTransition(layer, from, t["to"].get<std::string>(), trigger)) return false;
        }
    }
    if (auto d = j.find("defaultState"); d != j.end()) {
        if (!d->is_string() || !SetDefaultState(layer, d->get<std::string>()))
            return fail("defaultState must name a state of its layer");
    }
    return true;
}

std::unique_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 std::string_view path) {
    // The last argument turns exceptions off; bad text gives a discarded value instead, tested
    // next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("animator controller '" + std::string(path) + "': not a JSON object");
        return nullptr;
    }
    auto c = std::make_unique<AnimatorController>();
    // When "layers" is present, states at the top level are ignored; without it, the top-level
    // object itself is parsed as the single layer.
    if (auto layers = j.find("layers"); layers != j.end()) {
        if (!layers->is_array() || layers->empty()) {
            Log::Warning("animator controller '" + std::string(path) + "': layers must be a non-empty list");
            return nullptr;
        }
        for (auto& l : *layers) {
            auto name = l.is_object() ? l.find("name") : l.end();
            // The object test comes first, so `name` is not read when the layer is some other kind
            // of value.
            if (!l.is_object() || (name != l.end() && !name->is_string())) {
                Log::Warning("animator controller '" + std::string(path) +
                             "': a layer must be an object (with a text name)");
                return nullptr;
            }
            // The count is taken before the layer is added, so an unnamed first layer becomes
            // "Layer 0".
            int li = c->AddLayer(name != l.end() ? name->get<std::string>()
                                                 : "Layer " + std::to_string(c->layers_.size()));
            if (!c->ParseLayer(l, li, path)) return nullptr;
        }
    } else {
        int li = c->AddLayer("Base Layer");
        if (!c->ParseLayer(j, li, path)) return nullptr;
    }
    return c;
}

const AnimatorController* AnimatorController::Load(std::string_view path) {
    auto& cache = Cache();
    std::string key(path);
    // A null entry is a hit as well, so a path that failed warns once and is not tried again until
    // Add replaces it or ClearCache empties the cache.
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    std::unique_ptr<AnimatorController> c;
    if (auto text = Resources::LoadText(path))
        c = FromJson(*text, path);
    else
        Log::Warning("no animator controller at resource path '" + key + "'");
    return (cache[key] = std::move(c)).get();
}

const AnimatorController* AnimatorController::Add(std::string_view path,
                                                  std::unique_ptr<AnimatorController> c) {
    // Replacing an entry destroys the controller that was there, so no animator may still be using
    // it.
    return (Cache()[std::string(path)] = std::move(c)).get();
}

void AnimatorController::ClearCache() {
    Cache().clear();
}

}  // namespace engine
