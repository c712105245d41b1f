// Guns and their shots on the shipped templates, in real humanoids' hands and against real walls.
#include <gtest/gtest.h>

#include <cmath>

#include "core/IWorldRegistry.h"
#include "engine/ObjectPool.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "tests/characters/HumanTestSupport.h"
#include "weapons/BaseBulletController.h"
#include "weapons/BaseGunController.h"
#include "weapons/ProjectileMgr.h"

namespace humantest {
namespace {

// Exercises guns and bullets together with the humanoids that hold them, from pick-up and firing
// to release on death. Bullets can be launched directly with a chosen start, angle, speed and
// owner, which separates flight and hit rules from a gun's own firing rhythm. Other tests let the
// held gun fire by itself and watch the global count of live projectiles, or compare pool totals
// before and after. The world's weapon list links the steps: holding a gun takes it off the list,
// and losing its holder puts it back.
class WeaponsTest : public HumanFixture {
public:
    BaseGunController* Gun(T type, Vec2 at) { return SpawnAs<BaseGunController>(type, at); }
    // A pistol bullet fired from `from` towards `angle` degrees, owned by `gun` (or nobody).
    BaseBulletController* Shoot(Vec2 from, float angle, float speed, BaseGunController* gun = nullptr) {
        // Gives null when the prefab, the spawned object or its bullet component is missing, so
        // callers that use the result assert on it first.
        const engine::Prefab* p = engine::Resources::LoadPrefab("Weapons/Shots/bullet");
        if (!p) return nullptr;
        GameObject* g = engine::ObjectPool::Spawn(*p, {from, 0}, engine::Quat::Euler(0, 0, angle));
        auto* b = g ? g->GetComponent<BaseBulletController>() : nullptr;
        if (!b) return nullptr;
        b->speed = speed;
        // Velocity follows the spawned rotation's right axis: angle 180 at speed 40 gives about
        // (-40, 0). A null gun then leaves the bullet without an owner, so no body is spared.
        b->velocity = g->transform().right().xy() * speed;
        b->SetParentOwned(gun);
        return b;
    }
    static bool IsListed(const GameObject& weapon) {
        // Compares addresses, so another gun of the same type on the list does not count as this
        // one.
        for (const engine::ObjectRef& r : IWorldRegistry::instance->List(WorldList::Weapons))
            if (r.Get() == &weapon) return true;
        return false;
    }
};

TEST_F(WeaponsTest, AHeldPistolFiresThroughItsHolderAndWoundsTheOtherOne) {
    HumanController* holder = StandingHuman(T::Human1, 0);
    HumanController* other = StandingHuman(T::Orc, -1.2f);
    ASSERT_TRUE(holder && other);
    BaseGunController* gun = Gun(T::Pistol, {0.3f, dust->minBoundGrid.y + 0.2f});
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(IsListed(gun->gameObject()));
    holder->HoldWeapon(&gun->gameObject());
    ASSERT_TRUE(gun->isHold);
    EXPECT_FALSE(IsListed(gun->gameObject())) << "a held weapon is not offered to other hands";
    EXPECT_TRUE(gun->IsBodyPart(holder->rigiBody->transform()));

    // A shot from in front of the holder back through its chest to the other humanoid behind it.
    const Vec2 chest = holder->rigiBody->position() + Vec2{0, 0.3f};
    const float before = holder->health(), otherBefore = other->health();
    // Starts 0.5 to the right of the chest and flies left, so it has to cross the holder before it
    // reaches the other humanoid at x = -1.2. That is about 1.7 units, or some 0.04 s at speed 40,
    // well inside the wait.
    BaseBulletController* bullet = Shoot(chest + Vec2{0.5f, 0}, 180, 40, gun);
    ASSERT_NE(bullet, nullptr);
    Wait(0.5f);
    EXPECT_EQ(holder->health(), before) << "the holder's own shot passes through it";
    // An exact loss of one DAMAGE also shows that a bullet wounds a body once, however many of its
    // parts lie on the path.
    EXPECT_EQ(other->health(), otherBefore - BaseBulletController::DAMAGE);

    // The same shot with no weapon behind it hits the first body on its way.
    Shoot(chest + Vec2{0.5f, 0}, 180, 40);
    Wait(0.5f);
    EXPECT_EQ(holder->health(), before - BaseBulletController::DAMAGE);
}

TEST_F(WeaponsTest, NoSpeedOrAngleCarriesABulletThroughAOneTileWallOrALimb) {
    const float floorY = dust->minBoundGrid.y;
    struct Case {
        float speed, angle;
    };
    // A physics step is 0.02 s (eight units at speed 400), so even speed 10 moves 0.2 per step,
    // twice the thickness of a tile. A check of end positions alone would miss the wall in these
    // cases.
    const Case cases[] = {{10, 0}, {40, 0}, {150, 0}, {400, 0}, {150, 25}, {400, -20}, {400, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " angle " << c.angle);
        // A wall one tile thick at x = 0 from the floor up; the shot starts 1.5 units away from it.
        std::vector<GameObject*> wall;
        // Tiles sit 0.1 apart up to nearly 4 above the floor. A shot starting at height 2 meets
        // them at about 2.7 for 25 degrees and about 1.45 for -20, so none can pass over or under
        // the wall.
        for (float y = floorY + 0.05f; y < floorY + 4; y += 0.1f) wall.push_back(Spawn(T::Stone, {0, y}));
        // The sign of the cosine puts the start on the side the shot flies away from: 160 degrees
        // has a negative cosine, so that shot starts at x = 1.5 and flies left.
        const bool fromLeft = std::cos(c.angle * 3.14159265f / 180) > 0;
        const Vec2 start{fromLeft ? -1.5f : 1.5f, floorY + 2};
        BaseBulletController* b = Shoot(start, c.angle, c.speed);
        ASSERT_NE(b, nullptr);
        GameObject& shot = b->gameObject();
        bool crossed = false;
        WaitUntil(
            [&] {
                if (!shot.activeInHierarchy()) return true;
                const float x = shot.transform().position().x;
                // Latched, so one sighting beyond the wall is remembered after the bullet is gone.
                // The far face is at 0.05 and the limit of 0.06 leaves a small margin.
                crossed = crossed || (fromLeft ? x > 0.06f : x < -0.06f);
                return false;
            },
            3);
        EXPECT_FALSE(crossed);
        EXPECT_FALSE(shot.activeInHierarchy()) << "used up on the wall";
        // Tiles still active go back to the pool, which clears x = 0 for the next wall and for the
        // humanoid placed there afterwards.
        for (GameObject* g : wall)
            if (g->activeInHierarchy()) engine::ObjectPool::Return(g);
    }
    // A forearm is 0.11 wide: a shot covering eight units per step still finds it.
    HumanController* h = StandingHuman(T::Human1, 0);
    ASSERT_NE(h, nullptr);
    const float before = h->health();
    Shoot({-4, h->rigiBody->position().y + 0.25f}, 0, 400);
    Wait(0.3f);
    EXPECT_EQ(h->health(), before - BaseBulletController::DAMAGE);
}

TEST_F(WeaponsTest, AFrozenHolderHoldsItsFireAndAThawedOneFiresAgain) {
    HumanController* h = StandingHuman(T::Human1, 0);
    ASSERT_NE(h, nullptr);
    BaseGunController* gun = Gun(T::Pistol, {0.3f, dust->minBoundGrid.y + 0.2f});
    ASSERT_NE(gun, nullptr);
    h->HoldWeapon(&gun->gameObject());
    ASSERT_TRUE(gun->isHold);
    int shots = 0;
    // Adds up the rises in the live count between polls and ignores the falls, so counts of 0, 1,
    // 1, 0, 1 give 2 shots. Bullets already flying at the start are left out through the first
    // reading. The condition stays false so that the whole time runs.
    auto countShots = [&](float seconds) {
        shots = 0;
        int last = ProjectileMgr::LiveCount();
        WaitUntil(
            [&] {
                const int now = ProjectileMgr::LiveCount();
                if (now > last) shots += now - last;
                last = now;
                return false;
            },
            seconds);
    };
    countShots(3);
    EXPECT_GE(shots, 1) << "a held pistol fires by itself";
    h->Freeze(false);
    countShots(3);
    EXPECT_EQ(shots, 0) << "frozen, it keeps the gun but does not fire";
    // Thawing and seeing a shot again comes before gravity is switched off; otherwise the last
    // zero could still be due to the freeze.
    h->UnFreeze();
    countShots(3);
    EXPECT_GE(shots, 1);
    h->GravityOff(false, 0);
    countShots(3);
    EXPECT_EQ(shots, 0) << "weightless, it does not fire either";
}

TEST_F(WeaponsTest, ARapidGunsFlashesGoBackToTheirPoolSoFiringOnBuildsNone) {
    HumanController* h = StandingHuman(T::Human1, 0);
    ASSERT_NE(h, nullptr);
    BaseGunController* gun = Gun(T::GatlingGun, {0.3f, dust->minBoundGrid.y + 0.2f});
    ASSERT_TRUE(gun && gun->flashPrefab);
    const engine::Prefab& flash = *gun->flashPrefab;
    const size_t warmed = engine::ObjectPool::MadeCount(flash);
    EXPECT_GT(warmed, 0u) << "a gun fills its flash pool when made";
    // Three times as many flashes as the pool was filled with. If 4 were made and none came back,
    // the fifth play would need a new one and the total would rise; with returns it stays at 4
    // through all 12.
    for (int i = 0; i < 3 * static_cast<int>(warmed); ++i) {
        gun->PlayFlash();
        Wait(0.1f);
    }
    EXPECT_EQ(engine::ObjectPool::MadeCount(flash), warmed) << "each flash is played and handed back";
}

TEST_F(WeaponsTest, ADyingHolderLetsTheGunFallLooseForTheNextHand) {
    HumanController* h = StandingHuman(T::Human1, 0);
    ASSERT_NE(h, nullptr);
    BaseGunController* gun = Gun(T::Pistol, {0.3f, dust->minBoundGrid.y + 0.2f});
    ASSERT_NE(gun, nullptr);
    h->HoldWeapon(&gun->gameObject());
    ASSERT_TRUE(gun->isHold);
    EXPECT_EQ(gun->rb->bodyType(), engine::BodyType::Kinematic);
    EXPECT_FALSE(gun->col->enabled());
    // Damage equal to the remaining health kills the holder. The checks below run with no wait in
    // between, so the release has to happen inside this call.
    h->TakeDamage(h->health());
    EXPECT_FALSE(gun->isHold);
    EXPECT_TRUE(gun->ownedBodyParts.empty());
    EXPECT_TRUE(IsListed(gun->gameObject()));
    EXPECT_EQ(gun->rb->bodyType(), engine::BodyType::Dynamic);
    EXPECT_TRUE(gun->col->enabled());
    EXPECT_NE(gun->transform().parent(), &h->rigiWeapon->transform()) << "out of the dead hand";
    const float y = gun->transform().position().y;
    Wait(1);
    EXPECT_LT(gun->transform().position().y, y + 0.01f) << "a loose body that falls";
    // A humanoid standing by takes it up.
    HumanController* next = StandingHuman(T::Orc, gun->transform().position().x + 0.3f);
    ASSERT_NE(next, nullptr);
    // Nobody calls HoldWeapon here: the newcomer has to find the loose gun and take it by itself
    // within 6 s.
    EXPECT_GT(WaitUntil([&] { return gun->isHold; }, 6), 0);
    EXPECT_EQ(next->weaponObject.Get(), &gun->gameObject());
}

}  // namespace
}  // namespace humantest
