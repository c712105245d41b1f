#pragma once
// The headless driver's script: one command a line, '#' starts a comment.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;  // raw words after the verb (a quoted word keeps its spaces)
    std::string rest;               // everything after the verb, trimmed
};

struct ScriptError {
    int line = 0;
    std::string message;
};

class Script {
public:
    // Bounds that keep every count inside the frame counter: a day of game time at 60 frames a second.
    static constexpr int MAX_FRAMES = 5184000;
    static constexpr double MAX_WAIT_SECONDS = 86400;
    static constexpr std::size_t MAX_BYTES = 16u << 20;  // a long replay is a few megabytes

    // The text of the script file, or nothing with `error` saying why (a folder, unreadable, too large).
    static std::optional<std::string> ReadFile(const std::string& path, std::string& error);
    // Splits `text` into commands; syntax of each verb is checked by the runner.
    static std::optional<Script> Parse(const std::string& text, ScriptError& error);
    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};
