/*
 * Checks what physics queries return and which pairs of colliders may touch. The query tests place
 * boxes at known coordinates, so the expected distances and orders can be worked out by hand, and
 * compare names to check membership and order at once. The contact tests step the engine and read
 * the fixture's log together with the final positions. The last test builds a rig from a JSON
 * template and checks that its settings reach the live components.
 */
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Prefab.h"
#include "engine/RegisterEngine.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Layer indices, not masks: a query needs 1u << SOLID, which is 256, or 1u << OTHER, which is 512.
constexpr int SOLID = 8, OTHER = 9;

struct PhysicsQueryTest : PhysicsFixture {
    // The box is 1 x 1, so its faces lie half a unit from the centre: one at x = 2 is first met by
    // a ray from the left at 1.5.
    GameObject* Layered(const char* name, Vec2 at, int layer, bool trigger = false) {
        GameObject* obj = StaticBox(name, at, {1, 1}, trigger);
        obj->SetLayer(layer);
        return obj;
    }
    // Keeps the order of the hits, so comparing with a list checks the sorting as well as the
    // content.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> n;
        for (auto& h : hits) n.push_back(h.gameObject()->name());
        return n;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
        std::vector<std::string> n;
        for (auto* c : cs) n.push_back(c->gameObject().name());
        return n;
    }
};

TEST_F(PhysicsQueryTest, RaysHonourMasksTriggersAndOrder) {
    // Made out of spatial order so creation order and distance order differ.
    Layered("far", {6, 0}, SOLID);
    Layered("near", {2, 0}, SOLID);
    Layered("mid", {4, 0}, OTHER);
    Layered("zone", {3.2f, 0}, SOLID, true);
    std::vector<RaycastHit> hits;
    hits.reserve(8);

    // The near faces lie at 1.5 (near), 2.7 (zone), 3.5 (mid) and 5.5 (far), which gives the order
    // of each expected list.
    struct Case {
        uint32_t mask;
        bool triggers;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {~0u, true, {"near", "zone", "mid", "far"}},
        {1u << SOLID, true, {"near", "zone", "far"}},
        {~0u, false, {"near", "mid", "far"}},
        {1u << OTHER, true, {"mid"}},
    };
    for (const Case& c : cases) {
        Physics2D::queriesHitTriggers = c.triggers;
        // The same vector serves every case, so results left over from the case before would show
        // up in the names.
        EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 10, c.mask, hits),
                  static_cast<int>(c.expected.size()));
        EXPECT_EQ(Names(hits), c.expected) << "mask " << c.mask << " triggers " << c.triggers;
    }
    // The single raycasts below run with triggers included again, whatever the last case used.
    Physics2D::queriesHitTriggers = true;

    RaycastHit first = Physics2D::Raycast({0, 0}, {2, 0}, 10);  // the direction need not be unit length
    ASSERT_TRUE(first);
    EXPECT_EQ(first.gameObject()->name(), "near");
    EXPECT_NEAR(first.distance, 1.5f, 1e-3f);
    // The fraction is of the maximum distance: 1.5 / 10 = 0.15. The direction's length of 2 must
    // affect neither value.
    EXPECT_NEAR(first.fraction, 0.15f, 1e-4f);
    EXPECT_NEAR(first.point.x, 1.5f, 1e-3f);
    EXPECT_NEAR(first.normal.x, -1, 1e-4f);
    // The face of near is at 1.5, just beyond this reach of 1.4.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f)) << "distance is in world units";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 10));

    RaycastHit inside = Physics2D::Raycast({2, 0}, {1, 0}, 10);
    EXPECT_EQ(inside.gameObject()->name(), "near") << "starting inside a collider hits it at once";
    EXPECT_EQ(inside.distance, 0);

    // The particle variant skips triggers unless asked, and the collider it starts in.
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}).gameObject()->name(), "near");
    // Starts between the right face of near (2.5) and the left face of zone (2.7). Without
    // triggers mid is next at 3.5; with them zone is; with the SOLID mask and no triggers only far
    // is left.
    EXPECT_EQ(Physics2D::Linecast({2.6f, 0}, {10, 0}).gameObject()->name(), "mid");
    EXPECT_EQ(Physics2D::Linecast({2.6f, 0}, {10, 0}, ~0u, true).gameObject()->name(), "zone");
    EXPECT_EQ(Physics2D::Linecast({2.6f, 0}, {10, 0}, 1u << SOLID).gameObject()->name(), "far");
}

