#pragma once
// A circle centred on the offset; scaled by the larger of the two axis scales.
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
