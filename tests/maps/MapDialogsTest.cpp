// The save, load, map-choosing and clear dialogs, pressed through the input layer as a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "maps/MapPreview.h"
#include "maps/PopupConfirmClear.h"
#include "maps/PopupSaveLoad.h"
#include "maps/SaveSlotWidget.h"
#include "tests/maps/MapDialogFixture.h"

namespace fs = std::filesystem;
using maptest::MapDialogFixture;

namespace {

// A file that cannot be opened yields an empty vector and no error, so callers that need real
// content check for emptiness first.
std::vector<uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using DialogTest = MapDialogFixture;

// All rounds run in one game, so a dialog that left the lock, the pause or the time scale behind
// would also spoil the rounds after it.
TEST_F(DialogTest, EveryDialogStopsTheWorldWhileShownAndLeavesItRunning) {
    const struct {
        PopupName dialog;
        const char* button;
        // Tells whether the dialog halts play. The lock, the pause flag and a time scale of 0 are
        // expected to change together, and the save question changes none of them.
        bool isPausing;
    } cases[] = {
        {PopupName::PopupSaveLoad, "bt_close", true},
        {PopupName::PopupLoad, "bt_close", true},
        {PopupName::PopupChooseDefaultMap, "bt_close", true},
        {PopupName::PopupConfirmClear, "bt_cancel", true},
        {PopupName::PopupConfirmClear, "bt_confirm", true},
        {PopupName::PopupConfirmSave, "bt_cancel", false},
        {PopupName::PopupConfirmSave, "bt_confirm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(PopupMgr::ResourcePath(c.dialog)) + " " + c.button);
        Show(c.dialog);
        EXPECT_EQ(game->generalVariables->isLockGameplay, c.isPausing);
        EXPECT_EQ(game->generalVariables->isPauseGame, c.isPausing);
        EXPECT_EQ(engine::Time::timeScale(), c.isPausing ? 0.0f : 1.0f);
        Press(c.button);
        EXPECT_FALSE(IsShown(c.dialog));
        EXPECT_FALSE(game->generalVariables->isLockGameplay);
        EXPECT_FALSE(game->generalVariables->isPauseGame);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(IsShown(PopupName::UIGameplayOmbric));
    }
}

TEST_F(DialogTest, AnEmptySlotSavesAtOnceAndAFilledOneAsksFirst) {
    BuildWorld(-1, 1, 12);
    SaveThroughDialog(1);
    EXPECT_FALSE(IsShown(PopupName::PopupConfirmSave)) << "an empty slot asks nothing";
    EXPECT_FALSE(IsShown(PopupName::PopupSaveLoad));
    const std::string first = Document(1);
    EXPECT_NE(first.find("\"elementType\":124"), std::string::npos) << first;
    EXPECT_TRUE(fs::exists(Picture(1)));
    EXPECT_TRUE(HasText("Saving"));
    EXPECT_FALSE(HasText("Save done!"));
    Wait(1.05f);
    EXPECT_TRUE(HasText("Save done!"));
    // Together with the wait above this is 2.65 s, enough for the texts of the first save to
    // vanish. The exact comparison at the end of the test would otherwise find them too.
    Wait(1.6f);

    // Saving again into the filled slot asks; cancelling changes nothing.
    BuildWorld(-1, 1, 3);
    // The steps are pressed one by one because SaveThroughDialog confirms an overwrite by itself,
    // and this test has to cancel it.
    Show(PopupName::PopupSaveLoad);
    Press("slot1");
    Press("bt_save");
    ASSERT_TRUE(IsShown(PopupName::PopupConfirmSave));
    EXPECT_FALSE(IsShown(PopupName::PopupSaveLoad));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the question does not stop the world";
    Press("bt_cancel");
    EXPECT_FALSE(IsShown(PopupName::PopupConfirmSave));
    // The world now holds 3 bricks and the slot was saved with 12, so an unchanged document proves
    // that cancelling wrote nothing.
    EXPECT_EQ(Document(1), first);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Saving Failed !"});
}

TEST_F(DialogTest, SavingASlotTwiceLeavesOneFileWithTheSecondPicture) {
    BuildWorld(-2, 1, 10);
    SaveThroughDialog(2);
    const std::vector<uint8_t> first = Bytes(Picture(2));
    ASSERT_FALSE(first.empty());

    // The second row differs in place and length: 20 bricks from x 0.5 to 2.4 at height 2.5,
    // against 10 from -2 to -1.1 at height 1. The two pictures therefore cannot match by chance.
    BuildWorld(0.5f, 2.5f, 20);
    SaveThroughDialog(2);
    std::vector<std::string> files;
    // The whole folder is listed, so a leftover temporary file or a second name for the slot would
    // show up as an extra entry.
    for (const auto& e : fs::directory_iterator(Picture(2).parent_path()))
        files.push_back(e.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"Map 2.png"});
    const std::vector<uint8_t> second = Bytes(Picture(2));
    EXPECT_NE(second, first);
    // The file holds what the preview camera sees now: the second world.
    std::unique_ptr<engine::Texture> saved = engine::Texture::LoadPng(Picture(2));
    ASSERT_TRUE(saved);
    // The live render target is read back and compared texel by texel with the decoded file. This
    // works because PNG is lossless and the bricks have not changed since the save.
    std::unique_ptr<engine::Texture> now = ScreenCapture::instance->rt->ReadPixels();
    ASSERT_EQ(saved->width(), now->width());
    ASSERT_EQ(saved->height(), now->height());
    EXPECT_EQ(saved->data(), now->data());
    EXPECT_EQ(saved->width(), 360) << "as wide as the screen";
    EXPECT_GT(saved->height(), 640 / 2) << "the play area above the toolbar";
    EXPECT_LT(saved->height(), 640);
}

TEST_F(DialogTest, ASaveThatCannotWriteItsPictureSaysSo) {
    BuildWorld(-1, 1, 5);
    // A file where the picture folder should be: the picture cannot be written.
    std::ofstream(data.dir() / "UserImages") << "in the way";
    // Slot 0 has never been filled, so no overwrite question comes up and the save goes straight
    // to the picture it cannot write.
    SaveThroughDialog(0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Saving Failed !"});
    EXPECT_EQ(Document(0), "") << "nothing is stored without its picture";
    // Exactly one error is expected, so a failure reported twice would fail as well as a silent
    // one.
    EXPECT_EQ(log.Count("Input Error!!!", engine::LogLevel::Error), 1);
}

TEST_F(DialogTest, ASaveTheStoreKeepsOnlyInMemorySaysSo) {
    BuildWorld(-1, 1, 5);
    // A folder where the database should be: the store runs in memory and commits nothing.
    ASSERT_FALSE(engine::SettingsStore::Open(data.dir().string()));
    SaveThroughDialog(0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Saving Failed !"});

    // The dialog shows one message for the whole save. Calling SaveSlot directly, on a slot not
    // used yet, shows which stage failed: picture and document succeed, the commit does not, and
    // that alone makes isSaved false.
    const SaveResult result = PopupSaveLoad::SaveSlot(1);
    EXPECT_TRUE(result.isPictureWritten);
    EXPECT_TRUE(result.isDocumentWritten) << "readable for this run";
    EXPECT_FALSE(result.isCommitted);
    EXPECT_FALSE(result.isSaved());
}

TEST_F(DialogTest, LoadingASlotReplacesTheWorldWithoutTheHomeScreen) {
    BuildWorld(-1, 1, 15);
    SaveThroughDialog(3);
    Wait(2.6f);  // "Save done!" has come and gone
    // The saved world has 15 bricks and this one 4, so the number of placed items tells which
    // world is present after each press.
    BuildWorld(0, 3, 4);
    // Painting is switched on here so that the last check can tell that the load switched it off.
    dust->SelectElement(DotElementType::Sand);

    Show(PopupName::PopupLoad);
    Press("slot5");
    Press("bt_load");
    EXPECT_TRUE(IsShown(PopupName::PopupLoad)) << "an empty slot cannot be loaded";
    EXPECT_EQ(Texts(), std::vector<std::string>{"Slot is empty!"});
    EXPECT_EQ(Placed(), 4);

    // The refused load left the dialog open, so another slot can be chosen in it without showing
    // it again.
    Press("slot3");
    std::string why;
    // The button is pressed at the UI system itself, so the test can run the following frames one
    // at a time and would catch a home screen that flashes up for a single frame.
    ASSERT_TRUE(engine::UISystem::PressButton("bt_load", why)) << why;
    for (int i = 0; i < 3; ++i) {
        Tick();
        EXPECT_FALSE(IsShown(PopupName::UIHome));
        EXPECT_TRUE(IsShown(PopupName::UIGameplayOmbric));
    }
    EXPECT_FALSE(IsShown(PopupName::PopupLoad));
    EXPECT_EQ(Placed(), 15);
    EXPECT_FALSE(game->generalVariables->isPlayingDefaultMap);
    EXPECT_EQ(game->generalVariables->currentUserMap, 3);
    EXPECT_TRUE(HasText("Loading"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(game->generalVariables->isLockGameplay);
    EXPECT_TRUE(dust->isWallsShown());
    EXPECT_FALSE(dust->IsSpawnElement()) << "painting stops with the old world";
}

// Old content is cut off first, so a shorter text leaves no tail of the previous picture, and an
// empty vector leaves a file of zero length.
void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(DialogTest, ABadPictureNeverCostsTheSlotItsWorld) {
    BuildWorld(-1, 2, 3);
    SaveThroughDialog(1);
    Wait(2.6f);
    // This is a sound picture of the 3-brick world. Put in place of slot 0's own, it can be
    // decoded but does not belong to the 6-brick document there.
    const std::vector<uint8_t> otherWorld = Bytes(Picture(1));
    BuildWorld(-1, 1, 6);
    SaveThroughDialog(0);
    Wait(2.6f);
    // Document and picture are kept as references: the picture is written back before each damage,
    // and the document must still be identical after the dialog has been shown.
    const std::string document = Document(0);
    const std::vector<uint8_t> picture = Bytes(Picture(0));
    ASSERT_FALSE(document.empty());
    ASSERT_FALSE(picture.empty());

    const fs::path file = Picture(0);
    const struct {
        const char* name;
        // Runs inside the loop, after the good picture has been restored, so each case starts from
        // a sound file and not from the damage of the one before.
        std::function<void()> damage;
        bool isPlaceholder;
    } cases[] = {
        {"sound", [] {}, false},
        {"missing", [&] { fs::remove(file); }, true},
        {"empty", [&] { WriteBytes(file, {}); }, true},
        {"not a picture",
         [&] {
             WriteBytes(file, {'h', 'e', 'l', 'l', 'o'});
         },
         true},
        {"cut short",
         [&] {
             WriteBytes(file, {picture.begin(), picture.begin() + picture.size() / 2});
         },
         true},
        {"20000 texels wide", [&] { WriteBytes(file, engine::Texture(20000, 1).EncodePng()); }, true},
        {"of another world", [&] { WriteBytes(file, otherWorld); }, true},
        {"a folder", [&] { fs::remove(file), fs::create_directory(file); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all clears a file or a folder and does not fail when nothing is there, as after
        // the case that deletes the picture.
        fs::remove_all(file);
        WriteBytes(file, picture);
        c.damage();
        // The dialog opens after the damage, so the slot has to deal with the bad file while it is
        // being shown.
        Show(PopupName::PopupLoad);
        engine::Transform* slot =
            game->popupMgr->GetShown(PopupName::PopupLoad)->transform().FindRecursive("slot0");
        ASSERT_NE(slot, nullptr);
        const auto* widget = slot->gameObject().GetComponent<SaveSlotWidget>();
        EXPECT_TRUE(widget->isFilled());
        EXPECT_EQ(widget->isShowingPlaceholder(), c.isPlaceholder);
        // The label marks an empty slot. It must stay hidden here, since a slot whose picture is
        // bad still has its world.
        EXPECT_FALSE(slot->FindRecursive("Text")->gameObject().activeSelf());
        engine::Transform* preview = slot->FindRecursive("img_preview");
        EXPECT_TRUE(preview->gameObject().activeSelf());
        const engine::Sprite* shown = preview->gameObject().GetComponent<engine::Image>()->sprite;
        ASSERT_NE(shown, nullptr);
        if (c.isPlaceholder) {
            // The pointers are compared, not the pixels, which relies on LoadSprite returning the
            // same sprite for the same path.
            EXPECT_EQ(shown, engine::Resources::LoadSprite(widget->placeholderPicture));
        } else {
            // Read no larger than the slot shows it.
            const engine::Vec2 px = preview->gameObject().GetComponent<engine::UIRect>()->screenRect().size();
            EXPECT_GT(shown->rect.w, 0);
            // The size on screen may be fractional and is rounded up: a preview 80.4 pixels wide
            // allows a picture of 81 but not 82.
            EXPECT_LE(shown->rect.w, static_cast<int>(std::ceil(px.x)));
            EXPECT_LE(shown->rect.h, static_cast<int>(std::ceil(px.y)));
        }
        EXPECT_EQ(Document(0), document);
        // The world loads as ever.
        dust->ClearAll();
        Press("slot0");
        Press("bt_load");
        EXPECT_FALSE(IsShown(PopupName::PopupLoad));
        // The world was emptied just before, so these 6 items can only come from the slot's
        // document.
        EXPECT_EQ(Placed(), 6);
        Wait(0.6f);
    }
}

TEST_F(DialogTest, OnlyATextThatIsNoMapDocumentIsErased) {
    std::string tooLarge = R"({"listElement":[)";
    // The bound is inclusive, so the text gets one record more than the limit; with a limit of 3
    // it would hold 4. Every record but the first is preceded by a comma.
    for (size_t i = 0; i <= CurrentMapData::MAX_RECORDS; ++i)
        tooLarge += std::string(i ? "," : "") + R"({"elementType":2,"position":{"x":0,"y":0,"z":0}})";
    tooLarge += "]}";
    // The line is drawn at the list: a text without an array called listElement is erased, while
    // one that has it is kept, even if its records are damaged or too many to load.
    const struct {
        const char* name;
        std::string text;
        bool isKept;
    } cases[] = {
        {"not JSON", "{\"listElement\":[{", false},
        {"no list", "{}", false},
        {"a list of another name", R"({"list":[]})", false},
        {"a number for the list", R"({"listElement":5})", false},
        {"damaged records", R"({"listElement":[{"elementType":"x"}]})", true},
        {"more records than load", tooLarge, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text goes straight into the store, since saving through the dialog could not produce
        // a malformed document.
        ASSERT_TRUE(game->prefsMgr->SetUserMapData(4, c.text));
        // Showing the dialog is the step that examines the slot, so the erasing is looked for
        // after it and no button of the slot is pressed.
        Show(PopupName::PopupSaveLoad);
        engine::Transform* slot =
            game->popupMgr->GetShown(PopupName::PopupSaveLoad)->transform().FindRecursive("slot4");
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->gameObject().GetComponent<SaveSlotWidget>()->isFilled(), c.isKept);
        EXPECT_EQ(slot->FindRecursive("Text")->gameObject().activeSelf(), !c.isKept);
        // A kept text must come back character for character, neither repaired nor shortened to
        // the record limit.
        EXPECT_EQ(Document(4), c.isKept ? c.text : "");
        Press("bt_close");
    }
}

TEST_F(DialogTest, TheMapChooserPlaysTheChosenBuiltInMap) {
    BuildWorld(-1, 1, 5);
    Show(PopupName::PopupChooseDefaultMap);
    Press("bt_next");
    Press("bt_next");
    // The chooser holds the time scale at 0 while it is shown, so the list has to glide on time
    // that the pause does not stop.
    Wait(0.5f);  // the list glides to it
    EXPECT_EQ(game->generalVariables->currentDefaultMap, 2);
    Press("map2");
    Press("bt_ombricdust");
    EXPECT_FALSE(IsShown(PopupName::PopupChooseDefaultMap));
    EXPECT_TRUE(game->generalVariables->isPlayingDefaultMap);
    EXPECT_EQ(game->generalVariables->currentDefaultMapName(), "Platform");
    EXPECT_GT(Placed(), 100) << "the built-in map's items replace the 5 bricks";
    EXPECT_TRUE(HasText("Loading"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DialogTest, TheClearConfirmationRunsItsActionOnlyOnConfirm) {
    int runs = 0;
    const struct {
        const char* button;
        // This is the running total after the round and not the runs within it, so the last round
        // still expects 1: confirming without an action must neither repeat the old one nor fail.
        int runsAfter;
    } cases[] = {{"bt_cancel", 0}, {"bt_confirm", 1}, {"bt_confirm", 1}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        Show(PopupName::PopupConfirmClear);
        // The dialog is reached through the UI manager, and the action has to be set after showing
        // it, because hiding it drops the action.
        ASSERT_NE(game->uiMgr->popupConfirmClear, nullptr);
        // The last round sets no action: the one of the round before was forgotten on hiding.
        if (i < 2) game->uiMgr->popupConfirmClear->SetCallbackButtonConfirm([&runs] { ++runs; });
        Press(cases[i].button);
        EXPECT_EQ(runs, cases[i].runsAfter);
        EXPECT_FALSE(IsShown(PopupName::PopupConfirmClear));
    }
}

}  // namespace

namespace {

TEST_F(DialogTest, EveryBuiltInMapLoadsWholeInsideThePlayAreaAndHasAPicture) {
    for (int map = 0; map < PrefsMgr::DEFAULT_TOTAL_MAP; ++map) {
        SCOPED_TRACE(map);
        // The picture is checked before map 0 is skipped, so the empty world needs one as well.
        const engine::Sprite* picture = MapPreview::GetPictureAndShowIt(map);
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(picture->rect.w, 0);
        if (map == 0) continue;  // the empty world has no document
        const std::optional<std::string> text =
            engine::Resources::LoadText("MapData/Datas/Map " + std::to_string(map));
        ASSERT_TRUE(text);
        // A fresh document for each map keeps the records of one map from being counted with those
        // of the next.
        CurrentMapData doc;
        ASSERT_TRUE(CurrentMapData::Parse(*text, doc).isValid);
        // The previous map is cleared away first, so its items cannot get in the way of the
        // records placed next.
        dust->ClearAll();
        // Every record has a template (a load stops at the first that has none).
        EXPECT_EQ(dust->RebuildWorld(doc.listElement), static_cast<int>(doc.listElement.size()));
        // The positions come from the document and not from the placed items, so a failure names
        // the faulty record's own coordinates.
        for (const BaseDotElementData& r : doc.listElement)
            EXPECT_TRUE(dust->IsPosInsideGrid(r.position.xy())) << r.position.x << ", " << r.position.y;
    }
}

}  // namespace
