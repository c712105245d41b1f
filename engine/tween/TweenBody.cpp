// Tweens of physics bodies: kept apart from the other tweens so only code that moves bodies links physics.
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

namespace {
void ReadBody(TweenRecord& r) {
    if (r.kind == TweenKind::BodyMove) {
        Vec2 p = r.body->position();
        r.from[0] = p.x;
        r.from[1] = p.y;
    } else {
        r.from[0] = r.body->rotation();
    }
}

void WriteBody(TweenRecord& r, const float v[4]) {
    if (r.kind == TweenKind::BodyMove)
        r.body->MovePosition({v[0], v[1]});
    else
        r.body->MoveRotation(v[0]);
}

// Shared setup for both body tweens. It returns null, and the caller then skips the end value,
// when there is no manager or the pool is full; the id is then generation 0, so the handle built
// from it does nothing.
TweenRecord* MakeBodyTween(TweenKind kind, Rigidbody& body, float duration, TweenId& id) {
    TweenManager* m = TweenManager::Current();
    if (!m) return nullptr;
    id = m->Allocate();
    TweenRecord* r = m->Resolve(id);
    if (!r) return nullptr;
    r->kind = kind;
    // Zero, negative and NaN durations all become 0, which makes a tween that does not loop
    // forever finish on its first played step.
    r->duration = duration > 0 ? duration : 0;
    r->target = &body.gameObject();
    r->hasTarget = true;
    r->transform = &body.transform();
    r->body = &body;
    // The manager reaches the body only through these two pointers: Begin reads the start value,
    // Apply writes each new one.
    r->readBody = &ReadBody;
    r->writeBody = &WriteBody;
    return r;
}
}  // namespace

TweenHandle Tween::BodyMove(Rigidbody& body, Vec2 to, float duration) {
    TweenId id;
    if (TweenRecord* r = MakeBodyTween(TweenKind::BodyMove, body, duration, id)) {
        r->to[0] = to.x;
        r->to[1] = to.y;
    }
    return TweenHandle(id);
}

TweenHandle Tween::BodyRotate(Rigidbody& body, float toDeg, float duration) {
    TweenId id;
    if (TweenRecord* r = MakeBodyTween(TweenKind::BodyRotate, body, duration, id)) r->to[0] = toDeg;
    return TweenHandle(id);
}

}  // namespace engine
