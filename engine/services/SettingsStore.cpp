#include "engine/services/SettingsStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>

#include "engine/Log.h"
#include "engine/services/DataFolder.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

enum Kind : int { KIND_INT = 0, KIND_FLOAT = 1, KIND_TEXT = 2 };

struct Cell {
    int kind = -1;
    std::int64_t i = 0;
    double f = 0;
    std::string s;
};

enum class OpenResult { Ok, Damaged, Failed };

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The caller's bytes, never an SQL fragment: keys and texts are bound as parameters.
int BindText(sqlite3_stmt* st, int index, std::string_view text) {
    if (text.size() > static_cast<size_t>(INT_MAX)) return SQLITE_TOOBIG;
    // A null pointer would bind SQL NULL; an empty key is still a key.
    return sqlite3_bind_text(st, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

// Finishes a statement so it can be reused and holds no pointer to the caller's bytes.
void Done(sqlite3_stmt* st) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

int ToInt(const Cell& c, int def) {
    if (c.kind == KIND_INT) {
        return c.i >= INT_MIN && c.i <= INT_MAX ? static_cast<int>(c.i) : def;
    }
    if (c.kind == KIND_FLOAT) {
        if (!std::isfinite(c.f)) return def;
        const double r = std::round(c.f);
        return r >= INT_MIN && r <= INT_MAX ? static_cast<int>(r) : def;
    }
    return def;
}

float ToFloat(const Cell& c, float def) {
    if (c.kind == KIND_INT) return static_cast<float>(c.i);
    if (c.kind == KIND_FLOAT) {
        if (std::isnan(c.f) || std::isinf(c.f)) return static_cast<float>(c.f);
        return std::fabs(c.f) <= FLT_MAX ? static_cast<float>(c.f) : def;
    }
    return def;
}

}  // namespace

struct SettingsStore::Impl {
    std::string file;
    bool isOpened = false;  // Open() ran since start-up or the last Close()
    bool isInMemory = false;
    bool isFailureReported = false;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectStmt = nullptr;
    sqlite3_stmt* upsertStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* deleteAllStmt = nullptr;
    sqlite3_stmt* keysStmt = nullptr;
    std::map<std::string, Cell, std::less<>> memory;

    ~Impl() { CloseDb(); }

    void CloseDb() {
        for (sqlite3_stmt** st : {&selectStmt, &upsertStmt, &deleteStmt, &deleteAllStmt, &keysStmt}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string ErrorText(int rc) const {
        std::string text = sqlite3_errstr(rc);
        if (db) {
            const char* detail = sqlite3_errmsg(db);
            if (detail && text != detail) text = text + " (" + detail + ")";
        }
        return text;
    }

    // One PRAGMA that answers a single text row.
    int PragmaText(const char* sql, std::string& answer) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(st, 0);
                answer = text ? reinterpret_cast<const char*>(text) : "";
                rc = SQLITE_OK;
            } else if (rc == SQLITE_DONE) {
                answer.clear();
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(st);
        return rc;
    }

    OpenResult TryOpen(std::string& why) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            why = ErrorText(rc);
            CloseDb();
            return OpenResult::Failed;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 3000);
        auto fail = [&](int code, bool isDamage) {
            why = ErrorText(code);
            CloseDb();
            return isDamage ? OpenResult::Damaged : OpenResult::Failed;
        };

        std::string answer;
        rc = PragmaText("PRAGMA quick_check", answer);
        if (rc != SQLITE_OK) return fail(rc, IsDamage(rc));
        if (answer != "ok") {
            CloseDb();
            for (char& c : answer) {
                if (c == '\n') c = ' ';
            }
            why = "integrity check: " + answer;
            return OpenResult::Damaged;
        }
        // A returned write must survive a crash: WAL with a synced commit, else a rollback journal.
        rc = PragmaText("PRAGMA journal_mode=WAL", answer);
        if (rc != SQLITE_OK) return fail(rc, IsDamage(rc));
        if (answer != "wal") {
            rc = PragmaText("PRAGMA journal_mode=DELETE", answer);
            if (rc != SQLITE_OK) return fail(rc, IsDamage(rc));
        }
        rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, IsDamage(rc));
        rc = sqlite3_exec(db,
                          "CREATE TABLE IF NOT EXISTS settings ("
                          "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, IsDamage(rc));

        const struct {
            sqlite3_stmt** stmt;
            const char* sql;
        } statements[] = {
            {&selectStmt, "SELECT kind, value FROM settings WHERE key = ?1"},
            {&upsertStmt,
             "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
             "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
            {&deleteStmt, "DELETE FROM settings WHERE key = ?1"},
            {&deleteAllStmt, "DELETE FROM settings"},
            {&keysStmt, "SELECT key FROM settings ORDER BY key"},
        };
        for (const auto& s : statements) {
            rc = sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
            // A table of that name with other columns is not a store this program can use either.
            if (rc != SQLITE_OK) return fail(rc, IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR);
        }
        return OpenResult::Ok;
    }

    // Moves the damaged file (and its journal files, which must not be replayed into the new one) aside.
    bool MoveAside(const std::string& why) {
        std::error_code ec;
        std::string target = file + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
        for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) {
            target = file + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr))) + "-" +
                     std::to_string(n);
        }
        fs::rename(file, target, ec);
        if (ec) {
            Log::Warning("settings: " + file + " is damaged (" + why +
                         ") and cannot be moved aside: " + ec.message());
            return false;
        }
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            const std::string side = file + suffix;
            if (!fs::exists(side, ec)) continue;
            fs::rename(side, target + suffix, ec);
            if (ec) fs::remove(side, ec);
        }
        Log::Warning("settings: " + file + " is damaged (" + why + "); moved it to " + target +
                     " and started an empty store");
        return true;
    }

    bool Open(const std::string& path) {
        CloseDb();
        memory.clear();
        file = path;
        isOpened = true;
        isInMemory = false;
        isFailureReported = false;
        if (file.empty()) return EnterMemory("no settings file");
        std::string why;
        OpenResult r = TryOpen(why);
        if (r == OpenResult::Damaged && MoveAside(why)) r = TryOpen(why);
        if (r == OpenResult::Ok) return true;
        return EnterMemory(why);
    }

    bool EnterMemory(const std::string& why) {
        CloseDb();
        isInMemory = true;
        if (!isFailureReported) {
            isFailureReported = true;
            Log::Warning("settings: cannot use " + (file.empty() ? std::string("a file") : file) + " (" +
                         why + "); keeping values in memory for this run");
        }
        return false;
    }

    // A write failed: carry on in memory with what the file still holds, so reads stay coherent.
    void FallBackToMemory(int rc) {
        std::map<std::string, Cell, std::less<>> kept;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                Cell c;
                ReadRow(st, 1, c, true);
                kept.emplace(std::string(key ? key : "", sqlite3_column_bytes(st, 0)), std::move(c));
            }
        }
        sqlite3_finalize(st);
        const std::string why = ErrorText(rc);
        EnterMemory(why);
        memory = std::move(kept);
    }

    void ReportReadFailure(int rc) {
        if (isFailureReported) return;
        isFailureReported = true;
        Log::Warning("settings: cannot read " + file + ": " + ErrorText(rc));
    }

    // Columns `first` (kind) and `first + 1` (value) of the current row.
    static void ReadRow(sqlite3_stmt* st, int first, Cell& out, bool withText) {
        out.kind = sqlite3_column_int(st, first);
        switch (out.kind) {
            case KIND_INT:
                out.i = sqlite3_column_int64(st, first + 1);
                break;
            case KIND_FLOAT:
                // NaN is stored as NULL by the database.
                out.f = sqlite3_column_type(st, first + 1) == SQLITE_NULL
                            ? std::numeric_limits<double>::quiet_NaN()
                            : sqlite3_column_double(st, first + 1);
                break;
            case KIND_TEXT:
                if (withText) {
                    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, first + 1));
                    out.s.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, first + 1)));
                }
                break;
            default:
                out.kind = -1;
        }
    }

    bool Fetch(std::string_view key, Cell& out, bool withText) {
        EnsureOpen();
        if (isInMemory) {
            auto it = memory.find(key);
            if (it == memory.end()) return false;
            out.kind = it->second.kind;
            out.i = it->second.i;
            out.f = it->second.f;
            if (withText) out.s = it->second.s;
            return true;
        }
        int rc = BindText(selectStmt, 1, key);
        bool found = false;
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(selectStmt);
            if (rc == SQLITE_ROW) {
                ReadRow(selectStmt, 0, out, withText);
                found = true;
            }
        }
        Done(selectStmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportReadFailure(rc);
        return found;
    }

    // True when the value reached the file; false when it only lives in memory for this run.
    bool Put(std::string_view key, Cell&& value) {
        EnsureOpen();
        if (!isInMemory) {
            int rc = BindText(upsertStmt, 1, key);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsertStmt, 2, value.kind);
            if (rc == SQLITE_OK) {
                switch (value.kind) {
                    case KIND_INT:
                        rc = sqlite3_bind_int64(upsertStmt, 3, value.i);
                        break;
                    case KIND_FLOAT:
                        rc = sqlite3_bind_double(upsertStmt, 3, value.f);
                        break;
                    default:
                        rc = BindText(upsertStmt, 3, value.s);
                }
            }
            if (rc == SQLITE_OK) rc = sqlite3_step(upsertStmt);
            Done(upsertStmt);
            if (rc == SQLITE_DONE) return true;
            FallBackToMemory(rc);
        }
        auto it = memory.find(key);
        if (it == memory.end()) {
            memory.emplace(std::string(key), std::move(value));
        } else {
            it->second = std::move(value);
        }
        return false;
    }

    void Remove(std::string_view key, bool isAll) {
        EnsureOpen();
        if (!isInMemory) {
            sqlite3_stmt* st = isAll ? deleteAllStmt : deleteStmt;
            int rc = isAll ? SQLITE_OK : BindText(st, 1, key);
            if (rc == SQLITE_OK) rc = sqlite3_step(st);
            Done(st);
            if (rc == SQLITE_DONE) return;
            FallBackToMemory(rc);
        }
        if (isAll) {
            memory.clear();
        } else if (auto it = memory.find(key); it != memory.end()) {
            memory.erase(it);
        }
    }

    std::vector<std::string> Keys() {
        EnsureOpen();
        std::vector<std::string> keys;
        if (isInMemory) {
            keys.reserve(memory.size());
            for (const auto& [key, value] : memory) keys.push_back(key);
            return keys;
        }
        int rc;
        while ((rc = sqlite3_step(keysStmt)) == SQLITE_ROW) {
            const char* key = reinterpret_cast<const char*>(sqlite3_column_text(keysStmt, 0));
            keys.emplace_back(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(keysStmt, 0)));
        }
        Done(keysStmt);
        if (rc != SQLITE_DONE) ReportReadFailure(rc);
        return keys;
    }

    void EnsureOpen() {
        if (!isOpened) Open(DataFolder::Join("settings.db"));
    }
};

