// Melee weapons held as triggers and swept through a humanoid: each class's touch, and nothing on
// the holder's own body.
#include <gtest/gtest.h>

#include <functional>

#include "core/IWorldRegistry.h"
#include "engine/physics/ConstantForce.h"
#include "tests/characters/HumanTestSupport.h"
#include "weapons/BaseWeaponController.h"

namespace humantest {
namespace {

// Spawns a melee weapon between two standing humanoids, marks one as its holder, and moves it by
// hand down through the holder and then through the other. A table row supplies the weapon type
// and the predicate that recognises its effect, and that same predicate must be false after the
// first sweep and true after the second. The order matters because a predicate may read the weapon
// or the world instead of the humanoid, so an effect left by the other's sweep could be counted
// against the holder. A separate test drops an unheld sword on a humanoid and expects no damage.
struct MeleeCase {
    const char* name;
    T weapon;
    // What the sweep did to the humanoid it went through; `weapon` is the swept weapon.
    std::function<bool(const HumanController&, const GameObject& weapon)> isActedOn;
};

// A humanoid without a head force counts as not pushed, so the pointer is tested before its force
// is read.
bool Pushed(const HumanController& h) {
    return h.constantForceHead && h.constantForceHead->force.y == 0;
}
float Lost(const HumanController& h) {
    return HumanController::FULL_HEALTH - h.health();
}
// Looks at direct children and skips inactive ones. With a start position of 0, rfind can match at
// index 0 alone, so this is a prefix test: "thunder2" passes and "bigthunder" does not.
bool HasThunderChild(const GameObject& w) {
    for (const engine::Transform* c : w.transform().children())
        if (c->gameObject().activeInHierarchy() && c->gameObject().name().rfind("thunder", 0) == 0)
            return true;
    return false;
}

const MeleeCase CASES[] = {
    {"sword", T::Sword,
     [](const HumanController& h, const GameObject&) { return Pushed(h) && Lost(h) >= 3; }},
    {"katana", T::Katana,
     [](const HumanController& h, const GameObject&) { return h.isLightningStrike && Lost(h) == 0; }},
    {"reaper", T::Reaper,
     [](const HumanController& h, const GameObject&) { return h.isFrozen && Lost(h) >= 3; }},
    {"scimitar", T::Scimitar,
     [](const HumanController& h, const GameObject&) { return h.isFire && Pushed(h) && Lost(h) >= 1; }},
    {"hammer", T::Mjolnir, [](const HumanController&, const GameObject& w) { return HasThunderChild(w); }},
    {"stick", T::ExplosionStick,
     [](const HumanController& h, const GameObject&) {
         // The spark count belongs to the whole world, so the health loss is what ties this row to
         // the humanoid being judged.
         return Lost(h) >= 3 && IWorldRegistry::instance->cnt_spark_element() > 0;
     }},
    {"devilArm", T::LingCerberusDevilArm,
     [](const HumanController& h, const GameObject&) { return h.isFrozen && Lost(h) == 0; }},
    {"saber", T::LightSaber,
     [](const HumanController& h, const GameObject&) { return h.isFire && Lost(h) >= 5; }},
};

class MeleeTest : public HumanFixture, public testing::WithParamInterface<MeleeCase> {};

TEST_P(MeleeTest, ASweepThroughAnotherActsAndThroughTheHolderDoesNot) {
    const MeleeCase& c = GetParam();
    // The weapon waits at x = -0.2, about 1.3 from the holder and 1.2 from the other, so it starts
    // between them.
    HumanController* holder = StandingHuman(T::Human1, -1.5f);
    HumanController* other = StandingHuman(T::Orc, 1.0f);
    ASSERT_TRUE(holder && other);
    holder->StopWalkAnimation();
    other->StopWalkAnimation();
    GameObject* g = Spawn(c.weapon, {-0.2f, dust->minBoundGrid.y + 2.5f});
    auto* weapon = g ? g->GetComponent<BaseWeaponController>() : nullptr;
    ASSERT_NE(weapon, nullptr);
    weapon->Hold();
    // Names the holder to the weapon. It has to come before the first sweep, which relies on the
    // weapon knowing whose body to spare.
    weapon->SetOwned(&holder->transform());
    weapon->AutoActive();
    // Through the holder first: nothing.
    auto sweep = [&](const HumanController& target) {
        // The torso position is read once, so the weapon follows a fixed column downwards from 1.0
        // above it to about 0.2 below. The short wait after each 0.1 step lets the simulation see
        // that position; without it just the last one would count.
        const Vec2 at = target.rigiBody->position();
        for (float dy = 1.0f; dy >= -0.2f; dy -= 0.1f) {
            g->transform().SetPosition({at.x - 0.05f, at.y + dy, 0});
            Wait(0.02f);
        }
        g->transform().SetPosition({-0.2f, dust->minBoundGrid.y + 2.5f, 0});
        Wait(0.1f);
    };
    sweep(*holder);
    EXPECT_FALSE(c.isActedOn(*holder, *g)) << c.name << " spares its holder";
    // The row's predicate joins several conditions, so it is also false when part of an effect
    // lands. Health and the status flags are therefore checked on their own.
    EXPECT_EQ(holder->health(), HumanController::FULL_HEALTH);
    EXPECT_FALSE(holder->isFrozen || holder->isFire || holder->isLightningStrike);
    if (c.weapon == T::LightSaber) weapon->AutoActive();  // a blade cuts once per lighting
    sweep(*other);
    EXPECT_TRUE(c.isActedOn(*other, *g)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(EveryClass, MeleeTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<MeleeCase>& info) {
                             // The row name becomes the test's suffix, so names must be unique and
                             // made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(HumanFixture, ALooseBladeIsASolidBodyThatHurtsNobody) {
    HumanController* h = StandingHuman(T::Human1, 0);
    ASSERT_NE(h, nullptr);
    // Its hand already full, the humanoid leaves the sword dropped on its head loose: it only bumps.
    GameObject* pistol = Spawn(T::Pistol, h->rigiBody->position());
    ASSERT_NE(pistol, nullptr);
    h->HoldWeapon(pistol);
    GameObject* sword = Spawn(T::Sword, h->rigiHead->position() + Vec2{0, 0.4f});
    ASSERT_NE(sword, nullptr);
    Wait(1);
    // Not held and not a trigger: the sword collides as a solid body, and a second of contact must
    // leave health exactly full.
    EXPECT_FALSE(sword->GetComponent<BaseWeaponController>()->isHold);
    EXPECT_FALSE(sword->GetComponent<engine::Collider>()->isTrigger());
    EXPECT_EQ(h->health(), HumanController::FULL_HEALTH);
}

}  // namespace
}  // namespace humantest
