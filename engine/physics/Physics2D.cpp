/*
 * Answers ray, shape cast and overlap queries against the physics world, taking and returning
 * world units while Box2D works in units scaled by S. A query sets up a collector callback, and
 * Box2D feeds it candidate fixtures. The collector filters them by layer and trigger state, tests
 * the exact shape, and either appends to the caller's vector or keeps a single best result. Lists
 * are then sorted and cut to one entry per collider, with creation order breaking ties, so the
 * order in which Box2D visits fixtures does not show in them.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Counts circle and box overlap queries; casts and point queries do not add to it.
uint64_t Physics2D::overlapQueries = 0;

// Read afresh when each query builds its filter. Linecast ignores it and takes its own argument.
bool Physics2D::queriesHitTriggers = true;

namespace {
constexpr float S = PHYSICS_SCALE;
constexpr float MAX_DISTANCE = 1e5f;  // world units; an "infinite" cast is clipped here

b2Vec2 ToB2(Vec2 v) {
    return {v.x * S, v.y * S};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x / S, v.y / S};
}
Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

// Decides whether a fixture counts for a query, giving its collider or nullptr. Fixtures without a
// collider are passed over. The layer picks one bit of the mask, so mask 4 accepts layer 2 alone;
// the & 31 keeps the shift within the mask's 32 bits.
struct Filter {
    uint32_t mask;
    bool triggers;
    Collider* Pass(b2Fixture* f) const {
        Collider* c = ColliderOf(f);
        if (!c || (f->IsSensor() && !triggers)) return nullptr;
        return (mask >> (c->layer() & 31) & 1u) ? c : nullptr;
    }
};

// Orders by distance along the cast; at equal fractions the collider created earlier wins, which
// keeps the choice repeatable.
bool CastBefore(const RaycastHit& a, const RaycastHit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->serial() < b.collider->serial();
}

bool SerialBefore(const Collider* a, const Collider* b) {
    return a->serial() < b->serial();
}

// One hit per collider (edge colliders have several fixtures), the nearest; then by distance.
void SortHits(std::vector<RaycastHit>& out) {
    // std::unique drops only adjacent duplicates, so hits are first grouped by collider with the
    // nearest in front. For an older A and a newer B, the hits A 0.6, B 0.4, A 0.2 become A 0.2, A
    // 0.6, B 0.4, and then A 0.2, B 0.4.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.collider != b.collider) return a.collider->serial() < b.collider->serial();
        return a.fraction < b.fraction;
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; }),
              out.end());
    std::sort(out.begin(), out.end(), CastBefore);
}

// A collider with several fixtures can be collected more than once; sorting by serial brings its
// copies together so that unique can remove them.
void SortColliders(std::vector<Collider*>& out) {
    std::sort(out.begin(), out.end(), SerialBefore);
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Falls back to +x when the vector has no usable direction, so the callers can rely on a non-zero
// one.
Vec2 Direction(Vec2 d) {
    Vec2 n = d.Normalized();
    return n == Vec2{} ? Vec2{1, 0} : n;
}

// Infinity and NaN both become MAX_DISTANCE, and a negative distance becomes 0. The finite test
// has to come first, because clamp would let NaN through.
float Clip(float distance) {
    return std::isfinite(distance) ? std::clamp(distance, 0.0f, MAX_DISTANCE) : MAX_DISTANCE;
}

b2World& World() {
    return PhysicsWorld::Get().world();
}

// Collects ray hits: all of them, or only the nearest.
struct RayCollector : b2RayCastCallback {
    Filter filter;
    bool all;
    float length;  // world units
    std::vector<RaycastHit>* out = nullptr;
    RaycastHit best;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        Collider* c = filter.Pass(f);
        // Returning -1 tells Box2D to ignore this fixture and carry on with the ray unshortened.
        if (!c) return -1;
        RaycastHit h;
        h.collider = c;
        h.point = FromB2(p);
        // A normal is a unit direction, so unlike the point it is not divided by S.
        h.normal = {n.x, n.y};
        h.fraction = fraction;
        h.distance = fraction * length;
        if (all) {
            out->push_back(h);
            // Returning 1 keeps the full ray length, so farther fixtures are still reported.
            return 1;
        }
        if (!best.collider || CastBefore(h, best)) best = h;
        // Shortens the ray to this hit, so Box2D can skip whatever lies beyond it. Fixtures arrive
        // in no distance order, hence the comparison with best as well.
        return fraction;
    }
};

// Fixtures containing a point.
struct PointCollector : b2QueryCallback {
    Filter filter;
    b2Vec2 point;
    std::vector<Collider*>* out = nullptr;
    Collider* best = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        Collider* c = filter.Pass(f);
        // The query box only selects candidates; this is the exact test. Box2D's TestPoint is
        // false for edge and chain shapes, so line strips are not found by point.
        if (!c || !f->TestPoint(point)) return true;
        if (out)
            out->push_back(c);
        else if (!best || c->serial() < best->serial())
            best = c;
        return true;
    }
};

// Fixtures overlapping a shape.
struct ShapeCollector : b2QueryCallback {
    Filter filter;
    const b2Shape* shape;
    b2Transform xf;
    std::vector<Collider*>* out = nullptr;
    Collider* best = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        Collider* c = filter.Pass(f);
        if (!c) return true;
        // best is set only when a single result is wanted, and the lowest serial wins. With best
        // at serial 5, a collider with serial 9 skips the costly overlap test while serial 3 is
        // still tested.
        if (best && c->serial() > best->serial()) return true;
        const b2Shape* other = f->GetShape();
        for (int i = 0; i < other->GetChildCount(); ++i) {
            if (!b2TestOverlap(shape, 0, other, i, xf, f->GetBody()->GetTransform())) continue;
            if (out)
                out->push_back(c);
            else
                best = c;
            // One overlapping child is enough; going on would add the same collider again.
            break;
        }
        return true;
    }
};

// A shape swept from `start` by `translation` against every fixture in the swept box.
struct CastCollector : b2QueryCallback {
    Filter filter;
    const b2Shape* shape;
    b2Transform start;
    b2Vec2 translation;
    Vec2 direction;
    float length;
    bool all;
    std::vector<RaycastHit>* out = nullptr;
    RaycastHit best;
    bool ReportFixture(b2Fixture* f) override {
        Collider* c = filter.Pass(f);
        if (!c) return true;
        const b2Shape* other = f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int i = 0; i < other->GetChildCount(); ++i) {
            RaycastHit h;
            h.collider = c;
            // Overlap at the start needs its own test, because b2ShapeCast reports no hit for
            // shapes that already overlap. Such a hit gets fraction 0, the cast's origin as its
            // point and a normal facing back along the cast.
            if (b2TestOverlap(other, i, shape, 0, xf, start)) {
                h.point = FromB2(start.p);
                h.normal = -direction;
                h.fraction = 0;
            } else {
                b2ShapeCastInput in;
                in.proxyA.Set(other, i);
                // The moving shape has to be proxy B, since the cast input carries a translation
                // for B only.
                in.proxyB.Set(shape, 0);
                in.transformA = xf;
                in.transformB = start;
                in.translationB = translation;
                b2ShapeCastOutput res;
                // The swept box is larger than the path itself, so candidates that the shape never
                // touches end here.
                if (!b2ShapeCast(&res, &in)) continue;
                h.point = FromB2(res.point);
                h.normal = {res.normal.x, res.normal.y};
                // lambda is the fraction of the translation covered at impact: 0.25 of a cast of
                // length 50 gives a distance of 12.5.
                h.fraction = res.lambda;
            }
            h.distance = h.fraction * length;
            if (all)
                out->push_back(h);
            else if (!best.collider || CastBefore(h, best))
                best = h;
        }
        return true;
    }
};

// Adds the colliders that contain the ray's origin, with the origin as hit point. Box2D's ray cast
// reports nothing for a circle or polygon it starts inside, so without this step they would be
// missed.
void AddStartInside(Vec2 origin, Vec2 dir, const Filter& filter, bool all, std::vector<RaycastHit>* out,
                    RaycastHit& best) {
    PointCollector pc;
    pc.filter = filter;
    pc.point = ToB2(origin);
    // Kept between calls to reuse its storage, so it must be cleared before each query.
    thread_local std::vector<Collider*> inside;
    inside.clear();
    pc.out = &inside;
    b2AABB box;
    box.lowerBound = pc.point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = pc.point + b2Vec2(b2_linearSlop, b2_linearSlop);
    World().QueryAABB(&pc, box);
    for (Collider* c : inside) {
        RaycastHit h;
        h.collider = c;
        h.point = origin;
        h.normal = -dir;
        if (all)
            out->push_back(h);
        else if (!best.collider || CastBefore(h, best))
            best = h;
    }
}

// With `all` set, `out` must be given and the return value is its size; otherwise `one` must be
// given and the result is 1 or 0.
int RayQuery(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool all,
             std::vector<RaycastHit>* out, RaycastHit* one) {
    Vec2 dir = Direction(direction);
    float length = Clip(distance);
    RayCollector rc;
    rc.filter = {mask, Physics2D::queriesHitTriggers};
    rc.all = all;
    rc.length = length;
    rc.out = out;
    // Both the start-inside step and the ray append to the vector, so old contents have to go
    // before either runs.
    if (out) out->clear();
    AddStartInside(origin, dir, rc.filter, all, out, rc.best);
    // Box2D asserts on a ray of zero length. A distance of 0 therefore reports only the colliders
    // around the origin.
    if (length > 0) World().RayCast(&rc, ToB2(origin), ToB2(origin + dir * length));
    if (all) {
        SortHits(*out);
        return static_cast<int>(out->size());
    }
    *one = rc.best;
    return rc.best ? 1 : 0;
}

// Sweeps a shape without turning it; `all`, `out` and `one` follow the same contract as in
// RayQuery.
int CastQuery(const b2Shape& shape, Vec2 origin, float angle, Vec2 direction, float distance, uint32_t mask,
              bool all, std::vector<RaycastHit>* out, RaycastHit* one) {
    Vec2 dir = Direction(direction);
    float length = Clip(distance);
    CastCollector cc;
    cc.filter = {mask, Physics2D::queriesHitTriggers};
    cc.shape = &shape;
    cc.start.Set(ToB2(origin), angle);
    cc.translation = ToB2(dir * length);
    cc.direction = dir;
    cc.length = length;
    cc.all = all;
    cc.out = out;
    if (out) out->clear();
    // As the angle stays fixed, the bounds at the start and the end joined together cover the
    // whole path. An unrotated box of width 1 cast from x = 0 to x = 10 searches from -0.5 to 10.5
    // in world units.
    b2AABB a, b;
    shape.ComputeAABB(&a, cc.start, 0);
    b2Transform end = cc.start;
    end.p += cc.translation;
    shape.ComputeAABB(&b, end, 0);
    a.Combine(b);
    World().QueryAABB(&cc, a);
    if (all) {
        SortHits(*out);
        return static_cast<int>(out->size());
    }
    *one = cc.best;
    return cc.best ? 1 : 0;
}

// SetAsBox takes half extents, so a width of 2 becomes 1 times S. A negative size counts as its
// absolute value, and the b2_linearSlop floor keeps a zero size from making a degenerate polygon.
b2PolygonShape Box(Vec2 size) {
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f * S, b2_linearSlop),
                 std::max(std::fabs(size.y) * 0.5f * S, b2_linearSlop));
    return box;
}

b2CircleShape Circle(float radius) {
    b2CircleShape c;
    // A zero or negative radius becomes a tiny circle instead of an invalid shape.
    c.m_radius = std::max(radius * S, b2_linearSlop);
    return c;
}

// A null `out` selects the single-result mode, which then needs `one`; it yields the matching
// collider with the lowest serial, not the nearest one.
int OverlapQuery(const b2Shape& shape, const b2Transform& xf, uint32_t mask, std::vector<Collider*>* out,
                 Collider** one) {
    ++Physics2D::overlapQueries;
    ShapeCollector sc;
    sc.filter = {mask, Physics2D::queriesHitTriggers};
    sc.shape = &shape;
    sc.xf = xf;
    sc.out = out;
    if (out) out->clear();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    World().QueryAABB(&sc, box);
    if (out) {
        SortColliders(*out);
        return static_cast<int>(out->size());
    }
    *one = sc.best;
    return sc.best ? 1 : 0;
}
}  // namespace

// Converts to nullptr on a miss, so callers may ask without checking the hit first; a static
// collider also gives nullptr.
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->bodyObject() : nullptr;
}

Vec2 Physics2D::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics2D::SetGravity(Vec2 g) {
    PhysicsWorld::Get().SetGravity(g);
}

RaycastHit Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    RaycastHit hit;
    RayQuery(origin, direction, distance, layerMask, false, nullptr, &hit);
    return hit;
}

int Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                          std::vector<RaycastHit>& out) {
    return RayQuery(origin, direction, distance, layerMask, true, &out, nullptr);
}

RaycastHit Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                 uint32_t layerMask) {
    RaycastHit hit;
    b2CircleShape c = Circle(radius);
    CastQuery(c, origin, 0, direction, distance, layerMask, false, nullptr, &hit);
    return hit;
}

int Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t layerMask,
                             std::vector<RaycastHit>& out) {
    b2CircleShape c = Circle(radius);
    return CastQuery(c, origin, 0, direction, distance, layerMask, true, &out, nullptr);
}

RaycastHit Physics2D::BoxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                              uint32_t layerMask) {
    RaycastHit hit;
    b2PolygonShape box = Box(size);
    CastQuery(box, origin, angleDeg * DEG2RAD, direction, distance, layerMask, false, nullptr, &hit);
    return hit;
}

int Physics2D::BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                          uint32_t layerMask, std::vector<RaycastHit>& out) {
    b2PolygonShape box = Box(size);
    return CastQuery(box, origin, angleDeg * DEG2RAD, direction, distance, layerMask, true, &out, nullptr);
}

Collider* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    Collider* one = nullptr;
    b2CircleShape c = Circle(radius);
    OverlapQuery(c, b2Transform(ToB2(center), b2Rot(0)), layerMask, nullptr, &one);
    return one;
}

int Physics2D::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) {
    b2CircleShape c = Circle(radius);
    return OverlapQuery(c, b2Transform(ToB2(center), b2Rot(0)), layerMask, &out, nullptr);
}

Collider* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask) {
    Collider* one = nullptr;
    b2PolygonShape box = Box(size);
    OverlapQuery(box, b2Transform(ToB2(center), b2Rot(angleDeg * DEG2RAD)), layerMask, nullptr, &one);
    return one;
}

int Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask,
                             std::vector<Collider*>& out) {
    b2PolygonShape box = Box(size);
    return OverlapQuery(box, b2Transform(ToB2(center), b2Rot(angleDeg * DEG2RAD)), layerMask, &out, nullptr);
}

// Returns the earliest created collider containing the point. The small box around it merely
// gathers candidates, which PointCollector then tests exactly.
Collider* Physics2D::OverlapPoint(Vec2 p, uint32_t layerMask) {
    PointCollector pc;
    pc.filter = {layerMask, queriesHitTriggers};
    pc.point = ToB2(p);
    b2AABB box;
    box.lowerBound = pc.point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = pc.point + b2Vec2(b2_linearSlop, b2_linearSlop);
    World().QueryAABB(&pc, box);
    return pc.best;
}

int Physics2D::OverlapPointAll(Vec2 p, uint32_t layerMask, std::vector<Collider*>& out) {
    PointCollector pc;
    pc.filter = {layerMask, queriesHitTriggers};
    pc.point = ToB2(p);
    // The collector only appends, so results of an earlier call must be removed first.
    out.clear();
    pc.out = &out;
    b2AABB box;
    box.lowerBound = pc.point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = pc.point + b2Vec2(b2_linearSlop, b2_linearSlop);
    World().QueryAABB(&pc, box);
    SortColliders(out);
    return static_cast<int>(out.size());
}

void Physics2D::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld::Get().SetIgnored(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return PhysicsWorld::Get().IsIgnored(a, b);
}

// Finds the nearest hit between two points. Unlike Raycast it has no start-inside step, so a
// circle or polygon that already contains `a` is not reported.
RaycastHit Physics2D::Linecast(Vec2 a, Vec2 b, uint32_t layerMask, bool hitTriggers) {
    RayCollector rc;
    rc.filter = {layerMask, hitTriggers};
    rc.all = false;
    rc.length = Vec2::Distance(a, b);
    b2Vec2 pa = ToB2(a), pb = ToB2(b);
    // Skips the cast when the points practically coincide, as Box2D asserts on a zero-length ray;
    // the result is then an empty hit. The threshold is a squared length in Box2D units, so it
    // stands for 1e-6.
    if (b2DistanceSquared(pa, pb) > 1e-12f) World().RayCast(&rc, pa, pb);
    return rc.best;
}

}  // namespace engine
