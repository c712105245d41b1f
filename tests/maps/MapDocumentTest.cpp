// The map document: its exact text, defensive reading, slots, built-in maps and authoring.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/PopupMgr.h"
#include "core/PrefsMgr.h"
#include "maps/CreateMapController.h"
#include "maps/CurrentMapData.h"
#include "tests/common/WorldTestSupport.h"
#include "tests/maps/MapDialogFixture.h"

using engine::Vec3;
using worldtest::WorldFixture;
using T = DotElementType;

namespace {

// Builds one list entry by hand. Leaving out the rotation gives a zero rotation, as most of these
// tests want an unturned item.
BaseDotElementData Record(T type, Vec3 position, Vec3 rotation = {}) {
    BaseDotElementData r;
    r.elementType = type;
    r.position = position;
    r.rotation = rotation;
    return r;
}

// Compares whole strings, so member order, the absence of spaces and the ".0" on whole floats are
// all part of the format. A float of -2 must come out as -2.0, while the type is written as a bare
// integer, 0 for Water.
TEST(MapDocumentText, IsTheCompactFormOtherInstallationsRead) {
    CurrentMapData doc;
    EXPECT_EQ(doc.ToJson(), R"({"listElement":[]})");
    doc.listElement.push_back(Record(T::Water, {1.5f, -2, 0}));
    EXPECT_EQ(doc.ToJson(), R"({"listElement":[{"elementType":0,"position":{"x":1.5,"y":-2.0,"z":0.0},)"
                            R"("rotation":{"x":0.0,"y":0.0,"z":0.0}}]})");
    // floats are written in their shortest form and read back exactly
    doc.listElement[0] = Record(T::Brick, {0.1f, -0.3f, -0.0f}, {270, 0, 45.5f});
    // The brick's z went in as -0.0f but is expected as plain 0.0, so the sign of a negative zero
    // does not reach the text. 0.1f must appear as 0.1 and not as a longer expansion of its binary
    // value.
    const std::string text = doc.ToJson();
    EXPECT_NE(text.find(R"("x":0.1,"y":-0.3,"z":0.0)"), std::string::npos) << text;
    // Exact comparison of 0.1f and -0.3f is intended here: the shortest form must still carry
    // enough digits to give back the same float, so no tolerance is used.
    CurrentMapData back;
    ASSERT_TRUE(CurrentMapData::Parse(text, back).isValid);
    ASSERT_EQ(back.listElement.size(), 1u);
    EXPECT_EQ(back.listElement[0].elementType, T::Brick);
    EXPECT_EQ(back.listElement[0].position, (Vec3{0.1f, -0.3f, 0}));
    EXPECT_EQ(back.listElement[0].rotation, (Vec3{270, 0, 45.5f}));
}

// Separates three outcomes: the text is refused as a whole, the list ends early at a record whose
// type is unusable, or a single record is dropped and reading goes on.
TEST(MapDocumentText, DamagedDocumentsLoadWhatIsSoundAndSayWhy) {
    LogCapture log;
    // A sound record placed around the damaged ones. Where it follows the damage, the count of
    // loaded records shows whether reading stopped or went on: with the type 171 between two
    // stones only 1 loads, the stone after it being lost.
    const char* stone = R"({"elementType":2,"position":{"x":1,"y":2,"z":0},"rotation":{"x":0,"y":0,"z":0}})";
    // The columns are the text, whether it is accepted at all, how many records survive, whether a
    // bad type ended the list, and how many records were dropped. An early stop is not counted as
    // skipped, so those rows expect 0 there.
    const struct {
        std::string text;
        bool isValid;
        size_t records;
        bool isStopped;
        int skipped;
    } cases[] = {
        {"not json", false, 0, false, 0},
        {"", false, 0, false, 0},
        {R"([1, 2])", false, 0, false, 0},
        {R"({"listElement": {}})", false, 0, false, 0},
        {R"({"other": []})", false, 0, false, 0},
        {R"({"listElement":[)" + std::string(stone) + "," + stone + "]}", true, 2, false, 0},
        // a record whose type cannot exist ends the list; what came before stays
        {R"({"listElement":[)" + std::string(stone) + R"(,{"elementType":171,"position":{"x":0,"y":0}},)" +
             stone + "]}",
         true, 1, true, 0},
        {R"({"listElement":[)" + std::string(stone) + R"(,{"elementType":-1},)" + stone + "]}", true, 1, true,
         0},
        {R"({"listElement":[)" + std::string(stone) + R"(,{"elementType":"Stone"},)" + stone + "]}", true, 1,
         true, 0},
        {R"({"listElement":[)" + std::string(stone) + R"(,{"elementType":2.5},)" + stone + "]}", true, 1,
         true, 0},
        {R"({"listElement":[)" + std::string(stone) + R"(,7,)" + stone + "]}", true, 1, true, 0},
        // a damaged position or rotation drops that record only
        {R"({"listElement":[{"elementType":2,"position":{"x":1e39,"y":0,"z":0}},)" + std::string(stone) +
             "]}",
         true, 1, false, 1},
        {R"({"listElement":[{"elementType":2,"position":{"x":5000,"y":0,"z":0}},)" + std::string(stone) +
             "]}",
         true, 1, false, 1},
        {R"({"listElement":[{"elementType":2,"position":{"x":"1","y":0,"z":0}},)" + std::string(stone) + "]}",
         true, 1, false, 1},
        {R"({"listElement":[{"elementType":2},)" + std::string(stone) + "]}", true, 1, false, 1},
        {R"({"listElement":[{"elementType":2,"position":{"x":1},"rotation":[0,0,0]},)" + std::string(stone) +
             "]}",
         true, 1, false, 1},
        // a missing axis or rotation is zero; unknown members are ignored
        {R"({"listElement":[{"elementType":2.0,"position":{"y":1},"colour":"red"}]})", true, 1, false, 0},
    };
    // A text can be valid and still lose records. 1e39 overflows a float and 5000 is refused as a
    // coordinate, yet both rows expect a valid document with one survivor.
    for (const auto& c : cases) {
        CurrentMapData doc;
        doc.listElement.push_back(Record(T::Water, {}));  // anything already there goes
        // Clears the warnings of the previous row, as the check at the end of the loop needs the
        // count for this text alone.
        log.lines.clear();
        CurrentMapData::ParseResult r = CurrentMapData::Parse(c.text, doc);
        EXPECT_EQ(r.isValid, c.isValid) << c.text;
        EXPECT_EQ(doc.listElement.size(), c.records) << c.text;
        EXPECT_EQ(r.isStopped, c.isStopped) << c.text;
        EXPECT_EQ(r.skipped, c.skipped) << c.text;
        // Works in both directions: a document read without loss must log no warning, and a
        // refused, stopped or thinned one must log at least one.
        const bool isClean = c.isValid && !c.isStopped && c.skipped == 0;
        EXPECT_EQ(log.Count("map document", engine::LogLevel::Warning) == 0, isClean) << c.text;
    }
}

// The limit on records works differently from a damaged record: nothing is kept, not even the
// records up to the limit, and isTooLarge sets this case apart from text that is merely malformed.
TEST(MapDocumentText, AListLongerThanAnyWorldIsRefusedWhole) {
    LogCapture log;
    std::string text = R"({"listElement":[)";
    // Running up to and including MAX_RECORDS writes one record more than allowed, the smallest
    // list that must be refused. The comma goes before each record but the first, which keeps the
    // JSON well formed.
    for (size_t i = 0; i <= CurrentMapData::MAX_RECORDS; ++i)
        text += std::string(i ? "," : "") + R"({"elementType":0,"position":{"x":0,"y":0,"z":0}})";
    text += "]}";
    CurrentMapData doc;
    const CurrentMapData::ParseResult r = CurrentMapData::Parse(text, doc);
    EXPECT_FALSE(r.isValid);
    EXPECT_TRUE(r.isTooLarge);
    EXPECT_TRUE(doc.listElement.empty());
    std::string huge(CurrentMapData::MAX_DOCUMENT_BYTES + 1, ' ');
    EXPECT_FALSE(CurrentMapData::Parse(huge, doc).isValid);
}

// Adds a private data folder to the world fixture. As a member it is built before SetUp runs and
// removed only after TearDown, so it outlives whatever a test body saves.
struct MapWorldTest : WorldFixture {
    // Saves write pictures: into a folder of its own, never the player's (or another test's).
    maptest::TempDataFolder data;
    // Copies the records in list order, so a result taken before a reload can afterwards be
    // compared, index by index, with one taken later.
    std::vector<BaseDotElementData> Records() const {
        std::vector<BaseDotElementData> out;
        dust->registry().listObject().ForEach([&](const BaseDotElementData& r) { out.push_back(r); });
        return out;
    }
};

// Three kinds of loss, each with its own popup: items too many for a cell, damaged records, and
// text that does not parse. The world is cleared between loads so that one load's items cannot
// affect the next.
TEST_F(MapWorldTest, WhatADocumentCouldNotBringBackIsToldToThePlayer) {
    // Needs the whole popup text to match, so the numbers in the messages are checked along with
    // their wording.
    auto told = [&](const std::string& text) {
        for (const auto& t : game->popupMgr->popupTexts())
            if (t.text == text) return true;
        return false;
    };
    // Two thousand grains stacked on one spot: only what a cell can hold comes back, at once.
    std::string stacked = R"({"listElement":[)";
    for (int i = 0; i < 2000; ++i)
        stacked += std::string(i ? "," : "") + R"({"elementType":46,"position":{"x":0.05,"y":1.05,"z":0}})";
    stacked += "]}";
    // The return value counts the items made, not the records read. Of 2000 grains 1992 are left
    // out, which makes the cell's capacity 8.
    EXPECT_EQ(dust->LoadMapText(stacked), CurrentMapData::MAX_PER_CELL);
    EXPECT_TRUE(told("1992 stacked items left out"));
    dust->ClearAll();
    // A damaged record is skipped and the player hears how much came back.
    EXPECT_EQ(dust->LoadMapText(R"({"listElement":[{"elementType":2,"position":{"x":0,"y":0,"z":0}},)"
                                R"({"elementType":2,"position":{"x":"far","y":0,"z":0}},)"
                                R"({"elementType":2,"position":{"x":1,"y":0,"z":0}}]})"),
              2);
    // The total includes the record that was dropped: two sound stones and one with a text for its
    // x give 2 of 3.
    EXPECT_TRUE(told("World damaged: 2 of 3 loaded"));
    dust->ClearAll();
    EXPECT_EQ(dust->LoadMapText("{\"listElement\":[{"), 0);
    EXPECT_TRUE(told(CurrentMapData::TEXT_DAMAGED));
}

// The refusal must not cost the player the stored world: loading a slot that is over the limit may
// leave the scene empty but must not write anything back into the slot.
TEST_F(MapWorldTest, ASlotTooLargeToLoadSaysSoAndKeepsItsDocument) {
    std::string text = R"({"listElement":[)";
    for (size_t i = 0; i <= CurrentMapData::MAX_RECORDS; ++i)
        text += std::string(i ? "," : "") + R"({"elementType":2,"position":{"x":0,"y":0,"z":0}})";
    text += "]}";
    // Storing the oversized text has to succeed, or the later checks would only be looking at an
    // empty slot.
    ASSERT_TRUE(game->prefsMgr->SetUserMapData(4, text));
    GameplayScene::EnterUserMap(4);
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
    bool isTold = false;
    for (const auto& t : game->popupMgr->popupTexts()) isTold = isTold || t.text == CurrentMapData::TEXT_TOO_LARGE;
    EXPECT_TRUE(isTold);
    EXPECT_EQ(game->prefsMgr->GetUserMapData(4), text) << "the slot keeps its world";
}

TEST_F(MapWorldTest, ASlotSavesTheWorldAndLoadsItBack) {
    // Saved before anything is painted, so slot 3 must receive a document with an empty list and
    // not stay without one.
    dust->SaveCurrentUserMap(3);
    EXPECT_EQ(game->prefsMgr->GetUserMapData(3), R"({"listElement":[]})")
        << "an empty world still fills the slot";

    dust->SelectElement(T::Brick);
    Down({-1, 0});
    Move({1, 0.5f});
    Up();
    dust->SelectElement(T::Sand);
    Tap({0, 2});
    Wait(1.5f);  // the sand lands on the bricks
    // The save button takes its slot number from this variable, so it must be set before the
    // click. The log line and the slot read later both confirm number 1.
    game->generalVariables->currentUserMap = 1;
    CreateMapController::instance->OnClickSaveUserMapBtn();
    EXPECT_EQ(log.Count("Save Current User Map 1 successfully!!!", engine::LogLevel::Info), 1);
    // Must be read straight after the save and before the next Wait, as the items may go on moving
    // and their records would then no longer be those in the slot.
    const std::vector<BaseDotElementData> saved = Records();  // the poses the save took
    ASSERT_EQ(saved.size(), static_cast<size_t>(dust->registry().cnt_dot_element()));
    int sand = 0;
    for (const BaseDotElementData& r : saved)
        if (r.elementType == T::Sand) {
            ++sand;
            // The sand was tapped in around y = 2, above a brick row that runs from y = 0 to 0.5.
            // A saved height below 1.2 can therefore only come from after the fall.
            EXPECT_LT(r.position.y, 1.2f) << "saved where it lies, not where it was painted";
        }
    EXPECT_GT(sand, 0);
    Wait(0.5f);

    GameplayScene::EnterUserMap(1);
    EXPECT_EQ(log.Count("LoadCurrentUserMap: {\"listElement\":[", engine::LogLevel::Info), 1);
    const std::vector<BaseDotElementData> loaded = Records();
    // Stops the test on a size mismatch, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(loaded.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(loaded[i].elementType, saved[i].elementType) << i;
        EXPECT_NEAR(loaded[i].position.x, saved[i].position.x, 1e-6f) << i;
        EXPECT_NEAR(loaded[i].position.y, saved[i].position.y, 1e-6f) << i;
    }
    EXPECT_EQ(dust->registry().cnt_dot_element(), static_cast<int>(saved.size()));
    // saving right after loading writes the same document again
    const std::string first = game->prefsMgr->GetUserMapData(1);
    // No Wait stands between loading and this save, so the items get no simulated time from the
    // test to shift and the two texts can be compared exactly.
    dust->SaveCurrentUserMap(1);
    EXPECT_EQ(game->prefsMgr->GetUserMapData(1), first);

