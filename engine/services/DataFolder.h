#pragma once
// The per-user folder for saved settings and pictures.
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // $XDG_DATA_HOME/ombric, else $HOME/.local/share/ombric, unless overridden; created (with parents)
    // when missing. Main thread only.
    static const std::string& Path();
    // For --data-dir; an empty dir restores the default.
    static void SetOverride(std::string dir);
    // A path inside the folder for a relative name such as "UserImages/Map 1.png"; empty (with a
    // warning) for anything that would leave it: absolute paths, "..", or a link pointing outside.
    static std::string Join(std::string_view relative);
};

}  // namespace engine
