#pragma once
// The headless driver's script: one command a line, '#' starts a comment.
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
    // Splits `text` into commands; syntax of each verb is checked by the runner.
    static std::optional<Script> Parse(const std::string& text, ScriptError& error);
    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};
