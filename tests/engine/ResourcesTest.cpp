/*
 * Writes a small picture and a settings file beside it into a temporary folder, loads the sprite
 * through Resources and checks which settings took effect. Each load starts with an empty cache
 * and a zero warning count, so that its result belongs to the text just written. Good settings
 * must apply silently, and damaged ones must leave the defaults with a single warning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

// A resource folder of its own with one 4x2 picture, and the text of its settings file.
struct SpriteSettingsTest : ::testing::Test {
    // The process id and the test name keep runs that go on at the same time out of each other's
    // folder.
    std::string root = (std::filesystem::temp_directory_path() /
                        ("ombric-sprite-" + std::to_string(::getpid()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                           .string();
    int warnings = 0;
    void SetUp() override {
        std::filesystem::create_directories(root);
        Texture picture(4, 2);
        ASSERT_TRUE(picture.SavePng(root + "/pic.png"));
        Resources::SetRoot(root);
        // The comparison adds 1 for a warning and 0 for other levels.
        Log::SetSink([this](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    }
    void TearDown() override {
        // The sink captures this fixture and must be gone before it is. The cache is emptied too,
        // so that a later test does not get this picture.
        Log::SetSink({});
        Resources::ClearCache();
        Resources::SetRoot("");
        std::filesystem::remove_all(root);
    }
    // Callers use the returned reference only until the next Load, because that clears the cache
    // the sprite came from.
    const Sprite& Load(const std::string& settings) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // LoadSprite reads it.
        std::ofstream(root + "/pic.meta.json") << settings;
        Resources::ClearCache();
        warnings = 0;
        const Sprite* s = Resources::LoadSprite("pic");
        EXPECT_NE(s, nullptr);
        return *s;
    }
};

TEST_F(SpriteSettingsTest, ReadableSettingsApply) {
    const Sprite& s = Load(R"({"pixelsPerUnit": 50, "pivot": [0, 1], "filter": "point"})");
    EXPECT_EQ(s.pixelsPerUnit, 50);
    EXPECT_EQ(s.pivot, (Vec2{0, 1}));
    EXPECT_EQ(s.texture->filterMode, FilterMode::Point);
    EXPECT_EQ(warnings, 0);
}

// A damaged settings file costs a warning, never the picture.
TEST_F(SpriteSettingsTest, UnreadableSettingsKeepTheDefaultsAndWarn) {
    // In turn: wrong types, numbers a float cannot hold properly (1e-40 is below the smallest
    // normal float, about 1.2e-38, and 1e39 above the largest), a pivot with one element, broken
    // JSON, and a root that is not an object. The first text has three bad values and still gives
    // one warning, not three.
    for (const char* settings : {R"({"pixelsPerUnit": "big", "pivot": ["a", 0], "filter": 7})",
                                 R"({"pixelsPerUnit": 1e-40, "pivot": [1e39, 0]})", R"({"pivot": [0.5]})",
                                 "not json", "[]"}) {
        const Sprite& s = Load(settings);
        EXPECT_EQ(s.pixelsPerUnit, 100) << settings;
        EXPECT_EQ(s.pivot, (Vec2{0.5f, 0.5f})) << settings;
        EXPECT_EQ(s.texture->filterMode, FilterMode::Bilinear) << settings;
        // The width comes from the 4 pixel picture, which proves that the picture itself was
        // loaded.
        EXPECT_EQ(s.rect.w, 4) << settings;
        EXPECT_EQ(warnings, 1) << settings;
    }
}

}  // namespace
