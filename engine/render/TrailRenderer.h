#pragma once
// A fading strip behind a moving object: records the object's world position every frame (late update)
// while emitting and drops points older than `time` seconds of game time. The newest end uses the start
// width and colour. Deactivation clears the trail so a reused object never draws a streak to where it was.
#include <vector>

#include "engine/render/Renderable.h"

namespace engine {

class TrailRenderer : public Renderable {
public:
    TrailRenderer();
    float time = 0.5f;
    float minVertexDistance = 0.02f;
    float startWidth = 0.1f, endWidth = 0.0f;
    float widthMultiplier = 1;
    Color startColor = Color::White(), endColor = {1, 1, 1, 0};
    bool emitting = true;

    // Forgets every recorded point.
    void Clear();
    int pointCount() const { return static_cast<int>(points_.size() - first_); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    Rect worldBounds() const override;
    void Render(RenderContext& ctx) override;

private:
    struct Point {
        Vec2 position;
        double time;
    };
    void DropOld(double now);
    std::vector<Point> points_;  // oldest first from first_
    size_t first_ = 0;
    Vec2 head_{};  // the object's latest position: the strip ends there
    bool hasHead_ = false;
    std::vector<Vec2> stripPoints_;
    std::vector<float> stripWidths_;
    std::vector<Color> stripColors_;
};

}  // namespace engine
