#pragma once
// Many short segments against the colliders of one region, for particles. Gather asks the world once
// for the non-trigger colliders of the layer mask whose shapes may touch a box; Linecast then tests a
// segment lying in that box against those alone, with the shape tests Physics2D::Linecast uses, so
// it gives the same answer (nearest hit, ties by collider creation) at a fraction of the cost.
// Valid until the world changes (a collider moves, appears or goes away): gather again after that.
#include <cstdint>
#include <vector>

#include "engine/physics/Physics2D.h"

namespace engine {

class SegmentQuery {
public:
    SegmentQuery();
    ~SegmentQuery();
    SegmentQuery(const SegmentQuery&) = delete;
    SegmentQuery& operator=(const SegmentQuery&) = delete;

    void Gather(Vec2 min, Vec2 max, uint32_t layerMask);
    RaycastHit Linecast(Vec2 a, Vec2 b) const;
    size_t candidateCount() const;

private:
    struct Candidate;
    std::vector<Candidate> candidates_;
};

}  // namespace engine
