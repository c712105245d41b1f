#pragma once
// An open line strip, collided on both sides.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class EdgeCollider : public Collider {
public:
    EdgeCollider();
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const override;

private:
    std::vector<Vec2> points_;
    mutable std::vector<Vec2> scratch_;  // the points with the offset applied
};

}  // namespace engine