TEST_F(PhysicsQueryTest, EqualDistancesAndOverlapsOrderByCreation) {
    // The names run against the alphabet so that creation order cannot be mistaken for name order.
    // Box b spans y from -0.1 to 0.9 and a from -0.9 to 0.1, so a ray along y = 0 meets both at x
    // = 1.5.
    StaticBox("b", {2, 0.4f}, {1, 1});
    StaticBox("a", {2, -0.4f}, {1, 1});
    StaticBox("c", {0, 0}, {0.5f, 0.5f});
    std::vector<RaycastHit> hits;
    // Starts at x = 0.5, past the right face of c at 0.25, so c is not among the hits.
    Physics2D::RaycastAll({0.5f, 0}, {1, 0}, 5, ~0u, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"b", "a"}));

    std::vector<Collider*> found;
    found.reserve(8);
    // From (1, 0) the boxes b and a are 0.5 away and c is 0.75, all within 1.2. The results follow
    // creation, not distance.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1, 0}, 1.2f, ~0u, found), 3);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 1.2f)->gameObject().name(), "b");
    // Moving b to another layer hides it from the masked queries, and the single query then
    // returns the next in creation order.
    engine.scene.FindByName("b")->SetLayer(OTHER);
    EXPECT_EQ(Physics2D::OverlapCircleAll({1, 0}, 1.2f, ~(1u << OTHER), found), 2);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 1.2f, ~(1u << OTHER))->gameObject().name(), "a");
    // Back on layer 0, b is listed first again: changing layers does not cost it its place in the
    // order.
    engine.scene.FindByName("b")->SetLayer(0);
    EXPECT_EQ(Physics2D::OverlapBoxAll({2, 0}, {0.2f, 0.2f}, 0, ~0u, found), 2);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"b", "a"}));
    // Lying flat the box covers x from -0.5 to 2.5 and reaches all three. Turned by 90 degrees it
    // covers only 0.9 to 1.1, the gap between c, which ends at 0.25, and the others, which start
    // at 1.5.
    EXPECT_EQ(Physics2D::OverlapBoxAll({1, 0}, {3, 0.2f}, 0, ~0u, found), 3);
    EXPECT_EQ(Physics2D::OverlapBoxAll({1, 0}, {3, 0.2f}, 90, ~0u, found), 0)
        << "turned upright it reaches none";
    // The point lies in the strip from y = -0.1 to 0.1 that b and a share.
    EXPECT_EQ(Physics2D::OverlapPointAll({2, 0}, ~0u, found), 2);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject().name(), "c");
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}), nullptr);
    // The vector still holds two colliders from the query before, so a miss has to empty it.
    Physics2D::OverlapPointAll({5, 5}, ~0u, found);
    EXPECT_TRUE(found.empty()) << "the out vector is cleared";
}

