/*
 * Sends each line to the installed sink or, without one, to standard error with a prefix for its
 * level.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool quietInfo = false;
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // Tested after the sink, so a sink still receives Info lines in quiet mode.
    if (level == LogLevel::Info && quietInfo) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void Log::SetQuiet(bool quiet) { quietInfo = quiet; }

}  // namespace engine
