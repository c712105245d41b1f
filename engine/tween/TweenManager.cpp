/*
 * Runs tweens from a fixed pool of records that ids name by slot and generation. Allocate hands
 * out a slot, and Update steps each active one: wait out the delay, Begin to read the start value
 * once, then Apply the eased value or Finish with the final one and the completion callbacks.
 * Ending a tween only marks its record and makes its id stale; Compact later clears the callbacks
 * and returns the slot to the free list. That happens only while depth_ is 0, because callbacks
 * may start or kill tweens in the middle of a pass over the active list.
 */
#include "engine/tween/TweenManager.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

namespace {
TweenManager* current = nullptr;

// How many channels of from, to and change a kind uses. The default covers the three-axis kinds,
// so a new kind with another count needs its own case.
int Dimensions(TweenKind kind) {
    switch (kind) {
        case TweenKind::MoveX:
        case TweenKind::MoveY:
        case TweenKind::BodyRotate:
        case TweenKind::Float:
            return 1;
        case TweenKind::BodyMove:
            return 2;
        case TweenKind::Color:
            return 4;
        case TweenKind::Delay:
            return 0;
        default:
            return 3;
    }
}

bool IsAngle(TweenKind kind) {
    return kind == TweenKind::Rotate || kind == TweenKind::LocalRotate || kind == TweenKind::BodyRotate;
}

void Store(float out[4], Vec3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// The value after `elapsed` seconds; `final`: the value the tween ends on.
void Evaluate(const TweenRecord& r, double elapsed, bool final, float out[4]) {
    int loops = r.loops < 0 ? -1 : (r.loops < 1 ? 1 : r.loops);
    double loop;
    float t;
    if (r.duration <= 0) {
        loop = loops < 0 ? 0 : loops - 1;
        t = 1;
    } else if (final) {
        // A forever tween that is completed early ends its current loop: 2.3 s into 1 s loops
        // gives loop 2 with t = 1.
        loop = loops < 0 ? std::floor(elapsed / r.duration) : loops - 1;
        t = 1;
    } else {
        loop = std::floor(elapsed / r.duration);
        t = static_cast<float>((elapsed - loop * r.duration) / r.duration);
    }
    double k = 0;
    float e;
    switch (r.loopType) {
        case LoopType::Yoyo:
            // Odd loops run the eased curve backwards, so a Yoyo of 2 loops ends on loop 1 with
            // the ease taken at 0, back at the start value.
            e = std::fmod(loop, 2.0) >= 1.0 ? EaseValue(r.ease, 1 - t) : EaseValue(r.ease, t);
            break;
        case LoopType::Incremental:
            e = EaseValue(r.ease, t);
            // Adds one whole change per finished loop: from 0 with change 2 and an ease ending at
            // 1, three loops end at 2 * (2 + 1) = 6.
            k = loop;
            break;
        default:
            e = EaseValue(r.ease, t);
            break;
    }
    for (int i = 0; i < 4; ++i) out[i] = static_cast<float>(r.from[i] + r.change[i] * (k + e));
}
}  // namespace

TweenManager::TweenManager(size_t capacity) : records_(capacity) {
    free_.reserve(capacity);
    active_.reserve(capacity);
    for (size_t i = capacity; i-- > 0;) free_.push_back(static_cast<uint32_t>(i));
    // Managers nest: the newest is current, and destroying it brings back the one before.
    previous_ = current;
    current = this;
}

TweenManager::~TweenManager() {
    if (current == this) current = previous_;
}

TweenManager& TweenManager::Get() {
    return *current;
}
TweenManager* TweenManager::Current() {
    return current;
}
size_t TweenManager::capacity() const {
    return records_.size();
}

TweenId TweenManager::Allocate() {
    // Ended slots may still wait for compaction, so reclaim them before giving up. At depth above
    // 0 the active list is being walked or a callback may be running, so the tween is dropped
    // instead.
    if (free_.empty() && depth_ == 0 && hasEnded_) Compact();
    if (free_.empty()) {
        if (!warnedFull_) {
            warnedFull_ = true;
            Log::Warning("tween pool full (" + std::to_string(records_.size()) +
                         " live tweens): tween dropped");
        }
        return {};
    }
    uint32_t slot = free_.back();
    free_.pop_back();
    TweenRecord& r = records_[slot];
    uint32_t generation = r.generation;
    // Resets every setting but keeps the generation, so ids from the slot's earlier tweens stay
    // stale.
    r = TweenRecord{};
    r.generation = generation;
    r.isAlive = true;
    ++live_;
    active_.push_back(slot);
    return {slot, generation};
}

TweenRecord* TweenManager::Resolve(TweenId id) {
    if (!id || id.slot >= records_.size()) return nullptr;
    TweenRecord& r = records_[id.slot];
    return r.isAlive && r.generation == id.generation ? &r : nullptr;
}

bool TweenManager::TargetGone(const TweenRecord& r) const {
    return r.hasTarget && !r.target.Get();
}

void TweenManager::End(TweenRecord& r) {
    if (!r.isAlive) return;
    r.isAlive = false;
    // Outdates existing ids; on wrap-around 0 is skipped because it marks an id that names
    // nothing.
    if (++r.generation == 0) r.generation = 1;
    --live_;
    hasEnded_ = true;
}

void TweenManager::Compact() {
    size_t out = 0;
    for (uint32_t slot : active_) {
        TweenRecord& r = records_[slot];
        if (r.isAlive) {
            active_[out++] = slot;
            continue;
        }
        // Captured state dies here, never inside its own call.
        r.onValue = std::monostate{};
        r.onUpdate.Reset();
        r.onComplete.Reset();
        r.onCall.Reset();
        free_.push_back(slot);
    }
    active_.resize(out);
    hasEnded_ = false;
}

// Runs once the delay is over, so a transform or body tween starts from where its object is then,
// not from where it was when the tween was created.
void TweenManager::Begin(TweenRecord& r) {
    switch (r.kind) {
        case TweenKind::Move:
            Store(r.from, r.transform->position());
            break;
        case TweenKind::MoveX:
            r.from[0] = r.transform->position().x;
            break;
        case TweenKind::MoveY:
            r.from[0] = r.transform->position().y;
            break;
        case TweenKind::LocalMove:
            Store(r.from, r.transform->localPosition());
            break;
        case TweenKind::Rotate:
            Store(r.from, r.transform->eulerAngles());
            break;
        case TweenKind::LocalRotate:
            Store(r.from, r.transform->localEulerAngles());
            break;
        case TweenKind::Scale:
            Store(r.from, r.transform->localScale());
            break;
        case TweenKind::BodyMove:
        case TweenKind::BodyRotate:
            r.readBody(r);
            break;
        default:
            break;  // value tweens were given their start
    }
    int dims = Dimensions(r.kind);
    bool angle = IsAngle(r.kind);
    double lengthSq = 0;
    for (int i = 0; i < dims; ++i) {
        if (r.isRelative) r.to[i] += r.from[i];
        // An absolute angle goes through DeltaAngle, while a relative one keeps its full
        // difference, so an offset of 720 degrees still makes two turns.
        r.change[i] = angle && !r.isRelative ? mathf::DeltaAngle(r.from[i], r.to[i]) : r.to[i] - r.from[i];
        lengthSq += static_cast<double>(r.change[i]) * r.change[i];
    }
    if (r.isSpeedBased && r.kind != TweenKind::Delay) {
        float speed = r.duration;
        // Distance over speed: a change of (3, 4, 0) at speed 10 lasts 0.5 s. A speed of 0 gives
        // duration 0.
        r.duration = speed > 0 ? static_cast<float>(std::sqrt(lengthSq) / speed) : 0;
    }
    r.isStarted = true;
}

bool TweenManager::Apply(uint32_t slot, double elapsed, bool final) {
    TweenRecord& r = records_[slot];
    // Value and update callbacks may end this tween; End bumps the generation, so the comparisons
    // below notice it and the caller stops.
    const uint32_t generation = r.generation;
    float v[4];
    Evaluate(r, elapsed, final, v);
    Vec3 v3{v[0], v[1], v[2]};
    switch (r.kind) {
        case TweenKind::Move:
            r.transform->SetPosition(v3);
            break;
        case TweenKind::MoveX: {
            Vec3 p = r.transform->position();
            p.x = v[0];
            r.transform->SetPosition(p);
            break;
        }
        case TweenKind::MoveY: {
            Vec3 p = r.transform->position();
            p.y = v[0];
            r.transform->SetPosition(p);
            break;
        }
        case TweenKind::LocalMove:
            r.transform->SetLocalPosition(v3);
            break;
        case TweenKind::Rotate:
            r.transform->SetRotation(Quat::Euler(v3));
            break;
        case TweenKind::LocalRotate:
            r.transform->SetLocalRotation(Quat::Euler(v3));
            break;
        case TweenKind::Scale:
            r.transform->SetLocalScale(v3);
            break;
        case TweenKind::BodyMove:
        case TweenKind::BodyRotate:
            r.writeBody(r, v);
            break;
        case TweenKind::Float:
            if (auto* f = std::get_if<TweenFloatCallback>(&r.onValue)) (*f)(v[0]);
            break;
        case TweenKind::Vector:
            if (auto* f = std::get_if<TweenVectorCallback>(&r.onValue)) (*f)(v3);
            break;
        case TweenKind::Color:
            if (auto* f = std::get_if<TweenColorCallback>(&r.onValue)) (*f)(Color{v[0], v[1], v[2], v[3]});
            break;
        case TweenKind::Delay:
            break;
    }
    if (!r.isAlive || r.generation != generation) return false;
    r.onUpdate();
    return r.isAlive && r.generation == generation;
}

void TweenManager::Finish(uint32_t slot) {
    TweenRecord& r = records_[slot];
    // Set before the final value is applied, so a callback calling Kill or Complete on this tween
    // cannot finish it twice.
    r.isFinishing = true;
    if (!Apply(slot, r.elapsed, true)) return;
    // Ended before the completion callbacks, so inside them the tween's handle already reports
    // inactive.
    End(r);
    // Moved out so the callbacks may start, kill or complete any tween, this one included.
    TweenCallback call = std::move(r.onCall);
    TweenCallback done = std::move(r.onComplete);
    call();
    done();
}

void TweenManager::Step(uint32_t slot, float dt, float unscaledDt) {
    TweenRecord& r = records_[slot];
    if (!r.isAlive) return;
    // Checked before the pause test, so a paused tween whose object is gone still ends and gives
    // up its slot.
    if (TargetGone(r)) {
        End(r);
        return;
    }
    if (!r.isPlaying) return;
    float d = r.ignoreTimeScale ? unscaledDt : dt;
    if (r.delayLeft > 0) {
        r.delayLeft -= d;
        if (r.delayLeft > 0) return;
        // The part of the frame beyond the delay counts as play: 0.1 s left and a 0.25 s frame
        // give 0.15 s.
        d = -r.delayLeft;
        r.delayLeft = 0;
    }
    if (!r.isStarted) Begin(r);
    r.elapsed += d;
    int loops = r.loops < 1 ? 1 : r.loops;
    if (r.loops >= 0 && r.elapsed >= static_cast<double>(r.duration) * loops)
        Finish(slot);
    else
        Apply(slot, r.elapsed, false);
}

void TweenManager::Update(float dt, float unscaledDt) {
    ++depth_;
    // Tweens started by callbacks during this pass wait for the next frame.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) Step(active_[i], dt, unscaledDt);
    --depth_;
    if (depth_ == 0 && hasEnded_) Compact();
}

void TweenManager::Kill(TweenId id, bool complete) {
    TweenRecord* r = Resolve(id);
    if (!r || r->isFinishing) return;
    if (!complete || TargetGone(*r)) {
        End(*r);
        return;
    }
    // Keeps slots from being recycled while the callbacks run; the ended record waits for a later
    // compaction.
    ++depth_;
    if (!r->isStarted) Begin(*r);
    Finish(id.slot);
    --depth_;
}

int TweenManager::KillTarget(const Transform& target, bool complete) {
    ++depth_;
    int count = 0;
    // Fixed up front, so tweens that completion callbacks start on the same target survive.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        uint32_t slot = active_[i];
        TweenRecord& r = records_[slot];
        if (!r.isAlive || r.isFinishing || r.transform != &target) continue;
        if (TargetGone(r)) {  // the same address may belong to a newer object
            End(r);
            continue;
        }
        ++count;
        if (complete) {
            if (!r.isStarted) Begin(r);
            Finish(slot);
        } else {
            End(r);
        }
    }
    --depth_;
    return count;
}

void TweenManager::KillAll() {
    // Ends tweens without final values or completion callbacks; the active list is left for a
    // later compaction.
    for (uint32_t slot : active_) End(records_[slot]);
}

bool TweenManager::IsTweening(const Transform& target) {
    for (uint32_t slot : active_) {
        const TweenRecord& r = records_[slot];
        if (r.isAlive && r.transform == &target && !TargetGone(r)) return true;
    }
    return false;
}

}  // namespace engine
