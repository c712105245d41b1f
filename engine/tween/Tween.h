#pragma once
// Starts tweens: values driven from a start to an end over a duration, applied once per frame after the
// routines. Transform tweens read their start value when they start (after any delay) and end silently
// when the object is destroyed. Game time unless SetUpdate(true). Allocation free: records come from the
// tween manager's fixed pool and callbacks are stored in place (small captures only).
//
// Rotations take the shortest way to an absolute end angle; relative rotations turn by exactly the
// given angles (so +360 spins a full turn).
#include "engine/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Rigidbody;
class Transform;

class Tween {
public:
    static TweenHandle Move(Transform& t, Vec3 to, float duration);  // world position
    static TweenHandle MoveX(Transform& t, float to, float duration);
    static TweenHandle MoveY(Transform& t, float to, float duration);
    static TweenHandle LocalMove(Transform& t, Vec3 to, float duration);
    static TweenHandle Rotate(Transform& t, Vec3 toEuler, float duration);  // world Euler angles, degrees
    static TweenHandle LocalRotate(Transform& t, Vec3 toEuler, float duration);
    static TweenHandle Scale(Transform& t, Vec3 to, float duration);  // local scale
    // Moves and turns a body through Rigidbody::MovePosition / MoveRotation.
    static TweenHandle BodyMove(Rigidbody& body, Vec2 to, float duration);
    static TweenHandle BodyRotate(Rigidbody& body, float toDeg, float duration);
    static TweenHandle Float(float from, float to, float duration, TweenFloatCallback onValue);
    static TweenHandle Vector(Vec3 from, Vec3 to, float duration, TweenVectorCallback onValue);
    static TweenHandle ColorTo(Color from, Color to, float duration, TweenColorCallback onValue);
    // Calls `call` after `seconds` (real time by default). Its completion is the call.
    static TweenHandle DelayedCall(float seconds, TweenCallback call, bool realTime = true);

    // Kills every tween on the target (transform, body or SetTarget binding of its object);
    // returns how many. complete: apply their end values and run their completion callbacks.
    static int Kill(Transform& target, bool complete = false);
    static void KillAll();
    static bool IsTweening(const Transform& target);
};

}  // namespace engine
