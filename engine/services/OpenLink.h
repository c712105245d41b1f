#pragma once
// Hands a web address to the desktop's opener, and nothing else.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class OpenLink {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // True when the address was accepted and the opener started. Only http:// and https:// addresses
    // with a host, made of the characters a URL may hold, pass: no spaces, controls, non-ASCII bytes,
    // stray '%' or any of " ` | \ < > { } ^. Anything else is refused with a warning.
    static bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);
    // Replaces the opener (default: xdg-open started with an argument vector); empty restores it.
    static void SetOpener(Opener opener);
};

}  // namespace engine
