// Humanoids under rough handling stay whole: inside the walls, at finite positions, their joints
// within limits; a template short of a part does what it can.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/characters/HumanTestSupport.h"

namespace humantest {
namespace {

class HumanReliabilityTest : public HumanFixture {
public:
    static constexpr float BEND_TOLERANCE = 15;  // degrees past a limit (the solver's give under load)
    float bendTolerance = BEND_TOLERANCE;
    // What is wrong with the humanoid now, or "" when nothing is.
    std::string Problem(const HumanController& h) const {
        const Vec2 lo = dust->minBoundGrid - Vec2{0.3f, 0.3f}, hi = dust->maxBoundGrid + Vec2{0.3f, 3};
        for (engine::Rigidbody* rb : h.rb_allBody) {
            const Vec2 p = rb->position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return rb->gameObject().name() + " is not at a number";
            if (p.x < lo.x || p.x > hi.x || p.y < lo.y || p.y > hi.y)
                return rb->gameObject().name() + " left the walls at " + std::to_string(p.x) + ", " +
                       std::to_string(p.y);
            if (std::fabs(rb->velocity().x) > 60 || std::fabs(rb->velocity().y) > 60)
                return rb->gameObject().name() + " flies off";
        }
        if (h.isDied) return "";
        for (engine::HingeJoint* hinge : h.hingeHumans) {
            if (!hinge->useLimits || !hinge->isConnected()) continue;
            const float a = hinge->jointAngle(), lo2 = std::fmin(hinge->lowerAngle, hinge->upperAngle),
                        hi2 = std::fmax(hinge->lowerAngle, hinge->upperAngle);
            const float over = std::fmax(lo2 - a, a - hi2);
            if (over > bendTolerance)
                return hinge->gameObject().name() + " bent to " + std::to_string(a) + " outside " +
                       std::to_string(lo2) + ".." + std::to_string(hi2);
        }
        return "";
    }
    std::vector<HumanController*> Humans() const {
        std::vector<HumanController*> out;
        for (const engine::ObjectRef& r : dust->registry().List(WorldList::Humans))
            if (r.Get()) out.push_back(r->GetComponent<HumanController>());
        return out;
    }
    // Runs `seconds` and fails at the first frame where some humanoid is wrong; a joint may give
    // `bend` degrees past its limits.
    void Watch(float seconds, const char* what, float bend = BEND_TOLERANCE) {
        bendTolerance = bend;
        const int frames = static_cast<int>(seconds / worldtest::FRAME);
        for (int i = 0; i < frames; ++i) {
            Tick();
            if (i % 5) continue;
            for (HumanController* h : Humans()) {
                const std::string p = Problem(*h);
                ASSERT_EQ(p, "") << what << ", frame " << i;
            }
        }
    }
};

TEST_F(HumanReliabilityTest, TwentyInAHeapStayWhole) {
    const T types[] = {T::Human1, T::Orc, T::Robot, T::Minotaur, T::Skeleton};
    for (int i = 0; i < 20; ++i)
        SpawnHuman(types[i % 5],
                   {-0.9f + 0.45f * static_cast<float>(i % 5), 0.2f + 1.65f * static_cast<float>(i / 5)});
    ASSERT_EQ(Humans().size(), 20u);
    Watch(12, "a heap of twenty");
}

TEST_F(HumanReliabilityTest, DraggedHardIntoAWallAndLetGoItStaysWhole) {
    HumanController* h = StandingHuman(T::Human1, 0);
    Down(h->rigiHead->position());
    ASSERT_TRUE(h->targetRelativePoint);
    const Vec2 wall{dust->maxBoundGrid.x + 1.5f, 0};  // beyond the right wall
    // Pressed against the wall the limbs may be crushed out of shape, but never out of the world.
    for (int i = 1; i <= 10; ++i) {
        Move(Vec2::Lerp(h->rigiHead->position(), wall, static_cast<float>(i) / 10));
        ASSERT_NO_FATAL_FAILURE(Watch(2 * worldtest::FRAME, "dragged", 360));
    }
    Watch(1, "held against the wall", 360);
    Up();
    Watch(1, "falling away", 360);
    Watch(4, "let go and back on its feet");
}

TEST_F(HumanReliabilityTest, FrozenInMidAirItHangsThereAndComesDownWhole) {
    HumanController* h = SpawnHuman(T::SwatMan, {0, 2});
    Tick(10);
    h->Freeze(true);
    const Vec2 at = h->rigiHead->position();
    Wait(4);
    EXPECT_LT((h->rigiHead->position() - at).Length(), 1e-4f) << "hangs still";
    Watch(5, "thawed and fallen");
    EXPECT_FALSE(h->isFrozen);
}

TEST_F(HumanReliabilityTest, WeightlessInAClosedBoxForAMinuteTheyStayInside) {
    // A lid over the world: the box is closed.
    for (float x = dust->minBoundGrid.x; x <= dust->maxBoundGrid.x; x += 0.1f) Spawn(T::Stone, {x, 2.5f});
    for (int i = 0; i < 6; ++i) {
        HumanController* h =
            SpawnHuman(i % 2 ? T::ELF : T::Devil, {-2.0f + 0.8f * static_cast<float>(i), 0.6f});
        h->GravityOff(false, 5);
    }
    Watch(60, "weightless", 30);  // the head, pulled at fifteen times gravity, jerks the hips
    for (HumanController* h : Humans()) {
        EXPECT_FALSE(h->isGravity);
        EXPECT_LT(h->rigiHead->position().y, 2.5f) << "under the lid";
    }
}

TEST_F(HumanReliabilityTest, ATemplateShortOfAPartLoadsAndDoesWhatItCan) {
    for (const char* missing : {"FootBack", "LowerBody", "trContainWeapon"}) {
        const engine::Prefab* prefab = TemplateWithout(T::Human1, {missing});
        ASSERT_NE(prefab, nullptr) << missing;
        HumanController* h = SpawnFrom(*prefab, Standing(0));
        GameObject* g = &h->gameObject();

        ASSERT_NE(h, nullptr);
        Wait(3);
        EXPECT_EQ(Problem(*h), "") << missing;
        const std::string name = missing;
        // The legs hang below the lower body and go with it.
        EXPECT_EQ(h->IsOnGround(), name == "trContainWeapon")
            << missing << ": no ground check without both feet";
        TestWeapon* w = MakeWeapon({3, 0});
        h->HoldWeapon(&w->gameObject());
        EXPECT_EQ(w->isHeld, name != "trContainWeapon") << missing << ": a hand needs its holder";
        h->Fire(-1);
        h->Freeze(true);
        h->TakeDamage(400);
        Wait(2.2f);
        EXPECT_FALSE(g->activeSelf()) << missing << ": still dies and leaves";
        dust->ClearAll();
    }
}

}  // namespace
}  // namespace humantest
