#include "tests/engine/services/StoreFaults.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <list>

namespace engine::fixtures {

LockedDatabase::LockedDatabase(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
    // A write makes sure the lock is really taken, whatever the journal mode.
    isLocked_ =
        sqlite3_exec(db_,
                     "BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS holder (x); INSERT INTO holder VALUES (1)",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
}

LockedDatabase::~LockedDatabase() {
    if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
}

namespace {

// Turns the calling thread's right to override file permissions on or off; false when it had none.
bool SetPermissionOverride(bool isOn) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned bit = 1u << CAP_DAC_OVERRIDE;
    if (!(data[0].permitted & bit)) return false;
    if (isOn)
        data[0].effective |= bit;
    else
        data[0].effective &= ~bit;
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const std::string& file) : file_(file) {
    struct stat st {};
    if (stat(file.c_str(), &st) == 0) mode_ = st.st_mode & 07777;
    chmod(file.c_str(), mode_ & ~static_cast<unsigned>(S_IWUSR | S_IWGRP | S_IWOTH));
    isOverrideDropped_ = SetPermissionOverride(false);
}

ReadOnlyFile::~ReadOnlyFile() {
    if (isOverrideDropped_) SetPermissionOverride(true);
    chmod(file_.c_str(), mode_);
}

bool ReadOnlyFile::isReadOnly() const {
    const int fd = open(file_.c_str(), O_WRONLY);
    if (fd >= 0) close(fd);
    return fd < 0;
}

namespace {

// The file layer in use before FullDisk, and for each method table of its files a copy whose writes
// are checked against the budget. The files themselves stay the real layer's.
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs budgetVfs;
std::int64_t freeLeft = 0;
std::int64_t refused = 0;
struct Methods {
    const sqlite3_io_methods* real;
    sqlite3_io_methods checked;
};
std::list<Methods> tables;  // never shrinks: a file opened under the budget may close later

const sqlite3_io_methods* RealMethods(sqlite3_file* f) {
    for (const Methods& m : tables)
        if (&m.checked == f->pMethods) return m.real;
    return f->pMethods;
}

int CheckedWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    const sqlite3_io_methods* real = RealMethods(f);
    sqlite3_int64 size = 0;
    if (real->xFileSize(f, &size) != SQLITE_OK) return SQLITE_IOERR_WRITE;
    const std::int64_t growth = offset + amount > size ? offset + amount - size : 0;
    if (growth > freeLeft) {
        ++refused;
        return SQLITE_FULL;
    }
    freeLeft -= growth;
    return real->xWrite(f, data, amount, offset);
}

int CheckedClose(sqlite3_file* f) {
    return RealMethods(f)->xClose(f);
}

int BudgetOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    const int rc = realVfs->xOpen(realVfs, name, f, flags, outFlags);
    if (rc != SQLITE_OK || !f->pMethods) return rc;
    auto it =
        std::find_if(tables.begin(), tables.end(), [f](const Methods& m) { return m.real == f->pMethods; });
    if (it == tables.end()) {
        tables.push_back({f->pMethods, *f->pMethods});
        it = std::prev(tables.end());
        it->checked.xWrite = &CheckedWrite;
        it->checked.xClose = &CheckedClose;
    }
    f->pMethods = &it->checked;
    return rc;
}

}  // namespace

FullDisk::FullDisk(std::int64_t freeBytes) {
    freeLeft = freeBytes;
    refused = 0;
    realVfs = sqlite3_vfs_find(nullptr);
    budgetVfs = *realVfs;
    budgetVfs.zName = "full-disk";
    budgetVfs.xOpen = &BudgetOpen;
    sqlite3_vfs_register(&budgetVfs, 1);
}

FullDisk::~FullDisk() {
    freeLeft = std::numeric_limits<std::int64_t>::max();  // for files still open from its time
    sqlite3_vfs_register(realVfs, 1);
    sqlite3_vfs_unregister(&budgetVfs);
}

std::int64_t FullDisk::refusedWrites() const {
    return refused;
}

}  // namespace engine::fixtures
