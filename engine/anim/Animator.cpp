/*
 * Turns controller data into per-frame changes of transforms and sprite renderers. SetController
 * sizes one flat table of track bindings, Bind fills it with the objects found by path, and
 * ApplyPose reads it, so the first two must have run before a pose is written. Advance settles
 * triggers for all layers, then moves clip time and fires events layer by layer, and writes the
 * poses last, so a later layer overwrites an earlier one on a shared property. Event handlers may
 * call back into the animator; a serial number per layer tells the running code that its state was
 * replaced.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
constexpr int MAX_HOPS = 8;      // end-of-clip transitions followed in one frame
constexpr double MAX_LOOPS = 4;  // loops of a looping clip whose events fire in one frame
// Size of the segment buffer including the terminator, so a name in a path can have at most 127
// characters.
constexpr size_t MAX_SEGMENT = 128;

// The object at `path` below `root` ("" is root itself), without allocating.
GameObject* FindPath(GameObject& root, std::string_view path) {
    Transform* t = &root.transform();
    char segment[MAX_SEGMENT];
    size_t start = 0;
    while (t && start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        size_t n = end - start;
        // A longer segment counts as not found; cutting it short could match a different child.
        if (n >= MAX_SEGMENT) return nullptr;
        path.copy(segment, n, start);
        // string_view::copy adds no terminator, and Find gets the buffer as a C string.
        segment[n] = '\0';
        // Empty segments are skipped, so "/a//b" leads to the same object as "a/b".
        if (n > 0) t = t->Find(segment);
        start = end + 1;
    }
    return t ? &t->gameObject() : nullptr;
}
}  // namespace

Animator::Animator() {
    wantsFixedUpdate_ = wantsLateUpdate_ = false;
}
Animator::~Animator() = default;

void Animator::OnCreate() {
    // A controller set in code before this point wins over the path. If the load gives nullptr,
    // SetController leaves the animator without layers and Advance does nothing.
    if (!controller_ && !controllerPath.empty()) SetController(AnimatorController::Load(controllerPath));
}

void Animator::OnEnable() {
    Restart();
}

void Animator::OnUpdate() {
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Lays out the bindings as one array with two index tables. With two layers, the first holding
// states of 3 tracks and no clip, the second one state of 2 tracks, firstStateOfLayer_ is {0, 2},
// firstBinding_ is {0, 3, 3} and bindings_ has 5 entries. Everything is sized here once, so the
// controller must be complete: states, tracks or triggers added to it later have no slot.
void Animator::SetController(const AnimatorController* controller) {
    controller_ = controller;
    layers_.clear();
    bindings_.clear();
    firstBinding_.clear();
    firstStateOfLayer_.clear();
    if (!controller_) return;
    // The vector was just cleared, so each layer begins with state -1, meaning that no state was
    // entered yet.
    layers_.resize(controller_->layers().size());
    for (auto& layer : controller_->layers()) {
        firstStateOfLayer_.push_back(static_cast<uint32_t>(firstBinding_.size()));
        for (auto& state : layer.states) {
            firstBinding_.push_back(static_cast<uint32_t>(bindings_.size()));
            if (state.clip) bindings_.resize(bindings_.size() + state.clip->tracks.size());
        }
    }
    triggers_.assign(controller_->triggers().size(), 0);
    consumed_.assign(controller_->triggers().size(), 0);
    // On an inactive object the layers stay without a state until OnEnable restarts them.
    if (isActiveAndEnabled()) Restart();
}

// Looks up the target of every track of every state up front, so that ApplyPose needs no path
// search per frame. Runs again on each Restart, which picks up children that were added or
// replaced in the meantime.
void Animator::Bind() {
    if (!controller_) return;
    auto& layers = controller_->layers();
    for (size_t l = 0; l < layers.size(); ++l) {
        for (size_t s = 0; s < layers[l].states.size(); ++s) {
            const AnimationClip* clip = layers[l].states[s].clip;
            if (!clip) continue;
            uint32_t base = firstBinding_[firstStateOfLayer_[l] + s];
            for (size_t k = 0; k < clip->tracks.size(); ++k) {
                const AnimationTrack& track = clip->tracks[k];
                Binding& b = bindings_[base + k];
                GameObject* obj = FindPath(gameObject(), track.path);
                b.object = obj;
                b.renderer = obj && track.isRenderer() ? obj->GetComponent<SpriteRenderer>() : nullptr;
                // One warning per animator for its whole life: the flag is not reset by Restart or
                // by a new controller.
                if ((!obj || (track.isRenderer() && !b.renderer)) && !warnedMissing_) {
                    warnedMissing_ = true;
                    Log::Warning("animator on '" + gameObject().name() + "': clip '" + clip->name +
                                 "' animates '" + track.path + "', which " +
                                 (obj ? "has no SpriteRenderer" : "does not exist"));
                }
            }
        }
    }
}

void Animator::Restart() {
    if (!controller_) return;
    // Must come before the loop below, whose ApplyPose reads the bindings.
    Bind();
    std::fill(triggers_.begin(), triggers_.end(), 0);
    auto& layers = controller_->layers();
    for (size_t l = 0; l < layers.size(); ++l) {
        int s = layers[l].defaultState;
        // The override applies to layer 0 alone; an unknown name keeps the controller's default.
        if (l == 0 && !defaultState.empty()) {
            int named = controller_->FindState(0, defaultState);
            if (named >= 0)
                s = named;
            else
                Log::Warning("animator on '" + gameObject().name() + "': no state '" + defaultState + "'");
        }
        // A layer without states has default 0 and size 0, so it is skipped here.
        if (s < 0 || s >= static_cast<int>(layers[l].states.size())) continue;
        Enter(static_cast<int>(l), s, 0);
        // Posing at once keeps a reused object from showing its old pose until the next update.
        ApplyPose(static_cast<int>(l));
    }
}

// Raises the serial even when the same state is entered again, so a handler that restarts the
// current state is noticed too. Writes no pose; that is left to the caller.
void Animator::Enter(int layer, int state, double time) {
    LayerState& ls = layers_[static_cast<size_t>(layer)];
    ls.state = state;
    ls.time = time;
    ls.isEnded = false;
    ++ls.serial;
}

const AnimatorState* Animator::CurrentState(int layer) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    int s = layers_[static_cast<size_t>(layer)].state;
    if (s < 0) return nullptr;
    return &controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(s)];
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // FindState also gives -1 for a layer out of range, so the indexing below needs no check of
    // its own.
    int s = controller_ ? controller_->FindState(layer, state) : -1;
    if (s < 0) {
        Log::Warning("animator on '" + gameObject().name() + "': no state '" + std::string(state) +
                     "' in layer " + std::to_string(layer));
        return;
    }
    const AnimationClip* clip =
        controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(s)].clip;
    // A value of 0.5 in a 2 second clip starts at 1.0 s. Events before that point do not fire, as
    // the next advance looks from this time on.
    Enter(layer, s, clip ? static_cast<double>(normalizedTime) * clip->length : 0);
    ApplyPose(layer);
}

void Animator::SetTrigger(std::string_view name) {
    int i = controller_ ? controller_->FindTrigger(name) : -1;
    // A flag, not a counter: setting it twice before the next Advance moves a layer once. Set from
    // an event handler, it waits for the next Advance, because triggers are settled before events
    // fire.
    if (i >= 0) triggers_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    int i = controller_ ? controller_->FindTrigger(name) : -1;
    if (i >= 0) triggers_[static_cast<size_t>(i)] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    int i = controller_ ? controller_->FindTrigger(name) : -1;
    return i >= 0 && triggers_[static_cast<size_t>(i)];
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    // Gives the returned reference something lasting to point to when there is no state.
    static const std::string none;
    const AnimatorState* s = CurrentState(layer);
    return s ? s->name : none;
}

bool Animator::IsInState(std::string_view name, int layer) const {
    const AnimatorState* s = CurrentState(layer);
    return s && s->name == name;
}

float Animator::normalizedTime(int layer) const {
    const AnimatorState* s = CurrentState(layer);
    if (!s) return 0;
    float length = s->clip ? s->clip->length : 0;
    // A state with no clip or with zero length reports 1, as if finished. A looping clip of 1 s
    // that has run 2.5 s reports 2.5.
    return length > 0 ? static_cast<float>(layers_[static_cast<size_t>(layer)].time / length) : 1.0f;
}

void Animator::Advance(float dt) {
    if (!controller_ || layers_.empty()) return;
    double d = static_cast<double>(dt) * speed;
    // Written as a negated test so that NaN becomes 0 as well. Negative speed also stops the clock
    // instead of playing backwards, while triggers still work.
    if (!(d > 0)) d = 0;
    auto& layers = controller_->layers();
    // Triggered transitions: each layer takes the first that applies; a trigger is used up once any took it.
    for (size_t l = 0; l < layers.size(); ++l) {
        for (const AnimatorTransition& t : layers[l].transitions) {
            if (t.trigger < 0 || !triggers_[static_cast<size_t>(t.trigger)]) continue;
            // ANY_STATE includes the current state, so such a transition can restart the state it
            // is already in.
            if (t.from != AnimatorTransition::ANY_STATE && t.from != layers_[l].state) continue;
            // Only noted here and cleared after the loop, so one trigger can move several layers
            // in the same frame.
            consumed_[static_cast<size_t>(t.trigger)] = 1;
            Enter(static_cast<int>(l), t.to, 0);
            break;
        }
    }
    // A trigger that no layer took stays set for a later frame.
    for (size_t i = 0; i < consumed_.size(); ++i)
        if (consumed_[i]) triggers_[i] = consumed_[i] = 0;
    // All layers advance before any is posed. If a handler stops the animator, the frame ends
    // without writing poses.
    for (size_t l = 0; l < layers.size(); ++l)
        if (!AdvanceLayer(static_cast<int>(l), d)) return;
    for (size_t l = 0; l < layers.size(); ++l) ApplyPose(static_cast<int>(l));
}

// Moves one layer by dt, going through end-of-clip transitions and handing the unused time to the
// next state. The hop limit ends cycles of zero-length states, which would otherwise never use up
// any time.
bool Animator::AdvanceLayer(int layer, double dt) {
    const AnimatorLayer& data = controller_->layers()[static_cast<size_t>(layer)];
    for (int hop = 0; hop < MAX_HOPS; ++hop) {
        LayerState& ls = layers_[static_cast<size_t>(layer)];
        if (ls.state < 0) return true;
        const AnimatorState& state = data.states[static_cast<size_t>(ls.state)];
        const AnimationClip* clip = state.clip;
        double length = clip ? clip->length : 0;
        // A negative state speed counts as 0, so the state holds still.
        double rate = state.speed > 0 ? state.speed : 0;
        double from = ls.time, to = from + dt * rate;
        const AnimatorTransition* exit = nullptr;
        for (const AnimatorTransition& t : data.transitions)
            if (t.trigger == AnimatorTransition::AT_END && t.from == ls.state) {
                exit = &t;
                break;
            }
        uint32_t serial = ls.serial;
        // Applies to looping clips too: with an exit they leave after the first pass. A state
        // without a clip has length 0 and leaves at once.
        if (exit && to >= length) {
            if (clip && !ls.isEnded && !FireEvents(layer, *clip, from, length, true)) return false;
            if (layers_[static_cast<size_t>(layer)].serial != serial) return true;  // a handler chose a state
            // For a 1 s clip at speed 2, standing at 0.8 s with dt 0.25, the end takes (1 - 0.8) /
            // 2 = 0.1 s, and the next state gets the other 0.15 s. At rate 0 the division is
            // avoided and nothing is left over.
            double used = rate > 0 ? (length - from) / rate : dt;
            dt = used < dt ? dt - used : 0;
            Enter(layer, exit->to, 0);
            continue;
        }
        // Stored before the events fire, so a handler that asks for normalizedTime sees the new
        // time.
        ls.time = to;
        if (!clip || ls.isEnded) return true;
        bool reachedEnd = !clip->loop && to >= length;
        if (!FireEvents(layer, *clip, from, to, reachedEnd)) return false;
        // Skipped if a handler entered a state meanwhile, or the fresh state would be marked as
        // ended and fire no events.
        if (reachedEnd && layers_[static_cast<size_t>(layer)].serial == serial)
            layers_[static_cast<size_t>(layer)].isEnded = true;
        return true;
    }
    return true;
}

bool Animator::FireEvents(int layer, const AnimationClip& clip, double from, double to, bool includeEnd) {
    if (clip.events.empty()) return true;
    const uint32_t serial = layers_[static_cast<size_t>(layer)].serial;
    // Every component of this object hears the event, in order, unless one of them stops this animator.
    auto deliver = [&](const AnimationEvent& e) {
        GameObject& obj = gameObject();
        bool handled = false;
        for (size_t i = 0; i < obj.components().size(); ++i) {
            // The call stands left of ||, so components after the first that handled the event are
            // still called.
            handled = obj.components()[i]->OnAnimationEvent(e.name) || handled;
            if (!isActiveAndEnabled()) return false;
        }
        if (!handled && !warnedUnhandled_) {
            warnedUnhandled_ = true;
            Log::Warning("animation event '" + e.name + "' on '" + obj.name() + "' has no handler");
        }
        return layers_[static_cast<size_t>(layer)].serial == serial;
    };
    double length = clip.length;
    // A looping clip of zero length goes this way too, which avoids dividing by zero below.
    if (!clip.loop || length <= 0) {
        for (const AnimationEvent& e : clip.events) {
            if (e.time < from || !(e.time < to || (includeEnd && e.time <= length))) continue;
            if (!deliver(e)) return isActiveAndEnabled();
        }
        return true;
    }
    // With length 1, from 0.9 and to 2.3, loops 0 to 2 are visited, and an event at 0.25 fires at
    // 1.25 and 2.25. After a jump from loop 0 to loop 10, the next line keeps loops 6 to 10.
    double first = std::floor(from / length), last = std::floor(to / length);
    if (last - first > MAX_LOOPS) first = last - MAX_LOOPS;
    // Counted in whole steps: past 2^53 loops (a tiny length), adding 1 to k would not move it on.
    for (int i = 0; i <= MAX_LOOPS && first + i <= last; ++i)
        for (const AnimationEvent& e : clip.events) {
            const double k = first + i;
            double at = e.time + k * length;
            if (at < from || at >= to) continue;
            if (!deliver(e)) return isActiveAndEnabled();
        }
    return true;
}

void Animator::ApplyPose(int layer) {
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    const AnimatorState* state = CurrentState(layer);
    if (!state || !state->clip) return;
    const AnimationClip& clip = *state->clip;
    float t = static_cast<float>(ls.time);
    // Wraps in double before narrowing, so a loop that has run for long keeps its precision. A
    // non-looping clip holds its last pose, since its time may go on past the end.
    if (clip.length <= 0)
        t = 0;
    else if (clip.loop)
        t = static_cast<float>(std::fmod(ls.time, static_cast<double>(clip.length)));
    else if (t > clip.length)
        t = clip.length;
    uint32_t base =
        firstBinding_[firstStateOfLayer_[static_cast<size_t>(layer)] + static_cast<uint32_t>(ls.state)];
    for (size_t k = 0; k < clip.tracks.size(); ++k) {
        const AnimationTrack& track = clip.tracks[k];
        const Binding& b = bindings_[base + k];
        GameObject* obj = b.object.Get();
        if (!obj) continue;
        Transform& tr = obj->transform();
        switch (track.property) {
            case AnimProperty::LocalPositionX:
            case AnimProperty::LocalPositionY: {
                // Reads the whole vector and replaces one axis, so the other axes keep what
                // another track or the game set.
                Vec3 p = tr.localPosition();
                (track.property == AnimProperty::LocalPositionX ? p.x : p.y) =
                    AnimationClip::Sample(track.keys, t);
                tr.SetLocalPosition(p);
                break;
            }
            case AnimProperty::LocalRotation: {
                Vec3 e = tr.localEulerAngles();
                e.z = AnimationClip::Sample(track.keys, t);
                tr.SetLocalEulerAngles(e);
                break;
            }
            case AnimProperty::LocalScaleX:
            case AnimProperty::LocalScaleY: {
                Vec3 s = tr.localScale();
                (track.property == AnimProperty::LocalScaleX ? s.x : s.y) =
                    AnimationClip::Sample(track.keys, t);
                tr.SetLocalScale(s);
                break;
            }
            case AnimProperty::Sprite:
                if (b.renderer) b.renderer->sprite = AnimationClip::Sample(track.sprites, t);
                break;
            case AnimProperty::ColorAlpha:
                if (b.renderer) b.renderer->color.a = AnimationClip::Sample(track.keys, t);
                break;
            case AnimProperty::Color:
                // Writes alpha as well, so in one clip a Color track listed after a ColorAlpha
                // track overrides it.
                if (b.renderer) b.renderer->color = AnimationClip::Sample(track.colors, t);
                break;
        }
    }
}

}  // namespace engine
