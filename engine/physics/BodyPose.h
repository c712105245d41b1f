#pragma once
// The 2D frame a body takes from a transform: position and an angle. A mirrored transform (negative
// scale, or a half turn about x or y) keeps its mirroring in the shapes, not in the body.
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

struct ShapeFrame;

struct BodyPose {
    Vec2 position{};
    float angle = 0;  // radians

    static BodyPose Of(const Affine& world);
    // The transform `world` seen from this body frame.
    ShapeFrame Relative(const Affine& world) const;
};

}  // namespace engine
