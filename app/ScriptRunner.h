#pragma once
// Executes a script frame by frame. Verbs are registered by name; each checks its arguments
// before anything runs and, when run, says how long the script waits afterwards.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/Script.h"
#include "core/DotElementType.h"

struct VerbOutcome {
    int frames = 0;       // frames to run before the next command
    double seconds = 0;   // or game seconds of frames (rounded up to whole frames)
    bool failed = false;  // stops the script with exit code 2
    std::string message;  // the reason when failed

    static VerbOutcome Frames(int n) {
        VerbOutcome o;
        o.frames = n;
        return o;
    }
    static VerbOutcome Failed(std::string why) {
        VerbOutcome o;
        o.failed = true;
        o.message = std::move(why);
        return o;
    }
};

class ScriptRunner {
public:
    using Check = std::function<bool(const ScriptCommand&, std::string& why)>;
    using Run = std::function<VerbOutcome(const ScriptCommand&)>;

    void AddVerb(const std::string& name, Check check, Run run);
    // Checks every line; on the first bad one fills `error` and returns false.
    bool Load(Script script, ScriptError& error);
    // Runs commands until one asks for frames. Returns the number of frames to run now
    // (at least 1), 0 when the script is over, or -1 when a command failed (see error()).
    int Advance(float frameSeconds);
    const ScriptError& error() const { return error_; }

    // Helpers for verb checks.
    static bool Floats(const ScriptCommand& c, size_t count, std::string& why);
    // `count` numbers of which the first two are a point (world units or pixels) within
    // ±MAX_COORDINATE: farther is no place a finger reaches, and paths that long overflow counts.
    static constexpr float MAX_COORDINATE = 100000;
    static bool Point(const ScriptCommand& c, size_t count, std::string& why);
    static float Arg(const ScriptCommand& c, size_t i);
    static bool NoArgs(const ScriptCommand& c, std::string& why);
    static bool WholeNumber(const ScriptCommand& c, std::string& why);  // one, 0 or more
    // One argument naming a DotElementType (such as Water).
    static bool ItemName(const ScriptCommand& c, std::string& why);
    static std::optional<DotElementType> ItemType(const std::string& name);

private:
    struct Verb {
        Check check;
        Run run;
    };
    std::map<std::string, Verb> verbs_;
    Script script_;
    size_t next_ = 0;
    ScriptError error_;
};