SettingsStore::SettingsStore() : impl(std::make_unique<Impl>()) {}
SettingsStore::~SettingsStore() = default;

SettingsStore& SettingsStore::Instance() {
    static SettingsStore store;
    return store;
}

bool SettingsStore::Open(const std::string& file) {
    return Instance().impl->Open(file);
}

void SettingsStore::Close() {
    Impl& s = *Instance().impl;
    s.CloseDb();
    s.memory.clear();
    s.isOpened = false;
    s.isInMemory = false;
}

SettingsStore& SettingsStore::Get() {
    SettingsStore& store = Instance();
    store.impl->EnsureOpen();
    return store;
}

void SettingsStore::SetInt(std::string_view key, int v) {
    Cell c;
    c.kind = KIND_INT;
    c.i = v;
    impl->Put(key, std::move(c));
}

int SettingsStore::GetInt(std::string_view key, int def) const {
    Cell c;
    return impl->Fetch(key, c, false) ? ToInt(c, def) : def;
}

void SettingsStore::SetFloat(std::string_view key, float v) {
    Cell c;
    c.kind = KIND_FLOAT;
    c.f = v;
    impl->Put(key, std::move(c));
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
    Cell c;
    return impl->Fetch(key, c, false) ? ToFloat(c, def) : def;
}

bool SettingsStore::SetString(std::string_view key, std::string_view v) {
    Cell c;
    c.kind = KIND_TEXT;
    c.s.assign(v);
    return impl->Put(key, std::move(c));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def) const {
    Cell c;
    if (impl->Fetch(key, c, true) && c.kind == KIND_TEXT) return std::move(c.s);
    return std::string(def);
}

bool SettingsStore::HasKey(std::string_view key) const {
    Cell c;
    return impl->Fetch(key, c, false);
}

void SettingsStore::DeleteKey(std::string_view key) {
    impl->Remove(key, false);
}
void SettingsStore::DeleteAll() {
    impl->Remove({}, true);
}
std::vector<std::string> SettingsStore::Keys() const {
    return impl->Keys();
}
bool SettingsStore::IsPersistent() const {
    return impl->isOpened && !impl->isInMemory;
}
const std::string& SettingsStore::File() const {
    return impl->file;
}

}  // namespace engine
