// How crowded effects draw: cosmetic picks on their own random source, draw shares, merged glows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/RegisterEngine.h"
#include "engine/Time.h"
#include "engine/particles/DrawShare.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/SharedGlow.h"
#include "engine/render/RenderContext.h"

using namespace engine;

namespace {

constexpr float STEP = Time::FIXED_STEP;

// Records the quads a renderable draws.
struct QuadLog : RenderContext {
    struct Quad {
        Vec2 center, size;
        Color color;
    };
    std::vector<Quad> quads;
    // The other draw calls record nothing, so quads.size() counts DrawQuad calls alone.
    void DrawSprite(const Sprite*, const Affine&, Color, bool, bool) override {}
    void DrawQuad(Vec2 center, Vec2 size, float, Color color, const Sprite*) override {
        quads.push_back({center, size, color});
    }
    void DrawStrip(const Vec2*, const float*, const Color*, int) override {}
    void DrawTriangles(const Vec2*, const Color*, const Vec2*, int, const Texture*) override {}
};

// Returns the system inactive, so the caller can finish its fields before activation starts it.
// Lifetime, speed and size are ranges rather than constants, so a birth has to draw random numbers
// and the tests can tell which source they came from.
ParticleSystem* MakeSystem(Engine& engine, Vec3 at, GameObject* parent = nullptr) {
    GameObject* obj = engine.scene.CreateObject("Fx", false);
    if (parent) obj->transform().SetParent(&parent->transform(), false);
    obj->transform().SetPosition(at);
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->looping = true;
    ps->startLifetime = {0.5f, 1.0f};
    ps->startSpeed = {0.2f, 0.6f};
    ps->startSize = {0.1f, 0.2f};
    ps->shape.type = ParticleSystem::ShapeType::Circle;
    ps->shape.radius = 0.05f;
    return ps;
}

// The positions of a world-acting system after some steps, next to a sibling set up by `sibling`, and
// the next number of the game's source after them.
struct Outcome {
    std::vector<Vec2> positions;
    uint64_t nextGameNumber = 0;
};
template <class F>
Outcome RunBeside(F sibling) {
    Engine engine;  // seeds the sources
    ParticleSystem* acting = MakeSystem(engine, {0, 0, 0});
    acting->rateOverTime = 30;
    ParticleSystem* other = MakeSystem(engine, {0.2f, 0, 0});
    sibling(*other);
    // The acting system is activated first in each run, so the order in which the two systems
    // start stays the same and the sibling's settings are what differs.
    acting->gameObject().SetActive(true);
    other->gameObject().SetActive(true);
    engine.Run(40, STEP);
    Outcome r;
    for (int i = 0; i < acting->particleCount(); ++i) r.positions.push_back(acting->WorldPosition(i));
    // Read last, since reading it advances the source.
    r.nextGameNumber = Random::Next();
    return r;
}

TEST(CosmeticRandom, RetuningALookOnlyEffectLeavesTheGameSourceAsItWas) {
    const Outcome base = RunBeside([](ParticleSystem& ps) {
        ps.isCosmetic = true;
        ps.rateOverTime = 9;
    });
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(base.positions.empty());
    // isSame says whether the run must match the base. The last case is the control: it keeps the
    // base rate of 9 but leaves isCosmetic unset, so its draws come from the game's source and the
    // outcome has to differ.
    const struct {
        const char* what;
        bool isSame;
        void (*tune)(ParticleSystem&);
    } cases[] = {
        {"a cosmetic glow at another rate", true,
         [](ParticleSystem& ps) {
             ps.isCosmetic = true;
             ps.rateOverTime = 25;
             ps.startSize = {0.4f, 0.6f};
         }},
        {"a cosmetic glow turned off", true,
         [](ParticleSystem& ps) {
             ps.isCosmetic = true;
             ps.rateOverTime = 0;
         }},
        // Turn and tint are looks even on a system that acts on the world.
        {"a game system given a turn and two tints", true,
         [](ParticleSystem& ps) {
             ps.rateOverTime = 0;
             ps.startRotation = {-30, 30};
             ps.startColorA = Color(1, 0, 0, 1);
         }},
        {"a system on the game's source at that rate", false,
         [](ParticleSystem& ps) { ps.rateOverTime = 9; }},
    };
    for (const auto& c : cases) {
        const Outcome r = RunBeside(c.tune);
        EXPECT_EQ(r.positions == base.positions && r.nextGameNumber == base.nextGameNumber, c.isSame)
            << c.what;
    }
}

TEST(CosmeticRandom, SeedingTheGameSeedsBothAndKeepsThemApart) {
    // One Seed call sets both sources; nothing here seeds CosmeticRandom directly. If both ran the
    // same sequence, the first numbers would be equal, which the first check rules out.
    Random::Seed(7);
    const uint64_t game = Random::Next(), look = CosmeticRandom::Next();
    EXPECT_NE(game, look);
    Random::Seed(7);
    EXPECT_EQ(Random::Next(), game);
    EXPECT_EQ(CosmeticRandom::Next(), look);
}

struct DrawShareTest : ::testing::Test {
    Engine engine;
    int group = DrawShare::GroupId("crowd-test");

