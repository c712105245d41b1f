/*
 * Builds a connected strip of collision edges from a point list; replacing the points triggers a
 * rebuild, and the offset is added before the frame maps them.
 */
#include "engine/physics/EdgeCollider.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

EdgeCollider::EdgeCollider() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    GeometryChanged();
}

void EdgeCollider::BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const {
    std::vector<Vec2>& pts = scratch_;
    pts.clear();
    for (Vec2 p : points_) pts.push_back(p + offset());
    sink.AddStrip(frame, pts.data(), static_cast<int>(pts.size()));
}

}  // namespace engine
