/*
 * Checks the layer table and the masks built from it against layer names resolved through the
 * engine, then checks the tag strings through a real object's own comparison. Expected masks are
 * put together from names at run time, so they hold whatever slot a layer has. Layer names are
 * engine-wide state, so both layer tests define them before reading any.
 */
#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/LayermaskMgr.h"
#include "core/Tags.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"

using L = LayermaskMgr;

namespace {

TEST(LayermaskTest, LayerTableNamesSixteenSlotsClearOfTheEngineOnes) {
    L::DefineLayers();
    std::set<int> indices;
    for (const auto& slot : L::LayerTable()) {
        SCOPED_TRACE(std::string(slot.name));
        EXPECT_GE(slot.index, 8) << "0-7 are the engine's (\"UI\" is 5)";
        EXPECT_LT(slot.index, engine::Layers::COUNT);
        EXPECT_EQ(engine::Layers::NameToLayer(slot.name), slot.index);
        indices.insert(slot.index);
    }
    // The set drops repeats, so two of sixteen rows sharing a slot would leave it at 15.
    EXPECT_EQ(indices.size(), 16u);
    EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5) << "the engine's layers are untouched";
}

TEST(LayermaskTest, EachMaskHoldsExactlyItsLayers) {
    L::DefineLayers();  // another suite may have renamed a slot for its own use
    const std::vector<std::string_view> element = {"element", "human",  "solid", "flying", "tree",  "spark",
                                                   "gas",     "liquid", "fire",  "powder", "animal"};
    // Takes the list by value, so adding "Weapon" for one row leaves the shared element list as it
    // was for the others.
    auto plus = [](std::vector<std::string_view> v, std::string_view extra) {
        v.push_back(extra);
        return v;
    };
    struct Case {
        const char* mask;
        uint32_t value;
        std::vector<std::string_view> layers;
    };
    const std::vector<Case> cases = {
        {"maskWeapon", L::maskWeapon(), {"Weapon"}},
        {"maskCorePlanet", L::maskCorePlanet(), {"corePlanet"}},
        {"maskDebris", L::maskDebris(), {"debris"}},
        {"maskGround", L::maskGround(), {"debris", "element", "ground", "wall", "solid"}},
        {"maskElement", L::maskElement(), element},
        {"maskTriggerEraser", L::maskTriggerEraser(), plus(element, "Weapon")},
        {"maskSolid", L::maskSolid(), {"solid"}},
        {"maskAnimal", L::maskAnimal(), {"human", "flying", "animal"}},
        {"maskWood", L::maskWood(), {"tree"}},
        {"maskWater", L::maskWater(), {"liquid"}},
        {"maskBullet", L::maskBullet(), element},
        {"maskUranium", L::maskUranium(), plus(element, "Weapon")},
        {"maskBlackHoleEffect",
         L::maskBlackHoleEffect(),
         {"Weapon", "human", "flying", "tree", "spark", "gas", "fire", "powder", "animal"}},
        {"maskUraniumEffect", L::maskUraniumEffect(), {"human", "flying", "tree", "animal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        uint32_t expected = 0;
        for (std::string_view name : c.layers) {
            int layer = engine::Layers::NameToLayer(name);
            // Stops before the shift below, which is undefined for a negative layer number.
            ASSERT_GE(layer, 0) << name;
            expected |= 1u << layer;
        }
        EXPECT_EQ(c.value, expected);
        // Catches a name listed twice in a row, which the OR above would hide: {"tree", "tree"}
        // sets one bit but has size 2.
        EXPECT_EQ(std::popcount(c.value), int(c.layers.size()));
    }
    EXPECT_EQ(L::maskElementSimple(), engine::Layers::NameToLayer("element")) << "a layer number, not a mask";
}

TEST(TagsTest, TagsAreDistinctAndComparedWithTheirExactCase) {
    std::set<std::string_view> distinct(Tags::ALL.begin(), Tags::ALL.end());
    EXPECT_EQ(distinct.size(), Tags::ALL.size());

    engine::Engine engine;
    engine::GameObject* limb = engine::GameObject::Create("limb");
    limb->SetTag(std::string(Tags::ElementTag_BodyPart));
    EXPECT_TRUE(limb->CompareTag(Tags::ElementTag_BodyPart));
    // The first three change only the case and the last ends in a space, so the comparison may
    // neither fold case nor trim.
    for (const char* other : {"BodyPart", "bodypart", "BODYPART", "bodyPart "})
        EXPECT_FALSE(limb->CompareTag(other)) << other;
    limb->SetTag(std::string(Tags::ElementTag_petFood));
    // This tag's text is all lower case although its constant is not, so code must use the
    // constant and not retype its name.
    EXPECT_TRUE(limb->CompareTag("petfood"));
    EXPECT_FALSE(limb->CompareTag("petFood"));
}

}  // namespace