    // `n` systems of the group in one cell, each holding `particles` fresh particles.
    std::vector<ParticleSystem*> Crowd(int n, int particles, Vec2 at, int perCell = 10) {
        std::vector<ParticleSystem*> out;
        for (int i = 0; i < n; ++i) {
            // Steps of 0.01 keep the crowd inside one cell of width 1: twenty systems from x = 0.2
            // end at 0.39.
            ParticleSystem* ps = MakeSystem(engine, {at.x + 0.01f * static_cast<float>(i), at.y, 0});
            ps->rateOverTime = 0;
            // The order is group, cell size, particles drawn per cell, most growth and most
            // brightening. The alpha of 0.4 below leaves room to double to 0.8 without reaching 1.
            ps->drawShare = {group, 1.0f, perCell, 1.5f, 2.0f};
            ps->startColorA = ps->startColorB = Color(1, 0.6f, 0.2f, 0.4f);
            ps->gameObject().SetActive(true);
            ps->Emit(particles);
            out.push_back(ps);
        }
        return out;
    }
    static int Drawn(std::vector<ParticleSystem*>& systems, QuadLog& log) {
        // A call starts from an empty log, so copy what you need from the last one before calling
        // again. The quads stay in the log for the caller to inspect.
        log.quads.clear();
        for (ParticleSystem* ps : systems) ps->Render(log);
        return static_cast<int>(log.quads.size());
    }
};

TEST_F(DrawShareTest, ACrowdedCellDrawsAboutItsShareLargerAndBrighterWhileALoneSystemDrawsAll) {
    std::vector<ParticleSystem*> crowd = Crowd(20, 20, {0.2f, 0.2f});  // 400 particles where 10 are drawn
    std::vector<ParticleSystem*> lone = Crowd(1, 8, {5.5f, 0.2f});
    EXPECT_FLOAT_EQ(DrawShare::Fraction(*crowd[3]), 10.0f / 400.0f);
    // Eight particles are under the ten a cell may draw, so the share is held at 1 rather than
    // 10/8.
    EXPECT_FLOAT_EQ(DrawShare::Fraction(*lone[0]), 1.0f);

    QuadLog log;
    EXPECT_EQ(Drawn(lone, log), 8);
    const float loneSize = log.quads[0].size.x, loneAlpha = log.quads[0].color.a;
    const int drawn = Drawn(crowd, log);
    // Fresh particles go first: twice the share of them, give or take the draw of the keys.
    EXPECT_GT(drawn, 8);
    // The share of 400 is 10, doubled for fresh particles to about 20. The keys are random, so the
    // test accepts 9 to 44.
    EXPECT_LT(drawn, 45);
    ASSERT_FALSE(log.quads.empty());
    for (const auto& q : log.quads) {
        EXPECT_GT(q.size.x, 0.1f * 1.49f) << "grown by the rule's most, 1.5";
        EXPECT_NEAR(q.color.a, 0.8f, 1e-3f) << "alpha raised by the rule's most, 2";
    }
    EXPECT_GE(loneSize, 0.1f);
    EXPECT_LE(loneSize, 0.2f) << "a lone system draws at its own size";
    EXPECT_NEAR(loneAlpha, 0.4f, 1e-3f) << "and colour";
}

TEST_F(DrawShareTest, OnlyLiveMembersOfTheSameGroupInTheSameCellCount) {
    std::vector<ParticleSystem*> crowd = Crowd(4, 10, {0.5f, 0.5f});  // 40: a quarter each
    const float quarter = DrawShare::Fraction(*crowd[0]);
    EXPECT_FLOAT_EQ(quarter, 0.25f);

    // Another group, and the same group one cell over, change nothing.
    ParticleSystem* stranger = MakeSystem(engine, {0.5f, 0.5f, 0});
    stranger->drawShare = {DrawShare::GroupId("crowd-test-other"), 1.0f, 10, 1, 1};
    stranger->gameObject().SetActive(true);
    stranger->Emit(50);
    // With cells of width 1, x = 1.5 is the next cell. Had either 50 been counted, the share would
    // drop to 10/90, about 0.11.
    std::vector<ParticleSystem*> neighbour = Crowd(1, 50, {1.5f, 0.5f});
    Time::BeginFrame(STEP);  // counts are taken once a frame
    EXPECT_FLOAT_EQ(DrawShare::Fraction(*crowd[0]), quarter);

    // The stranger and the neighbour are members too, so the test compares the change and not a
    // fixed count.
    const int members = DrawShare::members();
    crowd[1]->gameObject().SetActive(false);
    crowd[2]->gameObject().SetActive(false);
    // The member count drops at deactivation, while the share waits for the next frame: 20
    // particles are left, so 10/20 = 0.5.
    EXPECT_EQ(DrawShare::members(), members - 2);
    Time::BeginFrame(STEP);
    EXPECT_FLOAT_EQ(DrawShare::Fraction(*crowd[0]), 0.5f);
}

struct SharedGlowTest : ::testing::Test {
    Engine engine;

