#pragma once
// Files that survive a crash the moment a call returns: written and flushed to the disk, and renamed
// into place with the folder flushed too, so after a kill or a power cut a file is either the old
// one or the whole new one.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class DurableFile {
public:
    // Creates or replaces `file` with `bytes` and flushes it to the disk. False (with `why`) on failure;
    // a half-written file may then be left behind.
    static bool Write(const std::string& file, std::span<const uint8_t> bytes, std::string& why);
    // Renames `from` over `to` and flushes the folder that holds `to`.
    static bool Replace(const std::string& from, const std::string& to, std::string& why);
    // Flushes a folder's list of names (after a file in it was created, renamed or removed).
    static bool SyncFolder(const std::string& folder, std::string& why);
};

}  // namespace engine
