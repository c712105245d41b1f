// A save the settings file does not keep must say so, and the slot must keep the world saved before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/services/SettingsStore.h"
#include "maps/PopupSaveLoad.h"
#include "tests/engine/services/StoreFaults.h"
#include "tests/maps/MapDialogFixture.h"

namespace {

using engine::fixtures::FullDisk;
using engine::fixtures::LockedDatabase;
using engine::fixtures::ReadOnlyFile;
using SaveRefusedTest = maptest::MapDialogFixture;

TEST_F(SaveRefusedTest, ASaveTheFileRefusesFailsAndTheSlotKeepsItsWorld) {
    // Each fault starts before a run opens the store (a file can only be opened read-only, or on a
    // full disk, by a run that finds it so); the lock is also taken in the middle of a run.
    const struct {
        const char* name;
        bool isReopened;
        std::function<std::shared_ptr<void>(const std::string& file)> fault;
    } cases[] = {
        {"locked by another connection", false,
         [](const std::string& file) {
             auto lock = std::make_shared<LockedDatabase>(file);
             EXPECT_TRUE(lock->isLocked());
             return lock;
         }},
        {"locked before the run", true,
         [](const std::string& file) { return std::make_shared<LockedDatabase>(file); }},
        {"read-only file", true,
         [](const std::string& file) {
             auto readOnly = std::make_shared<ReadOnlyFile>(file);
             EXPECT_TRUE(readOnly->isReadOnly());
             return readOnly;
         }},
        {"no space left", true, [](const std::string&) { return std::make_shared<FullDisk>(0); }},
        {"less than a page left", true, [](const std::string&) { return std::make_shared<FullDisk>(4000); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuildWorld(-1, 1, 3 + n++);
        SaveThroughDialog(1);
        Wait(2.6f);  // "Save done!" has come and gone
        const std::string before = Document(1);
        ASSERT_NE(before, "");

        BuildWorld(0, 2, 12);
        const int storeFailures = log.Count("kept the document in memory only", engine::LogLevel::Error);
        {
            std::shared_ptr<void> fault = c.fault(store.file());
            if (c.isReopened) engine::SettingsStore::Open(store.file());
            const SaveResult result = PopupSaveLoad::SaveSlot(1);
            EXPECT_FALSE(result.isCommitted);
            EXPECT_FALSE(result.isSaved());
            EXPECT_EQ(Texts(), std::vector<std::string>{"Saving Failed !"});
            EXPECT_EQ(log.Count("kept the document in memory only", engine::LogLevel::Error),
                      storeFailures + 1)
                << "the store, not the picture, refused the save";
            Wait(1.2f);
            EXPECT_FALSE(HasText("Save done!"));
            EXPECT_FALSE(engine::SettingsStore::Get().IsPersistent());
        }
        // The next run finds the world saved before.
        store.Reopen();
        EXPECT_EQ(Document(1), before);
        Wait(1.6f);
    }
}

}  // namespace
