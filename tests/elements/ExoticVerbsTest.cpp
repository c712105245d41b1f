// The driver's `at X Y` on the special items: each shows the state a player watches it by.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ElementVerbs.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "elements/VirusElement.h"
#include "tests/elements/ElementTestSupport.h"

using elementtest::ElementFixture;
using T = DotElementType;

namespace {

// Registers the element verbs on a runner of its own once the base fixture is up, so each test can
// put the same question a driver script would.
struct ExoticVerbsTest : ElementFixture {
    ScriptRunner runner;
    void SetUp() override {
        ElementFixture::SetUp();
        AddElementVerbs(runner);
    }
    // Runs a one-line `at` script for one frame, reads the JSON it prints and returns the first
    // item of the wanted type. When none matches, it reports a failure and returns null JSON, on
    // which `contains` is false.
    nlohmann::json ItemAt(engine::Vec2 p, const char* type) {
        ScriptError err;
        auto script = Script::Parse("at " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n", err);
        EXPECT_TRUE(script && runner.Load(std::move(*script), err)) << err.message;
        testing::internal::CaptureStdout();
        runner.Advance(worldtest::FRAME);
        const nlohmann::json out =
            nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
        for (const auto& item : out["items"])
            if (item["type"] == type) return item;
        ADD_FAILURE() << type << " not in " << out.dump();
        return {};
    }
};

TEST_F(ExoticVerbsTest, AtShowsTheRemainingLifeThePiecesLeftAndTheVirusState) {
    const struct {
        T type;
        const char* name;
        engine::Vec2 at;
        std::vector<const char*> keys;
    } cases[] = {
        {T::BlackHole, "BlackHole", {-1.5f, 2}, {"remaining", "scale"}},
        {T::WhiteHole, "WhiteHole", {1.5f, 2}, {"remaining", "scale"}},
        {T::Uranium, "Uranium", {0, 3}, {"remaining", "pieces"}},
        {T::Plasma, "Plasma", {-1.5f, 3.5f}, {"remaining"}},
    };
    for (const auto& c : cases) Spawn(c.type, c.at);
    Spawn(T::Virus, {1.5f, 3.5f})->GetComponent<VirusElement>()->Freeze(false);
    // Half a second holds one whole interval of 0.3125 s but not two (0.625 s), so exactly one
    // piece of the uranium is gone below.
    Wait(0.5f);
    for (const auto& c : cases) {
        // The position is read back after the wait, because an item may have moved from where it
        // was spawned.
        const engine::Vec3 p = Live(c.type).back()->transform().position();
        const nlohmann::json item = ItemAt(p.xy(), c.name);
        for (const char* key : c.keys) EXPECT_TRUE(item.contains(key)) << c.name << " " << key;
    }
    // `lifeTime` stays the full length while `remaining` counts down: after 0.5 s they must differ
    // by 0.5, give or take 0.05.
    EXPECT_NEAR(
        ItemAt(Live(T::BlackHole)[0]->transform().position().xy(), "BlackHole")["remaining"].get<float>(),
        Live(T::BlackHole)[0]->lifeTime - 0.5f, 0.05f);
    EXPECT_EQ(ItemAt({0, 3}, "Uranium")["pieces"], 15) << "one piece gone each 0.3125 s";
    const nlohmann::json frozen = ItemAt(Live(T::Virus)[0]->transform().position().xy(), "Virus");
    EXPECT_EQ(frozen["isFreezing"], true);
    EXPECT_EQ(frozen["canMoving"], false);
}

}  // namespace
