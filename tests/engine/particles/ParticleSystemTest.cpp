/*
 * Runs particle systems inside small scenes, step by step, and checks counts, positions, messages
 * and pixels against figures worked out beforehand. Emitters built in code come from one helper,
 * inactive and firing from a single point; a test sets the fields it studies, activates the object
 * and then runs the engine. A listener component writes the hits it is told of into a log held by
 * the test. Template tests go from JSON through a prefab to a component and need the component
 * types registered first. The figures fit a step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/RegisterEngine.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderTexture.h"
#include "tests/common/HeadlessFixture.h"

using namespace engine;

namespace {

constexpr float STEP = Time::FIXED_STEP;  // one frame = one physics step

// Records a hit as receiver<-other, so one shared log shows both sides and their order. With no
// log set, hits go unrecorded while stops are still counted.
struct Listener : Component {
    std::vector<std::string>* log = nullptr;
    int stopped = 0;
    bool deactivateTouched = false;  // returns the other object to the pool, as a fire would
    void OnParticleHit(GameObject& other) override {
        if (log) log->push_back(gameObject().name() + "<-" + other.name());
        if (deactivateTouched) other.SetActive(false);
    }
    void OnParticleSystemStopped() override { ++stopped; }
};

// An inactive emitter: configure it, then activate.
ParticleSystem* MakeEmitter(Engine& engine, const char* name, Vec3 position, float zRotation) {
    GameObject* obj = engine.scene.CreateObject(name, false);
    obj->transform().SetPositionAndRotation(position, Quat::Euler(0, 0, zRotation));
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->looping = false;
    ps->duration = 0.1f;
    ps->startLifetime = 2;
    ps->startSpeed = 10;
    ps->startSize = 0.1f;
    // An edge of length 0 is a point, so the particles start in one place and fly along the
    // object's up axis at 10 units a second. A z rotation of 180 turns that straight down.
    ps->shape.type = ParticleSystem::ShapeType::Edge;
    ps->shape.length = 0;
    return ps;
}

GameObject* MakeGround(Engine& engine, int layer, bool isTrigger = false) {
    GameObject* ground = engine.scene.CreateObject("Ground", false);
    ground->SetLayer(layer);
    auto* box = ground->AddComponent<BoxCollider>();
    // Centred on the origin, so the top face lies at y = 0.25. An emitter at y = 2 is 1.75 above
    // it, which a particle at speed 10 covers in 0.175 s, about nine steps.
    box->SetSize({4, 0.5f});
    box->SetTrigger(isTrigger);
    ground->SetActive(true);
    return ground;
}

struct ParticleTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
};

TEST_F(ParticleTest, AFinishedBurstReportsStoppedOnceWhenTheLastParticleIsGone) {
    ParticleSystem* ps = MakeEmitter(engine, "Fx", {0, 0, 0}, 0);
    ps->startLifetime = 0.3f;
    ps->bursts = {{0, 10}};
    auto* listener = ps->gameObject().AddComponent<Listener>();
    ps->gameObject().SetActive(true);
    // Ten steps are 0.2 s: the duration of 0.1 s has passed, but the particles live 0.3 s.
    // IsPlaying therefore stays true until the last one is gone, and the stop message waits for it
    // too.
    engine.Run(10, STEP);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_EQ(listener->stopped, 0) << "particles still alive";
    EXPECT_TRUE(ps->IsPlaying());
    engine.Run(60, STEP);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(listener->stopped, 1);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    engine.Run(60, STEP);
    EXPECT_EQ(listener->stopped, 2) << "once per play";
}

TEST_F(ParticleTest, ALoopingSystemReportsStoppedOnlyAfterStop) {
    ParticleSystem* ps = MakeEmitter(engine, "Fx", {0, 0, 0}, 0);
    ps->looping = true;
    ps->duration = 0.2f;
    ps->startLifetime = 0.3f;
    ps->bursts = {{0, 3}};
    auto* listener = ps->gameObject().AddComponent<Listener>();
    ps->gameObject().SetActive(true);
    engine.Run(100, STEP);
    EXPECT_EQ(listener->stopped, 0);
    EXPECT_GT(ps->particleCount(), 0);
    // Stop makes IsPlaying false at once, unlike the run-out above, where it stayed true while
    // particles lived. The stop message still waits for the last particle, at most 0.3 s away.
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive()) << "stopping ends the emission, not the particles";
    engine.Run(30, STEP);
    EXPECT_EQ(listener->stopped, 1);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, HitsReachTheEmitterAndTheTouchedObjectOncePerStep) {
    MakeGround(engine, 0);
    ParticleSystem* ps = MakeEmitter(engine, "Emitter", {0, 2, 0}, 180);  // up axis points down
    ps->bursts = {{0, 5}};
    ps->collision.enabled = true;
    ps->collision.lifetimeLoss = 1;
    auto* emitterListener = ps->gameObject().AddComponent<Listener>();
    emitterListener->log = &log;
    GameObject* ground = engine.scene.FindByName("Ground");
    ground->AddComponent<Listener>()->log = &log;
    ps->gameObject().SetActive(true);
    engine.Run(30, STEP);
    EXPECT_EQ(log, (std::vector<std::string>{"Emitter<-Ground", "Ground<-Emitter"}))
        << "five particles hit in the same step: one message each way";
    EXPECT_EQ(ps->particleCount(), 0) << "a lifetime loss of 1 kills on the hit";
    EXPECT_EQ(emitterListener->stopped, 1);
}

TEST_F(ParticleTest, ParticlesBounceOffSurfacesAndLoseLifetime) {
    MakeGround(engine, 0);
    ParticleSystem* ps = MakeEmitter(engine, "Emitter", {0, 2, 0}, 180);
    ps->simulationSpace = ParticleSystem::SimulationSpace::World;  // velocities read in world axes
    ps->startLifetime = 10;
    ps->bursts = {{0, 1}};
    ps->collision.enabled = true;
    ps->collision.bounce = 0.5f;
    // The loss is a fraction of the start lifetime: 0.25 of 10 is 2.5. A quarter of what is left
    // at the hit would be about 2.45, outside the tolerance used below.
    ps->collision.lifetimeLoss = 0.25f;
    ps->collision.sendCollisionMessages = false;
    ps->gameObject().AddComponent<Listener>()->log = &log;
    ps->gameObject().SetActive(true);
    engine.Run(12, STEP);  // hits the top of the ground (y = 0.25) after about 0.175 s
    ASSERT_EQ(ps->particleCount(), 1);
    const ParticleSystem::Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.velocity.y, 5.0f, 1e-3f) << "half the speed, reversed";
    EXPECT_GT(ps->WorldPosition(0).y, 0.25f);
    EXPECT_NEAR(p.remaining, 10 - 11 * STEP - 2.5f, 1e-3f) << "emitted at the end of the first step";
    EXPECT_TRUE(log.empty()) << "messages switched off";
}

TEST_F(ParticleTest, AHandlerThatReturnsTheTouchedObjectStopsDeliveryToIt) {
    MakeGround(engine, 0);
    ParticleSystem* ps = MakeEmitter(engine, "Emitter", {0, 2, 0}, 180);
    ps->duration = 1;
    ps->bursts = {{0, 3}, {0.4f, 3}};
    ps->collision.enabled = true;
    ps->collision.lifetimeLoss = 1;
    auto* emitterListener = ps->gameObject().AddComponent<Listener>();
    emitterListener->log = &log;
    // The emitter's handler runs first and switches the ground off, so the ground's own listener
    // must get nothing, though its hit belongs to the same step.
    emitterListener->deactivateTouched = true;
    GameObject* ground = engine.scene.FindByName("Ground");
    ground->AddComponent<Listener>()->log = &log;
    ps->gameObject().SetActive(true);
    engine.Run(60, STEP);
    EXPECT_EQ(log, std::vector<std::string>{"Emitter<-Ground"});
    EXPECT_FALSE(ground->activeInHierarchy());
    // The first three died on the ground. The second three leave y = 2 at about 0.4 s and have 0.8
    // s to fall at speed 10, which takes them to about y = -6.
    for (int i = 0; i < ps->particleCount(); ++i)
        EXPECT_LT(ps->WorldPosition(i).y, 0.0f) << "the second wave falls through the returned ground";
}

TEST(ParticleLayers, CollisionsFollowTheLayerMaskAndIgnoreTriggers) {
    struct Case {
        int groundLayer;
        uint32_t collidesWith;
        bool isTrigger;
        bool expectHit;
    };
    // Bit n of the mask stands for layer n. Layer 9 is tried with just its bit cleared and with
    // just its bit set, so a mask read the wrong way round fails both. A trigger is passed through
    // even under a full mask.
    const Case cases[] = {
        {0, ~0u, false, true},
        {9, ~(1u << 9), false, false},
        {9, 1u << 9, false, true},
        {0, ~0u, true, false},
    };
    for (const Case& c : cases) {
        Engine engine;
        std::vector<std::string> log;
        MakeGround(engine, c.groundLayer, c.isTrigger)->AddComponent<Listener>()->log = &log;
        ParticleSystem* ps = MakeEmitter(engine, "Emitter", {0, 2, 0}, 180);
        ps->bursts = {{0, 1}};
        ps->collision.enabled = true;
        ps->collision.collidesWith = c.collidesWith;
        // Without bounce a hit leaves the particle at the ground's top; without a hit it is near y
        // = -4 after 30 steps. The position thus confirms what the messages say.
        ps->collision.bounce = 0;
        ps->gameObject().SetActive(true);
        engine.Run(30, STEP);
        ASSERT_EQ(ps->particleCount(), 1);
        EXPECT_EQ(!log.empty(), c.expectHit) << "layer " << c.groundLayer << " trigger " << c.isTrigger;
        EXPECT_EQ(ps->WorldPosition(0).y > 0, c.expectHit) << "layer " << c.groundLayer;
    }
}

TEST_F(ParticleTest, TimeScaleZeroFreezesTheSimulationAndSeedsRepeatIt) {
    // Takes the engine as an argument so the same set-up can be played twice. The ranged speed and
    // the circle shape bring in random numbers, so a match in the replay depends on the seed.
    auto run = [](Engine& e) {
        ParticleSystem* ps = MakeEmitter(e, "Fx", {0, 0, 0}, 0);
        ps->looping = true;
        ps->rateOverTime = 40;
        ps->startSpeed = {1, 3};
        ps->shape.type = ParticleSystem::ShapeType::Circle;
        ps->gravityModifier = 0.5f;
        ps->gameObject().SetActive(true);
        e.Run(20, STEP);
        return ps;
    };
    ParticleSystem* ps = run(engine);
    int count = ps->particleCount();
    ASSERT_GT(count, 0);
    Vec2 first = ps->WorldPosition(0);
    Time::SetTimeScale(0);
    // Frames still run but carry no game time. The single tick at normal scale afterwards shows
    // that the system was held and had not ended.
    engine.Run(50, STEP);
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_EQ(ps->WorldPosition(0), first);
    Time::SetTimeScale(1);
    engine.Tick(STEP);
    EXPECT_NE(ps->WorldPosition(0), first);

    // Creating an engine seeds the random source again. The first engine is not ticked from here
    // on, since its system would draw from the same source and upset the replay.
    Engine again;  // same seed, same steps: the same particles
    ParticleSystem* replay = run(again);
    ASSERT_EQ(replay->particleCount(), count);
    EXPECT_EQ(replay->WorldPosition(0), first);
}

TEST_F(ParticleTest, EmissionRatesBurstsDelaysAndTheParticleLimit) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleSystem::Burst> bursts;
        int maxParticles;
        float duration;
        bool looping;
        float startDelay;
        int steps;
        int expected;
    };
    // With steps of 0.02 s, 75 steps are 1.5 s, but the rate of 50 ends with the 1 s cycle: 50. 55
    // steps are 1.1 s, so the 0.5 s loop fires at 0, 0.5 and 1.0: 30. 35 steps are 0.7 s, and the
    // delay leaves 0.2 s at 50: 10. The last case has to be cut to the limit before it is turned
    // into an int or added up, since it would overflow one.
    const Case cases[] = {
        {"rate over one cycle", 50, {}, 1000, 1, false, 0, 75, 50},
        {"burst beyond the limit", 0, {{0, 500}}, 100, 1, false, 0, 5, 100},
        {"a burst in every loop", 0, {{0, 10}}, 1000, 0.5f, true, 0, 55, 30},
        {"delayed start", 50, {}, 1000, 5, false, 0.5f, 35, 10},
        {"a rate and a burst far beyond the limit", 1e30f, {{0, INT_MAX}}, 50, 0.01f, true, 0, 3, 50},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = MakeEmitter(engine, c.what, {0, 0, 0}, 0);
        ps->rateOverTime = c.rate;
        ps->bursts = c.bursts;
        ps->maxParticles = c.maxParticles;
        ps->duration = c.duration;
        ps->looping = c.looping;
        ps->startDelay = c.startDelay;
        // A life of 100 s outlasts the runs, so the count alive equals the count emitted.
        ps->startLifetime = 100;
        ps->gameObject().SetActive(true);
        engine.Run(c.steps, STEP);
        EXPECT_NEAR(ps->particleCount(), c.expected, 1) << c.what;
        Destroy(&ps->gameObject());
    }
}

TEST_F(ParticleTest, LocalParticlesFollowTheObjectAndFallInWorldDown) {
    // Both objects are turned by 90 degrees, so gravity applied in the object's own axes would
    // show up as movement along x.
    ParticleSystem* local = MakeEmitter(engine, "Local", {0, 0, 0}, 90);
    ParticleSystem* world = MakeEmitter(engine, "World", {0, 0, 0}, 90);
    world->simulationSpace = ParticleSystem::SimulationSpace::World;
    for (ParticleSystem* ps : {local, world}) {
        ps->startSpeed = 0;
        ps->gravityModifier = 1;
        ps->gameObject().SetActive(true);
        ps->Emit(1);
    }
    engine.Run(50, STEP);
    for (ParticleSystem* ps : {local, world}) {
        EXPECT_NEAR(ps->WorldPosition(0).x, 0, 1e-3f) << ps->gameObject().name();
        EXPECT_NEAR(ps->WorldPosition(0).y, -5.0f, 0.15f)
            << "half g t^2 in world units, turned object or not";
        // No step runs after the move. WorldPosition applies the object's present transform to a
        // local particle, so that one jumps by 3 at once, while the world particle stays put.
        ps->transform().SetPosition({3, 0, 0});
    }
    EXPECT_NEAR(local->WorldPosition(0).x, 3, 1e-3f);
    EXPECT_NEAR(world->WorldPosition(0).x, 0, 1e-3f);
}

TEST_F(ParticleTest, PlayAndStopCascadeToChildSystems) {
    ParticleSystem* parent = MakeEmitter(engine, "Parent", {0, 0, 0}, 0);
    ParticleSystem* child = MakeEmitter(engine, "Child", {0, 0, 0}, 0);
    child->transform().SetParent(&parent->transform());
    for (ParticleSystem* ps : {parent, child}) {
        ps->playOnAwake = false;
        ps->looping = true;
        ps->rateOverTime = 50;
    }
    parent->gameObject().SetActive(true);
    child->gameObject().SetActive(true);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    engine.Run(10, STEP);
    EXPECT_GT(child->particleCount(), 0);
    // The first argument includes the children and the second clears the particles, so the counts
    // are zero with no step in between.
    parent->Stop(true, true);
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_EQ(parent->particleCount(), 0);
}

TEST(ParticleTemplate, FieldsLoadFromTemplateData) {
    RegisterEngineComponents();
    // The layers need their names before the template loads, since collidesWith turns names into
    // mask bits.
    Layers::Define(12, "ParticleTestA");
    Layers::Define(13, "ParticleTestB");
    Engine engine;
    auto prefab = Prefab::FromJson(R"({"name": "Sparks", "components": [{"type": "ParticleSystem",
        "duration": 0.5, "looping": false, "startLifetime": [0.2, 0.6], "startSpeed": 3,
        "startColor": ["#ff0000", [0, 0, 1, 1]], "sizeOverLifetime": [1, 0], "simulationSpace": "World",
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]}, "maxParticles": 50,
        "shape": {"type": "Circle", "radius": 0.2, "arc": 90},
        "collision": {"enabled": true, "collidesWith": ["ParticleTestA", "ParticleTestB"], "dampen": 0.3},
        "sortingOrder": 7}]})",
                                   "Test/particles/sparks");
    ASSERT_NE(prefab, nullptr);
    GameObject* obj = prefab->Instantiate({}, {});
    auto* ps = obj->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FLOAT_EQ(ps->startLifetimeConstant(), 0.6f);
    EXPECT_EQ(ps->startLifetime, FloatRange(0.2f, 0.6f));
    EXPECT_EQ(ps->startColorA, Color(1, 0, 0, 1));
    EXPECT_EQ(ps->startColorB, Color(0, 0, 1, 1));
    EXPECT_EQ(ps->sizeOverLifetimeEnd, 0.0f);
    EXPECT_EQ(ps->simulationSpace, ParticleSystem::SimulationSpace::World);
    EXPECT_EQ(ps->shape.type, ParticleSystem::ShapeType::Circle);
    EXPECT_EQ(ps->collision.collidesWith, (1u << 12) | (1u << 13));
    EXPECT_FLOAT_EQ(ps->collision.dampen, 0.3f);
    EXPECT_EQ(ps->sortingOrder, 7);
    engine.Run(2, STEP);
    EXPECT_EQ(ps->particleCount(), 12) << "plays on activation";
    for (int i = 0; i < ps->particleCount(); ++i) {
        Vec2 p = ps->WorldPosition(i);
        // Start radius 0.2 plus at most two steps at speed 3, which is 0.12, gives 0.32; the last
        // term is for rounding.
        EXPECT_LE(p.Length(), 0.2f + 2 * 3 * STEP + 1e-4f);
        EXPECT_GE(p.y, 0.0f) << "a 90 degree arc around the up axis";
    }
}

// The particle array is made at its full size, so a template cannot ask for billions.
TEST(ParticleTemplate, CountsBeyondWhatAnEffectHoldsKeepTheDefaultAndWarn) {
    RegisterEngineComponents();
    Engine engine;
    // The values are out of range in different ways: a huge count, a negative one, one beyond 32
    // bits, and a rate beyond the largest float.
    for (const char* fields : {R"("maxParticles": 2147483647)", R"("maxParticles": -1)",
                               R"("bursts": [[0, 9999999999]])", R"("rateOverTime": 1e39)"}) {
        int warnings = 0;
        Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
        auto prefab = Prefab::FromJson(std::string(R"({"components": [{"type": "ParticleSystem", )") + fields + "}]}",
                                       "Test/particles/huge");
        ASSERT_NE(prefab, nullptr) << fields;
        const ParticleSystem& ps = *prefab->InstantiateInactive({}, {})->GetComponent<ParticleSystem>();
        Log::SetSink({});
        EXPECT_EQ(warnings, 1) << fields;
        // Compared with a fresh component, not with written numbers, so the test still holds when
        // a default changes.
        EXPECT_EQ(ps.maxParticles, ParticleSystem().maxParticles) << fields;
        EXPECT_TRUE(ps.bursts.empty()) << fields;
        EXPECT_EQ(ps.rateOverTime, ParticleSystem().rateOverTime) << fields;
    }
}

TEST(ParticleTemplate, BlendModeLoadsByNameAndDefaultsToAlpha) {
    RegisterEngineComponents();
    // A missing field is silent, while an unknown name or a number falls back to Alpha with a
    // warning. The field text brings its own comma, so the empty case still forms valid JSON.
    const struct {
        const char* field;  // extra template text
        BlendMode expected;
        bool expectWarning;
    } cases[] = {
        {"", BlendMode::Alpha, false},
        {R"(, "blendMode": "Additive")", BlendMode::Additive, false},
        {R"(, "blendMode": "Multiply")", BlendMode::Multiply, false},
        {R"(, "blendMode": "Glowing")", BlendMode::Alpha, true},
        {R"(, "blendMode": 1)", BlendMode::Alpha, true},
    };
    std::vector<std::string> warnings;
    struct SinkGuard {
        ~SinkGuard() { Log::SetSink({}); }  // also when an assertion leaves early
    } guard;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) warnings.emplace_back(line);
    });
    for (const auto& c : cases) {
        Engine engine;
        warnings.clear();
        auto prefab = Prefab::FromJson(
            std::string(R"({"name": "Glow", "components": [{"type": "ParticleSystem")") + c.field + "}]}",
            "Test/particles/glow");
        ASSERT_NE(prefab, nullptr) << c.field;
        auto* ps = prefab->Instantiate({}, {})->GetComponent<ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(ps->blendMode, c.expected) << c.field;
        EXPECT_EQ(!warnings.empty(), c.expectWarning) << c.field;
    }
}

// Two half-transparent dim orange particles overlapping over a grey background, drawn by a camera into a
// render texture: 10 px per unit, world (0, 0) at pixel (20, 20).
struct ParticleBlendTest : render_test::HeadlessFixture {};

TEST_F(ParticleBlendTest, AdditiveParticlesBrightenWhatLiesBeneathWhereTheyOverlap) {
    RenderTexture target(40, 40);
    engine::Camera* cam = MakeCamera(render_test::GREY, 2);
    cam->targetTexture = &target;
    const struct {
        BlendMode mode;
        // Red as an example, over a grey of 64: Alpha gives 0.5 * 128 + 0.5 * 64 = 96 (0x60), then
        // 64 + 48 = 112 (0x70). Additive gives 64 + 64 = 128 (0x80), then 192 (0xC0).
        uint32_t single, overlap;
    } cases[] = {
        // 0.5 of (128, 64, 0) plus half of what is beneath: the background shows less under the overlap.
        {BlendMode::Alpha, 0x604020FFu, 0x704010FFu},
        // (64, 32, 0) added to what is beneath, once and twice: nothing gets darker.
        {BlendMode::Additive, 0x806040FFu, 0xC08040FFu},
    };
    for (const auto& c : cases) {
        ParticleSystem* ps = MakeEmitter(engine, "Fx", {-0.5f, 0, 0}, 0);
        // World space leaves the first particle behind when the object moves, so one system can
        // lay down two that overlap.
        ps->simulationSpace = ParticleSystem::SimulationSpace::World;
        ps->startSpeed = 0;
        ps->startSize = 1.4f;
        ps->startLifetime = 100;
        ps->startColorA = ps->startColorB = Color::Rgba8(128, 64, 0, 128);
        ps->blendMode = c.mode;
        ps->gameObject().SetActive(true);
        ps->sprite = Resources::LoadSprite("builtin/square");
        ps->Emit(1);  // covers x in [-1.2, 0.2]
        ps->transform().SetPosition({0.5f, 0, 0});
        ps->Emit(1);  // covers x in [-0.2, 1.2]
        Frame();
        auto pic = target.ReadPixels();
        ASSERT_TRUE(pic);
        ASSERT_EQ(ps->particleCount(), 2);
        // Compares red, green and blue with a slack of 3 for rounding. Alpha is the lowest byte,
        // which the loop skips by starting at 8.
        auto near = [](uint32_t a, uint32_t b) {
            for (int shift = 8; shift < 32; shift += 8)
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 3) return false;
            return true;
        };
        // At 10 px per unit, x = 12 is world -0.8, in the first particle; 20 is 0, in both; 28 is
        // 0.8, in the second; 36 is 1.6, past both, and shows the background.
        const struct {
            int x;
            uint32_t expected;
        } samples[] = {{12, c.single}, {20, c.overlap}, {28, c.single}, {36, render_test::GREY}};
        for (const auto& s : samples) {
            uint32_t got = pic->GetPixelRgba8(s.x, 20);
            EXPECT_TRUE(near(got, s.expected))
                << "blend " << int(c.mode) << " at x " << s.x << ": " << render_test::Hex(got)
                << ", expected " << render_test::Hex(s.expected);
        }
        // Gone before the next mode draws, or its particles would add to that picture.
        Destroy(&ps->gameObject());
    }
}

}  // namespace
