// Feeds arbitrary bytes as the settings database file and opens the store on it, as a damaged or
// foreign file in the data folder would be met at start-up; then reads what it holds and writes,
// reads back, closes and opens again. A crash, a sanitizer report, a value that does not read back
// as written, or a write reported durable that is gone after reopening is a finding.
//
//   build-fuzz/settings_store_fuzz build-fuzz/corpus/settings_store_fuzz fuzz/corpus/settings_store_fuzz
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/SettingsStore.h"
#include "fuzz/FuzzSupport.h"

using fuzz::Check;

namespace {

// A folder that holds only this run's store, emptied before every input.
const std::string& StoreFolder() {
    static const std::string folder = [] {
        fuzz::SilenceLog();
        return fuzz::ScratchFolder() + "/store";
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = StoreFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/settings.db";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    engine::SettingsStore::Open(file);
    engine::SettingsStore& store = engine::SettingsStore::Get();
    // Whatever the file holds reads as some value of each kind.
    std::vector<std::string> keys = store.Keys();
    Check(std::is_sorted(keys.begin(), keys.end()));
    for (size_t i = 0; i < keys.size() && i < 64; ++i) {
        store.GetInt(keys[i], 1);
        store.GetFloat(keys[i], 1);
        store.GetString(keys[i], "x");
        Check(store.HasKey(keys[i]));
    }

    store.SetInt("fuzz.int", -7);
    store.SetFloat("fuzz.float", 2.5f);
    const bool isDurable = store.SetString("fuzz.text", std::string("caf\xc3\xa9\0!", 7));
    Check(store.GetInt("fuzz.int") == -7 && store.GetFloat("fuzz.float") == 2.5f);
    Check(store.GetString("fuzz.text") == std::string("caf\xc3\xa9\0!", 7));
    store.DeleteKey("fuzz.int");
    Check(!store.HasKey("fuzz.int") && store.HasKey("fuzz.float"));
    const bool isDeleteDurable = isDurable && store.IsPersistent();
    keys = store.Keys();
    Check(std::is_sorted(keys.begin(), keys.end()));
    Check(std::count(keys.begin(), keys.end(), "fuzz.text") == 1);

    engine::SettingsStore::Close();
    engine::SettingsStore::Open(file);
    // The store never goes back from memory to the file, so the writes before a durable one were
    // durable too.
    if (isDurable) {
        engine::SettingsStore& reopened = engine::SettingsStore::Get();
        Check(reopened.GetString("fuzz.text") == std::string("caf\xc3\xa9\0!", 7));
        Check(reopened.GetFloat("fuzz.float") == 2.5f);
        Check(reopened.HasKey("fuzz.int") == !isDeleteDurable);
    }
    engine::SettingsStore::Close();
    return 0;
}
