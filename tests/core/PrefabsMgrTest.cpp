/*
 * Tests the registry that maps element types and effect names to template paths and loads the
 * templates on request. Most tests run it over a temporary folder of four tiny templates, so it is
 * known which loads succeed; one compares the catalog's paths with the shipped files in both
 * directions. The resource root and cache are shared by the whole process, so set-up redirects
 * them and tear-down puts them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/PrefabsMgr.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "tests/common/CoreTestSupport.h"

using engine::LogLevel;
using T = DotElementType;

namespace {

// The registry over a resource folder of its own holding a few templates.
struct PrefabsMgrTest : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's folder. Tests
    // within one process share the path, which is why tear-down deletes it.
    std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / ("ombric-core-res-" + std::to_string(::getpid()));
    // Read while the fixture is constructed, before SetUp changes the root.
    std::string savedRoot = engine::Resources::Root();
    LogCapture log;
    GameMgr owner;  // never attached: the registry only keeps the reference
    std::unique_ptr<PrefabsMgr> registry;

    // Takes a resource path without its extension and names the template after the last part:
    // "DotElements/Animals/dog1" becomes dog1.json holding the name "dog1".
    void Write(const std::string& path) {
        auto file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"name":")" << file.stem().string() << R"("})";
    }
    void SetUp() override {
        for (const char* p :
             {"DotElements/water", "DotElements/Animals/dog1", "DotElements/Animals/dog2", "Effects/Smoke"})
            Write(p);
        engine::Resources::SetRoot(root.string());
        // Without this, a template cached under the old root could answer for the same path under
        // the new one.
        engine::Resources::ClearCache();
        registry = std::make_unique<PrefabsMgr>(owner);
    }
    void TearDown() override {
        // Goes first so that no template pointer the registry keeps outlives the cache clearing
        // below.
        registry.reset();
        engine::Resources::SetRoot(savedRoot);
        engine::Resources::ClearCache();
        // With an error code remove_all reports a failed delete instead of throwing, so leftovers
        // cannot fail a test.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

TEST_F(PrefabsMgrTest, EntriesAreTheRowsTemplatePaths) {
    // Catalog values that have no template: these seven and the run 152 to 159.
    std::set<int> without = {59, 63, 70, 117, 142, 168, 169};
    for (int v = 152; v <= 159; ++v) without.insert(v);
    std::set<std::string> paths;
    int entries = 0;
    for (const auto& row : GameConfig::Catalog()) {
        SCOPED_TRACE(row.typeName);
        // The fixed list catches a path gained or lost in the catalog; the next check alone would
        // simply follow such a change.
        EXPECT_EQ(registry->HasEntry(row.type), !without.count(row.value));
        EXPECT_EQ(registry->HasEntry(row.type), row.templatePath != nullptr);
        if (!registry->HasEntry(row.type)) continue;
        EXPECT_EQ(registry->ResourcePath(row.type), row.templatePath);
        paths.insert(std::string(registry->ResourcePath(row.type)));
        ++entries;
    }
    EXPECT_EQ(paths.size(), size_t(entries)) << "one path per entry, none shared";
    for (int v = 0; v < PrefabsMgr::PREFAB_NAME_COUNT; ++v) EXPECT_TRUE(registry->HasEntry(PrefabName(v)));
    // Every value below the count has just been shown to have an entry, so 23 lies outside the
    // range and must be refused.
    EXPECT_FALSE(registry->HasEntry(PrefabName(23)));

    // Paths that do not follow the type's name.
    const std::vector<std::pair<T, std::string>> cases = {
        {T::Dog, "DotElements/Animals/dog2"},
        {T::ELF, "DotElements/Humanoid/Elf"},
        {T::Human1, "DotElements/Humanoid/Human_1"},
        {T::AirPlane, "DotElements/Weapons/Explosives/plane"},
        {T::SeedTree, "DotElements/Plants/seedtree"},
        {T::TwinLightSaber, "DotElements/Weapons/Sword/twinSaber"},
        {T::NuclearBomb, "DotElements/Weapons/Explosives/NuclearBomb"},
        {T::Vapor, "DotElements/vapor"}};
    for (const auto& [type, path] : cases) EXPECT_EQ(registry->ResourcePath(type), path);
    EXPECT_EQ(registry->ResourcePath(PrefabName::BloodEffect), "Effects/bloodParticle");
    EXPECT_EQ(registry->ResourcePath(PrefabName::RelativeJoint), "DotElements/Humanoid/TargetRelativeJoint");
}

TEST_F(PrefabsMgrTest, LoadsLazilyAndReturnsTheSameTemplate) {
    const engine::Prefab* water = registry->GetDotElementPrefab(T::Water);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->name(), "water");
    EXPECT_EQ(registry->GetDotElementPrefab(T::Water), water);
    const engine::Prefab* smoke = registry->GetPrefab(PrefabName::Smoke);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(registry->GetPrefab(PrefabName::Smoke), smoke);

    // After the resource cache is cleared the kept template must not be handed out again.
    registry->ReleaseTemplates();
    // Comes after the release because the registry's kept pointers refer to templates that
    // clearing the cache may destroy.
    engine::Resources::ClearCache();
    // The new address is not compared with the old one: freed memory can be reused, so neither
    // outcome would prove anything.
    const engine::Prefab* reloaded = registry->GetDotElementPrefab(T::Water);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(registry->GetDotElementPrefab(T::Water), reloaded);
}

TEST_F(PrefabsMgrTest, RefusedRequestsCreateNothingAndSayWhy) {
    struct Case {
        T type;
        std::string logged;  // part of the warning
    };
    const std::vector<Case> cases = {
        {T::Slime, "no template entry for Slime"},  // on the toolbar, but no template
        {T::Wolf, "no template entry for Wolf"},
        {static_cast<T>(500), "no template entry for DotElementType 500"},  // a number from a damaged map
        {T::Fire, "at 'DotElements/fire' did not load"},  // an entry whose path does not resolve
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        EXPECT_EQ(registry->GetDotElementPrefab(c.type), nullptr);
        // The repeat is deliberate: the count below stays at 1 only if the registry remembers that
        // it has already warned about this type.
        EXPECT_EQ(registry->GetDotElementPrefab(c.type), nullptr);
        EXPECT_EQ(log.Count(c.logged, LogLevel::Warning), 1) << "once, not on every request";
    }
    EXPECT_EQ(registry->GetPrefab(PrefabName(-1)), nullptr);
    // Has an entry, but the temporary folder holds only Effects/Smoke, so the load itself fails.
    EXPECT_EQ(registry->GetPrefab(PrefabName::BigSmoke), nullptr);
    EXPECT_EQ(log.Count("at 'Effects/BigSmoke' did not load", LogLevel::Warning), 1);
}

// The rows' template paths against the templates shipped under resources/. A path resolves to a
// template of the row's own type or is not built yet (the registry then logs and creates nothing, as
// above). Every shipped item template is a row's, a shared effect's or a dog's: a misspelt path
// leaves its template unused.
TEST(PrefabsMgrShippedTest, RowTemplatePathsMatchTheShippedTemplates) {
    namespace fs = std::filesystem;
    const fs::path root = OMBRIC_RESOURCE_DIR;
    // On the toolbar with no template of its own: pressing it places nothing.
    const std::set<T> toolbarWithoutTemplate = {T::Slime};
    GameMgr owner;
    PrefabsMgr registry(owner);
    // Collects every path something refers to: effects, dogs and catalog rows. The directory walk
    // at the end looks each shipped file up in it.
    std::set<std::string> used;
    for (int v = 0; v < PrefabsMgr::PREFAB_NAME_COUNT; ++v)
        used.insert(std::string(registry.ResourcePath(PrefabName(v))));
    // The catalog's Dog row names only dog2, so without this list dog1 would look unused.
    for (const PrefabInfo& dog : registry.listDogs()) used.insert(std::string(dog.resoucePath));
    int built = 0, notBuilt = 0;
    for (const auto& row : GameConfig::Catalog()) {
        SCOPED_TRACE(row.typeName);
        if (!row.templatePath) {
            EXPECT_TRUE(!row.toolbarButton || toolbarWithoutTemplate.count(row.type)) << "no template path";
            continue;
        }
        const std::string path = row.templatePath;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(path.rfind("DotElements/", 0), 0u) << path;
        used.insert(path);
        std::ifstream file(root / (path + ".json"));
        if (!file) {
            ++notBuilt;
            continue;
        }
        ++built;
        // With exceptions turned off, malformed JSON gives a discarded value, which the next line
        // reports along with its path.
        const nlohmann::json doc = nlohmann::json::parse(file, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << path;
        std::vector<nlohmann::json> named;
        for (const auto& c : doc.value("components", nlohmann::json::array()))
            if (c.contains("elementType")) named.push_back(c["elementType"]);
        // Only the root's own components are searched, so an element type on a child object does
        // not count.
        ASSERT_EQ(named.size(), 1u) << path << ": one root component names the type";
        // A template may give its type by name or by number; either is accepted if it is this
        // row's.
        EXPECT_TRUE(named[0] == row.typeName || named[0] == row.value) << path << " holds " << named[0];
    }
    RecordProperty("built", built);
    RecordProperty("notBuilt", notBuilt);
    // With a wrong root every row would count as not built and the loop would pass without
    // checking a single template.
    EXPECT_GT(built, 0) << "no shipped templates under " << root;

    for (const auto& entry : fs::recursive_directory_iterator(root / "DotElements")) {
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        // A .meta.json name also ends in .json, so it needs its own exclusion.
        if (!entry.is_regular_file() || !rel.ends_with(".json") || rel.ends_with(".meta.json")) continue;
        // Drops the five characters of ".json" to get back the form rows use:
        // "DotElements/water.json" becomes "DotElements/water".
        EXPECT_TRUE(used.count(rel.substr(0, rel.size() - 5))) << rel << " is no row's template";
    }
}

TEST_F(PrefabsMgrTest, RandomDogIsEvenlyOneOfTheTwo) {
    // Loaded past the registry to get the two cached addresses; each draw must return one of them,
    // not a copy.
    const engine::Prefab* dog1 = engine::Resources::LoadPrefab("DotElements/Animals/dog1");
    const engine::Prefab* dog2 = engine::Resources::LoadPrefab("DotElements/Animals/dog2");
    ASSERT_TRUE(dog1 && dog2 && dog1 != dog2);
    // A fixed seed makes the run repeatable, so the tolerance below cannot fail now and then by
    // chance.
    engine::Random::Seed(20240601);
    constexpr int DRAWS = 10000;
    int ones = 0;
    for (int i = 0; i < DRAWS; ++i) {
        const engine::Prefab* dog = registry->GetRandomDog();
        ASSERT_TRUE(dog == dog1 || dog == dog2);
        ones += dog == dog1;
    }
    // Four standard deviations (50) either side of an even split.
    EXPECT_NEAR(ones, DRAWS / 2, 200);
}

}  // namespace
