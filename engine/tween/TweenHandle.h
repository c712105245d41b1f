#pragma once
// A weak handle to one tween: settings chain, and every call on a stale handle (the tween ended or was
// killed) does nothing.
//
//   Tween::Move(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
//   Done(); });
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InplaceFunction.h"
#include "engine/tween/TweenId.h"

namespace engine {

class GameObject;

enum class LoopType {
    Restart,      // every loop runs from the start value again
    Yoyo,         // every second loop runs backwards
    Incremental,  // every loop continues from where the last ended
};

using TweenCallback = InplaceFunction<void()>;
using TweenFloatCallback = InplaceFunction<void(float)>;
using TweenVectorCallback = InplaceFunction<void(Vec3)>;
using TweenColorCallback = InplaceFunction<void(Color)>;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}
    TweenId id() const { return id_; }

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // loops: how many times the tween runs (-1 forever; 0 and 1 both mean once).
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration becomes a speed: units (or degrees) per second. Read when the tween starts.
    TweenHandle& SetSpeedBased(bool speedBased = true);
    // The end value becomes an offset from the start value. Read when the tween starts.
    TweenHandle& SetRelative(bool relative = true);
    // true: real time, running on while the game's time scale is 0.
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    // Binds a value tween to an object: it ends silently when the object is destroyed, and
    // Tween::Kill(object's transform) finds it.
    TweenHandle& SetTarget(GameObject& obj);
    TweenHandle& OnUpdate(TweenCallback cb);    // after each applied value
    TweenHandle& OnComplete(TweenCallback cb);  // after the final value, once
    TweenHandle& Pause();
    TweenHandle& Play();

    // complete: apply the end value and run the completion callback first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    bool IsActive() const;   // not yet ended or killed
    bool IsPlaying() const;  // active and not paused (waiting out a delay counts as playing)

private:
    TweenId id_;
};

}  // namespace engine