    // an empty slot loads nothing and leaves the world empty
    GameplayScene::EnterUserMap(7);
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
}

// Map 0 is an empty world, map 2 a filled one and map 9 has no document. Entering any of them
// reports a play event, including the one that loads nothing.
TEST_F(MapWorldTest, BuiltInMapsLoadFromResourcesAndReportTheirName) {
    GameplayScene::EnterDefaultMap(0);
    EXPECT_EQ(Events("Play_Map_Name_Basic"), 2);  // once by the fixture, once now
    EXPECT_EQ(dust->registry().listObject().size(), 0u);

    GameplayScene::EnterDefaultMap(2);
    EXPECT_EQ(Events("Play_Map_Name_Platform"), 1);
    EXPECT_GT(dust->registry().cnt_dot_element(), 100);
    // The count in the log line is built from the registry at run time, so the map's contents may
    // change without breaking this check as long as more than 100 items remain.
    EXPECT_EQ(log.Count("2. Curren Dot Element: " + std::to_string(dust->registry().cnt_dot_element()),
                        engine::LogLevel::Info),
              1);
    // Checks the positions as loaded, before any simulated time passes. An item outside the grid
    // would be a mistake in the map's data and not the result of a fall.
    for (const BaseDotElementData& r : Records()) {
        EXPECT_TRUE(dust->IsPosInsideGrid(r.position.xy())) << r.position.x << "," << r.position.y;
    }
    Wait(2.0f);
    for (T type : {T::Stone, T::Brick})
        for (BaseDotElement* e : Live(type)) EXPECT_TRUE(e->gameObject().activeSelf());

    // a map whose document is not shipped loads nothing and breaks nothing
    GameplayScene::EnterDefaultMap(9);
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
    EXPECT_EQ(Events("Play_Map_Name_"), 4);  // Basic twice, Platform and the unnamed one
}

