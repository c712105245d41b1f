// Render components made from template data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/RegisterEngine.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

// Collects every log line above Info, so a test can require that a template loads silently or that
// it complains about a given value.
struct RenderTemplateTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> warnings;
    static void SetUpTestSuite() { RegisterEngineComponents(); }
    void SetUp() override {
        // The sink captures this fixture by pointer, so TearDown has to replace it before the
        // fixture is destroyed.
        Log::SetSink([this](LogLevel l, std::string_view s) {
            if (l != LogLevel::Info) warnings.emplace_back(s);
        });
    }
    void TearDown() override { Log::SetSink({}); }
};

TEST_F(RenderTemplateTest, FieldsOfEveryRenderComponentAreRead) {
    // Both names are defined before the JSON is read, because the template refers to them by
    // string: "rtpl_fx" must become layer 13 and "Front" sorting layer 3.
    Layers::Define(13, "rtpl_fx");
    Renderable::DefineSortingLayer("Front", 3);
    auto p = Prefab::FromJson(R"({
        "name": "Thing",
        "components": [
            {"type": "SpriteRenderer", "sprite": "builtin/circle", "color": "#ff000080", "flipX": true,
             "flipY": true, "sortingOrder": 7, "sortingLayer": "Front"},
            {"type": "Camera", "orthographicSize": 3, "depth": 2, "cullingMask": ["Default", "rtpl_fx"],
             "backgroundColor": "#102030"},
            {"type": "LineRenderer", "positions": [[0, 0], [1, 2, 3]], "startWidth": 0.5, "loop": true,
             "useWorldSpace": false, "sortingLayer": 2},
            {"type": "TrailRenderer", "time": 2, "minVertexDistance": 0.5, "emitting": false, "endWidth": 0.3}
        ]
    })",
                              "Test/render_thing");
    ASSERT_TRUE(p);
    GameObject* g = p->Instantiate({}, {});
    auto* sr = g->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sr);
    EXPECT_EQ(sr->sprite, Resources::LoadSprite("builtin/circle"));
    // The last two hex digits are alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(sr->color.a, 128 / 255.0f, 1e-6);
    EXPECT_TRUE(sr->flipX && sr->flipY);
    EXPECT_EQ(sr->sortingOrder, 7);
    EXPECT_EQ(sr->sortingLayer, 3);
    EXPECT_TRUE(sr->isRegistered());

    auto* cam = g->GetComponent<Camera>();
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3);
    EXPECT_EQ(cam->depth, 2);
    // A list of layer names becomes one bit per layer: Default is bit 0 and rtpl_fx bit 13, which
    // gives 0x2001.
    EXPECT_EQ(cam->cullingMask, (1u << 0) | (1u << 13));
    // A colour of six digits carries no alpha and is read as opaque, hence the FF at the end.
    EXPECT_EQ(cam->backgroundColor.ToRgba8(), 0x102030FFu);
    EXPECT_EQ(Camera::main(), cam);

    auto* line = g->GetComponent<LineRenderer>();
    ASSERT_TRUE(line);
    // A point of two numbers gets z = 0, so [0, 0] and [1, 2, 3] can stand in one list.
    EXPECT_EQ(line->positions, (std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}}));
    EXPECT_FLOAT_EQ(line->startWidth, 0.5f);
    EXPECT_TRUE(line->loop);
    EXPECT_FALSE(line->useWorldSpace);
    // A sorting layer may also be given as a number, which is used as it is; the sprite above gave
    // a name.
    EXPECT_EQ(line->sortingLayer, 2);

    auto* trail = g->GetComponent<TrailRenderer>();
    ASSERT_TRUE(trail);
    EXPECT_FLOAT_EQ(trail->time, 2);
    EXPECT_FLOAT_EQ(trail->minVertexDistance, 0.5f);
    EXPECT_FALSE(trail->emitting);
    EXPECT_FLOAT_EQ(trail->endWidth, 0.3f);
    // The message is evaluated only when the check fails, and then the list has an entry for
    // front() to return.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(RenderTemplateTest, BadValuesWarnAndKeepTheDefaults) {
    // The second column is a piece of text the first warning must contain, not the whole line.
    const struct {
        const char* component;
        const char* warning;
    } cases[] = {
        {R"({"type": "SpriteRenderer", "sortingLayer": "Nowhere"})", "unknown sorting layer 'Nowhere'"},
        {R"({"type": "Camera", "cullingMask": ["no such layer"]})", "cullingMask"},
        {R"({"type": "Camera", "cullingMask": true})", "cullingMask"},
        {R"({"type": "LineRenderer", "positions": [[0, 0], [1]]})", "positions"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that front() below belongs to this component and not to an
        // earlier one.
        warnings.clear();
        auto p = Prefab::FromJson(std::string(R"({"name": "Bad", "components": [)") + c.component + "]}",
                                  "Test/render_bad");
        // A bad value does not make the template fail: the prefab still loads and can be
        // instantiated.
        ASSERT_TRUE(p) << c.component;
        GameObject* g = p->Instantiate({}, {});
        ASSERT_FALSE(warnings.empty()) << c.component;
        EXPECT_NE(warnings.front().find(c.warning), std::string::npos) << warnings.front();
        // Each case holds a single component, so just one of these three blocks runs per pass.
        if (auto* sr = g->GetComponent<SpriteRenderer>()) {
            EXPECT_EQ(sr->sortingLayer, 0);
        }
        if (auto* cam = g->GetComponent<Camera>()) {
            EXPECT_EQ(cam->cullingMask, ~0u);
        }
        if (auto* line = g->GetComponent<LineRenderer>()) {
            // One bad point discards the whole list: [0, 0] is valid but is dropped along with
            // [1].
            EXPECT_TRUE(line->positions.empty());
        }
        Destroy(g);
    }
}

}  // namespace
