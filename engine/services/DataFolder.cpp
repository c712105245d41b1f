/*
 * The data folder is resolved on first use and remembered, and relative names are turned into
 * paths under it. SetOverride empties the remembered path, so the next Path call resolves and
 * creates the folder anew. Join checks a name first by its spelling, then with links resolved, and
 * answers a refused one with a warning and an empty string.
 */
#include "engine/services/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct State {
    std::string overrideDir;
    std::string path;  // resolved and created; empty until first asked
};

State& Current() {
    static State state;
    return state;
}

// Tries XDG_DATA_HOME, HOME, the password database and the temporary folder, in that order. The
// first is used as it stands; the others get .local/share added, so HOME=/home/u gives
// /home/u/.local/share.
std::string DefaultBase() {
    // Relative values are invalid by the desktop conventions and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    std::string homeDir = home && home[0] == '/' ? home : "";
    if (homeDir.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
            homeDir = pw->pw_dir;
    }
    if (homeDir.empty()) {
        std::error_code ec;
        homeDir = fs::temp_directory_path(ec).string();
        if (ec || homeDir.empty()) homeDir = "/tmp";
        Log::Warning("data folder: no home folder known, using " + homeDir);
    }
    return (fs::path(homeDir) / ".local" / "share").string();
}

std::string Resolve() {
    const State& s = Current();
    fs::path dir = s.overrideDir.empty() ? fs::path(DefaultBase()) / "ombric" : fs::path(s.overrideDir);
    std::error_code ec;
    // An absolute path still holds if the working directory changes later. Normalising "/data/x/"
    // keeps the last slash, which the next step removes; its length test spares "/" itself.
    dir = fs::absolute(dir, ec).lexically_normal();
    if (!dir.empty() && dir.native().size() > 1 && !dir.has_filename())
        dir = dir.parent_path();  // drop a trailing '/'
    // A failure is only logged: the path is still returned and remembered, so creation is not
    // tried again until SetOverride.
    fs::create_directories(dir, ec);
    if (ec) Log::Warning("data folder: cannot create " + dir.string() + ": " + ec.message());
    return dir.string();
}

bool Refuse(std::string_view relative, const char* why) {
    Log::Warning("data folder: refused \"" + std::string(relative) + "\": " + why);
    return false;
}

// Lexical rules first: the name alone must stay inside.
bool LexicallyInside(std::string_view relative) {
    if (relative.empty()) return Refuse(relative, "empty name");
    if (relative.find('\0') != std::string_view::npos) return Refuse(relative, "contains a NUL character");
    fs::path rel{std::string(relative)};
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return Refuse(relative, "absolute path");
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused although it would end
    // up inside.
    for (const fs::path& part : rel) {
        if (part == "..") return Refuse(relative, "leaves the data folder");
    }
    return true;
}

}  // namespace

const std::string& DataFolder::Path() {
    State& s = Current();
    if (s.path.empty()) s.path = Resolve();
    return s.path;
}

void DataFolder::SetOverride(std::string dir) {
    State& s = Current();
    s.overrideDir = std::move(dir);
    s.path.clear();
}

std::string DataFolder::Join(std::string_view relative) {
    if (!LexicallyInside(relative)) return {};
    const fs::path root{Path()};
    fs::path joined = (root / fs::path(std::string(relative))).lexically_normal();
    // A link already inside the folder may point elsewhere: compare the resolved forms too.
    std::error_code ec;
    // The root is resolved as well, or a link above the folder would make every name seem to lead
    // outside. The weak form accepts names that do not exist yet.
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    const fs::path realJoined = ec ? fs::path() : fs::weakly_canonical(joined, ec);
    if (ec) {
        Refuse(relative, "cannot be resolved");
        return {};
    }
    // For root /d, /d/a/b gives "a/b" and /e/x gives "../e/x", so the first part decides.
    const fs::path inside = realJoined.lexically_relative(realRoot);
    if (inside.empty() || *inside.begin() == "..") {
        Refuse(relative, "leads outside the data folder");
        return {};
    }
    if (inside == ".") {
        Refuse(relative, "names the data folder itself");
        return {};
    }
    return joined.string();
}

}  // namespace engine
