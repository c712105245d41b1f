/*
 * Forwards each setting to the tween's pool record, looked up afresh from the id on each call, so
 * a handle holds no pointer that could outlive the tween. Setters return the handle for chaining.
 * Delay, speed and relative settings are accepted only until the manager has read the start value,
 * while ease, loops, time source and callbacks can change mid-run. Kill goes to the manager, which
 * owns the ending.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

namespace {
TweenRecord* Find(TweenId id) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Resolve(id) : nullptr;
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* r = Find(id_)) r->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Step would count down a delay set mid-run and freeze the tween meanwhile, hence the
    // isStarted test.
    if (TweenRecord* r = Find(id_); r && !r->isStarted) r->delayLeft = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Find(id_)) {
        r->loops = loops < 0 ? -1 : loops;
        r->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetSpeedBased(bool speedBased) {
    // Begin uses this flag once, to turn duration from a speed into seconds.
    if (TweenRecord* r = Find(id_); r && !r->isStarted) r->isSpeedBased = speedBased;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (TweenRecord* r = Find(id_); r && !r->isStarted) r->isRelative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (TweenRecord* r = Find(id_)) r->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(GameObject& obj) {
    if (TweenRecord* r = Find(id_)) {
        r->target = &obj;
        r->hasTarget = true;
        // KillTarget and IsTweening match tweens by this pointer.
        r->transform = &obj.transform();
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(TweenCallback cb) {
    if (TweenRecord* r = Find(id_)) r->onUpdate = std::move(cb);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(TweenCallback cb) {
    if (TweenRecord* r = Find(id_)) r->onComplete = std::move(cb);
    return *this;
}

TweenHandle& TweenHandle::Pause() {
    // A pause also freezes a running delay, as Step returns before counting it down.
    if (TweenRecord* r = Find(id_)) r->isPlaying = false;
    return *this;
}

TweenHandle& TweenHandle::Play() {
    if (TweenRecord* r = Find(id_)) r->isPlaying = true;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (TweenManager* m = TweenManager::Current()) m->Kill(id_, complete);
}

bool TweenHandle::IsActive() const {
    return Find(id_) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    TweenRecord* r = Find(id_);
    return r && r->isPlaying;
}

}  // namespace engine