// The limits hold for painting only. A saved world may be above them and must come back complete,
// while the brush goes on refusing to add to it.
TEST_F(MapWorldTest, LoadingIgnoresThePopulationLimits) {
    EXPECT_EQ(dust->LoadMapText(Document(T::Water, 2000, {-4, -3}, 80)), 2000);
    EXPECT_EQ(dust->registry().cnt_dot_element(), 2000);
    EXPECT_EQ(dust->registry().listObject().size(), 2000u);
    Wait(0.5f);
    EXPECT_EQ(Live(T::Water).size(), 2000u);
    // and painting still refuses more water
    dust->SelectElement(T::Water);
    Tap({0, 6});
    // The total is still 2000 after the tap, so not even part of the brush stroke was let through.
    EXPECT_EQ(dust->registry().cnt_dot_element(), 2000);
}

// The fourth record is a perfectly good stone, yet it is not made: loading ends at the third one
// instead of stepping over it. Hence 2 items, not 3.
TEST_F(MapWorldTest, ALoadStopsAtTheFirstTypeWithoutATemplateAndKeepsWhatItMade) {
    CurrentMapData doc;
    doc.listElement = {Record(T::Stone, {0, 0}), Record(T::Brick, {0.1f, 0}),
                       Record(static_cast<T>(59), {0.2f, 0}),  // has no template anywhere
                       Record(T::Stone, {0.3f, 0})};
    EXPECT_EQ(dust->LoadMapText(doc.ToJson()), 2);
    EXPECT_EQ(dust->registry().cnt_dot_element(), 2);
    EXPECT_EQ(log.Count("loading stops after 2 items", engine::LogLevel::Warning), 1);
    EXPECT_EQ(dust->LoadMapText("{\"listElement\":[{"), 0) << "not JSON: nothing";
    // A text that cannot be parsed adds nothing and also removes nothing; the stone and brick of
    // the earlier load are still there.
    EXPECT_EQ(dust->registry().cnt_dot_element(), 2);
}