    // A glow over a system holding `particles` particles.
    SharedGlow* MakeGlow(Vec2 at, int particles) {
        ParticleSystem* source = MakeSystem(engine, {at.x, at.y, 0});
        source->rateOverTime = 0;
        source->gameObject().SetActive(true);
        source->Emit(particles);
        GameObject* obj = engine.scene.CreateObject("glow", false);
        // The glow gets no position of its own; it takes its place from the source it hangs under,
        // and its brightness from that source's particles.
        obj->transform().SetParent(&source->transform(), false);
        auto* glow = obj->AddComponent<SharedGlow>();
        glow->color = Color(1, 0.5f, 0, 0.4f);
        glow->size = 0.5f;
        glow->maxSize = 1.0f;
        glow->cell = 1.0f;
        // Four particles give full alpha, and fewer give a proportion of it. Flicker is off
        // because it would blur the exact alphas the tests compare.
        glow->fullAt = 4;
        glow->flicker = 0;
        obj->SetActive(true);
        glows.push_back(glow);
        return glow;
    }
    QuadLog DrawAll() {
        QuadLog log;
        for (SharedGlow* g : glows) g->Render(log);
        return log;
    }
    std::vector<SharedGlow*> glows;
};

TEST_F(SharedGlowTest, GlowsInOneCellDrawAsOneWiderBrighterGlowAmongThem) {
    MakeGlow({0.2f, 0.2f}, 4);
    MakeGlow({0.4f, 0.2f}, 4);
    MakeGlow({0.6f, 0.2f}, 4);
    MakeGlow({3.5f, 0.5f}, 4);  // a cell of its own
    QuadLog log = DrawAll();
    ASSERT_EQ(log.quads.size(), 2u);
    // The test does not rely on the order of the two quads, so x decides: the merged centre is the
    // mean of 0.2, 0.4 and 0.6, which is 0.4, and the lone glow sits at 3.5.
    const auto& merged = log.quads[0].center.x < 2 ? log.quads[0] : log.quads[1];
    const auto& single = log.quads[0].center.x < 2 ? log.quads[1] : log.quads[0];
    EXPECT_NEAR(merged.center.x, 0.4f, 1e-4f);
    EXPECT_NEAR(merged.center.y, 0.2f, 1e-4f);
    EXPECT_NEAR(single.size.x, 0.5f, 1e-4f);
    EXPECT_NEAR(single.color.a, 0.4f, 1e-4f);
    EXPECT_GT(merged.size.x, single.size.x);
    EXPECT_LE(merged.size.x, 1.0f + 1e-4f) << "no wider than maxSize";
    EXPECT_GT(merged.color.a, single.color.a);
}

TEST_F(SharedGlowTest, AGlowFadesWithTheParticlesOfWhatItLightsAndLeavesWithIt) {
    const struct {
        int particles;
        float alpha;  // of 0.4
    } cases[] = {{4, 0.4f}, {8, 0.4f}, {2, 0.2f}, {0, 0}};
    // Alpha is 0.4 times particles over fullAt, with that ratio held at 1: 2 of 4 gives 0.2, and 8
    // of 4 stays at 0.4. With no particles the glow draws no quad, not one with zero alpha.
    for (const auto& c : cases) {
        SharedGlow* glow = MakeGlow({10, 10}, c.particles);
        Time::BeginFrame(STEP);
        QuadLog log = DrawAll();
        if (c.alpha == 0) {
            EXPECT_TRUE(log.quads.empty()) << c.particles;
        } else {
            ASSERT_EQ(log.quads.size(), 1u) << c.particles;
            EXPECT_NEAR(log.quads[0].color.a, c.alpha, 1e-4f) << c.particles;
        }
        glow->transform().parent()->gameObject().SetActive(false);
        Time::BeginFrame(STEP);
        EXPECT_TRUE(DrawAll().quads.empty()) << "gone with its effect";
        // The old glow stays in the scene, inactive; dropping its pointer makes the next round
        // draw just its own.
        glows.clear();
    }
}

TEST(CrowdTemplate, DrawSharesAndGlowsLoadFromTemplatesAndBadValuesWarn) {
    // The types must be registered before a template naming them is loaded.
    RegisterEngineComponents();
    // The sink holds a reference to this list. The list is declared before the guard, so the
    // guard, destroyed first, unhooks the sink while the list still exists.
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) warnings.emplace_back(line);
    });
    struct SinkGuard {
        ~SinkGuard() { Log::SetSink({}); }  // also when an assertion leaves early
    } guard;
    // A missing group, a perCell of 0 or a grow of 0.5 refuses the whole share. An unknown key
    // merely warns and the rest still applies.
    const struct {
        const char* fields;
        bool isShared, expectWarning;
    } cases[] = {
        {R"("cosmetic": true, "drawShare": {"group": "t-flame", "cell": 0.4, "perCell": 6, "grow": 2, "brighten": 3})",
         true, false},
        {R"("drawShare": {"group": "t-flame", "perCell": 0})", false, true},
        {R"("drawShare": {"cell": 0.4})", false, true},
        {R"("drawShare": {"group": "t-flame", "grow": 0.5})", false, true},
        {R"("drawShare": {"group": "t-flame", "colour": 1})", true, true},
    };
    for (const auto& c : cases) {
        Engine engine;
        warnings.clear();
        auto prefab =
            Prefab::FromJson(std::string(R"({"name": "Fx", "components": [{"type": "ParticleSystem", )") +
                                 c.fields + R"(}, {"type": "SharedGlow", "color": "#ff602080",
                                           "size": 0.6, "maxSize": 1.2, "cell": 0.8, "fullAt": 5,
                                           "blendMode": "Additive", "sortingOrder": 4}]})",
                             "Test/particles/crowd");
        ASSERT_NE(prefab, nullptr) << c.fields;
        GameObject* obj = prefab->Instantiate({}, {});
        auto* ps = obj->GetComponent<ParticleSystem>();
        auto* glow = obj->GetComponent<SharedGlow>();
        ASSERT_TRUE(ps && glow);
        EXPECT_EQ(ps->drawShare.group == DrawShare::GroupId("t-flame"), c.isShared) << c.fields;
        EXPECT_EQ(!warnings.empty(), c.expectWarning) << c.fields;
        EXPECT_FLOAT_EQ(glow->maxSize, 1.2f);
        EXPECT_EQ(glow->fullAt, 5);
        EXPECT_EQ(glow->blendMode, BlendMode::Additive);
        EXPECT_EQ(glow->sortingOrder, 4);
    }
}

}  // namespace
