/*
 * Builds prefabs from JSON text and checks what comes out of them: the object tree, the component
 * fields and the warnings logged on the way. A test component with several kinds of fields is
 * registered once for the suite, next to the shipped ones, so that the JSON can name it. Each test
 * gets its own engine and a log sink that gathers the messages that are not Info, which lets a
 * test tell refused data (no prefab, one warning) from data that loads with a default left in
 * place. The last test walks the resource folder and validates the templates found there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

struct Probe : Component {
    float speed = 0;
    int count = 0;
    bool flag = false;
    std::string label;
    Vec3 offset{};
    Color tint{};
    GameObject* target = nullptr;
    std::vector<float> steps;
    // Written by OnCreate, so it shows whether the field values were in place before the create
    // handler ran; looking at target after Instantiate could not prove that order.
    bool targetKnownAtCreate = false;
    void OnCreate() override { targetKnownAtCreate = target != nullptr; }
};

struct PrefabTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> warnings;
    static void SetUpTestSuite() {
        RegisterAllComponents();  // the shipped templates use every folder's classes
        // The names given here are the keys the tests write in their JSON. A key that is not
        // registered refuses the whole prefab, as the "nosuchfield" case below shows.
        ComponentRegistry::Get()
            .Add<Probe>("Probe")
            .Field("speed", &Probe::speed)
            .Field("count", &Probe::count)
            .Field("flag", &Probe::flag)
            .Field("label", &Probe::label)
            .Field("offset", &Probe::offset)
            .Field("tint", &Probe::tint)
            .Field("target", &Probe::target)
            .Field("steps", &Probe::steps);
    }
    void SetUp() override {
        Log::SetSink([this](LogLevel l, std::string_view s) {
            // Info lines are dropped because the tests count entries, and a harmless message would
            // upset those counts.
            if (l != LogLevel::Info) warnings.emplace_back(s);
        });
    }
    // The sink captures this fixture, so it has to be replaced before the fixture is destroyed.
    void TearDown() override { Log::SetSink({}); }
};

TEST_F(PrefabTest, BuildsTheTreeAndSetsFieldsBeforeActivation) {
    // The layer name must exist before the text is parsed, since an unknown layer name refuses the
    // prefab.
    Layers::Define(12, "probe");
    auto p = Prefab::FromJson(R"({
        "name": "Thing", "tag": "thing", "layer": "probe", "scale": [-1, 1],
        "components": [{"type": "Probe", "speed": 2.5, "count": 3, "flag": true, "label": "hi",
                        "offset": [1, 2], "tint": "#ff000080", "target": "arm/hand", "steps": [1, 2.5]}],
        "children": [{"name": "arm", "position": [1, 0], "children": [{"name": "hand", "active": false}]}]
    })", "Test/thing");
    ASSERT_TRUE(p);
    // The root goes to x = 5 with an x scale of -1, so the arm at local x = 1 ends up at 5 - 1 =
    // 4, which the last position check relies on.
    GameObject* g = p->Instantiate({5, 0, 0}, {});
    ASSERT_TRUE(g && g->activeInHierarchy());
    auto* probe = g->GetComponent<Probe>();
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->count, 3);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->label, "hi");
    // The JSON gives two numbers only; z stays 0.
    EXPECT_EQ(probe->offset, (Vec3{1, 2, 0}));
    // The last hex pair of the tint is the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(probe->steps, (std::vector<float>{1, 2.5f}));
    // The path "arm/hand" starts below the root, and it resolves even though the hand is inactive.
    ASSERT_NE(probe->target, nullptr);
    EXPECT_EQ(probe->target->name(), "hand");
    EXPECT_FALSE(probe->target->activeSelf());
    EXPECT_TRUE(probe->targetKnownAtCreate);
    EXPECT_EQ(g->tag(), "thing");
    EXPECT_EQ(g->layer(), 12);
    // the mirrored root puts the arm on the other side
    EXPECT_NEAR(g->transform().Find("arm")->position().x, 4, 1e-5);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PrefabTest, BadDataIsRefusedWholeWithAWarningNamingThePath) {
    // One fault per text, either in the structure or in a transform value, and the prefab is
    // refused as a whole. 1e39 is valid JSON but lies above the largest float, about 3.4e38; it is
    // tried on the root and on a child to show that nested objects are checked too.
    const char* cases[] = {
        "not json",
        R"({"components": [{"type": "NoSuchClass"}]})",
        R"({"components": [{"type": "Probe", "nosuchfield": 1}]})",
        R"({"layer": "nosuchlayer"})",
        R"({"position": [1, "x"]})",
        R"({"children": [1]})",
        R"({"position": [0, 0, 1e39]})",
        R"({"children": [{"scale": 1e39}]})",
    };
    for (const char* text : cases) {
        // Without this the count would carry over from the previous text and the check for exactly
        // one warning would fail.
        warnings.clear();
        EXPECT_FALSE(Prefab::FromJson(text, "Test/bad")) << text;
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_NE(warnings[0].find("Test/bad"), std::string::npos) << warnings[0];
    }
    EXPECT_EQ(Resources::LoadPrefab("Test/../../etc/passwd"), nullptr);
    EXPECT_EQ(Resources::LoadPrefab("No/such/template"), nullptr);
}

TEST_F(PrefabTest, WrongFieldValueKeepsTheDefaultAndWarns) {
    // Text where a float belongs costs that field only: speed keeps 0, and count, which comes
    // after it, is still set to 4.
    auto p = Prefab::FromJson(R"({"components": [{"type": "Probe", "speed": "fast", "count": 4}]})", "Test/soft");
    ASSERT_TRUE(p);
    GameObject* g = p->Instantiate({}, {});
    EXPECT_FLOAT_EQ(g->GetComponent<Probe>()->speed, 0);
    EXPECT_EQ(g->GetComponent<Probe>()->count, 4);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("speed"), std::string::npos);
}

TEST_F(PrefabTest, NumbersBeyondWhatAFieldHoldsKeepTheDefaultAndWarn) {
    // 1e39 is too large for a float, and 1e10 and -3e9 lie outside a 32-bit int, which spans
    // -2147483648 to 2147483647. In a vector or colour, one bad element spoils the whole value:
    // [1, 1e39, 0] must not leave its leading 1 behind in the tint.
    const struct {
        const char* field;
        const char* value;
    } cases[] = {
        {"speed", "1e39"}, {"count", "1e10"}, {"count", "-3e9"}, {"offset", "[1e39, 0]"}, {"tint", "[1, 1e39, 0]"},
    };
    for (const auto& c : cases) {
        warnings.clear();
        // Makes one JSON member, for example "speed": 1e39, which the next line puts behind the
        // component's type.
        const std::string field = std::string("\"") + c.field + "\": " + c.value;
        auto p = Prefab::FromJson(R"({"components": [{"type": "Probe", )" + field + "}]}", "Test/range");
        ASSERT_TRUE(p) << field;
        const Probe& probe = *p->Instantiate({}, {})->GetComponent<Probe>();
        // The four fields are compared on every pass although one was written, so a value that
        // strays into a neighbour is noticed as well.
        EXPECT_EQ(probe.speed, 0) << field;
        EXPECT_EQ(probe.count, 0) << field;
        EXPECT_EQ(probe.offset, Vec3{}) << field;
        EXPECT_EQ(probe.tint, Color{}) << field;
        ASSERT_EQ(warnings.size(), 1u) << field;
        EXPECT_NE(warnings[0].find(c.field), std::string::npos) << warnings[0];
    }
}

// Every template shipped under resources/ loads and all its components resolve.
TEST_F(PrefabTest, EveryShippedTemplateLoads) {
    namespace fs = std::filesystem;
    const fs::path root = Resources::Root();
    if (!fs::exists(root)) GTEST_SKIP() << "no resources folder";
    int checked = 0;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string rel = fs::relative(entry.path(), root).generic_string();
        // These files are JSON too but are not handed to LoadPrefab here.
        if (rel.ends_with(".meta.json") || rel.starts_with("MapData/") || rel.starts_with("Animations/")) continue;
        // Cuts the five characters of ".json", so "ui/panel.json" becomes "ui/panel", the form
        // LoadPrefab takes.
        std::string path = rel.substr(0, rel.size() - 5);
        const Prefab* p = Resources::LoadPrefab(path);
        EXPECT_NE(p, nullptr) << path;
        // EXPECT_NE does not end the test, so a null prefab has to be stepped over before
        // Validate; the remaining templates are still checked.
        if (!p) continue;
        std::vector<std::string> problems;
        p->Validate(problems);
        // The message after << is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        ++checked;
    }
    // Puts the count in the test report, where a run that found no templates shows up as 0 instead
    // of passing unnoticed.
    RecordProperty("templates", checked);
}

}  // namespace
