/*
 * Describes one circle at the offset to the shape sink, and rebuilds it when the radius changes.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

void CircleCollider::SetRadius(float radius) {
    radius_ = radius;
    GeometryChanged();
}

void CircleCollider::BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const {
    sink.AddCircle(frame, offset(), radius_);
}

}  // namespace engine
