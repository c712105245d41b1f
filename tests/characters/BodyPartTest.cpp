// Limbs: their health shares, tearing off by class, and what a torn limb still passes on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "tests/characters/HumanTestSupport.h"

namespace humantest {
namespace {

using BodyPartTest = HumanFixture;

// Checks a limb's share of health, the hit that tears it off and the damage passed to the owner,
// for eight limbs on two bodies. A fresh humanoid is spawned for each of the 16 combinations,
// since the last blow kills it.
TEST_F(BodyPartTest, EachLimbHasAShareOfThreeHundredAndTearsByItsClass) {
    struct Case {
        const char* limb;
        bool tears;
    };
    const Case cases[] = {{"UpperArmBack", true},  {"HandBack", true},      {"UpperArmFront", true},
                          {"UpperBody", false},    {"LowerBody", false},    {"UpperLegFront", false},
                          {"LowerLegBack", false}, {"LowerLegFront", false}};
    // The shipped body has 13 hinges; without its feet and weapon holder it has 10, so 30 a limb
    // and an arm comes off with the third hit of 10.
    const engine::Prefab* shipped = game->prefabsMgr->GetDotElementPrefab(T::Human1);
    const engine::Prefab* tenHinges =
        TemplateWithout(T::Human1, {"FootFront", "FootBack", "trContainWeapon"});
    for (const engine::Prefab* prefab : {shipped, tenHinges})
        for (const Case& c : cases) {
            HumanController* h = SpawnFrom(*prefab, Standing(0));
            Wait(0.5f);
            BodyPartController* limb = Limb(*h, c.limb);
            ASSERT_NE(limb, nullptr) << c.limb;
            // The share is 300 divided by the number of hinges: about 23.08 with 13 hinges, 30
            // with 10.
            const float share = 300.0f / static_cast<float>(h->hingeHumans.size());
            if (prefab == tenHinges) {
                EXPECT_FLOAT_EQ(share, 30);
            }
            EXPECT_FLOAT_EQ(limb->health, share) << c.limb;
            // Hits of 10: a tearable limb comes off with the hit that takes it below 5, not before.
            const int tearingHit = static_cast<int>(std::floor((share - 5) / 10)) + 1;
            if (prefab == tenHinges) {
                EXPECT_EQ(tearingHit, 3);
            }
            for (int hit = 1; hit <= tearingHit; ++hit) {
                // Checked ahead of each hit, so a limb that tears too early fails here with the
                // number of the hit.
                EXPECT_TRUE(limb->isAttachedToBody) << c.limb << " before hit " << hit;
                limb->TakeDamage(10);
            }
            EXPECT_EQ(limb->isAttachedToBody, !c.tears) << c.limb;
            EXPECT_EQ(limb->GetComponent<engine::HingeJoint>()->enabled(), !c.tears) << c.limb;
            EXPECT_FLOAT_EQ(h->health(), 300 - 10.0f * static_cast<float>(tearingHit))
                << "every hit hurts the owner";
            // A whole body counts one limb more than it has hinges: with 13 hinges that is 14, and
            // 13 once an arm is off.
            EXPECT_EQ(h->LimbsAttached(), static_cast<int>(h->hingeHumans.size()) + (c.tears ? 0 : 1));
            // More than the owner has left, so it dies whether the limb is still attached or
            // already torn off.
            limb->TakeDamage(1000);
            EXPECT_TRUE(h->isDied);
            if (!c.tears) {
                EXPECT_TRUE(limb->isAttachedToBody) << c.limb << " never tears, however hard";
            }
            dust->ClearAll();
        }
}

TEST_F(BodyPartTest, TheFrontHandLetsGoOfTheWeaponBeforeItFlies) {
    HumanController* h = StandingHuman(T::Human1, 0);
    TestWeapon* w = MakeWeapon({2, 0});
    h->HoldWeapon(&w->gameObject());
    ASSERT_TRUE(w->isHeld);
    BodyPartController* hand = Limb(*h, "HandFront");
    // A blow of the hand's whole remaining health tears it off at once.
    hand->TakeDamage(hand->health);
    EXPECT_FALSE(hand->isAttachedToBody);
    EXPECT_TRUE(w->wasInHandAtDrop) << "dropped while the hand still held it";
    EXPECT_FALSE(w->isHeld);
    EXPECT_FALSE(h->isHoldWeapon);
    // The weapon must also have left the hand's transform, or it would go on moving with the hand.
    EXPECT_NE(w->transform().parent(), &h->rigiWeapon->transform());
    Wait(1);
    const Vec2 arm = Limb(*h, "UpperArmFront")->transform().position().xy();
    // Measured against the upper arm, which stays on the body, so a body that falls as a whole
    // does not count as a torn hand.
    EXPECT_GT((hand->transform().position().xy() - arm).Length(), 0.25f) << "the hand fell away";
}

TEST_F(BodyPartTest, ATornLimbIgnoresEffectsAndTheFingerButStillPassesDamage) {
    HumanController* h = StandingHuman(T::Human2, 0);
    BodyPartController* arm = Limb(*h, "UpperArmBack");
    arm->TakeDamage(arm->health);
    ASSERT_FALSE(arm->isAttachedToBody);
    Wait(1.5f);
    arm->Fire(-1);
    arm->Freeze(true);
    arm->Erode(-1);
    arm->Poison(-1);
    // One check covers all four effects: if the torn limb passed on any of them, the owner's flag
    // would be set.
    EXPECT_FALSE(h->isFire || h->isFrozen || h->isErode || h->isPoison);
    Down(arm->transform().position().xy());
    EXPECT_FALSE(h->targetRelativePoint) << "no drag from a torn limb";
    Up();
    // Read again here because tearing the arm off has already cost the owner health.
    const float before = h->health();
    arm->TakeDamage(20);
    EXPECT_FLOAT_EQ(h->health(), before - 20) << "a blast on it still hurts the owner";
    // Reuse puts it back on, hinged, with a fresh share.
    dust->ClearAll();
    HumanController* again = SpawnHuman(T::Human2, Standing(0));
    // Must come before the checks on arm, which points into the first humanoid and describes the
    // new one only if the pool reused it.
    ASSERT_EQ(again, h) << "the pool hands the same humanoid out";
    EXPECT_TRUE(arm->isAttachedToBody);
    EXPECT_TRUE(arm->GetComponent<engine::HingeJoint>()->enabled());
}

TEST_F(BodyPartTest, HitsChipInTheLimbsOwnColour) {
    HumanController* h = StandingHuman(T::Orc, 0, 0.2f);
    for (const char* name : {"UpperBody", "LowerLegFront"}) {
        BodyPartController* limb = Limb(*h, name);
        EXPECT_EQ(limb->colorPartial.a, 1) << name << ": an opaque texel of its picture";
        // A single point of damage makes the chips without tearing the limb off.
        limb->TakeDamage(1);
        bool found = false;
        engine::Scene::Current().ForEachObject([&](GameObject& g) {
            // rfind with position 0 matches at the start of the name only, so this keeps active
            // objects whose names begin with "partialEffect".
            if (!g.activeInHierarchy() || g.name().rfind("partialEffect", 0) != 0) return;
            auto* ps = g.GetComponent<engine::ParticleSystem>();
            found = found || (ps && ps->startColorA.r == limb->colorPartial.r &&
                              ps->startColorA.g == limb->colorPartial.g);
        });
        EXPECT_TRUE(found) << name;
    }
    EXPECT_NE(Limb(*h, "UpperBody")->colorPartial.g, 1) << "a colour, not the white default";
}

}  // namespace
}  // namespace humantest
