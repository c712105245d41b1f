// The placed-item base: registration and counting, the two ways to leave, body settings on reuse,
// the gunpowder spark burst, sparks, and the shipped material and block templates.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "core/LayermaskMgr.h"
#include "core/Tags.h"
#include "elements/GunpowderElement.h"
#include "elements/SparkElement.h"
#include "engine/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/common/WorldTestSupport.h"

using engine::GameObject;
using engine::ObjectPool;
using engine::Vec2;
using worldtest::WorldFixture;
using T = DotElementType;

namespace {

// Most tests spawn straight from the pool instead of painting, so registration and counting must
// come from the item's own activation and return.
struct BaseDotElementTest : WorldFixture {
    const engine::Prefab& Template(T type) {
        const engine::Prefab* p = game->prefabsMgr->GetDotElementPrefab(type);
        EXPECT_NE(p, nullptr) << static_cast<int>(type);
        return *p;
    }
    // The angle is in degrees about z, which turns the item in the plane of the world.
    GameObject* Spawn(T type, Vec2 at, float angle = 0) {
        return ObjectPool::Spawn(Template(type), {at, 0}, engine::Quat::Euler(0, 0, angle));
    }
    // A pooled object with a tag and a small static collider: a stand-in flame, spark or bolt.
    GameObject* Igniter(const char* tag, Vec2 at) {
        const std::string path = std::string("Test/igniter_") + tag;
        const engine::Prefab* p = engine::Resources::LoadPrefab(path);
        // The template is built in memory once per tag and kept under its path, so later calls
        // with the same tag find it there. The static body holds the igniter in place while a
        // grain falls against it.
        if (!p) {
            p = engine::Resources::AddPrefab(
                path, engine::Prefab::FromJson(std::string(R"({"name": "igniter", "tag": ")") + tag +
                                                   R"(", "layer": "fire", "components": [
                    {"type": "Rigidbody", "bodyType": "static"},
                    {"type": "CircleCollider", "radius": 0.05}]})",
                                               path));
        }
        return ObjectPool::Spawn(*p, {at, 0});
    }
    // Looks for live objects and does not read the spark counter, which the gunpowder test raises
    // without spawning anything. The cast relies on each spark template carrying a SparkElement.
    std::vector<SparkElement*> Sparks() const {
        std::vector<SparkElement*> out;
        for (BaseDotElement* e : Live(T::Spark)) out.push_back(static_cast<SparkElement*>(e));
        return out;
    }
};

TEST_F(BaseDotElementTest, EveryMaterialAndBlockTemplateIsWhatItSays) {
    const struct {
        T type;
        const char* tag;
        const char* layer;
        bool isStatic;
    } cases[] = {
        {T::Water, "water", "liquid", false},
        {T::Acid, "acid", "liquid", false},
        {T::Toxic, "toxic", "liquid", false},
        {T::Sand, "Untagged", "powder", false},
        {T::Soil, "soil", "powder", false},
        {T::GunPowder, "Untagged", "powder", false},
        {T::Ash, "ash", "powder", false},
        {T::Spark, "spark", "spark", false},
        {T::Stone, "stone", "solid", true},
        {T::Brick, "stone", "solid", true},
        {T::Glass, "stone", "solid", true},
        {T::Diamond, "stone", "solid", true},
        {T::Steel, "stone", "solid", true},
        {T::Gold, "stone", "solid", true},
        {T::Titanium, "titanium", "solid", true},
        {T::Aerogel, "stone", "solid", true},
        {T::UnBreakableWall, "titanium", "solid", true},
    };
    for (auto c : cases) {
        const char* name = GameConfig::Find(c.type)->typeName;
        // Both counters are read afresh for each case, so the checks compare against this case's
        // own start.
        const int dots = dust->registry().cnt_dot_element(), sparks = dust->registry().cnt_spark_element();
        GameObject* g = Spawn(c.type, {0, 1});
        ASSERT_NE(g, nullptr) << name;
        auto* e = g->GetComponent<BaseDotElement>();
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->elementType, c.type) << name;
        EXPECT_EQ(g->tag(), c.tag) << name;
        EXPECT_EQ(engine::Layers::LayerToName(g->layer()), c.layer) << name;
        // Painting finds existing items through this mask, so a template on a layer outside it
        // would be missed.
        EXPECT_TRUE(LayermaskMgr::maskElement() & (1u << g->layer())) << name << ": painting must see it";
        ASSERT_NE(e->rb, nullptr) << name;
        EXPECT_EQ(e->rb->bodyType() == engine::BodyType::Static, c.isStatic) << name;
        auto* sr = g->GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_TRUE(sr && sr->sprite) << name << " has no picture";
        // Sparks have a counter of their own; the other materials and blocks here share the
        // general one.
        if (c.type == T::Spark)
            EXPECT_EQ(dust->registry().cnt_spark_element(), sparks + 1) << name;
        else
            EXPECT_EQ(dust->registry().cnt_dot_element(), dots + 1) << name;
        // Leaving must undo exactly what arriving did, so both counters are compared with their
        // starting values.
        ObjectPool::Return(g);
        EXPECT_EQ(dust->registry().cnt_dot_element(), dots) << name;
        EXPECT_EQ(dust->registry().cnt_spark_element(), sparks) << name;
    }
    // The loop is satisfied by the base class; without the derived component a grain would have
    // the right look and type but no burst.
    EXPECT_NE(Spawn(T::GunPowder, {0, 0})->GetComponent<GunpowderElement>(), nullptr);
}

