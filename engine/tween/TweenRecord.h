#pragma once
// One slot of the tween manager's pool (internal to engine/tween).
#include <cstdint>
#include <variant>

#include "engine/ObjectId.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Rigidbody;
class Transform;

enum class TweenKind : uint8_t {
    Move,
    MoveX,
    MoveY,
    LocalMove,
    Rotate,
    LocalRotate,
    Scale,
    BodyMove,
    BodyRotate,
    Float,
    Vector,
    Color,
    Delay,
};

struct TweenRecord {
    uint32_t generation = 1;
    bool isAlive = false;  // handed out and not yet ended
    bool isPlaying = true;
    bool isStarted = false;    // start value read
    bool isFinishing = false;  // applying its final value: further kills are no-ops
    bool isRelative = false, isSpeedBased = false, ignoreTimeScale = false, hasTarget = false;
    TweenKind kind = TweenKind::Delay;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1 forever
    float duration = 0;
    float delayLeft = 0;
    double elapsed = 0;  // seconds played since the start, over all loops
    float from[4] = {}, to[4] = {}, change[4] = {};
    ObjectRef target;                // checked before every use of transform / body
    Transform* transform = nullptr;  // what Tween::Kill(Transform&) matches
    Rigidbody* body = nullptr;
    // Body access lives with the body tweens, so the tween core needs no physics.
    void (*readBody)(TweenRecord&) = nullptr;
    void (*writeBody)(TweenRecord&, const float v[4]) = nullptr;
    std::variant<std::monostate, TweenFloatCallback, TweenVectorCallback, TweenColorCallback> onValue;
    TweenCallback onUpdate, onComplete, onCall;
};

}  // namespace engine
