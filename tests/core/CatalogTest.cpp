/*
 * Holds the static item table of GameConfig to fixed expectations in two ways: loops over the
 * catalog rows check the rules that tie the columns together, and tables of literal cases check
 * what the lookups answer for chosen types. Both are needed, since a row can be consistent with
 * itself and still carry a wrong number. The lock list is the state these tests change, so the
 * fixture resets it after each one.
 */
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
    // The list that Unlock shortens belongs to GameConfig, not to the fixture, so without this
    // reset a test that unlocks something would change what the next one finds.
    void TearDown() override { GameConfig::ResetLocks(); }
};

TEST_F(CatalogTest, ToolbarItemsHaveNameAndModeAndNoOtherTypeHasAMode) {
    std::map<SpawnType, int> perMode;
    std::set<int> orders;
    std::set<std::string> buttons;
    for (const auto& row : GameConfig::Catalog()) {
        SCOPED_TRACE(row.typeName);
        // A place above zero is taken as the sign of a toolbar item; mode and button must then
        // both be present, and otherwise both absent.
        const bool onToolbar = row.toolbarOrder > 0;
        EXPECT_EQ(onToolbar, row.spawnType.has_value());
        EXPECT_EQ(onToolbar, row.toolbarButton != nullptr);
        // Rows off the toolbar stop here: their button is null and cannot be turned into a string,
        // and their mode is empty.
        if (!onToolbar) continue;
        EXPECT_TRUE(GameConfig::DisplayName(row.type).has_value());
        EXPECT_EQ(std::string(row.toolbarButton).rfind("bt_", 0), 0u);
        // Looks the type up backwards. If two types shared a button name, at least one of them
        // would get the other's type and fail here.
        EXPECT_EQ(GameConfig::FindByToolbarButton(row.toolbarButton), row.type);
        ++perMode[*row.spawnType];
        orders.insert(row.toolbarOrder);
        buttons.insert(row.toolbarButton);
    }
    EXPECT_EQ(buttons.size(), 151u) << "button names are unique";
    // The counts per mode below add up to 26 + 13 + 11 + 101 = 151 rows, so 151 distinct values
    // mean that no two rows share one. With the lowest at 1 and the highest at 151, the numbering
    // has no gap either. An ASSERT, because begin and rbegin of an empty set must not be
    // dereferenced.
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
// are not on the toolbar, toolbar items without caps, plant buttons selecting the grown plant, tabs
// that a player would not guess from the type.
TEST_F(CatalogTest, LookupsByValue) {
    using O = ObjectType;
    // An empty optional or button means that the lookup must report nothing, not that the column
    // goes untested. Pig, for example, has a name and a cap of 10 but no mode or button, and
    // CannonBomb has a cap of 30 without a name.
    struct Case {
        T type;
        int value;
        std::optional<std::string> name;
        std::optional<int> cap;
        std::optional<SpawnType> mode;
        std::string button;
        ObjectType tab;
    };
    const std::vector<Case> cases = {
        {T::Water, 0, "Water", {}, SpawnType::SpawnElement, "bt_water", O::NaturalElement},
        {T::Ash, 8, {}, {}, {}, "", O::None},
        {T::Ladybug, 9, "Bug", 100, SpawnType::SpawnSeed, "bt_bug", O::Animal},
        {T::SeedTree, 11, "Seed", {}, {}, "", O::None},
        {T::Tree, 12, "Tree", 25, SpawnType::SpawnSeed, "bt_seed", O::Plant},
        {T::GunPowder, 13, "GunPowder", {}, SpawnType::SpawnElement, "bt_gunpowder", O::Explosives},
        {T::Thunder, 32, "Thunder", {}, SpawnType::SpawnSeed, "bt_thunder", O::NaturalElement},
        {T::LianaSeed, 31, "Liana Seed", 10, {}, "", O::None},
        {T::FlameGun, 51, "FlameThrower", 5, SpawnType::SpawnSeed, "bt_flamegun", O::GunWeapon},
        {T::SnowLord, 65, "SnowWitch", {}, SpawnType::SpawnHuman, "bt_snowlord", O::Human},
        {T::Duckweed, 70, "Duckweed", 50, {}, "", O::None},
        {T::RocketGun, 76, "Rocket", 5, SpawnType::SpawnSeed, "bt_rocketgun", O::GunWeapon},
        {T::Riffle, 78, "Rifle", 5, SpawnType::SpawnSeed, "bt_riffle", O::GunWeapon},
        {T::Uranium, 87, "Uranium", 30, SpawnType::SpawnSeed, "bt_uranium", O::Special},
        {T::AirPlane, 92, "Fighter Aircraft", 10, SpawnType::SpawnSeed, "bt_plane", O::Explosives},
        {T::ChoGath, 110, "Cho'Gath", 2, SpawnType::SpawnSeed, "bt_chogath", O::Animal},
        {T::Rocket, 113, "Rocket", 5, SpawnType::SpawnSeed, "bt_rocket", O::Explosives},
        {T::Slime, 117, "Slime", {}, SpawnType::SpawnSeed, "bt_slime", O::Human},
        {T::AstronautHat, 121, "Astronaut Hat", 10, SpawnType::SpawnSeed, "bt_astronautHat", O::Special},
        {T::LianaAutoRespawn, 135, "Immortal Liana", 5, SpawnType::SpawnSeed, "bt_lianaSeedAutoRespawn",
         O::Plant},
        {T::Pig, 142, "Pig", 10, {}, "", O::None},
        {T::Wolf, 159, {}, {}, {}, "", O::None},
        {T::CannonBomb, 169, {}, 30, {}, "", O::None},
        {T::Turret, 170, "Turret", 5, SpawnType::SpawnSeed, "bt_turret", O::Explosives},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Pins the enum's numbers as literals, so an enumerator inserted in the middle, which
        // would shift those after it, is noticed.
        EXPECT_EQ(static_cast<int>(c.type), c.value);
        auto name = GameConfig::DisplayName(c.type);
        EXPECT_EQ(name ? std::optional<std::string>(std::string(*name)) : std::nullopt, c.name);
        EXPECT_EQ(GameConfig::Cap(c.type), c.cap);
        EXPECT_EQ(GameConfig::HasCap(c.type), c.cap.has_value());
        EXPECT_EQ(GameConfig::SpawnMode(c.type), c.mode);
        EXPECT_EQ(GameConfig::ToolbarButton(c.type), c.button);
        EXPECT_EQ(GameConfig::Find(c.type)->category, c.tab);
    }
    EXPECT_EQ(GameConfig::FindByToolbarButton("bt_grassSeed"), T::Grass);
    EXPECT_EQ(GameConfig::FindByToolbarButton("bt_none"), std::nullopt);
}

// Which world counter each kind of item keeps: loose materials and tiles share the painting limit,
// sparks have their own, capped creatures and devices count per type, a seed counts as its plant.
// Capped weapons and a few capped animals keep no counter.
TEST_F(CatalogTest, CounterAndPlacementOfEachKindOfItem) {
    using K = GameConfig::CounterKind;
    using Pl = GameConfig::Placement;
    // Counter is compared as a whole, so the key matters even where the kind is not Dict: the
    // cases expect Water, value 0, with None, and the item's own type with DotElement and Spark.
    struct Case {
        T type;
        K kind;
        T key;  // the dictCountElement entry, for Dict
        Pl placement;
    };
    // SeedTree, SeedGrass and FlowerSeed count under Tree, Grass and Flower, but LianaSeed keeps
    // an entry of its own. The value 500, which is no item, gets no counter and plain placement.
    const std::vector<Case> cases = {
        {T::Water, K::DotElement, T::Water, Pl::Plain},
        {T::Brick, K::DotElement, T::Brick, Pl::Plain},
        {T::Ash, K::DotElement, T::Ash, Pl::Plain},
        {T::UnBreakableWall, K::DotElement, T::UnBreakableWall, Pl::Plain},
        {T::Spark, K::Spark, T::Spark, Pl::Plain},
        {T::Fire, K::None, T::Water, Pl::Plain},
        {T::Snow, K::Dict, T::Snow, Pl::Plain},
        {T::Pistol, K::None, T::Water, Pl::Plain},
        {T::Crocodile, K::None, T::Water, Pl::Plain},
        {T::Ladybug, K::Dict, T::Ladybug, Pl::Plain},
        {T::CannonBomb, K::Dict, T::CannonBomb, Pl::Plain},
        {T::SeedTree, K::Dict, T::Tree, Pl::Plain},
        {T::SeedGrass, K::Dict, T::Grass, Pl::Plain},
        {T::FlowerSeed, K::Dict, T::Flower, Pl::Plain},
        {T::LianaSeed, K::Dict, T::LianaSeed, Pl::Plain},
        {T::Dog, K::Dict, T::Dog, Pl::RandomDog},
        {T::InfernoFire, K::Dict, T::InfernoFire, Pl::Tilted},
        {T::Thunder, K::None, T::Water, Pl::NoLimit},
        {static_cast<T>(500), K::None, T::Water, Pl::Plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(GameConfig::CounterOf(c.type), (GameConfig::Counter{c.kind, c.key}));
        EXPECT_EQ(GameConfig::PlacementOf(c.type), c.placement);
    }
}

TEST_F(CatalogTest, ValuesOutsideTheCatalogHaveNoEntry) {
    // The first two values lie just outside the range 0 to 170, the other two at the ends of
    // int32_t.
    for (int32_t v : {-1, 171, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(GameConfig::IsValidValue(v));
        // The cast checks nothing, so each lookup has to cope with a type that matches no
        // enumerator and answer with null, empty or false.
        auto type = static_cast<T>(v);
        EXPECT_EQ(GameConfig::Find(type), nullptr);
        EXPECT_FALSE(GameConfig::DisplayName(type).has_value());
        EXPECT_FALSE(GameConfig::HasCap(type));
        EXPECT_FALSE(GameConfig::SpawnMode(type).has_value());
    }
    // Narrowed to 32 bits this number becomes 0, which is Water and valid, so IsValidValue has to
    // judge the wide value as it stands.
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
    // Strictly rising values also rule out a type listed twice. The list runs from Ladybug, 9, to
    // Turret, 170.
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
    // The rows are walked in table order, not in the order of the lock list, so this compares sets
    // and looks at membership alone.
    EXPECT_EQ(column, std::set<T>(expected.begin(), expected.end()));
}

TEST_F(CatalogTest, UnlockRemovesOnceAndOnlyWhatIsLocked) {
    // A copy taken before the first unlock, which the test then edits by hand to predict the list.
    std::vector<T> expected = GameConfig::elementKelbrinLock();
    EXPECT_TRUE(GameConfig::Unlock(T::FlameGun));
    expected.erase(std::find(expected.begin(), expected.end(), T::FlameGun));
    EXPECT_EQ(GameConfig::elementKelbrinLock(), expected) << "the others keep their order";
    EXPECT_FALSE(GameConfig::IsLocked(T::FlameGun));

    // Unlock returns whether it removed something. The three refusals, for an item already
    // unlocked, one that never was locked and a value outside the catalog, must also leave the
    // list as it was.
    EXPECT_FALSE(GameConfig::Unlock(T::FlameGun)) << "a second unlock";
    EXPECT_FALSE(GameConfig::Unlock(T::Water)) << "never locked";
    EXPECT_FALSE(GameConfig::Unlock(static_cast<T>(999)));
    EXPECT_EQ(GameConfig::elementKelbrinLock(), expected);

    GameConfig::ResetLocks();
    EXPECT_EQ(GameConfig::elementKelbrinLock().size(), 19u);
    EXPECT_TRUE(GameConfig::IsLocked(T::FlameGun));
}

}  // namespace