TEST_F(BaseDotElementTest, ASeedCountsAsThePlantItGrowsInto) {
    worldtest::TemplateOrStandIn(T::SeedGrass, "SeedGrass");
    worldtest::TemplateOrStandIn(T::Grass, "Grass");
    worldtest::TemplateOrStandIn(T::Fire, "Fire", false);
    GameObject* seed = Spawn(T::SeedGrass, {0, 1});
    // The seed is entered under Grass, so its return must take one from Grass too, or the count
    // would stay at 1 with no plant left.
    EXPECT_EQ(dust->registry().CountOf(T::Grass), 1);
    ObjectPool::Return(seed);
    EXPECT_EQ(dust->registry().CountOf(T::Grass), 0);
    Spawn(T::Grass, {0, 1});
    EXPECT_EQ(dust->registry().CountOf(T::Grass), 1);
    // a flame counts nowhere but is still a saveable record
    Spawn(T::Fire, {1, 1});
    // The general counter stays at 0 although grass is standing, because plants do not go into it
    // either.
    EXPECT_EQ(dust->registry().cnt_dot_element(), 0);
    // The grass and the flame; the seed's record went when it was returned.
    EXPECT_EQ(dust->registry().listObject().size(), 2u);
}

TEST_F(BaseDotElementTest, AshFallsFreelyAndVanishesAfterItsLifeTime) {
    GameObject* ash = Spawn(T::Ash, {0, 3});
    auto* e = ash->GetComponent<BaseDotElement>();
    ASSERT_NE(e, nullptr);
    // Ash starts its own countdown on spawning; nothing here asks it to leave.
    EXPECT_TRUE(e->startDespawn);
    EXPECT_EQ(e->rb->bodyType(), engine::BodyType::Dynamic);
    EXPECT_EQ(dust->registry().cnt_dot_element(), 1) << "counted while it lasts";
    // The checks fall 0.1 s before and 0.1 s after the life time, so the countdown can run neither
    // short nor long by more than that.
    Wait(e->lifeTime - 0.1f);
    EXPECT_TRUE(ash->activeSelf());
    EXPECT_LT(ash->transform().position().y, 3.0f);
    Wait(0.2f);
    EXPECT_FALSE(ash->activeSelf());
    EXPECT_EQ(dust->registry().cnt_dot_element(), 0);
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
}

TEST_F(BaseDotElementTest, AReusedItemHasItsSavedBodySettingsAndNoCountdown) {
    GameObject* stone = Spawn(T::Stone, {0, 2});
    auto* e = stone->GetComponent<BaseDotElement>();
    // Gives the body a value that a reuse must overwrite from the saved rb_constraints.
    e->rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);  // something else changed it
    e->DespawnGameObect();
    // Falling away turns a static block into a free body, so reuse has to put back both the body
    // type and the constraints.
    EXPECT_EQ(e->rb->bodyType(), engine::BodyType::Dynamic);
    EXPECT_EQ(e->rb->constraints(), engine::RigidbodyConstraints::None);
    Wait(0.3f);
    EXPECT_LT(e->rb->velocity().y, -1.0f) << "it falls away";
    // At this point the body is dynamic and moving and its countdown is running, all of which the
    // next spawn must clear.
    ObjectPool::Return(stone);  // returned early, before its countdown ends
    GameObject* again = Spawn(T::Stone, {1, 2});
    // The checks below still read through e, so they mean something only if this is the same
    // object.
    ASSERT_EQ(again, stone) << "the pool hands out the one returned last";
    EXPECT_EQ(e->rb->bodyType(), engine::BodyType::Static);
    EXPECT_EQ(e->rb->constraints(), e->rb_constraints);
    EXPECT_FLOAT_EQ(e->rb->gravityScale(), e->gravityScale);
    EXPECT_EQ(e->rb->velocity(), (Vec2{0, 0}));
    EXPECT_FALSE(e->startDespawn);
    // Outlasts a full life time, so a countdown left over from the first use would have removed
    // the block by now.
    Wait(e->lifeTime + 0.2f);
    EXPECT_TRUE(stone->activeSelf());
    // The record must hold the new place, not the {0, 2} of the first use.
    EXPECT_EQ(e->baseDotElementData->position, (engine::Vec3{1, 2, 0}));
}

