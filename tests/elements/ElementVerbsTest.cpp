// The driver's `at X Y`: what lies at a world point, with its burning state.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/ElementVerbs.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "elements/CoalElement.h"
#include "tests/elements/ElementTestSupport.h"

using elementtest::ElementFixture;
using T = DotElementType;

namespace {

// Runs the `at` verb the way a script does and checks the JSON it prints. Each query is parsed as
// a one-line script, loaded into the runner and advanced by one frame while standard output is
// captured. The world comes from the element fixture, whose set-up has to run before the verbs are
// added.
struct ElementVerbsTest : ElementFixture {
    ScriptRunner runner;
    void SetUp() override {
        ElementFixture::SetUp();
        AddElementVerbs(runner);
    }
    // Runs one `at` line; its printed JSON.
    nlohmann::json At(const std::string& args) {
        ScriptError err;
        auto script = Script::Parse("at " + args + "\n", err);
        // A script that did not parse stops at the first operand, so the empty result is never
        // moved from. The expectation does not end the helper.
        EXPECT_TRUE(script && runner.Load(std::move(*script), err)) << err.message;
        // Capturing starts after loading, so the text to parse is just what the advanced frame
        // prints.
        testing::internal::CaptureStdout();
        runner.Advance(worldtest::FRAME);
        return nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
    }
};

TEST_F(ElementVerbsTest, AtListsTheItemsUnderAPointWithTheirBurningState) {
    auto* coal = SpawnAs<CoalElement>(T::Coal, {0, 1});
    Spawn(T::Stone, {0.3f, 1});
    nlohmann::json stone = At("0.3 1")["items"];
    ASSERT_EQ(stone.size(), 1u);
    EXPECT_EQ(stone[0]["type"], "Stone");
    EXPECT_NEAR(stone[0]["position"][0].get<float>(), 0.3f, 1e-6f);
    EXPECT_FALSE(stone[0].contains("isFiring")) << "stone has no burning state";
    // The point is slightly off the coal's centre at (0, 1), which shows that a query matches an
    // item's extent and not just its exact position.
    nlohmann::json cold = At("0.02 1.03")["items"];
    ASSERT_EQ(cold.size(), 1u);
    EXPECT_EQ(cold[0]["type"], "Coal");
    EXPECT_EQ(cold[0]["isFiring"], false);
    coal->Fire(-1);
    Tick();
    const engine::Vec2 flame = coal->Flame()->transform().position().xy();
    nlohmann::json lit = At(std::to_string(flame.x) + " " + std::to_string(flame.y));
    bool isCoalBurning = false, isFlameLooping = false;
    for (const auto& item : lit["items"]) {
        isCoalBurning =
            isCoalBurning || (item["type"] == "Coal" && item["isFiring"] == true && item["hasFlame"] == true);
        isFlameLooping = isFlameLooping || (item["type"] == "Fire" && item["isLooping"] == true);
    }
    EXPECT_TRUE(isFlameLooping) << lit.dump();
    // The flame may sit away from the coal's centre, so whether the coal is listed there depends
    // on the distance. A flame at (0, 1.08) has to be reported without the coal, one at (0, 1.02)
    // together with it.
    const bool isOnCoal = std::fabs(flame.x) < 0.05f && std::fabs(flame.y - 1) < 0.05f;
    EXPECT_EQ(isCoalBurning, isOnCoal) << lit.dump();
    // The coal among what lies there (its own flame may be listed before it).
    const nlohmann::json under = At("0 1");
    // Stays null unless a Coal item is found, which the assertion after the loop relies on.
    nlohmann::json burning;
    for (const auto& item : under["items"])
        if (item["type"] == "Coal") burning = item;
    ASSERT_FALSE(burning.is_null()) << under.dump();
    EXPECT_EQ(burning["isFiring"], true);
    EXPECT_EQ(burning["hasFlame"], true);
    EXPECT_EQ(At("2 3")["items"], nlohmann::json::array()) << "nothing there";
    ScriptError err;
    auto bad = Script::Parse("at 1\n", err);
    // The line parses, and it is loading that refuses the missing second number.
    EXPECT_FALSE(runner.Load(std::move(*bad), err)) << "two numbers";
}

}  // namespace
