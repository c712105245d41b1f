#pragma once
// The engine's log: plain lines, warnings and errors. Tests can capture it.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);
    // Replaces the sink (default: standard error); an empty sink restores the default.
    static void SetSink(Sink sink);
    static void SetQuiet(bool quiet);  // drops Info lines from the default sink
};

}  // namespace engine