TEST_F(BaseDotElementTest, AnItemAtRestLeavesTheUpdateListUntilItFallsAway) {
    GameObject* stone = Spawn(T::Stone, {0, 2});
    auto* e = stone->GetComponent<BaseDotElement>();
    Wait(0.1f);
    EXPECT_FALSE(e->wantsUpdate()) << "nothing to count down";
    e->DespawnGameObect();
    // Falling away must bring the updates back, since the countdown advances in them and the block
    // would otherwise never leave.
    EXPECT_TRUE(e->wantsUpdate());
    Wait(e->lifeTime + 0.1f);
    ASSERT_FALSE(stone->activeSelf()) << "the countdown ran";

    // The second round starts from a block that has already counted down to its end, so state left
    // by the first fall would show here.
    ASSERT_EQ(Spawn(T::Stone, {0, 2}), stone);
    Wait(0.1f);
    EXPECT_FALSE(e->wantsUpdate()) << "reused and at rest again";
    e->DespawnGameObect();
    Wait(e->lifeTime + 0.1f);
    EXPECT_FALSE(stone->activeSelf()) << "and it falls away again";

    // A block that burns has per-frame work of its own: it keeps its update at rest.
    GameObject* coal = Spawn(T::Coal, {1, 2});
    Wait(0.1f);
    EXPECT_TRUE(coal->GetComponent<BaseDotElement>()->wantsUpdate());
}

// The table follows the burst down from 12 sparks with none alive, through 9 at 35, to 3 at 99; at
// 100 it stops altogether, though the grain is still used up.
TEST_F(BaseDotElementTest, GunpowderBurstsIntoFewerSparksTheMoreThereAre) {
    // What set the grain off: a shipped item, or a stand-in with only a tag. The burst uses up a
    // flame or a spark; lava and an inferno fire, tagged "fire" as flames are, and lightning stay.
    const struct {
        const char* what;
        std::optional<T> type;  // empty: a stand-in tagged `what`
        int liveSparks;
        int expected;
        bool isIgniterKept;
    } cases[] = {
        {"flame", T::Fire, 0, 12, false},   {"flame", T::Fire, 35, 9, false},
        {"flame", T::Fire, 99, 3, false},   {"flame", T::Fire, 100, 0, false},
        {"spark", T::Spark, 10, 11, false}, {"thunder", std::nullopt, 35, 9, true},
        {"lava", T::Lava, 35, 9, true},     {"inferno fire", T::InfernoFire, 0, 12, true},
    };
    for (const auto& c : cases) {
        // This must also zero the artificial part of the spark counter: the flame case with 35
        // ends at 44, yet the next one expects 99 + 3 = 102.
        dust->ClearAll();
        // Raises only the number the burst looks at. No spark objects exist for it, so those found
        // later come from the burst.
        dust->registry().ChangeCount(T::Spark, c.liveSparks);
        GameObject* grain = Spawn(T::GunPowder, {0, 1});
        // The igniter starts 0.04 above the grain, close enough for the two to touch at once.
        GameObject* igniter = c.type ? Spawn(*c.type, {0, 1.04f}) : Igniter(c.what, {0, 1.04f});
        ASSERT_NE(igniter, nullptr) << c.what;
        // A handle, since the pool may hand a used-up spark out again as one of the burst.
        const engine::ObjectRef igniterUse(igniter);
        Tick(2);
        EXPECT_FALSE(grain->activeSelf()) << c.what << " " << c.liveSparks;
        // The handle goes false once its object is returned, even if the pool has already reused
        // it, so a recycled spark does not pass for the igniter.
        EXPECT_EQ(igniterUse && igniterUse->activeSelf(), c.isIgniterKept) << c.what;
        std::vector<SparkElement*> sparks = Sparks();
        ASSERT_EQ(static_cast<int>(sparks.size()), c.expected) << c.what << " " << c.liveSparks;
        // An igniting spark adds one on spawning and takes it off when used up, so that case ends
        // at 10 + 11 = 21.
        EXPECT_EQ(dust->registry().cnt_spark_element(), c.liveSparks + c.expected) << c.what;
        std::set<int> angles;
        // Angles come back as floats, so they are rounded to whole degrees before being compared.
        for (SparkElement* s : sparks)
            angles.insert(static_cast<int>(std::lround(s->transform().eulerAngles().z)));
        // (sparks may glance off what stays, so only a burst in the open is checked)
        if (c.expected == 9 && !c.isIgniterKept) {
            // Nine sparks share the circle in steps of 360 / 9 = 40 degrees; two on one angle
            // would leave the set short.
            EXPECT_EQ(angles, (std::set<int>{0, 40, 80, 120, 160, 200, 240, 280, 320}));
        }
        if (c.isIgniterKept) ObjectPool::Return(igniter);
    }
    dust->ClearAll();
    EXPECT_TRUE(Sparks().empty());
    EXPECT_EQ(dust->registry().cnt_spark_element(), 0);
}

