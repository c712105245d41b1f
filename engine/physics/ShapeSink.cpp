#include "engine/physics/ShapeSink.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct ShapeSink::Storage {
    struct Entry {
        b2Shape::Type type = b2Shape::e_circle;
        b2CircleShape circle;
        b2EdgeShape edge;
        b2PolygonShape polygon;
    };
    std::vector<Entry> entries;
    Entry& Next(int index) {
        if (static_cast<size_t>(index) >= entries.size()) entries.emplace_back();
        return entries[static_cast<size_t>(index)];
    }
};

ShapeSink::ShapeSink() : storage_(std::make_unique<Storage>()) {}
ShapeSink::~ShapeSink() = default;

void ShapeSink::Clear() { count_ = 0; }

const b2Shape& ShapeSink::shape(int i) const {
    const Storage::Entry& e = storage_->entries[static_cast<size_t>(i)];
    switch (e.type) {
        case b2Shape::e_polygon: return e.polygon;
        case b2Shape::e_edge: return e.edge;
        default: return e.circle;
    }
}

namespace {
b2Vec2 ToPhysics(const ShapeFrame& f, Vec2 p) {
    Vec2 q = f.Apply(p);
    return {q.x * PHYSICS_SCALE, q.y * PHYSICS_SCALE};
}
}  // namespace

void ShapeSink::AddPolygon(const ShapeFrame& frame, const Vec2* points, int count, float radius) {
    // Welds near points and refuses slivers here: the solver asserts on degenerate polygons.
    b2Vec2 ps[b2_maxPolygonVertices];
    int n = 0;
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
        b2Vec2 v = ToPhysics(frame, points[i]);
        bool unique = std::none_of(ps, ps + n, [&](const b2Vec2& o) { return b2DistanceSquared(v, o) < weld * weld; });
        if (unique) ps[n++] = v;
    }
    if (n < 3) return;
    float area2 = 0;
    for (int i = 0; i < n; ++i) area2 += b2Cross(ps[i], ps[(i + 1) % n]);
    // Also reject near-collinear sets, which the hull step would reduce below three points.
    float extent = 0;
    for (int i = 0; i < n; ++i) extent = std::max(extent, b2Distance(ps[i], ps[(i + 1) % n]));
    if (std::fabs(area2) < 4 * b2_linearSlop * std::max(extent, b2_linearSlop)) return;
    Storage::Entry& e = storage_->Next(count_++);
    e.type = b2Shape::e_polygon;
    e.polygon.Set(ps, n);
    e.polygon.m_radius = radius > 0 ? radius * frame.MeanScale() * PHYSICS_SCALE : b2_polygonRadius;
}

void ShapeSink::AddCircle(const ShapeFrame& frame, Vec2 center, float radius) {
    float r = radius * frame.MaxScale() * PHYSICS_SCALE;
    if (!(r > b2_linearSlop * 0.5f)) return;
    Storage::Entry& e = storage_->Next(count_++);
    e.type = b2Shape::e_circle;
    e.circle.m_p = ToPhysics(frame, center);
    e.circle.m_radius = r;
}

void ShapeSink::AddEdge(const ShapeFrame& frame, Vec2 a, Vec2 b) {
    b2Vec2 pa = ToPhysics(frame, a), pb = ToPhysics(frame, b);
    if (b2DistanceSquared(pa, pb) < b2_linearSlop * b2_linearSlop) return;
    Storage::Entry& e = storage_->Next(count_++);
    e.type = b2Shape::e_edge;
    e.edge.SetTwoSided(pa, pb);
}

}  // namespace engine