TEST_F(PhysicsQueryTest, ShapeCastsReportTravelledDistance) {
    // The near face of the wall is at x = 2.5 and it spans y from -2 to 2; the post spans y from
    // 2.5 to 3.5, clear of the casts along y = 0.
    StaticBox("wall", {3, 0}, {1, 4});
    Layered("post", {1.5f, 3}, OTHER);
    RaycastHit c = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 10);
    ASSERT_TRUE(c);
    EXPECT_EQ(c.gameObject()->name(), "wall");
    // The distance is how far the centre moves, 2.5 - 0.5 = 2, while the point is where the shapes
    // touch, at x = 2.5.
    EXPECT_NEAR(c.distance, 2.0f, 0.01f);
    EXPECT_NEAR(c.point.x, 2.5f, 0.01f);
    EXPECT_NEAR(c.normal.x, -1, 0.01f);
    RaycastHit b = Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 10);
    EXPECT_NEAR(b.distance, 2.0f, 0.01f);
    RaycastHit turned = Physics2D::BoxCast({0, 0}, {1, 1}, 45, {1, 0}, 10);
    // Turned by 45 degrees the unit box leads with a corner, half a diagonal (about 0.707) ahead
    // of its centre, so it stops after about 1.793.
    EXPECT_NEAR(turned.distance, 2.5f - std::sqrt(0.5f), 0.01f);
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 1.9f));

    std::vector<RaycastHit> hits;
    // The circle sweeps y from 1.8 to 2.8 and so clips both the top of the wall and the bottom of
    // the post. The post was created second but is met first, which shows that casts sort by
    // distance.
    Physics2D::CircleCastAll({0, 2.3f}, 0.5f, {1, 0}, 10, ~0u, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"post", "wall"}));
    Physics2D::CircleCastAll({0, 2.3f}, 0.5f, {1, 0}, 10, 1u << OTHER, hits);
    EXPECT_EQ(Names(hits), std::vector<std::string>{"post"});
    Physics2D::BoxCastAll({3, 0}, {0.2f, 0.2f}, 0, {1, 0}, 10, ~0u, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].distance, 0) << "starting inside";
}

// Contacts that the layer matrix or an ignored pair rules out.
TEST_F(PhysicsQueryTest, LayerMatrixDecidesWhatCollides) {
    // The ground's top is at 0.5 and the ball's radius is 0.25, so a resting ball has its centre
    // near 0.75; expectRest tests this with a limit of 0.7.
    struct Case {
        bool collide;
        bool expectRest;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        Layers::SetCollision(SOLID, OTHER, c.collide);
        GameObject* ground = Layered("ground", {0, 0}, SOLID);
        GameObject* zone = Layered("zone", {5, 0}, SOLID, true);
        // Body leaves the object inactive, so the layer is in place before the collider takes part
        // in a step.
        GameObject* ball = Body("ball", {0, 1});
        ball->SetLayer(OTHER);
        ball->AddComponent<CircleCollider>()->SetRadius(0.25f);
        ball->SetActive(true);
        GameObject* probe = Body("probe", {5, 0});
        probe->SetLayer(OTHER);
        probe->AddComponent<CircleCollider>()->SetRadius(0.25f);
        // Without gravity the probe stays in the zone, so the matrix alone decides whether the
        // trigger fires.
        probe->GetComponent<Rigidbody>()->SetGravityScale(0);
        Watch(zone);
        probe->SetActive(true);
        log.clear();
        Steps(30);
        EXPECT_EQ(ball->transform().position().y > 0.7f, c.expectRest) << "collide " << c.collide;
        EXPECT_EQ(Count("zone:tenter:probe"), c.collide ? 1 : 0) << "triggers follow the matrix too";
        for (GameObject* o : {ground, zone, ball, probe}) Destroy(o);
        // One step after Destroy lets the old objects go before the next case creates others with
        // the same names in the same places.
        Steps(1);
        Layers::ResetCollisionMatrix();
    }
}

TEST_F(PhysicsQueryTest, IgnoredPairEndsItsContactAndStopsColliding) {
    GameObject* ground = StaticBox("ground", {0, 0}, {20, 1});
    Watch(ground);
    // Starts 0.01 above its resting height of 0.75, so contact comes within the first few steps.
    GameObject* ball = Ball("ball", {0, 0.76f});
    // A control: it rests on the same ground but is not part of the ignored pair.
    GameObject* other = Ball("other", {3, 0.76f});
    Steps(10);
    ASSERT_EQ(Count("ground:enter:ball"), 1);
    auto& g = *ground->GetComponent<Collider>();
    auto& b = *ball->GetComponent<Collider>();
    Physics2D::IgnoreCollision(g, b);
    // Asked with the arguments swapped, because the pair has no order.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(b, g));
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(g, *other->GetComponent<Collider>()));
    // The contact that already exists has to end with an exit callback on the next step, not just
    // stop pushing.
    Steps(1);
    EXPECT_EQ(Count("ground:exit:ball"), 1);
    Steps(30);
    EXPECT_LT(ball->transform().position().y, 0.5f) << "falls through";
    EXPECT_GT(other->transform().position().y, 0.7f) << "other pairs are untouched";

    Physics2D::IgnoreCollision(g, b, false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(g, b));
    // The ball has fallen through by now, so it is put back above the ground to make a new contact
    // possible.
    ball->transform().SetPosition({0, 0.76f, 0});
    Steps(5);
    // The log was not cleared: one enter from the start of the test plus one after the pair was
    // restored.
    EXPECT_EQ(Count("ground:enter:ball"), 2);
}