TEST_F(BaseDotElementTest, ASparkFliesOutAlongItsAxisTintedAndLeavesAfterItsLifeTime) {
    // Turned by 90 degrees, the spark's own x axis points straight up, so all its speed should be
    // in y.
    auto* first = Spawn(T::Spark, {0, 1}, 90)->GetComponent<SparkElement>();
    ASSERT_NE(first, nullptr);
    const Vec2 v = first->rb->velocity();
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_GE(v.y, SparkElement::MIN_SPEED);
    EXPECT_LE(v.y, SparkElement::MAX_SPEED);
    const engine::Color tint = first->sprite->color;
    // Accepts the ends in either order, since a channel may be higher in color1 than in color2,
    // and allows for float rounding.
    auto between = [](float x, float a, float b) {
        return x >= std::min(a, b) - 1e-6f && x <= std::max(a, b) + 1e-6f;
    };
    EXPECT_TRUE(between(tint.r, first->color1.r, first->color2.r) &&
                between(tint.g, first->color1.g, first->color2.g) &&
                between(tint.b, first->color1.b, first->color2.b));
    EXPECT_FLOAT_EQ(tint.a, 1);
    // Every spark is gone within lifeTime + 0.5 s, and none before lifeTime - 0.5 s.
    for (int i = 0; i < 20; ++i)
        Spawn(T::Spark, {0.2f * static_cast<float>(i) - 2, 2}, 18.0f * static_cast<float>(i));
    const float life = first->lifeTime;
    // Stops 0.05 s before the earliest moment a spark may leave, so all 21 must still be there:
    // the first and the 20 from the loop.
    Wait(life - SparkElement::LIFETIME_SPREAD - 0.05f);
    EXPECT_EQ(Sparks().size(), 21u);
    // Carries on to 0.05 s past the latest moment: with a spread of 0.5, from life - 0.55 by 1.1
    // to life + 0.55.
    Wait(2 * SparkElement::LIFETIME_SPREAD + 0.1f);
    EXPECT_TRUE(Sparks().empty());
    EXPECT_EQ(dust->registry().cnt_spark_element(), 0);
}

TEST_F(BaseDotElementTest, AcidDissolvesTheAshItTouches) {
    // Painting a row of stone gives the acid a floor; without one it would fall past the ash's
    // drop point.
    dust->SelectElement(T::Stone);
    Down({-0.5f, 0});
    Move({0.5f, 0});
    Up();
    GameObject* acid = Spawn(T::Acid, {0, 0.2f});
    Wait(0.3f);  // the acid settles on the stone
    ASSERT_TRUE(acid->activeSelf());
    // Uses the acid's present x, as it may have slid sideways while settling and the ash would
    // then miss it.
    GameObject* ash = Spawn(T::Ash, {acid->transform().position().x, 0.5f});
    auto* ashElement = ash->GetComponent<BaseDotElement>();
    Wait(0.5f);
    EXPECT_FALSE(ash->activeSelf()) << "well before its own life time of " << ashElement->lifeTime << " s";
    EXPECT_TRUE(acid->activeSelf());
}

TEST_F(BaseDotElementTest, PetFoodIsFoundOnlyAfterItsFirstSecondAndUntilItGoes) {
    GameObject* food = Spawn(T::PetFood, {0, 1});
    // Compares object addresses, so another piece of food in the list would not count as this one.
    const auto listed = [&] {
        for (const engine::ObjectRef& r : dust->registry().List(WorldList::PetFoods))
            if (r.Get() == food) return true;
        return false;
    };
    // The two checks fall at 0.9 s and 1.1 s, either side of the first second.
    Wait(0.9f);
    EXPECT_FALSE(listed()) << "not found in its first second";
    Wait(0.2f);
    EXPECT_TRUE(listed());
    EXPECT_EQ(dust->registry().CountOf(T::PetFood), 1);
    ObjectPool::Return(food);
    EXPECT_FALSE(listed());
    EXPECT_EQ(dust->registry().CountOf(T::PetFood), 0);
    // Taken again and returned within its first second, it never joins the list.
    food = Spawn(T::PetFood, {0, 1});
    Wait(0.5f);
    ObjectPool::Return(food);
    // Runs to 1.5 s after the spawn, so a delayed entry that survived the return would have shown
    // up by now.
    Wait(1.0f);
    EXPECT_TRUE(dust->registry().List(WorldList::PetFoods).empty());
}

}  // namespace
