#pragma once
// A polyline through `positions` with widths and colours blended from start to end along its length.
#include <vector>

#include "engine/render/Renderable.h"

namespace engine {

class LineRenderer : public Renderable {
public:
    LineRenderer();
    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // false: positions are local to the object
    float startWidth = 0.1f, endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor = Color::White(), endColor = Color::White();
    bool loop = false;  // joins the last point to the first

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    void SetPosition(int i, Vec3 p);  // ignored out of range
    Vec3 GetPosition(int i) const;
    void SetPositions(const Vec3* points, int count);

    Rect worldBounds() const override;
    void Render(RenderContext& ctx) override;

private:
    void WorldPoints() const;
    mutable std::vector<Vec2> points_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace engine
