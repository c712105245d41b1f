/*
 * Compares line casts against a pre-gathered set of colliders with the same casts made through the
 * physics world. The set-up places a mix of shapes, layers and a trigger; one test then fires many
 * pseudo-random segments at both and demands identical answers, and the other checks what
 * gathering leaves out. Gather must come before Linecast, because it fixes the region and the mask
 * that later casts use.
 */
#include <random>

#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/SegmentQuery.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr int SOLID = 8, OTHER = 9;

// A gathered region answers every segment inside it exactly as the world's own line cast does.
struct SegmentQueryTest : PhysicsFixture {
    // Covers a plain and a turned box, circles, a mirrored polygon, an open edge chain and a
    // trigger, on two layers, so that each kind of shape and each filter is exercised.
    void SetUp() override {
        StaticBox("box", {0, 0}, {1, 0.6f})->SetLayer(SOLID);
        GameObject* turned = StaticBox("turned", {1.6f, 0.4f}, {0.5f, 0.5f});
        turned->transform().SetRotation(Quat::Euler(0, 0, 30));
        turned->SetLayer(SOLID);
        Ball("ball", {-1.4f, 0.8f}, 0.3f, BodyType::Static)->SetLayer(SOLID);
        Ball("other", {-1.4f, -0.8f}, 0.3f, BodyType::Static)->SetLayer(OTHER);
        StaticBox("zone", {0.5f, -1}, {1, 0.5f}, true)->SetLayer(SOLID);
        GameObject* hex = engine.scene.CreateObject("hex");
        hex->transform().SetPosition({0.2f, 1.3f, 0});
        // A negative scale reverses the winding of the points, which matters to code that derives
        // normals from their order.
        hex->transform().SetLocalScale({-1, 1, 1});  // mirrored
        hex->AddComponent<PolygonCollider>()->SetPoints(
            {{0.2f, 0}, {0.1f, 0.17f}, {-0.1f, 0.17f}, {-0.2f, 0}, {-0.1f, -0.17f}, {0.1f, -0.17f}});
        hex->SetLayer(SOLID);
        GameObject* edge = engine.scene.CreateObject("edge");
        edge->AddComponent<EdgeCollider>()->SetPoints({{-2, -1.6f}, {0, -1.9f}, {2, -1.6f}});
        edge->SetLayer(SOLID);
        Steps(1);
    }
};

TEST_F(SegmentQueryTest, AgreesWithTheWorldsLinecast) {
    // One query object is gathered again for each mask, so candidates of an earlier mask must not
    // linger.
    SegmentQuery query;
    // The fixed seed repeats the same sequence, so a failing segment index can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-2.5f, 2.5f), step(-0.6f, 0.6f);
    struct Mask {
        uint32_t bits;
        const char* name;
        int minHits;  // so that the comparison is not mostly of misses
    };
    const Mask masks[] = {
        {~0u, "all", 200}, {1u << SOLID, "solid", 200}, {1u << OTHER, "other", 20}, {0, "none", 0}};
    for (const Mask& m : masks) {
        // All the shapes lie within 2 units of the origin on both axes, so this region takes in
        // everything the mask and the trigger rule allow.
        query.Gather({-3, -3}, {3, 3}, m.bits);
        int hits = 0;
        for (int i = 0; i < 4000; ++i) {
            Vec2 a{coord(rng), coord(rng)};
            // Short moves like a particle's and a few long ones across several shapes.
            Vec2 b = i % 8 ? a + Vec2{step(rng), step(rng)} : Vec2{coord(rng), coord(rng)};
            RaycastHit want = Physics2D::Linecast(a, b, m.bits, false);
            RaycastHit got = query.Linecast(a, b);
            // Stops the test on a mismatch, since the values below only compare when both found
            // the same collider. Misses are compared too, as null colliders.
            ASSERT_EQ(got.collider, want.collider) << m.name << " segment " << i;
            if (!want) continue;
            ++hits;
            // Exact equality, with no tolerance: the gathered path must give the very same floats
            // as the world.
            EXPECT_EQ(got.point, want.point) << m.name << " segment " << i;
            EXPECT_EQ(got.normal, want.normal) << m.name << " segment " << i;
            EXPECT_EQ(got.fraction, want.fraction) << m.name << " segment " << i;
        }
        EXPECT_GE(hits, m.minHits) << m.name;
    }
}

TEST_F(SegmentQueryTest, GathersOnlyTheRegionAndTheMask) {
    SegmentQuery query;
    query.Gather({-0.1f, -0.1f}, {0.1f, 0.1f}, 1u << SOLID);
    EXPECT_EQ(query.candidateCount(), 1u) << "the box alone lies there";
    // The segment reaches well beyond the gathered region, yet it still hits the box, whose left
    // face at -0.5 is outside that region too.
    EXPECT_EQ(query.Linecast({-1, 0}, {1, 0}).gameObject()->name(), "box");
    query.Gather({-1.5f, -0.9f}, {-1.3f, -0.7f}, 1u << SOLID);
    EXPECT_EQ(query.candidateCount(), 0u) << "the ball there is on another layer";
    EXPECT_FALSE(query.Linecast({-2, -0.8f}, {-1, -0.8f}));
    // This region lies inside the zone, which spans x from 0 to 1 and y from -1.25 to -0.75, so
    // only its being a trigger keeps it out.
    query.Gather({0.4f, -1.1f}, {0.6f, -0.9f}, ~0u);
    EXPECT_EQ(query.candidateCount(), 0u) << "triggers are not gathered";
}

}  // namespace
