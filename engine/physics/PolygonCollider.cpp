/*
 * Keeps a convex outline in object space and hands it to the shape sink with the collider's offset
 * added; replacing the outline ends in GeometryChanged.
 */
#include "engine/physics/PolygonCollider.h"

#include <string>

#include "engine/Log.h"
#include "engine/physics/ShapeSink.h"

namespace engine {

PolygonCollider::PolygonCollider() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    if (points.size() > static_cast<size_t>(MAX_POINTS)) {
        Log::Warning("polygon collider on '" + gameObject().name() + "': " + std::to_string(points.size()) +
                     " points, using the first " + std::to_string(MAX_POINTS));
        points.resize(MAX_POINTS);
    }
    points_ = std::move(points);
    GeometryChanged();
}

void PolygonCollider::BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const {
    // The fixed array suffices: points_ starts with 4 points and SetPoints cuts longer lists to
    // MAX_POINTS.
    Vec2 pts[MAX_POINTS];
    int n = 0;
    for (Vec2 p : points_) pts[n++] = p + offset();
    sink.AddPolygon(frame, pts, n, 0);
}

}  // namespace engine
