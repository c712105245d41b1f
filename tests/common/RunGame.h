#pragma once
// Runs the real executable as a player's command line would and collects what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testrun {

struct Run {
    int exitCode = -1;
    std::string out;  // standard output (and whatever the command line sends there)
};

// `args` follow the program's path; they may redirect standard error ("2>&1", "2>/dev/null").
inline Run RunGame(const std::string& args) {
    const std::string cmd = std::string(OMBRIC_EXE) + " " + args;
    Run r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace testrun
