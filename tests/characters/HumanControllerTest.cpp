// The humanoid controller on the shipped templates, driven by the real physics, input and elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "core/SpriteMgr.h"
#include "core/WeaponBody.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/characters/HumanTestSupport.h"

namespace humantest {
namespace {

using HumanControllerTest = HumanFixture;

// Follows one humanoid through standing, walking and turning. Flipping it to the right first fixes
// the direction, so progress can be read as a growing x.
TEST_F(HumanControllerTest, StandsWalksTheWayItFacesAndTurnsAtAWall) {
    HumanController* h = StandingHuman(T::Human1, 0);
    ASSERT_NE(h, nullptr);
    h->Flip(true);
    EXPECT_TRUE(h->IsOnGround());
    const float startX = h->rigiBody->position().x;
    Wait(3);
    EXPECT_GT(h->rigiBody->position().x, startX + 0.3f) << "it walks to the right";
    EXPECT_GT(h->rigiHead->position().y, h->rigiBody->position().y + 0.5f) << "upright, head above hips";
    EXPECT_GT(h->rigiHead->position().y, dust->minBoundGrid.y + 1.1f) << "not kneeling";
    // A stone wall ahead: it turns round and walks back.
    const float wallX = h->rigiBody->position().x + 0.45f;
    // Stacks stones 0.1 apart from 0.05 to just under 2 units above the floor, higher than the
    // head, so it cannot pass over them.
    for (float y = dust->minBoundGrid.y + 0.05f; y < dust->minBoundGrid.y + 2; y += 0.1f)
        Spawn(T::Stone, {wallX, y});
    // WaitUntil gives the time the condition took, so a result above 0 means the turn came within
    // the 4 seconds.
    EXPECT_GT(WaitUntil([&] { return h->facing() < 0; }, 4), 0);
    EXPECT_LT(h->rigiBody->position().x, wallX);
    EXPECT_TRUE(IsFinite(*h));
}

// The support force and the step keep their full size down to 180 of 300 health, which is 60
// percent. Below that they follow the health: 150 gives a ratio of 0.5 and a step of 0.15, 30
// gives 0.1 and 0.03.
TEST_F(HumanControllerTest, BelowSixtyPercentSupportAndStepShrinkWithHealthAndAtZeroItDies) {
    struct Case {
        float health, ratio;
    };
    for (Case c : {Case{300, 1}, Case{180, 1}, Case{150, 0.5f}, Case{30, 0.1f}}) {
        HumanController* h = SpawnHuman(T::Human1, Standing(0));
        h->SetHealth(c.health);
        EXPECT_NEAR(h->constantForceHead->force.y, h->defForceHead.y * c.ratio, 1e-3f) << c.health;
        EXPECT_NEAR(h->deltaMove, 0.3f * c.ratio, 1e-5f) << c.health;
        EXPECT_FALSE(h->isDied);
        // Takes exactly the health that is left, so reaching zero, not going below it, has to be
        // enough to die.
        h->TakeDamage(c.health);
        EXPECT_TRUE(h->isDied);
        EXPECT_EQ(h->constantForceHead->force.y, 0) << "no support at all";
        dust->ClearAll();
    }
}

// Runs three effects through one loop by means of pointers to the flag and the effect object of
// each, then tries fire and poison on three types with different immunities.
TEST_F(HumanControllerTest, BurningPoisonAndCorrosionLastTheirTimeForTheirDamageButNeverTheDevilOrTheRobot) {
    struct Case {
        const char* name;
        void (*start)(HumanController&);
        bool HumanController::*flag;
        engine::GameObject* HumanController::*effect;
        float seconds, damage;
    };
    const Case cases[] = {
        {"fire", [](HumanController& h) { h.Fire(-1); }, &HumanController::isFire,
         &HumanController::goEffectFire, 30, 210},
        {"poison", [](HumanController& h) { h.Poison(-1); }, &HumanController::isPoison,
         &HumanController::goEffectPoison, 5, 100},
        {"acid", [](HumanController& h) { h.Erode(-1); }, &HumanController::isErode,
         &HumanController::goEffectErode, 4, 100},
    };
    for (const Case& c : cases) {
        HumanController* h = StandingHuman(T::Human1, 0);
        c.start(*h);
        EXPECT_TRUE((h->*c.effect)->activeSelf()) << c.name;
        c.start(*h);  // a second start while it runs neither restarts nor doubles it
        // The two waits enclose the end of the effect: fire, with its 30 seconds, must still burn
        // at 29.8 and be out at 30.2.
        Wait(c.seconds - 0.2f);
        EXPECT_TRUE(h->*c.flag) << c.name;
        Wait(0.4f);
        EXPECT_FALSE(h->*c.flag) << c.name;
        EXPECT_FALSE((h->*c.effect)->activeSelf()) << c.name;
        // The total also shows that the second start added nothing: one fire takes 210 and leaves
        // 90, while a doubled one would have killed it.
        EXPECT_FLOAT_EQ(h->health(), 300 - c.damage) << c.name;
        dust->ClearAll();
    }

    // Immunities by type, through the limbs as a flame or a toxic drop reaches them.
    struct Immunity {
        T type;
        bool burns, poisoned;
    };
    for (Immunity c :
         {Immunity{T::Devil, false, true}, Immunity{T::Robot, false, false}, Immunity{T::Orc, true, true}}) {
        HumanController* other = SpawnHuman(c.type, Standing(1.5f));
        BodyPartController* chest = Limb(*other, "UpperBody");
        chest->Fire(-1);
        chest->Poison(-1);
        EXPECT_EQ(other->isFire, c.burns) << static_cast<int>(c.type);
        EXPECT_EQ(other->isPoison, c.poisoned) << static_cast<int>(c.type);
        // Sends this one back to the pool by itself, so the next type does not spawn into it at
        // the same place.
        engine::ObjectPool::Return(&other->gameObject());
    }
}

// The humanoid is set alight first, so one piece of ice has to do two things in turn: put out the
// fire and then freeze. The snow lord gets the first without the second.
TEST_F(HumanControllerTest, FreezingPutsOutFirstThawsAfterFiveSecondsAndSparesTheSnowLord) {
    for (T type : {T::Human1, T::SnowLord}) {
        HumanController* h = StandingHuman(type, 0);
        h->Fire(-1);
        // Ice dropped on its head.
        Spawn(T::Ice, h->rigiHead->position() + Vec2{0, 0.3f});
        ASSERT_GT(WaitUntil([&] { return !h->isFire; }, 2), 0) << "put out";
        if (type == T::SnowLord) {
            EXPECT_FALSE(h->isFrozen);
            dust->ClearAll();
            continue;
        }
        EXPECT_TRUE(h->isFrozen);
        // Frozen limbs become static bodies, which physics does not move; the thaw has to turn all
        // of them back to dynamic.
        for (engine::Rigidbody* rb : h->rb_allBody) EXPECT_EQ(rb->bodyType(), engine::BodyType::Static);
        EXPECT_EQ(h->sr_allBody.front()->color.b, SpriteMgr{}.forzenColor.b);
        const float thawed = WaitUntil([&] { return !h->isFrozen; }, 6);
        // The time is counted from the moment the fire went out, the same moment the freeze was
        // seen, so it should come to about 5 seconds; the limit of 6 leaves room to notice a late
        // thaw.
        EXPECT_NEAR(thawed, 5, 0.1f);
        for (engine::Rigidbody* rb : h->rb_allBody) EXPECT_EQ(rb->bodyType(), engine::BodyType::Dynamic);
        dust->ClearAll();
    }
}

TEST_F(HumanControllerTest, TouchingAcidToxicAndFlamesStartsTheirEffects) {
    struct Case {
        T element;
        bool HumanController::*flag;
    };
    for (Case c : {Case{T::Acid, &HumanController::isErode}, Case{T::Toxic, &HumanController::isPoison},
                   Case{T::Fire, &HumanController::isFire}}) {
        HumanController* h = StandingHuman(T::Human2, 0);
        // Kept from walking so that it is still under the element when that comes down on its
        // head.
        h->StopMoving();
        Spawn(c.element, h->rigiHead->position() + Vec2{0.05f, 0.22f});
        EXPECT_GT(WaitUntil([&] { return h->*c.flag; }, 2), 0) << static_cast<int>(c.element);
        dust->ClearAll();
    }
}

// Shocks it through a hand and watches the flag, the effect object and the legs until the shock
// ends and fire takes over.
TEST_F(HumanControllerTest, AShockHoldsItStillForItsTimeAndThenSetsItAlight) {
    HumanController* h = StandingHuman(T::Human1, 0);
    Limb(*h, "HandBack")->Shock(1.5f);
    EXPECT_TRUE(h->isLightningStrike);
    EXPECT_TRUE(h->goEffectElectricShock->activeSelf());
    // If this replaced the first shock, the strike would still be on when it is checked after 1.6
    // seconds.
    h->Shock(10);  // a second shock while one runs changes nothing
    int steps = 0;
    for (int f = 0; f < 84; ++f) {  // 1.4 s
        const bool leg = h->isLegLeftMove;
        Tick();
        // Counts the changes of leg by comparing the flag before and after each tick; 84 ticks at
        // 60 a second make 1.4 seconds, just short of the shock's 1.5.
        steps += h->isLegLeftMove != leg;
    }
    EXPECT_TRUE(h->isLightningStrike);
    EXPECT_FALSE(h->isFire);
    EXPECT_EQ(steps, 0) << "no steps while shocked";
    Wait(0.2f);
    EXPECT_FALSE(h->isLightningStrike);
    EXPECT_FALSE(h->goEffectElectricShock->activeSelf());
    EXPECT_TRUE(h->isFire) << "then it burns";
}

// Asks for far more steps than the limits allow, so the final sizes are set by the limits. They
// lie 0.01 past them, at 2.01 and 0.49.
TEST_F(HumanControllerTest, ResizingStopsAtTwiceAndAtHalfTheTemplateSizeFacingEitherWay) {
    for (bool isRight : {true, false}) {
        HumanController* h = StandingHuman(T::Human1, 0, 0.1f);
        h->Flip(isRight);
        for (int i = 0; i < 200; ++i) h->Resize(ChangeSizeType::Maximize);
        engine::Vec3 s = h->transform().localScale();
        EXPECT_NEAR(s.y, 2.01f, 1e-3f);
        // Facing left is a negative x scale, so growing has to move x away from zero on either
        // side.
        EXPECT_NEAR(s.x, isRight ? 2.01f : -2.01f, 1e-3f) << "the step keeps the facing";
        // Twice as many calls as on the way up, because the way from 2.01 down to 0.49 is longer
        // than the one from 1 to 2.01.
        for (int i = 0; i < 400; ++i) h->Resize(ChangeSizeType::Minimize);
        s = h->transform().localScale();
        EXPECT_NEAR(s.y, 0.49f, 1e-3f);
        Wait(1);
        EXPECT_TRUE(IsFinite(*h));
        dust->ClearAll();
        // The pointer is still good after ClearAll because the humanoid goes back to the pool and
        // is not destroyed.
        EXPECT_EQ(h->transform().localScale().y, 1) << "back to its own size in the pool";
    }
}

// A push takes the support force at the head away, and time does not bring it back. Lifting the
// body with a finger and letting go does.
TEST_F(HumanControllerTest, APushLeavesItWithoutSupportUntilAFingerLiftsAndReleasesIt) {
    HumanController* h = StandingHuman(T::Human1, 0);
    h->AddForce({300, 0});
    Wait(3);
    EXPECT_EQ(h->constantForceHead->force.y, 0) << "still down after walking resumed";
    // Remembers where the head was when gripped, both as the start of the drag and as the height
    // the lift is measured from.
    const Vec2 grip = h->rigiHead->position();
    Down(grip);
    ASSERT_TRUE(h->targetRelativePoint) << "the finger took the head";
    Move(grip + Vec2{0, 0.5f});
    Wait(0.5f);
    // The finger rises by 0.5 and the head has to gain more than 0.2 in half a second, which
    // leaves room for the body to lag behind.
    EXPECT_GT(h->rigiHead->position().y, grip.y + 0.2f) << "the body follows the finger";
    Up();
    EXPECT_FALSE(h->targetRelativePoint) << "the anchor went back to the pool";
    EXPECT_FLOAT_EQ(h->constantForceHead->force.y, h->defForceHead.y);
}

// Kills a skeleton and an ordinary humanoid in the same way and compares them on both sides of the
// two-second mark, at 1.9 and 2.1 seconds after death.
TEST_F(HumanControllerTest, ASkeletonRevivesTwoSecondsAfterDeathAndAnyOtherLeaves) {
    for (T type : {T::Skeleton, T::Human3}) {
        HumanController* h = StandingHuman(type, 0);
        // Taken while it is alive, so the humanoid that leaves can be seen as a count lower by
        // one.
        const int before = dust->registry().cnt_human_element();
        Limb(*h, "UpperArmBack")->TakeDamage(30);
        Wait(1);
        // More than the full 300, so it dies whatever the lost arm has already cost it.
        Limb(*h, "UpperBody")->TakeDamage(400);
        ASSERT_TRUE(h->isDied);
        Wait(1.9f);
        EXPECT_TRUE(h->isDied) << "limp for two seconds";
        Wait(0.2f);
        if (type == T::Skeleton) {
            EXPECT_FALSE(h->isDied);
            EXPECT_EQ(h->health(), 300);
            EXPECT_TRUE(Limb(*h, "UpperArmBack")->isAttachedToBody) << "the torn arm is back on";
            EXPECT_TRUE(h->gameObject().activeSelf());
            float highest = -1e9f;
            // Records the highest point over 90 ticks, or 1.5 seconds; a look at the end alone
            // would miss a body that was flung up and had landed again.
            for (int f = 0; f < 90; ++f) {
                Tick();
                highest = std::max(highest, h->rigiHead->position().y);
            }
            EXPECT_GT(h->rigiHead->position().y, h->rigiBody->position().y + 0.4f) << "back on its feet";
            EXPECT_LT(highest, dust->minBoundGrid.y + 2) << "it gets up where it lay, not flung away";
            EXPECT_TRUE(IsFinite(*h));
        } else {
            EXPECT_FALSE(h->gameObject().activeSelf()) << "back in the pool";
            EXPECT_EQ(dust->registry().cnt_human_element(), before - 1);
        }
        dust->ClearAll();
    }
}

// A frozen MrToots marks the hand as taken without being attached to it, so the next weapon is
// turned away until DropWeapon clears the mark.
TEST_F(HumanControllerTest, AFrozenMrTootsTakesTheHandWithoutComingIntoIt) {
    HumanController* h = StandingHuman(T::Human1, 0);
    TestWeapon* toots = MakeWeapon({3, 0}, T::MrToots);
    toots->isFrozen = true;
    h->HoldWeapon(&toots->gameObject());
    EXPECT_TRUE(h->isHoldWeapon);
    EXPECT_TRUE(h->rigiWeapon->transform().children().empty());
    TestWeapon* pistol = MakeWeapon({3.5f, 0});
    h->HoldWeapon(&pistol->gameObject());
    EXPECT_FALSE(pistol->isHeld) << "the hand counts as taken";
    h->DropWeapon();
    h->HoldWeapon(&pistol->gameObject());
    EXPECT_TRUE(pistol->isHeld);
    EXPECT_EQ(pistol->transform().parent(), &h->rigiWeapon->transform());
    EXPECT_EQ(pistol->owner, &h->transform());
    // The exact list shows the order of the two calls and also that the refused attempt before the
    // drop called neither of them.
    EXPECT_EQ(pistol->calls, (std::vector<std::string>{"Hold", "AutoActive"}));
}

// The hat goes to the accessory parent and not to the hand, switches gravity off for as long as it
// is worn, and is let go at death.
TEST_F(HumanControllerTest, AnAstronautHatIsWornAndKeepsItWeightlessUntilItGoes) {
    HumanController* h = StandingHuman(T::Human1, 0);
    TestWeapon* hat = MakeWeapon({2, 0}, T::AstronautHat);
    h->HoldWeapon(&hat->gameObject());
    EXPECT_EQ(hat->transform().parent(), &h->accesoriParent->transform());
    EXPECT_FALSE(h->isHoldWeapon) << "the hand stays free";
    // Longer than the 5 seconds of weightlessness used in the gravity test, so a timer of that
    // length would have run out by now.
    Wait(8);
    EXPECT_FALSE(h->isGravity) << "no gravity comes back while it is worn";
    EXPECT_TRUE(IsFinite(*h));
    h->TakeDamage(300);
    EXPECT_FALSE(hat->isHeld) << "the dead let go of what they wear";
    EXPECT_NE(hat->transform().parent(), &h->accesoriParent->transform());
}

TEST_F(HumanControllerTest, WalksToAWeaponWithinReachAndTakesIt) {
    HumanController* h = StandingHuman(T::Human4, 0);
    // Placed one unit to the left of the body and close to the floor, where it can be reached by
    // walking.
    TestWeapon* w = MakeWeapon({h->rigiBody->position().x - 1.0f, dust->minBoundGrid.y + 0.1f});
    EXPECT_GT(WaitUntil([&] { return w->isHeld; }, 10), 0);
    EXPECT_EQ(h->weaponObject.Get(), &w->gameObject());
}

// Each row starts with the humanoid facing right and another one behind it on the left, so -1
// means it turned to the other and 1 means it did not. The last row shows that an unarmed ordinary
// humanoid does not turn even with a clear view.
TEST_F(HumanControllerTest, ArmedHumanoidsAndTheHuggingKindTurnOnlyToAHumanoidTheyCanSee) {
    struct Case {
        T type;
        bool isArmed, isWall;
        int facing;  // after a few decisions, having faced away from the other one
    };
    const Case cases[] = {
        {T::Human1, true, false, -1},   {T::Human1, true, true, 1},   {T::HuggyBlue, false, false, -1},
        {T::TeddyBear, false, true, 1}, {T::Human1, false, false, 1},
    };
    for (const Case& c : cases) {
        HumanController* a = StandingHuman(c.type, 0);
        if (c.isArmed) a->HoldWeapon(&MakeWeapon({0, 0})->gameObject());
        // Without this it could walk off and turn for reasons that have nothing to do with the one
        // behind it.
        a->StopMoving();
        a->Flip(true);
        const float x = a->rigiBody->position().x;
        // The other one stands two units behind it, a stone wall between them or not.
        HumanController* b = SpawnHuman(T::Human2, Standing(x - 2));
        if (c.isWall)
            for (float y = dust->minBoundGrid.y + 0.05f; y < dust->minBoundGrid.y + 2.5f; y += 0.1f)
                Spawn(T::Stone, {x - 1, y});
        Wait(2.5f);
        // Makes sure the other one is still on the far side; had it come past the wall's place,
        // the facing would prove nothing about sight.
        ASSERT_LT(b->transform().position().x, x - 1) << "still behind the wall's place";
        EXPECT_EQ(a->facing(), c.facing) << static_cast<int>(c.type) << (c.isArmed ? " armed" : "")
                                         << (c.isWall ? ", hidden" : ", in sight");
        dust->ClearAll();
    }
}

// Fires the same shot twice at a humanoid, first as its own weapon's and then as another's, and
// expects fire from the second alone.
TEST_F(HumanControllerTest, OwnShotsPassThroughAndOthersSetItAlight) {
    WeaponBody::isBodyPart = [](BaseWeaponController* w, const engine::Transform& part) {
        // Relies on the weapons that reach this hook being the TestWeapon objects made below.
        auto* weapon = reinterpret_cast<TestWeapon*>(w);
        // Walks from the touched part up through its parents, so a hit on any limb is traced to
        // the humanoid that owns the weapon.
        for (const engine::Transform* t = &part; t; t = t->parent())
            if (t == weapon->owner) return true;
        return false;
    };
    for (bool isOwn : {true, false}) {
        HumanController* h = StandingHuman(T::Human1, 0);
        TestWeapon* gun = MakeWeapon({0, 0});
        h->HoldWeapon(&gun->gameObject());
        TestWeapon* otherGun = MakeWeapon({2, 0});
        GameObject* shot = GameObject::Create("shot");
        // Built while inactive, so that tag, layer, collider and weapon are all in place before it
        // can touch anything.
        shot->SetActive(false);
        shot->SetTag("fire");
        shot->SetLayer(engine::Layers::NameToLayer("element"));
        shot->transform().SetPosition(
            {Limb(*h, "UpperBody")->transform().position().xy() + Vec2{0.6f, 0}, 0});
        // Without gravity it flies level: at 6 units a second it covers 2.4 in the 0.4 seconds
        // waited, well over the 0.6 to the chest.
        shot->AddComponent<engine::Rigidbody>()->SetGravityScale(0);
        shot->AddComponent<engine::CircleCollider>()->SetRadius(0.03f);
        shot->AddComponent<TestBullet>()->weapon = isOwn ? gun : otherGun;
        shot->SetActive(true);
        shot->GetComponent<engine::Rigidbody>()->SetVelocity({-6, 0});
        Wait(0.4f);
        EXPECT_EQ(h->isFire, !isOwn) << (isOwn ? "its own shot" : "another's shot");
        engine::Destroy(shot);
        dust->ClearAll();
    }
    // The hook is static and outlives the test, so it is cleared to keep later tests from using
    // this lambda.
    WeaponBody::isBodyPart = nullptr;
}

TEST_F(HumanControllerTest, WeightlessItTumblesInsideTheWallsUntilGravityReturns) {
    HumanController* h = StandingHuman(T::Human1, 0);
    h->GravityOff(true, 5);
    EXPECT_FALSE(h->isGravity);
    // Gravity must still be off at 4.9 seconds and back at 5.1, on either side of the 5 asked for.
    Wait(4.9f);
    EXPECT_FALSE(h->isGravity);
    Wait(0.2f);
    EXPECT_TRUE(h->isGravity);
    for (engine::Rigidbody* rb : h->rb_allBody) EXPECT_EQ(rb->gravityScale(), 1);
    EXPECT_TRUE(IsFinite(*h));
}

// Paints through the real buttons up to the limit, then erases one humanoid by touching a single
// limb, and checks the registry's count after each stage.
TEST_F(HumanControllerTest, PaintingStopsAtTwentyWithTheWarningAndTheEraserTakesAWholeHumanoid) {
    Wait(3);  // no warning in the first seconds of a game
    Press("bt_human");
    Press("bt_human1");
    // One tap more than the limit of 20, spread from x -4 to 4 in steps of 0.4, so the last one
    // has to be refused with the warning.
    for (int i = 0; i < 21; ++i) {
        Tap({-4.0f + 0.4f * static_cast<float>(i), 2.5f});
    }
    EXPECT_EQ(dust->registry().cnt_human_element(), GameConfig::LIMIT_HUMAN_ELEMENT);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Limit Element"}));
    // Gives the painted humanoids time to come down before one of them is aimed at.
    Wait(2);
    HumanController* h = dust->registry().List(WorldList::Humans).front()->GetComponent<HumanController>();
    dust->SelectEraser();
    // Read after the wait, because the touch has to land where the chest is now.
    const Vec2 chest = Limb(*h, "UpperBody")->transform().position().xy();
    Down(chest);
    Up();
    EXPECT_FALSE(h->gameObject().activeSelf()) << "the touched limb took its humanoid along";
    EXPECT_EQ(dust->registry().cnt_human_element(), GameConfig::LIMIT_HUMAN_ELEMENT - 1);
    dust->ClearAll();
    EXPECT_EQ(dust->registry().cnt_human_element(), 0);
    // The list of all objects must be empty too, not just the count of humanoids.
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
}

}  // namespace
}  // namespace humantest
