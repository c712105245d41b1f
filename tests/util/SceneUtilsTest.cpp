/*
 * Exercises the scene helpers one by one: searching a transform tree by name, testing grid bounds,
 * cutting a sprite's rectangle out of its texture, and reading text resources. The first three
 * work on data built in memory, while the text test writes real files to a temporary directory and
 * points the resource root there for its duration. Most expectations sit in case tables that pair
 * an input with its answer.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "util/SceneUtils.h"

using namespace engine;

namespace {

struct SceneUtilsTest : ::testing::Test {
    Engine engine;
    // Siblings keep the order in which they are added here, and the search results below depend on
    // that order.
    GameObject* Child(GameObject* parent, const char* name) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetParent(&parent->transform());
        return g;
    }
};

TEST_F(SceneUtilsTest, FindsDirectChildrenFirstThenEachChildsSubtreeInOrder) {
    // root
    //   first
    //     mid
    //       deep, far
    //     target
    //   target          <- a direct child beats the grandchild under the first child
    //   last
    //     far           <- shallower, but the first child's whole subtree is searched before it
    GameObject* root = GameObject::Create("root");
    GameObject* first = Child(root, "first");
    GameObject* mid = Child(first, "mid");
    GameObject* deep = Child(mid, "deep");
    GameObject* farUnderFirst = Child(mid, "far");
    Child(first, "target");
    GameObject* directTarget = Child(root, "target");
    GameObject* last = Child(root, "last");
    Child(last, "far");

    struct Case {
        const char* name;
        GameObject* expected;
    };
    // For "far", none of root's children match, so the search enters first, then mid, and finds it
    // there before it looks under last. The start transform itself is no match, and names must
    // agree in full and in case.
    const Case cases[] = {
        {"target", directTarget}, {"far", farUnderFirst}, {"deep", deep},    {"last", last}, {"mid", mid},
        {"root", nullptr},        {"TARGET", nullptr},    {"targ", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* found = SceneUtils::FindTransformRecursive(&root->transform(), c.name);
        EXPECT_EQ(found, c.expected ? &c.expected->transform() : nullptr);
    }
    // Starting lower down limits the search to that subtree; the name may also be a std::string.
    EXPECT_EQ(SceneUtils::FindTransformRecursive(&first->transform(), std::string("far")),
              &farUnderFirst->transform());
    EXPECT_EQ(SceneUtils::FindTransformRecursive(nullptr, "target"), nullptr);
}

TEST_F(SceneUtilsTest, IsInsideMatrixHoldsForZeroUpToTheSizeExclusive) {
    struct Case {
        int x, y, width, height;
        bool inside;
    };
    // In a 3 x 2 grid the last cell is (2, 1), so x = 3 and y = 2 are already outside. A 0 x 0
    // grid has no cells, not even (0, 0).
    const Case cases[] = {
        {0, 0, 3, 2, true},   {2, 1, 3, 2, true},   {3, 1, 3, 2, false}, {2, 2, 3, 2, false},
        {-1, 0, 3, 2, false}, {0, -1, 3, 2, false}, {0, 0, 0, 0, false}, {0, 0, 1, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneUtils::IsInsideMatrix(c.x, c.y, c.width, c.height), c.inside)
            << c.x << "," << c.y << " in " << c.width << "x" << c.height;
}

TEST_F(SceneUtilsTest, ConvertSpriteToTextureCopiesTheSpriteRectangle) {
    Texture atlas(6, 4);
    // Each texel encodes its own place: (4, 3) becomes 0x050400ff. No texel is 0, so a 0 read back
    // later cannot have come from the atlas.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            atlas.SetPixelRgba8(x, y, (uint32_t(x + 1) << 24) | (uint32_t(y + 1) << 16) | 0xff);
    atlas.filterMode = FilterMode::Point;
    Sprite inner;
    inner.texture = &atlas;
    // The rectangle is x, y, width, height: columns 2 to 4 and rows 1 to 2, so output texel (0, 0)
    // comes from atlas texel (2, 1).
    inner.rect = {2, 1, 3, 2};
    auto tex = SceneUtils::ConvertSpriteToTexture(&inner);
    ASSERT_TRUE(tex);
    ASSERT_EQ(tex->width(), 3);
    ASSERT_EQ(tex->height(), 2);
    EXPECT_EQ(tex->filterMode, FilterMode::Point);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(tex->GetPixelRgba8(x, y), atlas.GetPixelRgba8(x + 2, y + 1)) << x << "," << y;

    // A rectangle reaching past its texture reads transparent there.
    Sprite spilling = inner;
    // Covers columns 4 to 6 and rows 3 to 4, while the atlas ends at column 5 and row 3. Only the
    // first two texels of the bottom row have a source.
    spilling.rect = {4, 3, 3, 2};
    auto edge = SceneUtils::ConvertSpriteToTexture(&spilling);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->GetPixelRgba8(0, 0), atlas.GetPixelRgba8(4, 3));
    EXPECT_EQ(edge->GetPixelRgba8(1, 0), atlas.GetPixelRgba8(5, 3));
    EXPECT_EQ(edge->GetPixelRgba8(2, 0), 0u);
    EXPECT_EQ(edge->GetPixelRgba8(0, 1), 0u);

    EXPECT_EQ(SceneUtils::ConvertSpriteToTexture(nullptr), nullptr);
    Sprite empty;
    EXPECT_EQ(SceneUtils::ConvertSpriteToTexture(&empty), nullptr);
}

TEST_F(SceneUtilsTest, LoadTextFileReadsTextResourcesAndGivesEmptyTextOtherwise) {
    namespace fs = std::filesystem;
    // The root is shared by the whole process, so it is saved here and put back at the end.
    const std::string savedRoot = Resources::Root();
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("scene_utils_" + std::to_string(::getpid()));
    fs::create_directories(root / "Notes");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(root / "Notes" / "intro.txt") << "first line\nsecond line\n";
    std::ofstream(root / "Notes" / "config.json") << R"({"a": 1})";
    Resources::SetRoot(root.string());

    struct Case {
        const char* path;
        const char* text;
    };
    // A path may leave out the extension, and both .txt and .json files are then found. A file or
    // folder that does not exist gives empty text instead of an error.
    const Case cases[] = {
        {"Notes/intro", "first line\nsecond line\n"},
        {"Notes/intro.txt", "first line\nsecond line\n"},
        {"Notes/config", R"({"a": 1})"},
        {"Notes/missing", ""},
        {"Missing/intro", ""},
        {"../Notes/intro", ""},
    };
    // EXPECT lets a failing case carry on to the restore and clean-up below; ASSERT would leave
    // the function first.
    for (const Case& c : cases) EXPECT_EQ(SceneUtils::LoadTextFile(c.path), c.text) << c.path;

    Resources::SetRoot(savedRoot);
    fs::remove_all(root);
}

}  // namespace
