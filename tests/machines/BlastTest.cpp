// The shared blast: one overlap query, full damage and push inside the circle and nothing beyond it,
// what it skips, sweeps and sets off, and limbs torn through a real blast.
#include <gtest/gtest.h>

#include <cmath>

#include "core/IBomb.h"
#include "core/Tags.h"
#include "engine/Scene.h"
#include "engine/physics/Physics2D.h"
#include "machines/C4Element.h"
#include "tests/machines/MachineTestSupport.h"

namespace machinetest {
namespace {

using BlastTest = MachineFixture;

struct BlastCase {
    T type;
    float radius, damage;
};

TEST_F(BlastTest, OneQueryHitsEachColliderInsideTheCircleWithTheFullDamageAndPushAndNothingBeyond) {
    for (const BlastCase c : {BlastCase{T::Bomb, 1.2f, 10}, BlastCase{T::Grenade, 1.05f, 10},
                              BlastCase{T::LandMine, 1.2f, 0}, BlastCase{T::Rocket, 1.05f, 100},
                              BlastCase{T::NuclearBomb, 5, 100}, BlastCase{T::C4, 0.25f, 10}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const Vec2 at{0, 1.5f};
        // In the air, away from everything else; targets at the centre, inside, at the rim, beyond it.
        Target* centre = MakeTarget(at);
        Target* inside = MakeTarget(at + Vec2{0.5f * c.radius, 0});
        Target* rim = MakeTarget(at + Vec2{0, -(c.radius + 0.02f)});  // its near edge just inside
        Target* beyond = MakeTarget(at + Vec2{-(c.radius + 0.1f), 0});
        GameObject* bomb = Spawn(c.type, at);
        ASSERT_NE(bomb, nullptr);
        // Held still: a charge waits a frame, and the targets it overlaps would push it aside.
        bomb->GetComponent<engine::Rigidbody>()->SetBodyType(engine::BodyType::Static);
        const uint64_t queries = engine::Physics2D::overlapQueries;
        bomb->GetComponent<IBomb>()->StartExplode(0);
        if (c.type == T::C4) Tick();  // a charge is armed and goes off in its next frame
        EXPECT_EQ(engine::Physics2D::overlapQueries - queries, 1u);
        EXPECT_FALSE(bomb->activeInHierarchy());
        for (Target* t : {centre, inside, rim}) {
            ASSERT_EQ(t->damage.size(), 1u) << "hit once";
            EXPECT_EQ(t->damage[0], c.damage);
            ASSERT_EQ(t->forces.size(), 1u);
        }
        EXPECT_EQ(centre->forces[0], Vec2{}) << "no direction at the centre itself";
        EXPECT_NEAR(inside->forces[0].x, BlastWave::PUSH, 1e-3f);
        EXPECT_NEAR(inside->forces[0].y, 0, 1e-3f);
        EXPECT_NEAR(rim->forces[0].y, -BlastWave::PUSH, 1e-3f) << "away from the blast, not falling off";
        EXPECT_TRUE(beyond->damage.empty());
        EXPECT_TRUE(beyond->forces.empty());
        for (Target* t : {centre, inside, rim, beyond}) engine::Destroy(&t->gameObject());
        Tick();
    }
}

TEST_F(BlastTest, SkipsWhatIgnoresBombsSetsAlightSweepsLooseItemsAndLeavesTheSceneAlone) {
    const Vec2 at{0, 1.5f};
    elementtest::Probe* burnable = MakeProbe(at + Vec2{0.4f, 0});
    elementtest::Probe* ignoring = MakeProbe(at + Vec2{-0.4f, 0}, {0.1f, 0.1f}, false, "ignorebomb");
    elementtest::Probe* hole = MakeProbe(at + Vec2{0, 0.4f}, {0.1f, 0.1f}, false, "blackhole");
    GameObject* sand = Spawn(T::Sand, at + Vec2{0, -0.4f});
    GameObject* farSand = Spawn(T::Sand, at + Vec2{0, -1.5f});
    // A fixture of the scene on an element layer, owned by no item.
    GameObject* fixture = GameObject::Create("fixture");
    fixture->SetLayer(engine::Layers::NameToLayer(LayermaskMgr::Layer_Element));
    fixture->transform().SetPosition({at + Vec2{0.3f, 0.3f}, 0});
    fixture->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f});
    Spawn(T::Bomb, at)->GetComponent<IBomb>()->StartExplode(0);
    EXPECT_EQ(burnable->calls, std::vector<std::string>{"Fire(-1)"});
    EXPECT_TRUE(ignoring->calls.empty());
    EXPECT_TRUE(hole->calls.empty());
    EXPECT_TRUE(IsGone(sand)) << "loose material is swept away";
    EXPECT_FALSE(IsGone(farSand));
    EXPECT_TRUE(fixture->activeInHierarchy());
}

TEST_F(BlastTest, ABombSetsOffTheOtherInTheSameFrameAndAChainEndsWithEachGoingOffOnce) {
    // A row of bombs 0.9 apart, and a grenade and a rocket at its end: one blast sets off the lot.
    std::vector<GameObject*> row;
    for (int i = 0; i < 5; ++i) row.push_back(Spawn(T::Bomb, {-2.0f + 0.9f * static_cast<float>(i), 1.5f}));
    row.push_back(Spawn(T::Grenade, {2.5f, 1.5f}));
    const int64_t before = BlastWave::cntBlasts;
    row[0]->GetComponent<IBomb>()->StartExplode(0);
    for (GameObject* g : row) EXPECT_TRUE(IsGone(g));
    EXPECT_EQ(BlastWave::cntBlasts - before, 6);
    Wait(6);  // past every fuse: nothing goes off again
    EXPECT_EQ(BlastWave::cntBlasts - before, 6);
}

TEST_F(BlastTest, ARowOfC4RipplesFromTheFirstChargeFourHundredthsOfASecondApart) {
    const float y = Floor() + 0.12f;
    std::vector<GameObject*> row;
    for (int i = 0; i < 5; ++i) row.push_back(Spawn(T::C4, {-1.0f + 0.37f * static_cast<float>(i), y}));
    Wait(0.5f);
    row[0]->GetComponent<C4Element>()->StartExplode(0);
    std::vector<int> goneAt(row.size(), -1);
    for (int frame = 1; frame <= 60; ++frame) {
        Tick();
        for (size_t i = 0; i < row.size(); ++i)
            if (goneAt[i] < 0 && IsGone(row[i])) goneAt[i] = frame;
    }
    EXPECT_EQ(goneAt[0], 1) << "in the next frame";
    for (size_t i = 1; i < row.size(); ++i) {
        ASSERT_GT(goneAt[i], 0) << i;
        const float gap = static_cast<float>(goneAt[i] - goneAt[i - 1]) * worldtest::FRAME;
        EXPECT_GE(gap, BlastWave::C4_RIPPLE - worldtest::FRAME) << i;
        EXPECT_LE(gap, BlastWave::C4_RIPPLE + 2 * worldtest::FRAME) << i;
    }
}

TEST_F(BlastTest, AGrenadeHitsEachLimbInsideItsCircleAndRocketsTearLimbsOff) {
    HumanController* h = StandingHuman(T::Human1, 0);
    ASSERT_NE(h, nullptr);
    const Vec2 at = h->rigiBody->position() + Vec2{0.6f, 0};
    // The limbs the circle holds, counted as the blast counts them: one hit per collider.
    std::vector<engine::Collider*> found;
    engine::Physics2D::OverlapCircleAll(at, 1.05f, LayermaskMgr::maskElement(), found);
    int limbs = 0;
    for (engine::Collider* col : found)
        limbs += col->gameObject().GetComponent<IDamage>() != nullptr ? 1 : 0;
    ASSERT_GE(limbs, 3);
    const float health = h->health();
    Spawn(T::Grenade, at)->GetComponent<IBomb>()->StartExplode(0);
    EXPECT_FLOAT_EQ(h->health(), health - 10.0f * static_cast<float>(limbs));
    EXPECT_TRUE(IsFinite(*h));
    // Rockets beside it: 100 a limb wears limbs down until they come off.
    const int attached = h->LimbsAttached();
    Spawn(T::Rocket, h->rigiBody->position() + Vec2{0.3f, 0.2f})->GetComponent<IBomb>()->StartExplode(0);
    EXPECT_LT(h->LimbsAttached(), attached);
    EXPECT_LE(h->health(), 0);
    Wait(1);
    EXPECT_TRUE(IsFinite(*h));
}

TEST_F(BlastTest, NoBlastThrowsABodyOutOfTheWallsOrToANonFinitePlace) {
    const Vec2 lo = dust->minBoundGrid, hi = dust->maxBoundGrid;
    struct Spot {
        Vec2 at, bombOffset;
    };
    const Spot spots[] = {{{lo.x + 0.15f, lo.y + 0.3f}, {0.3f, 0}},
                          {{hi.x - 0.15f, lo.y + 0.3f}, {-0.3f, 0}},
                          {{0, lo.y + 0.1f}, {0, 0.3f}},
                          {{lo.x + 0.2f, hi.y - 0.3f}, {0.2f, -0.2f}}};
    for (T bomb : {T::Grenade, T::Rocket, T::NuclearBomb})
        for (T body : {T::Sand, T::Stone, T::Human1}) {
            SCOPED_TRACE(static_cast<int>(bomb) * 1000 + static_cast<int>(body));
            std::vector<GameObject*> bodies;
            for (const Spot& s : spots) bodies.push_back(Spawn(body, s.at));
            Tick();
            for (const Spot& s : spots) {
                GameObject* b = Spawn(bomb, s.at + s.bombOffset);
                if (b && b->activeInHierarchy()) b->GetComponent<IBomb>()->StartExplode(0);
            }
            Wait(1.5f);
            engine::Scene::Current().ForEachObject([&](GameObject& g) {
                auto* rb = g.GetComponent<engine::Rigidbody>();
                if (!g.activeInHierarchy() || !rb) return;
                const Vec2 p = rb->position();
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << g.name();
                EXPECT_GT(p.x, lo.x - 0.5f) << g.name();
                EXPECT_LT(p.x, hi.x + 0.5f) << g.name();
                EXPECT_GT(p.y, lo.y - 0.5f) << g.name();
            });
            dust->ClearAll();
            Tick(2);
        }
}

}  // namespace
}  // namespace machinetest
