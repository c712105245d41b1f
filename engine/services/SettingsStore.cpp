#include "engine/services/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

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

using Rows = std::map<std::string, Cell, std::less<>>;

// A damaged file is read in two passes. The database library ends a scan at the first page it cannot
// read, so the first pass collects the row ids it can reach, probing past each broken page; the
// second reads the rows one by one, so a row whose own pages are broken costs only itself.
std::vector<sqlite3_int64> ReachableRowIds(sqlite3* db) {
    std::vector<sqlite3_int64> ids;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT rowid FROM settings NOT INDEXED WHERE rowid > ?1 ORDER BY rowid", -1,
                           &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return ids;
    }
    auto first = [st](sqlite3_int64 after) {
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, after);
        return sqlite3_step(st);
    };
    auto works = [&first](sqlite3_int64 after) {
        const int rc = first(after);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    };
    sqlite3_int64 after = 0;  // the store's row ids are assigned from 1 up
    while (true) {
        int rc = first(after);
        for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
            after = sqlite3_column_int64(st, 0);
            ids.push_back(after);
        }
        if (rc == SQLITE_DONE) break;
        // The rows after `after` sit on a broken page: probe ever further for a seek that works, then
        // narrow down to the first such, so nothing readable beyond the broken page is skipped.
        sqlite3_int64 bad = after;
        std::optional<sqlite3_int64> good;
        for (int k = 0; k < 62 && !good; ++k) {
            sqlite3_int64 probe = 0;
            if (__builtin_add_overflow(bad, sqlite3_int64{1} << k, &probe)) break;
            if (works(probe))
                good = probe;
            else
                bad = probe;
        }
        if (!good) break;
        while (*good - bad > 1) {
            const sqlite3_int64 mid = bad + (*good - bad) / 2;
            if (works(mid))
                good = mid;
            else
                bad = mid;
        }
        after = *good;
    }
    sqlite3_finalize(st);
    return ids;
}

// The current row as the store wrote it (text key, known kind, a value of that kind), else false.
bool ReadStoredRow(sqlite3_stmt* st, std::string& key, Cell& c) {
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT || sqlite3_column_type(st, 1) != SQLITE_INTEGER)
        return false;
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!keyText) return false;
    key.assign(keyText, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    const int type = sqlite3_column_type(st, 2);
    c.kind = sqlite3_column_int(st, 1);
    switch (c.kind) {
        case KIND_INT:
            c.i = sqlite3_column_int64(st, 2);
            return type == SQLITE_INTEGER;
        case KIND_FLOAT:
            c.f =
                type == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN() : sqlite3_column_double(st, 2);
            return type == SQLITE_FLOAT || type == SQLITE_NULL;
        case KIND_TEXT: {
            if (type != SQLITE_TEXT) return false;
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            if (!text) return false;
            c.s.assign(text, static_cast<size_t>(sqlite3_column_bytes(st, 2)));
            return true;
        }
        default:
            return false;
    }
}

// The page size its header gives, or 0 when the header does not give a valid one.
std::uintmax_t PageSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[18] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    const std::uintmax_t size = (std::uintmax_t{header[16]} << 8) | header[17];
    if (size == 1) return 65536;
    return size >= 512 && size <= 32768 && (size & (size - 1)) == 0 ? size : 0;
}

// Every row still readable in the damaged file (and its journal files beside it).
Rows SalvageRows(const std::string& damaged) {
    Rows rows;
    // Opening replays a journal: read a scratch copy, so the damaged file stays exactly as found.
    const std::string scratch = damaged + ".reading";
    std::error_code ec;
    std::uintmax_t bytes = fs::file_size(damaged, ec);
    if (ec) return rows;
    fs::copy_file(damaged, scratch, fs::copy_options::overwrite_existing, ec);
    if (ec) return rows;
    // A page cut short would read as if its missing end were zeros: drop it, so every page read is
    // either whole or missing (and then fails).
    if (const std::uintmax_t page = PageSize(damaged); page && bytes % page)
        fs::resize_file(scratch, bytes - bytes % page, ec);
    for (const char* suffix : {"-wal", "-journal", "-shm"}) {
        std::error_code sideEc;
        fs::remove(scratch + suffix, sideEc);
        if (std::string(suffix) == "-shm" || !fs::exists(damaged + suffix, sideEc)) continue;
        fs::copy_file(damaged + suffix, scratch + suffix, sideEc);
        bytes += fs::file_size(damaged + suffix, sideEc);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // A broken length field must not make the library build a value larger than the file itself.
        const std::uintmax_t longest = std::min<std::uintmax_t>(bytes, INT_MAX);
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, static_cast<int>(std::max<std::uintmax_t>(longest, 1)));
        // A file shorter than its header says is refused unless the schema may be "written"; nothing
        // is written here, this only lets the pages that are there be read.
        sqlite3_exec(db, "PRAGMA writable_schema=ON; PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
        const std::vector<sqlite3_int64> ids = ReachableRowIds(db);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings WHERE rowid = ?1", -1, &st,
                               nullptr) == SQLITE_OK) {
            for (sqlite3_int64 id : ids) {
                sqlite3_bind_int64(st, 1, id);
                std::string key;
                Cell c;
                if (sqlite3_step(st) == SQLITE_ROW && ReadStoredRow(st, key, c))
                    rows.emplace(std::move(key), std::move(c));
                sqlite3_reset(st);
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    for (const char* suffix : {"", "-wal", "-journal", "-shm"}) fs::remove(scratch + suffix, ec);
    return rows;
}

}  // namespace

