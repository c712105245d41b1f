#pragma once
// Collects a collider's shapes in body space and converts them to physics units.
#include <cstdint>
#include <memory>

#include "engine/Math.h"

class b2Shape;

namespace engine {

struct ShapeFrame;

class ShapeSink {
public:
    ShapeSink();
    ~ShapeSink();
    ShapeSink(const ShapeSink&) = delete;
    ShapeSink& operator=(const ShapeSink&) = delete;

    // Points in object space (world units); the frame maps them into the body's space.
    // Degenerate shapes (no area, zero length) are dropped.
    void AddPolygon(const ShapeFrame& frame, const Vec2* points, int count, float radius);
    void AddCircle(const ShapeFrame& frame, Vec2 center, float radius);
    // An open line strip, collided on both sides and smooth across its inner points.
    void AddStrip(const ShapeFrame& frame, const Vec2* points, int count);

    void Clear();
    int count() const { return count_; }
    const b2Shape& shape(int i) const;

private:
    struct Storage;
    std::unique_ptr<Storage> storage_;
    int count_ = 0;
};

}  // namespace engine
