/*
 * Narrows the physics world to a list of child shapes near a box, then casts segments against that
 * list without asking the broad phase again. Gather replaces the list and Linecast only reads it,
 * so one Gather can serve many casts. The list holds raw fixture and collider pointers with copied
 * boxes, so nothing in it follows a later change to the world. Both methods take world units and
 * convert them to physics units on entry.
 */
#include "engine/physics/SegmentQuery.h"

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float S = PHYSICS_SCALE;

b2Vec2 ToB2(Vec2 v) {
    return {v.x * S, v.y * S};
}
}  // namespace

struct SegmentQuery::Candidate {
    b2Fixture* fixture;
    int32 child;
    Collider* collider;
    b2AABB box;  // the broad phase's (enlarged) box of this child shape
};

SegmentQuery::SegmentQuery() = default;
SegmentQuery::~SegmentQuery() = default;
size_t SegmentQuery::candidateCount() const {
    return candidates_.size();
}

void SegmentQuery::Gather(Vec2 min, Vec2 max, uint32_t layerMask) {
    candidates_.clear();
    struct Collector : b2QueryCallback {
        std::vector<Candidate>* out;
        uint32_t mask;
        b2AABB box;
        bool ReportFixture(b2Fixture* f) override {
            auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
            // Returning true keeps the query running, so a filtered fixture does not hide the ones
            // after it. The layer is cut to 0..31 because a wider shift would be undefined.
            if (!c || f->IsSensor() || !(mask >> (c->layer() & 31) & 1u)) return true;
            const int32 children = f->GetShape()->GetChildCount();
            if (children > 1) {
                // The broad phase reports such a fixture once per overlapping child: take all at the first.
                for (const Candidate& k : *out)
                    if (k.fixture == f) return true;
            }
            // A single child needs no second test: its overlap is the reason the fixture was
            // reported.
            for (int32 i = 0; i < children; ++i)
                if (children == 1 || b2TestOverlap(f->GetAABB(i), box))
                    out->push_back({f, i, c, f->GetAABB(i)});
            return true;
        }
    } collector;
    collector.out = &candidates_;
    collector.mask = layerMask;
    collector.box.lowerBound = ToB2(min);
    collector.box.upperBound = ToB2(max);
    PhysicsWorld::Get().world().QueryAABB(&collector, collector.box);
}

RaycastHit SegmentQuery::Linecast(Vec2 a, Vec2 b) const {
    RaycastHit best;
    b2RayCastInput in;
    in.p1 = ToB2(a);
    in.p2 = ToB2(b);
    in.maxFraction = 1;
    // The limit is on the squared length, so a segment of up to 1e-6 physics units gives the empty
    // result.
    if (b2DistanceSquared(in.p1, in.p2) <= 1e-12f || candidates_.empty()) return best;
    b2AABB path;
    path.lowerBound = b2Min(in.p1, in.p2);
    path.upperBound = b2Max(in.p1, in.p2);
    const Candidate* hit = nullptr;
    b2RayCastOutput nearest{};
    for (const Candidate& k : candidates_) {
        // The path box also covers space beside a diagonal segment, so passing this cheap test
        // still leaves the exact cast to decide.
        if (!b2TestOverlap(k.box, path)) continue;
        b2RayCastOutput out;
        if (!k.fixture->RayCast(&out, in, k.child)) continue;
        // On equal fractions the lower serial wins, which keeps the answer independent of the
        // order the broad phase reported.
        if (hit && (out.fraction > nearest.fraction ||
                    (out.fraction == nearest.fraction && k.collider->serial() >= hit->collider->serial())))
            continue;
        hit = &k;
        nearest = out;
    }
    if (!hit) return best;
    // The point as the world's ray cast reports it.
    b2Vec2 p = (1.0f - nearest.fraction) * in.p1 + nearest.fraction * in.p2;
    best.collider = hit->collider;
    best.point = {p.x / S, p.y / S};
    best.normal = {nearest.normal.x, nearest.normal.y};
    best.fraction = nearest.fraction;
    // The fraction has no unit and scales the world length directly: 0.25 of a segment 8 long is
    // 2.
    best.distance = nearest.fraction * Vec2::Distance(a, b);
    return best;
}

}  // namespace engine
