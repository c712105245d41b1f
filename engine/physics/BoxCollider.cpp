/*
 * Describes a box to the shape sink as four corners around the offset, and rebuilds it when its
 * size or edge radius changes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    GeometryChanged();
}

void BoxCollider::SetEdgeRadius(float radius) {
    edgeRadius_ = radius < 0 ? 0 : radius;
    GeometryChanged();
}

void BoxCollider::BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const {
    Vec2 h = size_ * 0.5f, o = offset();
    // Counterclockwise from the lower left, for a positive size.
    Vec2 corners[4] = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}};
    sink.AddPolygon(frame, corners, 4, edgeRadius_);
}

}  // namespace engine
