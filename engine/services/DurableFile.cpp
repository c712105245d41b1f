/*
 * Bytes are written and flushed to disk, and a file can be renamed over another with its folder
 * flushed after. Calling Write on a spare name and Replace only once that succeeded keeps a
 * half-written file from taking the final name.
 */
#include "engine/services/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/FaultPoint.h"

namespace engine {

namespace {

// Reads errno, so call it before another system call can change it.
std::string Failure(const std::string& what, const std::string& file) {
    return what + " " + file + ": " + std::strerror(errno);
}

// A write may take fewer bytes than asked, so the rest is sent again; a result of zero counts as
// failure, or the loop might never end.
bool WriteAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        const ssize_t done = ::write(fd, p, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        p += done;
        n -= static_cast<size_t>(done);
    }
    return true;
}

}  // namespace

bool DurableFile::Write(const std::string& file, std::span<const uint8_t> bytes, std::string& why) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = Failure("cannot create", file);
        return false;
    }
    // In two halves, so a crash trial can stop between them and leave a file cut short.
    const size_t half = bytes.size() / 2;
    bool ok = WriteAll(fd, bytes.data(), half);
    if (ok) FaultPoint::Pass("file-half-written");
    ok = ok && WriteAll(fd, bytes.data() + half, bytes.size() - half);
    if (!ok) why = Failure("cannot write", file);
    if (ok && ::fsync(fd) != 0) {
        why = Failure("cannot flush", file);
        ok = false;
    }
    // Closes even after a failure, but then keeps the earlier reason in `why`.
    if (::close(fd) != 0 && ok) {
        why = Failure("cannot close", file);
        ok = false;
    }
    return ok;
}

bool DurableFile::Replace(const std::string& from, const std::string& to, std::string& why) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        why = Failure("cannot rename " + from + " to", to);
        return false;
    }
    // The new name is part of the folder's data and needs its own flush. False from here means the
    // rename has already happened.
    return SyncFolder(std::filesystem::path(to).parent_path().string(), why);
}

bool DurableFile::SyncFolder(const std::string& folder, std::string& why) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = Failure("cannot open folder", folder);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) why = Failure("cannot flush folder", folder);
    ::close(fd);
    return ok;
}

}  // namespace engine