TEST_F(PhysicsQueryTest, TemplatesSetBodiesCollidersAndJoints) {
    // Registration comes before parsing so that the component type names in the template can be
    // resolved.
    RegisterEngineComponents();
    // The two constraint names differ in the case of their first letter on purpose of the check
    // below, which expects both flags.
    auto prefab = Prefab::FromJson(R"({
        "name": "Rig",
        "children": [
            {"name": "torso", "position": [0, 2],
             "components": [{"type": "Rigidbody", "bodyType": "dynamic", "mass": 3, "gravityScale": 0.5,
                             "constraints": ["FreezeRotation", "freezePositionX"], "linearDrag": 0.2},
                            {"type": "BoxCollider", "size": [0.4, 1], "offset": [0, 0.1], "friction": 0.1,
                             "bounciness": 0.3, "density": 2}]},
            {"name": "head", "position": [0, 2.8],
             "components": [{"type": "Rigidbody", "bodyType": "kinematic"},
                            {"type": "CircleCollider", "radius": 0.2, "isTrigger": true},
                            {"type": "HingeJoint", "connectedBody": "torso", "anchor": [0, -0.2],
                             "useLimits": true, "lowerAngle": -10, "upperAngle": 20}]},
            {"name": "floor", "components": [{"type": "EdgeCollider", "points": [[-5, 0], [5, 0]]},
                                             {"type": "PolygonCollider", "points": [[0, 0], [1, 0], [0, 1]]}]}
        ]})",
                                   "test/rig");
    ASSERT_TRUE(prefab);
    // Children keep their names in the instance, so the parts are looked up below the root.
    GameObject* rig = prefab->Instantiate({0, 0, 0}, {});
    Transform* torso = rig->transform().Find("torso");
    Transform* head = rig->transform().Find("head");
    auto* trb = torso->gameObject().GetComponent<Rigidbody>();
    EXPECT_EQ(trb->bodyType(), BodyType::Dynamic);
    EXPECT_EQ(trb->mass(), 3);
    EXPECT_EQ(trb->gravityScale(), 0.5f);
    EXPECT_EQ(trb->constraints(),
              RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX);
    EXPECT_FLOAT_EQ(trb->linearDrag(), 0.2f);
    auto* box = torso->gameObject().GetComponent<BoxCollider>();
    EXPECT_EQ(box->size(), (Vec2{0.4f, 1}));
    EXPECT_FLOAT_EQ(box->bounciness(), 0.3f);
    EXPECT_EQ(head->gameObject().GetComponent<Rigidbody>()->bodyType(), BodyType::Kinematic);
    EXPECT_TRUE(head->gameObject().GetComponent<Collider>()->isTrigger());
    auto* hinge = head->gameObject().GetComponent<HingeJoint>();
    EXPECT_EQ(hinge->connectedBody, trb) << "the object path resolves inside the template";
    EXPECT_EQ(hinge->upperAngle, 20);
    Transform* floor = rig->transform().Find("floor");
    EXPECT_EQ(floor->gameObject().GetComponent<EdgeCollider>()->points().size(), 2u);
    EXPECT_EQ(floor->gameObject().GetComponent<PolygonCollider>()->points().size(), 3u);
    // The joint is checked for a connection only after the simulation has run.
    Steps(5);
    EXPECT_TRUE(hinge->isConnected());
    EXPECT_NEAR(torso->position().x, 0, 1e-5f) << "x is frozen";
    // The point is inside the triangle, since 0.2 + 0.2 is less than 1, and off the edge, which
    // runs along y = 0.
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), floor->gameObject().GetComponent<PolygonCollider>());
}

}  // namespace