TEST_F(MapWorldTest, ASlotOfSeveralMegabytesIsRefusedWithoutHarm) {
    // Each record with its comma takes 92 characters, so 5 MiB (5,242,880 bytes) holds about
    // 57,000 of them, far beyond the 10000 allowed.
    std::string text = R"({"listElement":[)";
    const std::string record =
        R"({"elementType":2,"position":{"x":0.1,"y":0.2,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0}})";
    while (text.size() < (5u << 20)) text += record + ",";
    text += record + "]}";
    game->prefsMgr->SetUserMapData(2, text);
    GameplayScene::EnterUserMap(2);
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
    EXPECT_EQ(log.Count("records, more than 10000; nothing loads", engine::LogLevel::Warning), 1);
    EXPECT_EQ(game->prefsMgr->GetUserMapData(2).size(), text.size()) << "the slot itself is left as it was";
    // the world still works
    dust->SelectElement(T::Stone);
    Tap({0, 0});
    // One tap of stone makes four items. Exactly four shows that the refused load left nothing
    // behind in the count.
    EXPECT_EQ(dust->registry().cnt_dot_element(), 4);
}

// Rotation lives in two places, the record and the object. The record must keep the full angles of
// the document, because that is what the next save writes.
TEST_F(MapWorldTest, LoadedItemsKeepTheirAnglesAndTheInfernoFireItsTilt) {
    worldtest::TemplateOrStandIn(T::InfernoFire, "InfernoFire", false);
    CurrentMapData doc;
    doc.listElement = {Record(T::InfernoFire, {0, 1}, {270, 0, 0}), Record(T::Stone, {1, 1}, {0, 0, 45})};
    ASSERT_EQ(dust->LoadMapText(doc.ToJson()), 2);
    const std::vector<BaseDotElementData> r = Records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].elementType, T::InfernoFire);
    EXPECT_NEAR(r[0].rotation.x, 270, 1e-3f) << "it registers again once turned";
    EXPECT_EQ(r[1].elementType, T::Stone);
    // Compared exactly, unlike the fire's angle above and the object's angle below, because a
    // value that had gone through the object's transform could come back slightly changed.
    EXPECT_EQ(r[1].rotation.z, 45) << "the document's own angle, not read back from the object";
    EXPECT_EQ(dust->registry().CountOf(T::InfernoFire), 1);
    EXPECT_NEAR(Live(T::Stone)[0]->transform().eulerAngles().z, 45, 1e-3f) << "the object itself is turned";
    // Saved again, the inferno fire keeps its tilt although its object only keeps the turn in the plane.
    dust->SaveCurrentUserMap(2);
    CurrentMapData saved;
    ASSERT_TRUE(CurrentMapData::Parse(game->prefsMgr->GetUserMapData(2), saved).isValid);
    ASSERT_EQ(saved.listElement.size(), 2u);
    EXPECT_NEAR(saved.listElement[0].rotation.x, 270, 1e-3f);
    EXPECT_EQ(saved.listElement[1].rotation.z, 45);
}

