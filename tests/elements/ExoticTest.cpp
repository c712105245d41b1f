// The holes, uranium, plasma, lightning, the virus and the fixed pieces, with their shipped
// templates, acting on plain bodies and on a stand-in humanoid through the contracts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IBodyPartSendEvent.h"
#include "core/IDamage.h"
#include "core/IErode.h"
#include "core/IGravity.h"
#include "core/IThunder.h"
#include "core/IWorldRegistry.h"
#include "elements/BlackHoleElement.h"
#include "elements/BreakObject.h"
#include "elements/CoalElement.h"
#include "elements/FireElement.h"
#include "elements/PlasmaElement.h"
#include "elements/SawDustElement.h"
#include "elements/ThunderElement.h"
#include "elements/UraniumChildElement.h"
#include "elements/UraniumElement.h"
#include "elements/VirusElement.h"
#include "elements/WhiteHoleElement.h"
#include "elements/WoodElement.h"
#include "engine/ObjectId.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/elements/ElementTestSupport.h"

namespace elementtest {
namespace {

// A humanoid's limb as the items see it: it answers the contracts and writes down every call.
class FakeLimb : public engine::Component,
                 public IBodyPartSendEvent,
                 public IDamage,
                 public IErode,
                 public IFire,
                 public IGravity,
                 public IThunder {
public:
    // Calls in order of arrival, written as "Name(number)" so that tests can compare them as text.
    // Pushes are not among them.
    std::vector<std::string> calls;
    // The game time of each Erode call, to be matched against the pulses of the uranium.
    std::vector<double> erodeTimes;
    // Forces received through the gravity contract. They are recorded and not applied, so the
    // limb's own body stays unmoved by them.
    std::vector<Vec2> pushes;

    void Register(HumanController*) override {}
    HumanController* GetHumanScript() override { return nullptr; }
    void TakeDamage(float d) override { Note("TakeDamage", d); }
    void Erode(float t) override {
        Note("Erode", t);
        erodeTimes.push_back(engine::Time::time());
    }
    void Fire(float t) override { Note("Fire", t); }
    void StopFire() override { calls.push_back("StopFire"); }
    void GravityOn() override {}
    void GravityOff(bool, float) override {}
    void AddForce(Vec2 f) override { pushes.push_back(f); }
    void LightningStrike(float t) override { Note("LightningStrike", t); }
    void Shock(float t) override { Note("Shock", t); }
    // A humanoid from the pool brings its old component along. Clearing on activation makes the
    // record cover the current use alone.
    void OnEnable() override {
        calls.clear();
        erodeTimes.clear();
        pushes.clear();
    }
    bool Has(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

private:
    // The number is cut to a whole one: -1 becomes "(-1)", and 0.5 would become "(0)". Expected
    // texts have to be written the same way.
    void Note(const char* what, float v) {
        calls.push_back(std::string(what) + "(" + std::to_string(static_cast<int>(v)) + ")");
    }
};

// Gives the tests below three kinds of subject: a pooled humanoid whose limb records contract
// calls, a plain body without gravity, and a hole whose values were changed before its activation.
class ExoticTest : public ElementFixture {
protected:
    // A stand-in humanoid from a pool: a root with one limb, a dynamic body of its own on the
    // "human" layer, tagged "bodyPart".
    const engine::Prefab& HumanPrefab() {
        // The prefab is built at the first request and kept for the rest of the test, so that
        // returned humanoids can be handed out again from the same one.
        if (!humanPrefab_)
            humanPrefab_ = std::make_unique<engine::Prefab>("fakeHuman", [](GameObject& root) {
                GameObject* limb = GameObject::Create("hand");
                limb->transform().SetParent(&root.transform(), false);
                limb->SetLayer(engine::Layers::NameToLayer(LayermaskMgr::Layer_Human));
                limb->SetTag("bodyPart");
                // The body sits on the limb and not on the root, so physics carries the limb away
                // while the root stays. That is why a reused humanoid has to get its limb put
                // back.
                auto* rb = limb->AddComponent<engine::Rigidbody>();
                rb->SetMass(1);
                limb->AddComponent<engine::CircleCollider>()->SetRadius(0.05f);
                limb->AddComponent<FakeLimb>();
            });
        return *humanPrefab_;
    }
    GameObject* SpawnHuman(Vec2 at, float gravity = 1) {
        GameObject* h = ObjectPool::Spawn(HumanPrefab(), {at, 0});
        // A limb of a reused humanoid is back on it, at rest.
        Limb(h)->transform().SetLocalPosition({});
        auto* rb = Limb(h)->GetComponent<engine::Rigidbody>();
        rb->SetVelocity({});
        // Gravity is set at each spawn because the body keeps its last value. A limb that once
        // floated with 0 would otherwise still float when the default of 1 is wanted.
        rb->SetGravityScale(gravity);
        return h;
    }
    // Relies on the limb being the first child, as the prefab builds it.
    static GameObject* Limb(GameObject* human) { return &human->transform().children()[0]->gameObject(); }
    static FakeLimb* LimbOf(GameObject* human) { return Limb(human)->GetComponent<FakeLimb>(); }

    // A free body on the "powder" layer, as a grain is, with no gravity so only the field moves it.
    engine::Rigidbody* FreeBody(Vec2 at, float mass = 0.1f) {
        GameObject* g = GameObject::Create("body");
        g->SetLayer(engine::Layers::NameToLayer(LayermaskMgr::Layer_Powder));
        g->transform().SetPosition({at, 0});
        auto* rb = g->AddComponent<engine::Rigidbody>();
        rb->SetMass(mass);
        rb->SetGravityScale(0);
        g->AddComponent<engine::CircleCollider>()->SetRadius(0.02f);
        return rb;
    }

    // Runs whole frames until `n` physics steps have passed.
    void Steps(int n) {
        // The target is taken from the fixed clock. The small slack keeps a rounding error in the
        // sum from costing a further frame. Since whole frames run, slightly more than n steps can
        // pass if one frame holds several.
        const double until = engine::Time::fixedTime() + n * engine::Time::FIXED_STEP - 1e-6;
        while (engine::Time::fixedTime() < until) Tick();
    }

    // A hole reused from its pool after changing its template values, so they hold from activation.
    template <class H>
    H* Hole(T type, Vec2 at, float lifeTime, float intensity) {
        GameObject* g = Spawn(type, at);
        auto* h = g->GetComponent<H>();
        h->lifeTime = lifeTime;
        h->intensity = intensity;
        ObjectPool::Return(g);
        // The pool has to hand back the same object. With another one, h would point to an idle
        // hole and the changed values would have no effect.
        EXPECT_EQ(Spawn(type, at), g);
        return h;
    }

private:
    std::unique_ptr<engine::Prefab> humanPrefab_;
};

TEST_F(ExoticTest, TheHolesPullAndPushInverselyToDistanceWithinTheirRange) {
    const struct {
        T type;
        float sign;  // along the line from the hole to the body
    } cases[] = {{T::BlackHole, -1}, {T::WhiteHole, 1}};
    for (const auto& c : cases) {
        dust->ClearAll();
        const Vec2 at{0, 2};
        auto* hole = SpawnAs<BaseHoleElement>(c.type, at);
        // Both holes are fetched through their common base class, so one loop can test the pull
        // and the push with nothing but the sign changed.
        ASSERT_NE(hole, nullptr);
        const float range = hole->influenceRange;
        // The bodies stand at 0.45 and 0.9 of the range on opposite sides. Twice the distance
        // gives half the force, and the other side turns its sign, hence the ratio of -0.5. The
        // third body is at 1.1 of the range and must not move.
        engine::Rigidbody* half = FreeBody(at + Vec2{range * 0.45f, 0});
        engine::Rigidbody* edge = FreeBody(at + Vec2{-range * 0.9f, 0});
        engine::Rigidbody* outside = FreeBody(at + Vec2{0, range * 1.1f});
        Steps(3);
        // Velocity gained over three steps: intensity / d / mass each step.
        const float expectHalf = hole->intensity / (range * 0.45f) / 0.1f * 3 * engine::Time::FIXED_STEP;
        // The bodies move a little during the three steps, which changes their distance and with
        // it the force. The five percent leave room for that.
        EXPECT_NEAR(half->velocity().x, c.sign * expectHalf, expectHalf * 0.05f);
        EXPECT_NEAR(edge->velocity().x / half->velocity().x, -0.5f, 0.03f) << "half as strong, the other way";
        EXPECT_NEAR(half->velocity().y, 0, 1e-4f);
        EXPECT_EQ(outside->velocity().y, 0) << "nothing beyond the range";
        // Free bodies are not adopted into the world, so each round removes its own.
        for (auto* rb : {half, edge, outside}) engine::Destroy(&rb->gameObject());
    }
}

TEST_F(ExoticTest, ABlackHoleSwallowsAWholeHumanoidByItsHandAndAGrainButNoFlameOrIce) {
    auto* hole = SpawnAs<BlackHoleElement>(T::BlackHole, {0, 1});
    ASSERT_NE(hole, nullptr);
    GameObject* human = SpawnHuman({0, 1.6f});
    const engine::ObjectRef humanUse(human);
    GameObject* sand = Spawn(T::Sand, {0.3f, 1.7f});
    const engine::ObjectRef sandUse(sand);
    EXPECT_GT(WaitUntil([&] { return !human->activeSelf(); }, 2), 0)
        << "the hand falls in, the humanoid goes";
    // The grain may be gone altogether or just inactive in its pool; either counts as swallowed.
    EXPECT_GT(WaitUntil([&] { return !(sandUse && sandUse->activeSelf()); }, 2), 0);

    // What touches the core but is never swallowed, whatever its body.
    for (T type : {T::Fire, T::Ice}) {
        GameObject* other = Spawn(type, {0.05f, 1.0f});
        // The touch is built by hand and delivered directly. The refusal is then checked at once,
        // with no frame in between in which the flame or the ice could end for another reason.
        engine::Collision touch;
        touch.gameObject = other;
        touch.collider = other->GetComponent<engine::Collider>();
        touch.rigidbody = other->GetComponent<engine::Rigidbody>();
        hole->OnCollisionEnter(touch);
        EXPECT_TRUE(other->activeSelf()) << static_cast<int>(type);
    }
    // Swallowing and refusing both leave the hole itself in place.
    EXPECT_TRUE(hole->gameObject().activeSelf());
}

TEST_F(ExoticTest, AHoleKeepsItsSizeUntilItsLastFiveSecondsThenShrinksAway) {
    auto* hole = Hole<BlackHoleElement>(T::BlackHole, {0, 2}, 10, 1);
    const float full = hole->defaultScale;
    // With a life of 10 the scale is full until 5 seconds and then full * (10 - t) / 5. That gives
    // 0.75 at 6.25, 0.5 at 7.5 and 0.1 at 9.5, while 4.9 lies just before the shrinking starts.
    const struct {
        float at;
        float scale;
    } marks[] = {{4.9f, full}, {6.25f, full * 0.75f}, {7.5f, full * 0.5f}, {9.5f, full * 0.1f}};
    float waited = 0;
    for (const auto& m : marks) {
        Wait(m.at - waited);
        // Waits run in whole frames, so the time really passed is the mark rounded up to a frame.
        // Carrying that value forward keeps the rounding from adding up over the marks.
        waited = std::ceil(m.at / worldtest::FRAME) * worldtest::FRAME;
        EXPECT_NEAR(hole->transform().localScale().x, m.scale, full * 0.01f) << m.at;
    }
    EXPECT_GT(WaitUntil([&] { return !hole->gameObject().activeSelf(); }, 0.6f), 0);
    // Read while the hole is inactive: the size is already restored by then, not first at the next
    // spawn.
    EXPECT_NEAR(hole->transform().localScale().x, full, 1e-6f)
        << "a returned hole is whole again for its next use";
}

TEST_F(ExoticTest, AWhiteHoleShovesAHumanoidTwentyTimesAsHardAsAPlainBody) {
    // No field, so the shove of the touch is all that moves them.
    auto* hole = Hole<WhiteHoleElement>(T::WhiteHole, {0, 1}, 20, 0);
    GameObject* human = SpawnHuman({0.5f, 1.0f}, 0);
    engine::Rigidbody* plain = FreeBody({-0.5f, 1.0f}, 0.2f);
    // The limb is to the right of the hole and the plain body to its left, so the two pushes must
    // have opposite signs. Both touches are delivered by hand, with no need for a real contact.
    for (GameObject* other : {Limb(human), &plain->gameObject()}) {
        engine::Collision touch;
        touch.gameObject = other;
        touch.rigidbody = other->GetComponent<engine::Rigidbody>();
        hole->OnCollisionEnter(touch);
    }
    // The force on the plain body becomes a velocity in the next physics step. The limb has
    // already recorded its push by then.
    Steps(1);
    const FakeLimb* limb = LimbOf(human);
    ASSERT_EQ(limb->pushes.size(), 1u) << "through the gravity contract";
    EXPECT_NEAR(limb->pushes[0].x, hole->force * 20, 1e-3f);
    EXPECT_NEAR(limb->pushes[0].y, 0, 1e-3f);
    // The force is worked back from its effect: one step gives a velocity of force * step / mass,
    // so multiplying by the mass and dividing by the step returns the force.
    const float plainForce = plain->velocity().x * plain->mass() / engine::Time::FIXED_STEP;
    EXPECT_NEAR(plainForce, -hole->force, hole->force * 0.01f) << "away from the hole, for one step";
    EXPECT_EQ(Limb(human)->GetComponent<engine::Rigidbody>()->velocity().x, 0) << "not pushed twice";

    // And a humanoid that really falls onto it is shoved, not swallowed.
    GameObject* faller = SpawnHuman({0.02f, 1.5f});
    EXPECT_GT(WaitUntil([&] { return !LimbOf(faller)->pushes.empty(); }, 2), 0);
    EXPECT_TRUE(faller->activeSelf());
    EXPECT_GT(LimbOf(faller)->pushes[0].y, 0) << "upwards, away from the hole below it";
}

TEST_F(ExoticTest, UraniumCrumblesIntoSixteenPiecesOverFiveSecondsErodingWhatIsNear) {
    auto* u = SpawnAs<UraniumElement>(T::Uranium, {0, 2});
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->uraniumBlocks.size(), 16u) << "a 16 x 16 texel block cut into 4 x 4 crumbs";
    // Sixteen pieces in five seconds make one each 5 / 16 = 0.3125 seconds.
    EXPECT_FLOAT_EQ(u->timeCount, 0.3125f);
    // One within reach, one beyond it (and beyond the crumbs' flight).
    FakeLimb* near = LimbOf(SpawnHuman({1.4f, 2}, 0));
    FakeLimb* far = LimbOf(SpawnHuman({-2.6f, 2}, 0));
    const double start = engine::Time::time();
    std::vector<double> released;
    int left = u->piecesLeft();
    // Remembered before anything comes off, because this crumb has to be followed after it has
    // left the block.
    UraniumChildElement* firstCrumb = u->uraniumBlocks[0];
    const float gone = WaitUntil(
        [&] {
            // One entry is made per frame in which the count changes, not per piece. Sixteen
            // entries therefore also show that no two crumbs left in the same frame.
            if (u->piecesLeft() != left) {
                left = u->piecesLeft();
                released.push_back(engine::Time::time() - start);
            }
            return !u->gameObject().activeSelf();
        },
        6);
    EXPECT_NEAR(gone, 5.0f, 1.5f * worldtest::FRAME);
    ASSERT_EQ(released.size(), 16u);
    // Release k is due at 0.3125 * (k + 1): the first at 0.3125 seconds and the sixteenth at 5.0,
    // when the block itself goes. Each may be off by one frame.
    for (size_t k = 0; k < released.size(); ++k)
        EXPECT_NEAR(released[k], 0.3125 * static_cast<double>(k + 1), worldtest::FRAME) << k;
    // Every pulse reached the near one (crumbs drifting through may add more).
    for (double pulse : released) {
        // The limb notes absolute game times while the releases count from the start, so the start
        // is subtracted first. The tight tolerance asks for an Erode call in the very frame in
        // which the release was seen.
        const bool hit = std::any_of(near->erodeTimes.begin(), near->erodeTimes.end(),
                                     [&](double t) { return std::fabs(t - start - pulse) < 1e-6; });
        EXPECT_TRUE(hit) << pulse;
    }
    EXPECT_TRUE(far->calls.empty());

    // The first crumb left the block and drifts on, fading, after the block has gone.
    EXPECT_TRUE(firstCrumb->gameObject().activeSelf());
    // The crumb has to be detached from the block, or it would go inactive together with its
    // parent instead of drifting on.
    EXPECT_NE(firstCrumb->transform().parent(), &u->transform());
    EXPECT_GT((firstCrumb->transform().position().xy() - Vec2{0, 2}).Length(), 0.5f);
    EXPECT_LT(firstCrumb->sr->color.a, 0.1f);
    EXPECT_GT(WaitUntil([&] { return !firstCrumb->gameObject().activeSelf(); }, 0.5f), 0);

    // Used again, the block is whole: every crumb back in place, at rest and opaque.
    ASSERT_EQ(Spawn(T::Uranium, {0, 2}), &u->gameObject());
    EXPECT_EQ(u->piecesLeft(), 16);
    for (UraniumChildElement* crumb : u->uraniumBlocks) {
        EXPECT_EQ(crumb->transform().parent(), &u->transform());
        EXPECT_TRUE(crumb->gameObject().activeSelf());
        EXPECT_FALSE(crumb->canMove);
        EXPECT_EQ(crumb->sr->color.a, 1);
    }
}

TEST_F(ExoticTest, AVirusThawsAfterThreeSecondsOrStandsTenAndIgnoresFurtherFreezing) {
    auto* v = SpawnAs<VirusElement>(T::Virus, {0, 2});
    ASSERT_NE(v, nullptr);
    Wait(0.3f);
    EXPECT_GT(v->rb->velocity().Length(), 0) << "it wanders";

    // Freeze(true) ends by itself after three seconds and clears isFreezing. Freeze(false),
    // further down, makes the virus stand for ten and leaves that flag set.
    v->Freeze(true);
    EXPECT_FALSE(v->canMoving);
    const float thawed = WaitUntil([&] { return v->canMoving; }, 4);
    EXPECT_NEAR(thawed, 3.0f, 2 * worldtest::FRAME);
    EXPECT_FALSE(v->isFreezing);

    v->Freeze(false);
    const double frozeAt = engine::Time::time();
    // Longer than the 0.2 seconds allowed for a last dart, so the virus must be at rest when its
    // speed is read.
    Wait(0.25f);
    EXPECT_EQ(v->rb->velocity().Length(), 0) << "it stands still";
    ASSERT_GT(WaitUntil([&] { return v->canMoving; }, 11), 0);
    const double moving = engine::Time::time() - frozeAt;
    EXPECT_GE(moving, 10.0);
    EXPECT_LE(moving, 10.0 + 0.2 + 2 * worldtest::FRAME) << "after one last dart and ten seconds";
    // Two separate states: canMoving tells whether it wanders, isFreezing whether a further Freeze
    // is ignored. After ten seconds the first is back while the second remains.
    EXPECT_TRUE(v->isFreezing) << "wandering, but still counted frozen";
    Wait(0.3f);
    EXPECT_GT(v->rb->velocity().Length(), 0);

    v->Freeze(true);
    EXPECT_TRUE(v->canMoving) << "a frozen virus is not frozen again";
    // Slightly more than the three seconds of a thaw. Had the ignored call started one, isFreezing
    // would have been cleared by now.
    Wait(3.2f);
    EXPECT_TRUE(v->isFreezing) << "and no thaw was started";
    // An explicit UnFreeze clears the flag that the passing of time left set.
    v->UnFreeze();
    EXPECT_FALSE(v->isFreezing);
    EXPECT_TRUE(v->canMoving);
}

TEST_F(ExoticTest, AFlameOrAcidRemovesAVirus) {
    for (T killer : {T::Fire, T::Acid}) {
        dust->ClearAll();
        auto* v = SpawnAs<VirusElement>(T::Virus, {0, 1});
        ASSERT_NE(v, nullptr);
        // A virus frozen this way stands for ten seconds, well beyond the two allowed for its
        // removal. It also shows that being frozen does not protect it.
        v->Freeze(false);  // so it stays where the killer comes
        // A flame burning on, so that one of its particles flies the virus's way in time.
        if (killer == T::Fire)
            FlameAbove({0, 1})->GetComponent<FireElement>()->Fire(-1);
        else
            Spawn(T::Acid, {0, 1.15f});
        EXPECT_GT(WaitUntil([&] { return !v->gameObject().activeSelf(); }, 2), 0) << static_cast<int>(killer);
    }
}

TEST_F(ExoticTest, PlasmaCountsItselfSurvivesAClearAndGoesWhenItsOwnTimeEnds) {
    auto* p = SpawnAs<PlasmaElement>(T::Plasma, {0, 2});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(dust->registry().CountOf(T::Plasma), 1);
    // Plasma is counted by type but has no registry entry, which fits with the clear below leaving
    // it alone.
    EXPECT_EQ(p->baseDotElementData, nullptr) << "not in the world registry";
    EXPECT_GE(p->remaining, p->lifeTime);
    EXPECT_LE(p->remaining, p->lifeTime + 2);
    Wait(1);
    dust->ClearAll();
    Tick();
    EXPECT_TRUE(p->gameObject().activeSelf()) << "it burns out by itself";
    // What remains is read after the clear and measured from there. A clear that cut the life
    // short or started it anew would show in the difference.
    const float life = p->remaining;
    const float gone = WaitUntil([&] { return !p->gameObject().activeSelf(); }, life + 1);
    EXPECT_NEAR(gone, life, 0.05f);
    // The count must drop once, at the real end. If the clear had lowered it as well, it would now
    // stand at -1.
    EXPECT_EQ(dust->registry().CountOf(T::Plasma), 0) << "and its count never goes below zero";
}

TEST_F(ExoticTest, PlasmaAndLightningShockHurtAndBurnWhatTheyTouch) {
    const struct {
        T type;
        std::vector<std::string> calls;  // of the first contact, in order
    } cases[] = {
        {T::Plasma, {"LightningStrike(-1)", "TakeDamage(20)", "Fire(-1)"}},
        {T::Thunder, {"LightningStrike(1)", "TakeDamage(20)"}},
    };
    for (const auto& c : cases) {
        GameObject* item = Spawn(c.type, {0, 0});
        // The humanoid starts 0.4 above the item and falls onto it, so these calls come from a
        // real contact.
        GameObject* human = SpawnHuman({0, 0.4f});
        FakeLimb* limb = LimbOf(human);
        ASSERT_GT(WaitUntil([&] { return limb->calls.size() >= c.calls.size(); }, 1), 0)
            << static_cast<int>(c.type);
        // Contact can go on and add more calls, so just the leading ones are compared.
        EXPECT_EQ(std::vector<std::string>(limb->calls.begin(), limb->calls.begin() + c.calls.size()),
                  c.calls);
        // The humanoid is not part of the world either, so both are returned by hand before the
        // next row uses the same places.
        ObjectPool::Return(human);
        ObjectPool::Return(item);  // plasma stays through a clear
    }
    // The plasma's bursts reach further: a shock of three seconds and a fire.
    Spawn(T::Plasma, {0, 0});
    // Without gravity the hand stays 0.3 to the side, away from the plasma's body, so what reaches
    // it has to come from a burst.
    FakeLimb* aside = LimbOf(SpawnHuman({0.3f, 0}, 0));
    // Its sparks fly out at random; two bursts are sure to reach a hand this close.
    EXPECT_GT(WaitUntil([&] { return aside->Has("LightningStrike(3)"); }, 4.5f), 0);
    EXPECT_TRUE(aside->Has("Fire(-1)"));
    EXPECT_FALSE(aside->Has("TakeDamage(20)")) << "its burst does not hurt, its touch does";
}

TEST_F(ExoticTest, LightningLightsWoodCoalAndSawdustAndSetsOffGunpowder) {
    const struct {
        T type;
        // How being struck shows differs by item: the first three start to burn, while gunpowder
        // is gone at once.
        std::function<bool(GameObject&)> struck;
    } cases[] = {
        {T::Wood, [](GameObject& g) { return g.GetComponent<WoodElement>()->isFiring; }},
        {T::Coal, [](GameObject& g) { return g.GetComponent<CoalElement>()->isFiring; }},
        {T::SawDust, [](GameObject& g) { return g.GetComponent<SawDustElement>()->isFiring; }},
        {T::GunPowder, [](GameObject& g) { return !g.activeSelf(); }},
    };
    for (const auto& c : cases) {
        dust->ClearAll();
        GameObject* target = Spawn(c.type, {0, 1.5f});
        ASSERT_NE(target, nullptr);
        // Checked before the bolt exists, so that the change seen afterwards can be put down to
        // it.
        EXPECT_FALSE(c.struck(*target));
        auto* bolt = SpawnAs<ThunderElement>(T::Thunder, {0, 1.3f});
        ASSERT_NE(bolt, nullptr);
        // The limit of 0.2 seconds is shorter than the 0.3 which the bolt is shown to outlast
        // below, so it must still be there when its target has been struck.
        EXPECT_GT(WaitUntil([&] { return c.struck(*target); }, 0.2f), 0) << static_cast<int>(c.type);
        EXPECT_TRUE(bolt->gameObject().activeSelf()) << "the bolt stays for its own time";
    }
    // The bolt flashes and is gone after the time its template gives it.
    dust->ClearAll();
    auto* bolt = SpawnAs<ThunderElement>(T::Thunder, {0, 1});
    auto* sr = bolt->GetComponent<engine::SpriteRenderer>();
    std::vector<float> alphas;
    const float gone = WaitUntil(
        [&] {
            // Sampled once per frame from inside the wait. The spread between the brightest and
            // the faintest frame then proves the flicker without fixing its rhythm.
            alphas.push_back(sr->color.a);
            return !bolt->gameObject().activeSelf();
        },
        2);
    EXPECT_GT(gone, 0.3f);
    EXPECT_LT(gone, 1.0f);
    EXPECT_GT(
        *std::max_element(alphas.begin(), alphas.end()) - *std::min_element(alphas.begin(), alphas.end()),
        0.5f)
        << "it flickers";
}

TEST_F(ExoticTest, AFixedPieceKeepsItsPlaceInItsTemplateAndStaysOutOfTheWorld) {
    // The template sets neither layer nor element type, so the values checked below must come from
    // the component itself.
    engine::Prefab wreck("wreck", [](GameObject& root) {
        GameObject* plate = GameObject::Create("plate");
        plate->transform().SetParent(&root.transform(), false);
        plate->transform().SetLocalPosition({0.3f, -0.1f, 0});
        plate->AddComponent<engine::Rigidbody>()->SetBodyType(engine::BodyType::Kinematic);
        plate->AddComponent<engine::CircleCollider>()->SetRadius(0.05f);
        plate->AddComponent<BreakObject>();
    });
    GameObject* obj = ObjectPool::Spawn(wreck, {1, 2, 0});
    auto* piece = obj->transform().children()[0]->gameObject().GetComponent<BreakObject>();
    EXPECT_EQ(piece->elementType, T::BreakObject);
    EXPECT_EQ(piece->gameObject().layer(), engine::Layers::NameToLayer(LayermaskMgr::Layer_Weapon));
    EXPECT_EQ(piece->baseDotElementData, nullptr) << "never registered";
    // Moved away on purpose: without this the later check of its place would pass even if nothing
    // were restored.
    piece->transform().SetLocalPosition({2, 2, 0});
    dust->ClearAll();
    EXPECT_TRUE(obj->activeSelf()) << "clearing the world leaves it to its template";
    ObjectPool::Return(obj);
    // The wreck has to be the same object, so that piece still points to its plate, now back at
    // (0.3, -0.1).
    ASSERT_EQ(ObjectPool::Spawn(wreck, {1, 2, 0}), obj);
    EXPECT_NEAR(piece->transform().localPosition().x, 0.3f, 1e-6f);
    EXPECT_NEAR(piece->transform().localPosition().y, -0.1f, 1e-6f);
    ObjectPool::Return(obj);
}

TEST_F(ExoticTest, APoisonCloudGoesBackToItsPoolWhenItsEffectHasFinished) {
    const engine::Prefab* gas = engine::Resources::LoadPrefab("EffectsCTS/PoisonGas");
    ASSERT_NE(gas, nullptr);
    GameObject* cloud = ObjectPool::Spawn(*gas, {0, 2, 0});
    auto* ps = cloud->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    // A puff sent out at the very end of the emission can live for the longest start lifetime, so
    // the effect is over after both times together.
    const float last = ps->duration + ps->startLifetime.max;
    // Just the emission has ended here. A cloud returned at this point would cut off the puffs
    // that are still in the air.
    Wait(ps->duration);
    EXPECT_TRUE(cloud->activeSelf()) << "it drifts while its last puffs live";
    EXPECT_GT(WaitUntil([&] { return !cloud->activeSelf(); }, last), 0);
    EXPECT_EQ(ObjectPool::Spawn(*gas, {0, 2, 0}), cloud) << "and is handed out again";
}

}  // namespace
}  // namespace elementtest