struct SettingsStore::Impl {
    std::string file;
    bool isOpened = false;  // Open() ran since start-up or the last Close()
    bool isInMemory = false;
    bool isFailureReported = false;
    std::optional<Salvage> salvage;  // the last damaged file replaced, until taken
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
        // The connection's message only while it still describes a failure (a reset statement clears it).
        if (db && sqlite3_errcode(db) != SQLITE_OK) {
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
        // Closing folds the journal back into the file; a file found damaged must stay as it was.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        auto fail = [&](int code, bool isDamage) {
            why = ErrorText(code);
            CloseDb();
            return isDamage ? OpenResult::Damaged : OpenResult::Failed;
        };

        std::string answer;
        rc = PragmaText("PRAGMA integrity_check", answer);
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
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return OpenResult::Ok;
    }

    // Moves the damaged file (and its journal files, which must not be replayed into the new one) aside;
    // returns where it went, or nothing when it could not be moved.
    std::optional<std::string> MoveAside(const std::string& why) {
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
            return std::nullopt;
        }
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            const std::string side = file + suffix;
            if (!fs::exists(side, ec)) continue;
            fs::rename(side, target + suffix, ec);
            if (ec) fs::remove(side, ec);
        }
        return target;
    }

    // Carries every value still readable in the damaged copy into the fresh store.
    void Recover(const std::string& damaged, const std::string& why) {
        Rows rows = SalvageRows(damaged);
        const int recovered = static_cast<int>(rows.size());
        std::string outcome =
            "started a fresh store with the " + std::to_string(recovered) + " values still readable";
        if (!rows.empty() && !Import(rows)) {
            outcome = "keeping its " + std::to_string(recovered) + " readable values in memory for this run";
            memory = std::move(rows);
        }
        salvage = Salvage{damaged, recovered};
        Log::Warning("settings: " + file + " is damaged (" + why + "); moved it to " + damaged + " and " +
                     outcome);
    }

    // Writes salvaged rows in one transaction; on failure the store carries on in memory.
    bool Import(const Rows& rows) {
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (auto it = rows.begin(); rc == SQLITE_OK && it != rows.end(); ++it)
            rc = Upsert(it->first, it->second);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return true;
        const std::string why = ErrorText(rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        EnterMemory(why);
        return false;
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
        std::optional<std::string> damaged;
        if (r == OpenResult::Damaged && (damaged = MoveAside(why))) {
            const std::string damage = why;
            r = TryOpen(why);
            if (r == OpenResult::Ok) {
                Recover(*damaged, damage);
                return !isInMemory;
            }
        }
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

    // SQLITE_OK when the row is written.
    int Upsert(std::string_view key, const Cell& value) {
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
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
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
            const int rc = Upsert(key, value);
            if (rc == SQLITE_OK) return true;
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
        // The query walks the key index; a damaged index may give its keys out of order or twice,
        // so the list keeps its promise (sorted byte-wise, each key once) whatever the file holds.
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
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
std::optional<SettingsStore::Salvage> SettingsStore::TakeSalvage() {
    return std::exchange(Instance().impl->salvage, std::nullopt);
}
bool SettingsStore::IsPersistent() const {
    return impl->isOpened && !impl->isInMemory;
}
const std::string& SettingsStore::File() const {
    return impl->file;
}

}  // namespace engine
