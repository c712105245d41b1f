#pragma once
// A box centred on the offset, optionally with rounded corners.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const override;

private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace engine
