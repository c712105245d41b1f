#pragma once
// A convex polygon of 3 to 8 points (object space, around the offset).
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PolygonCollider : public Collider {
public:
    static constexpr int MAX_POINTS = 8;
    PolygonCollider();
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
