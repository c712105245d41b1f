/*
 * Writes each named event to the log as one info line.
 */
#include "core/Analytics.h"

#include <string>

#include "engine/Log.h"

void Analytics::LogEvent(std::string_view name) {
    engine::Log::Info("analytics: " + std::string(name));
}
