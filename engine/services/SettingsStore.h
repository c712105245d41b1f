#pragma once
// Durable key-value settings (integer, float and text values) kept in a small database file.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SettingsStore {
public:
    // Opens the process-wide store on `file`, closing the one open before. A damaged file is moved
    // aside and replaced by a fresh store holding every value that could still be read from it.
    // False when no file could be used: values then live in memory for the run.
    static bool Open(const std::string& file);

    // A damaged file that Open() replaced: where it was moved, and how many of its values the fresh
    // store took over.
    struct Salvage {
        std::string damagedCopy;
        int recovered = 0;
    };
    // The last salvage not yet taken, once; the store cannot tell the player itself.
    static std::optional<Salvage> TakeSalvage();
    // Closes the process-wide store; the next Get() opens the default one again.
    static void Close();
    // The process-wide store, opened at DataFolder::Path()/settings.db on first use. Main thread only.
    static SettingsStore& Get();

    void SetInt(std::string_view key, int v);
    int GetInt(std::string_view key, int def = 0) const;  // a float value is rounded (half away from 0)
    void SetFloat(std::string_view key, float v);
    float GetFloat(std::string_view key, float def = 0) const;  // an int value converts
    // True when the value is durable in the file; false when it only lives in memory for the run.
    bool SetString(std::string_view key, std::string_view v);
    std::string GetString(std::string_view key, std::string_view def = "") const;
    // A value of another kind reads as the default (numbers convert between themselves).

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<std::string> Keys() const;  // sorted byte-wise
    // Kept for callers that flush explicitly: every write is already durable when it returns.
    void Save() {}

    bool IsPersistent() const;        // false while values only live in memory
    const std::string& File() const;  // the database file; empty before the first open

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

private:
    struct Impl;
    SettingsStore();
    static SettingsStore& Instance();
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