// Saving while map 0 is current does not overwrite map 0. It adds a map after the last one: the
// total becomes 5 and the new map takes index 4, which also names its file.
TEST_F(MapWorldTest, AuthoringMapZeroMakesANewBuiltInMap) {
    namespace fs = std::filesystem;
    // The process id keeps two runs on the same machine from writing into one folder.
    const fs::path folder = fs::path(::testing::TempDir()) / ("ombric-maps-" + std::to_string(::getpid()));
    CreateMapController* controller = CreateMapController::instance;
    ASSERT_NE(controller, nullptr);
    controller->isCreateMap = true;
    controller->authoredMapFolder = (folder / "Datas").string();
    dust->SelectElement(T::Gold);
    Tap({0, 0});
    // The new map is only made from map 0, so the test makes sure of the starting point before
    // clicking.
    ASSERT_EQ(game->generalVariables->currentDefaultMap, 0);
    controller->OnClickSaveDefaultMapBtn();
    EXPECT_EQ(game->prefsMgr->GetTotalMap(), 5);
    EXPECT_EQ(game->generalVariables->currentDefaultMap, 4);
    std::ifstream in(folder / "Datas" / "Map 4.json");
    ASSERT_TRUE(in) << "the folder is made when missing";
    std::stringstream text;
    text << in.rdbuf();
    CurrentMapData doc;
    ASSERT_TRUE(CurrentMapData::Parse(text.str(), doc).isValid);
    EXPECT_EQ(doc.listElement.size(), 4u);
    EXPECT_EQ(log.Count("Save Current Default Map 4 successfully!!!", engine::LogLevel::Info), 1);
    // authoring paints single cells at their centres
    dust->ClearAll();
    dust->SelectElement(T::Sand);
    Tap({1, 1});
    ASSERT_EQ(Live(T::Sand).size(), 1u);
    EXPECT_EQ(Live(T::Sand)[0]->baseDotElementData->position.xy(), (engine::Vec2{1, 1}));
    // a folder that cannot be written is reported, not thrown out of the button
    controller->authoredMapFolder = "/proc/ombric-no-such-place";
    controller->OnClickSaveDefaultMapBtn();
    EXPECT_EQ(log.Count("Input Error!!!", engine::LogLevel::Error), 1);
    fs::remove_all(folder);
    // The controller is reached through a static instance, so authoring mode is switched off again
    // here instead of being left on.
    controller->isCreateMap = false;
}

}  // namespace
