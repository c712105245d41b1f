/*
 * Turns object-space outlines into Box2D shapes kept in a pool that is refilled from one
 * collection to the next. The Add methods map points through the frame, scale them to physics
 * units, drop input that is too small, and only then claim slots by raising count_. Clear resets
 * the count alone, so entries and their memory remain for reuse. A reference from shape() stays
 * bound to its slot and shows new contents once that slot is filled again.
 */
#include "engine/physics/ShapeSink.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct ShapeSink::Storage {
    struct Entry {
        b2Shape::Type type = b2Shape::e_circle;
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2ChainShape chain;  // owns its points: entries never move
    };
    // Held by pointer because a b2ChainShape frees its vertex array when destroyed: copying
    // entries as the vector grows would give one array two owners.
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<b2Vec2> points;
    Entry& Next(int index) {
        // Adding one entry is enough, since callers pass the old count_, which never exceeds the
        // pool size.
        if (static_cast<size_t>(index) >= entries.size()) entries.push_back(std::make_unique<Entry>());
        return *entries[static_cast<size_t>(index)];
    }
};

ShapeSink::ShapeSink() : storage_(std::make_unique<Storage>()) {}
ShapeSink::~ShapeSink() = default;

void ShapeSink::Clear() {
    count_ = 0;
}

// The index must be below count(); a higher slot may not exist or may hold a shape from before the
// last Clear.
const b2Shape& ShapeSink::shape(int i) const {
    const Storage::Entry& e = *storage_->entries[static_cast<size_t>(i)];
    switch (e.type) {
        case b2Shape::e_polygon:
            return e.polygon;
        case b2Shape::e_chain:
            return e.chain;
        default:
            return e.circle;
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
    // Welded points take no place in the array; once b2_maxPolygonVertices distinct points are
    // kept, the rest are ignored.
    for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
        b2Vec2 v = ToPhysics(frame, points[i]);
        bool unique =
            std::none_of(ps, ps + n, [&](const b2Vec2& o) { return b2DistanceSquared(v, o) < weld * weld; });
        if (unique) ps[n++] = v;
    }
    if (n < 3) return;
    float area2 = 0;
    // The cross products sum to twice the signed area; the test below takes the absolute value, so
    // both windings pass.
    for (int i = 0; i < n; ++i) area2 += b2Cross(ps[i], ps[(i + 1) % n]);
    // Also reject near-collinear sets, which the hull step would reduce below three points.
    float extent = 0;
    for (int i = 0; i < n; ++i) extent = std::max(extent, b2Distance(ps[i], ps[(i + 1) % n]));
    // For a triangle, area2 divided by the longest edge is its height on that edge. With the
    // default slop of 0.005 and a longest edge of 1, anything flatter than 0.02 is dropped.
    if (std::fabs(area2) < 4 * b2_linearSlop * std::max(extent, b2_linearSlop)) return;
    Storage::Entry& e = storage_->Next(count_++);
    e.type = b2Shape::e_polygon;
    e.polygon.Set(ps, n);
    // A reused slot may carry an earlier polygon's radius, so the default has to be written back
    // too.
    e.polygon.m_radius = radius > 0 ? radius * frame.MeanScale() * PHYSICS_SCALE : b2_polygonRadius;
}

void ShapeSink::AddCircle(const ShapeFrame& frame, Vec2 center, float radius) {
    float r = radius * frame.MaxScale() * PHYSICS_SCALE;
    // Written as a negated comparison so that a NaN radius is dropped as well.
    if (!(r > b2_linearSlop * 0.5f)) return;
    Storage::Entry& e = storage_->Next(count_++);
    e.type = b2Shape::e_circle;
    e.circle.m_p = ToPhysics(frame, center);
    e.circle.m_radius = r;
}

}  // namespace engine

namespace engine {

void ShapeSink::AddStrip(const ShapeFrame& frame, const Vec2* points, int count) {
    // Box2D's chains are one-sided (and so free of bumps at inner points): two chains running in
    // opposite directions make a strip that collides from both sides.
    auto& ps = storage_->points;
    ps.clear();
    for (int i = 0; i < count; ++i) {
        b2Vec2 v = ToPhysics(frame, points[i]);
        // The distance is taken from the last kept point, so a run of tiny steps still yields a
        // point once it adds up to more than two slops. CreateChain asserts on neighbours within
        // one slop.
        if (ps.empty() || b2DistanceSquared(v, ps.back()) > 4 * b2_linearSlop * b2_linearSlop)
            ps.push_back(v);
    }
    if (ps.size() < 2) return;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) std::reverse(ps.begin(), ps.end());
        size_t n = ps.size();
        // The end neighbours continue the first and last segments straight on: (0,0), (1,0) gets
        // (-1,0) before and (2,0) after.
        b2Vec2 before = ps[0] + (ps[0] - ps[1]), after = ps[n - 1] + (ps[n - 1] - ps[n - 2]);
        Storage::Entry& e = storage_->Next(count_++);
        e.type = b2Shape::e_chain;
        // CreateChain asserts that the chain is empty, and a reused slot may still own vertices.
        e.chain.Clear();
        e.chain.CreateChain(ps.data(), static_cast<int32>(n), before, after);
    }
}

}  // namespace engine
