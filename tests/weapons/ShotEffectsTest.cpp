// Each gun's shot fired from inside one humanoid at another behind it: the shot passes through the
// one whose gun it is and acts on the other through its contract.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/ConstantForce.h"
#include "tests/characters/HumanTestSupport.h"
#include "weapons/BaseGunController.h"

namespace humantest {
namespace {

struct ShotCase {
    const char* name;
    T gun;
    bool isPulse;  // switched on by its rhythm rather than fired once
    std::function<bool(const HumanController&)> isActedOn;
};

class ShotEffectsTest : public HumanFixture, public testing::WithParamInterface<ShotCase> {};

bool Hurt(const HumanController& h) {
    return h.health() < HumanController::FULL_HEALTH;
}

const ShotCase CASES[] = {
    {"bullet", T::Pistol, false, Hurt},
    {"sniperBullet", T::SniperRifle, false, Hurt},
    {"pellets", T::ShotGun, false, Hurt},
    {"bolt", T::Crossbow, false, Hurt},
    {"flare", T::FlareGun, false, Hurt},
    {"rocket", T::RocketGun, false, Hurt},
    {"gravityShot", T::GravityGun, false, [](const HumanController& h) { return !h.isGravity; }},
    {"laser", T::LazeGun, true, Hurt},
    {"wandBeam", T::MagicWand, true, [](const HumanController& h) { return h.isFrozen; }},
    {"flameJet", T::FlameGun, true, [](const HumanController& h) { return h.isFire; }},
    {"soundWave", T::SoundGun, true,
     [](const HumanController& h) { return h.constantForceHead && h.constantForceHead->force.y == 0; }},
    {"growingLight", T::ExaggerationGun, true,
     [](const HumanController& h) { return h.transform().localScale().y > h.defaultScale.y + 0.05f; }},
    {"shrinkingLight", T::MinimizeGun, true,
     [](const HumanController& h) { return h.transform().localScale().y < h.defaultScale.y - 0.05f; }},
};

TEST_P(ShotEffectsTest, PassesThroughTheHolderAndActsOnTheOther) {
    const ShotCase& c = GetParam();
    HumanController* holder = StandingHuman(T::Human1, 0);
    HumanController* other = StandingHuman(T::Orc, -0.75f);
    ASSERT_TRUE(holder && other);
    holder->StopWalkAnimation();
    other->StopWalkAnimation();
    // The gun in the holder's chest, pointing left at the other one through the holder's own body.
    const Vec2 chest = holder->rigiBody->position() + Vec2{0.25f, 0.3f};
    GameObject* g = Spawn(c.gun, chest, 180);
    auto* gun = g ? g->GetComponent<BaseGunController>() : nullptr;
    ASSERT_NE(gun, nullptr);
    gun->Hold();
    gun->SetOwned(&holder->transform());
    if (c.isPulse)
        gun->AutoActive();
    else
        gun->Active();
    // Light and sound act for as long as they are on; the rest once.
    EXPECT_GT(WaitUntil([&] { return c.isActedOn(*other); }, 2.5f), 0) << c.name << " reaches the other one";
    EXPECT_FALSE(c.isActedOn(*holder)) << c.name << " passes through its holder";
    EXPECT_EQ(holder->health(), HumanController::FULL_HEALTH);
    EXPECT_FALSE(holder->isFrozen || holder->isFire || !holder->isGravity);
}

INSTANTIATE_TEST_SUITE_P(EveryShot, ShotEffectsTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<ShotCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace humantest
