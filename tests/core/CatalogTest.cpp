#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/GameConfig.h"

namespace {

using T = DotElementType;

struct CatalogTest : ::testing::Test {
    void TearDown() override { GameConfig::ResetLocks(); }
};

TEST_F(CatalogTest, ToolbarItemsHaveNameAndModeAndNoOtherTypeHasAMode) {
    std::map<SpawnType, int> perMode;
    std::set<int> orders;
    std::set<std::string> buttons;
    for (const auto& row : GameConfig::Catalog()) {
        SCOPED_TRACE(row.typeName);
        const bool onToolbar = row.toolbarOrder > 0;
        EXPECT_EQ(onToolbar, row.spawnType.has_value());
        EXPECT_EQ(onToolbar, row.toolbarButton != nullptr);
        if (!onToolbar) continue;
        EXPECT_TRUE(GameConfig::DisplayName(row.type).has_value());
        EXPECT_EQ(std::string(row.toolbarButton).rfind("bt_", 0), 0u);
        EXPECT_EQ(GameConfig::FindByToolbarButton(row.toolbarButton), row.type);
        ++perMode[*row.spawnType];
        orders.insert(row.toolbarOrder);
        buttons.insert(row.toolbarButton);
    }
    EXPECT_EQ(buttons.size(), 151u) << "button names are unique";
    ASSERT_EQ(orders.size(), 151u) << "registration places are unique";
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(*orders.rbegin(), 151);
    EXPECT_EQ(perMode, (std::map<SpawnType, int>{{SpawnType::SpawnHuman, 26},
                                                 {SpawnType::SpawnPlatform, 13},
                                                 {SpawnType::SpawnElement, 11},
                                                 {SpawnType::SpawnSeed, 101}}));

    // The registration order lists each item once, at its place.
    auto items = GameConfig::ToolbarItems();
    ASSERT_EQ(items.size(), 151u);
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(GameConfig::Find(items[i])->toolbarOrder, int(i + 1));
}

// Rows where the catalog is easy to get wrong: names that differ from the type, caps on types that
// are not on the toolbar, toolbar items without caps, plant buttons selecting the grown plant.
TEST_F(CatalogTest, LookupsByValue) {
    struct Case {
        T type;
        int value;
        std::optional<std::string> name;
        std::optional<int> cap;
        std::optional<SpawnType> mode;
        std::string button;
    };
    const std::vector<Case> cases = {
        {T::Water, 0, "Water", {}, SpawnType::SpawnElement, "bt_water"},
        {T::Ash, 8, {}, {}, {}, ""},
        {T::Ladybug, 9, "Bug", 100, SpawnType::SpawnSeed, "bt_bug"},
        {T::SeedTree, 11, "Seed", {}, {}, ""},
        {T::Tree, 12, "Tree", 25, SpawnType::SpawnSeed, "bt_seed"},
        {T::Thunder, 32, "Thunder", {}, SpawnType::SpawnSeed, "bt_thunder"},
        {T::LianaSeed, 31, "Liana Seed", 10, {}, ""},
        {T::FlameGun, 51, "FlameThrower", 5, SpawnType::SpawnSeed, "bt_flamegun"},
        {T::SnowLord, 65, "SnowWitch", {}, SpawnType::SpawnHuman, "bt_snowlord"},
        {T::Duckweed, 70, "Duckweed", 50, {}, ""},
        {T::RocketGun, 76, "Rocket", 5, SpawnType::SpawnSeed, "bt_rocketgun"},
        {T::Riffle, 78, "Rifle", 5, SpawnType::SpawnSeed, "bt_riffle"},
        {T::AirPlane, 92, "Fighter Aircraft", 10, SpawnType::SpawnSeed, "bt_plane"},
        {T::ChoGath, 110, "Cho'Gath", 2, SpawnType::SpawnSeed, "bt_chogath"},
        {T::Rocket, 113, "Rocket", 5, SpawnType::SpawnSeed, "bt_rocket"},
        {T::Slime, 117, "Slime", {}, SpawnType::SpawnSeed, "bt_slime"},
        {T::LianaAutoRespawn, 135, "Immortal Liana", 5, SpawnType::SpawnSeed, "bt_lianaSeedAutoRespawn"},
        {T::Pig, 142, "Pig", 10, {}, ""},
        {T::Wolf, 159, {}, {}, {}, ""},
        {T::CannonBomb, 169, {}, 30, {}, ""},
        {T::Turret, 170, "Turret", 5, SpawnType::SpawnSeed, "bt_turret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(static_cast<int>(c.type), c.value);
        auto name = GameConfig::DisplayName(c.type);
        EXPECT_EQ(name ? std::optional<std::string>(std::string(*name)) : std::nullopt, c.name);
        EXPECT_EQ(GameConfig::Cap(c.type), c.cap);
        EXPECT_EQ(GameConfig::HasCap(c.type), c.cap.has_value());
        EXPECT_EQ(GameConfig::SpawnMode(c.type), c.mode);
        EXPECT_EQ(GameConfig::ToolbarButton(c.type), c.button);
    }
    EXPECT_EQ(GameConfig::FindByToolbarButton("bt_grassSeed"), T::Grass);
    EXPECT_EQ(GameConfig::FindByToolbarButton("bt_none"), std::nullopt);
}

TEST_F(CatalogTest, ValuesOutsideTheCatalogHaveNoEntry) {
    for (int32_t v : {-1, 171, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(GameConfig::IsValidValue(v));
        auto type = static_cast<T>(v);
        EXPECT_EQ(GameConfig::Find(type), nullptr);
        EXPECT_FALSE(GameConfig::DisplayName(type).has_value());
        EXPECT_FALSE(GameConfig::HasCap(type));
        EXPECT_FALSE(GameConfig::SpawnMode(type).has_value());
    }
    EXPECT_FALSE(GameConfig::IsValidValue(int64_t{1} << 32))
        << "a saved number is checked before it is narrowed";
    EXPECT_TRUE(GameConfig::IsValidValue(0));
    EXPECT_TRUE(GameConfig::IsValidValue(170));
}

TEST_F(CatalogTest, CappedTypesAndSharedLimitMaterials) {
    EXPECT_EQ(GameConfig::LIMIT_KELBRIN_ELEMENT().at(T::BlackHole), 10);
    EXPECT_EQ(GameConfig::dictNameKelbrinElement().at(T::SquidGameSolider), "Ragdoll Solider");
    auto cappedTypes = GameConfig::CappedTypes();
    EXPECT_EQ(cappedTypes.front(), T::Ladybug);
    EXPECT_EQ(cappedTypes.back(), T::Turret);
    for (size_t i = 1; i < cappedTypes.size(); ++i)
        EXPECT_LT(static_cast<int>(cappedTypes[i - 1]), static_cast<int>(cappedTypes[i])) << "table order";

    for (T t : {T::Water, T::GunPowder, T::Toxic, T::Acid, T::Vapor})
        EXPECT_TRUE(GameConfig::IsSharedLimitMaterial(t));
    for (T t : {T::Sand, T::Fire, T::Stone}) EXPECT_FALSE(GameConfig::IsSharedLimitMaterial(t));
}

TEST_F(CatalogTest, LockedListStartsWithTheNineteenItemsInOrder) {
    const std::vector<T> expected = {
        T::TeddyBear,       T::HuggyBlue,        T::Venom,           T::SpeakerMan,
        T::TrashBinMonster, T::BatMan,           T::TVMan,           T::FlameGun,
        T::MinimizeGun,     T::SoundGun,         T::FlareGun,        T::GatlingGun,
        T::TwinLightSaber,  T::Mjolnir,          T::ElectricRod,     T::GreenLightSaber,
        T::RedLightSaber,   T::PurpleLightSaber, T::YellowLightSaber};
    EXPECT_EQ(GameConfig::elementKelbrinLock(), expected);
    // The "locked" column of the rows names the same items.
    std::set<T> column;
    for (const auto& row : GameConfig::Catalog())
        if (row.isLockedAtStart) column.insert(row.type);
    EXPECT_EQ(column, std::set<T>(expected.begin(), expected.end()));
}

TEST_F(CatalogTest, UnlockRemovesOnceAndOnlyWhatIsLocked) {
    std::vector<T> expected = GameConfig::elementKelbrinLock();
    EXPECT_TRUE(GameConfig::Unlock(T::FlameGun));
    expected.erase(std::find(expected.begin(), expected.end(), T::FlameGun));
    EXPECT_EQ(GameConfig::elementKelbrinLock(), expected) << "the others keep their order";
    EXPECT_FALSE(GameConfig::IsLocked(T::FlameGun));

    EXPECT_FALSE(GameConfig::Unlock(T::FlameGun)) << "a second unlock";
    EXPECT_FALSE(GameConfig::Unlock(T::Water)) << "never locked";
    EXPECT_FALSE(GameConfig::Unlock(static_cast<T>(999)));
    EXPECT_EQ(GameConfig::elementKelbrinLock(), expected);

    GameConfig::ResetLocks();
    EXPECT_EQ(GameConfig::elementKelbrinLock().size(), 19u);
    EXPECT_TRUE(GameConfig::IsLocked(T::FlameGun));
}

}  // namespace
