#include "engine/physics/EdgeCollider.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

EdgeCollider::EdgeCollider() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    GeometryChanged();
}

void EdgeCollider::BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const {
    Vec2 o = offset();
    for (size_t i = 1; i < points_.size(); ++i) sink.AddEdge(frame, points_[i - 1] + o, points_[i] + o);
}

}  // namespace engine
