/*
 * Checks a web address against a strict character set and passes it to a desktop program or a
 * replacement opener. Open refuses and logs whatever IsAllowed turns down, then calls the opener
 * set through SetOpener, or StartDesktopOpener when none is set. The latter waits only until the
 * program has started or failed to start, not until it ends.
 */
#include "engine/services/OpenLink.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr std::size_t MAX_URL_BYTES = 8192;

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters RFC 3986 allows in a URL, '%' aside.
bool IsUrlChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also matches the terminating zero of the list, so a zero byte has to be excluded
    // separately.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr && c != '\0';
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// A loggable copy: short, with anything unprintable replaced.
std::string Printable(std::string_view url) {
    std::string out(url.substr(0, 200));
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    }
    if (url.size() > 200) out += "...";
    return out;
}

// Starts xdg-open detached (double fork, so no child is left to reap) with the address as its only
// argument; no shell sees it. A pipe closed on exec reports whether the program could be started.
bool StartDesktopOpener(const std::string& url) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        Log::Warning(std::string("open link: ") + std::strerror(errno));
        return false;
    }
    char program[] = "xdg-open";
    // Built before the fork, because allocating memory in the child could hang on a lock held by
    // another thread.
    char* const argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        const int err = errno;
        close(report[0]);
        close(report[1]);
        Log::Warning(std::string("open link: cannot start the opener: ") + std::strerror(err));
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on: the game may have other threads.
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild != 0) {
            if (grandchild < 0) {
                const int err = errno;
                [[maybe_unused]] ssize_t n = write(report[1], &err, sizeof err);
            }
            // Leaving at once lets the parent's waitpid return and hands the grandchild over to
            // init; _exit skips the game's exit handlers.
            _exit(0);
        }
        // A session of its own keeps the opener out of signals sent to the game's terminal group.
        setsid();
        const int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            // If a standard stream was closed, open may have returned 0, 1 or 2, which must stay
            // open.
            if (devnull > STDERR_FILENO) close(devnull);
        }
        // The game's files and sockets are not the browser's business.
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        execvp(program, argv);
        const int err = errno;
        [[maybe_unused]] ssize_t n = write(report[1], &err, sizeof err);
        _exit(127);
    }
    // The parent's write end must be closed, or the read below would never see the end of the
    // pipe.
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    do {
        // Blocks until the write ends are gone: a successful exec closes the last one and gives 0
        // bytes, while a failure delivers a whole errno value.
        n = read(report[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    close(report[0]);
    if (n == static_cast<ssize_t>(sizeof err)) {
        Log::Warning(std::string("open link: cannot start xdg-open: ") + std::strerror(err));
        return false;
    }
    return true;
}

OpenLink::Opener& CurrentOpener() {
    static OpenLink::Opener opener;
    return opener;
}

}  // namespace

bool OpenLink::IsAllowed(std::string_view url) {
    if (url.size() > MAX_URL_BYTES) return false;
    std::size_t rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else {
        return false;
    }
    // A host must follow the scheme.
    if (rest >= url.size() || std::strchr("/?#", url[rest])) return false;
    for (std::size_t i = rest; i < url.size(); ++i) {
        const char c = url[i];
        if (c == '%') {
            if (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2])) return false;
            i += 2;
        } else if (!IsUrlChar(c)) {
            return false;
        }
    }
    return true;
}

bool OpenLink::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("open link: refused \"" + Printable(url) +
                     "\": only plain http:// and https:// addresses");
        return false;
    }
    // The opener needs a zero-terminated string, which a view does not promise.
    const std::string copy(url);
    const Opener& opener = CurrentOpener();
    return opener ? opener(copy) : StartDesktopOpener(copy);
}

void OpenLink::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

}  // namespace engine
