#pragma once
// Ways the settings file can refuse a write, each made real for the life of the object and lifted
// again afterwards. Each applies to store connections opened while it lives.
#include <cstdint>
#include <string>

struct sqlite3;

namespace engine::fixtures {

// Another connection holds the database's exclusive write lock with a write in flight.
class LockedDatabase {
public:
    explicit LockedDatabase(const std::string& file);
    ~LockedDatabase();
    LockedDatabase(const LockedDatabase&) = delete;
    LockedDatabase& operator=(const LockedDatabase&) = delete;
    bool isLocked() const { return isLocked_; }

private:
    sqlite3* db_ = nullptr;
    bool isLocked_ = false;
};

// The file's write permission is removed; a privileged test process also gives up its right to
// override file permissions, so the system refuses the write as it would for any player.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& file);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool isReadOnly() const;  // a write to the file is refused now

private:
    std::string file_;
    unsigned mode_ = 0;
    bool isOverrideDropped_ = false;
};

// The disk holds only `freeBytes` more: the database library's file layer answers "disk full" to a
// write that would grow its files past that, exactly as it does when the system reports no space.
// The previous file layer comes back when the object goes.
class FullDisk {
public:
    explicit FullDisk(std::int64_t freeBytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    std::int64_t refusedWrites() const;
};

}  // namespace engine::fixtures
