#pragma once
// The analytics entry point: every named usage event of the game goes through here.
#include <string_view>

class Analytics {
public:
    // For now the event is recorded in the log ("analytics: <name>").
    static void LogEvent(std::string_view name);
};
