#include "engine/physics/BodyPose.h"

#include "engine/physics/Collider.h"

namespace engine {

BodyPose BodyPose::Of(const Affine& w) {
    float det = w.m[0][0] * w.m[1][1] - w.m[0][1] * w.m[1][0];
    // With a reflection, the body turns with the mirrored x axis so the shape keeps the reflection.
    float angle = det >= 0 ? std::atan2(w.m[1][0], w.m[0][0]) : std::atan2(-w.m[1][0], -w.m[0][0]);
    return {{w.m[0][3], w.m[1][3]}, angle};
}

ShapeFrame BodyPose::Relative(const Affine& w) const {
    float c = std::cos(angle), s = std::sin(angle);
    // R(-angle) * [L | t - position]
    ShapeFrame f;
    f.m00 = c * w.m[0][0] + s * w.m[1][0];
    f.m01 = c * w.m[0][1] + s * w.m[1][1];
    f.m10 = -s * w.m[0][0] + c * w.m[1][0];
    f.m11 = -s * w.m[0][1] + c * w.m[1][1];
    Vec2 d{w.m[0][3] - position.x, w.m[1][3] - position.y};
    f.t = {c * d.x + s * d.y, -s * d.x + c * d.y};
    return f;
}

}  // namespace engine
