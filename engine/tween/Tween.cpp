/*
 * Turns each tween request into a filled record owned by the current TweenManager and hands back a
 * handle holding that record's id. The starters share one path: Make gets a record and sets its
 * kind and duration, then the caller adds end values, target or callback. Nothing is animated
 * here; the manager works from the records. With no manager or no free record, the starters still
 * return a handle, and the kill and query calls do nothing and report 0 or false.
 */
#include "engine/tween/Tween.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

namespace {
// A fresh record of `kind`, or nullptr when no engine runs or the pool is full.
TweenRecord* Make(TweenKind kind, float duration, TweenId& id) {
    TweenManager* m = TweenManager::Current();
    if (!m) return nullptr;
    id = m->Allocate();
    TweenRecord* r = m->Resolve(id);
    if (!r) return nullptr;
    r->kind = kind;
    // Negative and NaN durations both fail the comparison and become 0, so later code never sees
    // them.
    r->duration = duration > 0 ? duration : 0;
    return r;
}

// Ties the record to the object as well as its transform.
void Bind(TweenRecord& r, GameObject& obj) {
    r.target = &obj;
    r.hasTarget = true;
    r.transform = &obj.transform();
}

// Writes three of the four slots; out[3] keeps what the record already held, since only colors use
// it.
void Set(float out[4], Vec3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Leaves `from` unset, because a transform tween reads its start value when it starts, not when it
// is created.
TweenHandle OnTransform(TweenKind kind, Transform& t, Vec3 to, float duration) {
    TweenId id;
    if (TweenRecord* r = Make(kind, duration, id)) {
        Bind(*r, t.gameObject());
        Set(r->to, to);
    }
    return TweenHandle(id);
}
}  // namespace

TweenHandle Tween::Move(Transform& t, Vec3 to, float duration) {
    return OnTransform(TweenKind::Move, t, to, duration);
}
TweenHandle Tween::MoveX(Transform& t, float to, float duration) {
    return OnTransform(TweenKind::MoveX, t, {to, 0, 0}, duration);
}
TweenHandle Tween::MoveY(Transform& t, float to, float duration) {
    // The single coordinate goes into to[0] for Y as well as X, so code applying MoveY must read
    // to[0], not to[1]; the kind alone tells the axis.
    return OnTransform(TweenKind::MoveY, t, {to, 0, 0}, duration);
}
TweenHandle Tween::LocalMove(Transform& t, Vec3 to, float duration) {
    return OnTransform(TweenKind::LocalMove, t, to, duration);
}
TweenHandle Tween::Rotate(Transform& t, Vec3 toEuler, float duration) {
    return OnTransform(TweenKind::Rotate, t, toEuler, duration);
}
TweenHandle Tween::LocalRotate(Transform& t, Vec3 toEuler, float duration) {
    return OnTransform(TweenKind::LocalRotate, t, toEuler, duration);
}
TweenHandle Tween::Scale(Transform& t, Vec3 to, float duration) {
    return OnTransform(TweenKind::Scale, t, to, duration);
}

TweenHandle Tween::Float(float from, float to, float duration, TweenFloatCallback onValue) {
    TweenId id;
    if (TweenRecord* r = Make(TweenKind::Float, duration, id)) {
        // Unlike transform tweens, the start value is fixed now, and no target is bound.
        r->from[0] = from;
        r->to[0] = to;
        r->onValue = std::move(onValue);
    }
    return TweenHandle(id);
}

TweenHandle Tween::Vector(Vec3 from, Vec3 to, float duration, TweenVectorCallback onValue) {
    TweenId id;
    if (TweenRecord* r = Make(TweenKind::Vector, duration, id)) {
        Set(r->from, from);
        Set(r->to, to);
        // The kind passed to Make has to match the callback type stored here, as onValue takes
        // float, vector and color callbacks alike.
        r->onValue = std::move(onValue);
    }
    return TweenHandle(id);
}

TweenHandle Tween::ColorTo(Color from, Color to, float duration, TweenColorCallback onValue) {
    TweenId id;
    if (TweenRecord* r = Make(TweenKind::Color, duration, id)) {
        float f[4] = {from.r, from.g, from.b, from.a}, t[4] = {to.r, to.g, to.b, to.a};
        for (int i = 0; i < 4; ++i) {
            r->from[i] = f[i];
            r->to[i] = t[i];
        }
        r->onValue = std::move(onValue);
    }
    return TweenHandle(id);
}

// A tween with no values to drive: the delay is its duration, so a negative delay counts as 0. If
// no record is available, `call` is dropped without being run.
TweenHandle Tween::DelayedCall(float seconds, TweenCallback call, bool realTime) {
    TweenId id;
    if (TweenRecord* r = Make(TweenKind::Delay, seconds, id)) {
        r->onCall = std::move(call);
        r->ignoreTimeScale = realTime;
    }
    return TweenHandle(id);
}

int Tween::Kill(Transform& target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTarget(target, complete) : 0;
}

void Tween::KillAll() {
    if (TweenManager* m = TweenManager::Current()) m->KillAll();
}

bool Tween::IsTweening(const Transform& target) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

}  // namespace engine
