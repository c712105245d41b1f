/*
 * Checks a whole script against a table of verbs, then runs it in bursts between frames. Verbs
 * must be added before Load, which refuses the script at the first unknown or badly formed
 * command, before anything has run. Advance executes commands until one asks for time, and the
 * caller runs that many frames before calling again. The checks only judge the words, so a running
 * verb parses them again through helpers such as Arg and ItemType.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/GameConfig.h"

void ScriptRunner::AddVerb(const std::string& name, Check check, Run run) {
    // Adding a name again replaces the earlier verb.
    verbs_[name] = {std::move(check), std::move(run)};
}

bool ScriptRunner::Load(Script script, ScriptError& error) {
    for (const ScriptCommand& c : script.commands()) {
        auto it = verbs_.find(c.verb);
        if (it == verbs_.end()) {
            error = {c.line, "unknown command '" + c.verb + "'"};
            return false;
        }
        std::string why;
        if (it->second.check && !it->second.check(c, why)) {
            error = {c.line, c.verb + ": " + why};
            return false;
        }
    }
    // Reached only when every command passed, so a refused script leaves the previous one and its
    // position in place.
    script_ = std::move(script);
    next_ = 0;
    return true;
}

int ScriptRunner::Advance(float frameSeconds) {
    while (next_ < script_.commands().size()) {
        // The position moves on before the command runs, so a failed command is not repeated by
        // another call. `c` refers into script_, so a verb must not load a script into this
        // runner.
        const ScriptCommand& c = script_.commands()[next_++];
        VerbOutcome out = verbs_[c.verb].run(c);
        if (out.failed) {
            error_ = {c.line, c.verb + ": " + out.message};
            return -1;
        }
        // Verbs check their bounds; this keeps a sum of frames and seconds inside the counter too.
        double frames = out.frames;
        // The small subtraction absorbs rounding in the division: a quotient of 30.0000004 gives
        // 30 frames, not 31, while 30.2 gives 31. frameSeconds must be above zero.
        if (out.seconds > 0) frames += std::ceil(out.seconds / frameSeconds - 1e-6);
        // The limit is applied while the sum is still a double, since casting a value beyond int's
        // range is undefined.
        if (frames > 0) return static_cast<int>(std::min<double>(frames, Script::MAX_FRAMES));
    }
    return 0;
}

static bool ParseFloat(const std::string& s, float& out) {
    // from_chars also accepts "inf" and "nan", which the last test refuses.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

bool ScriptRunner::Floats(const ScriptCommand& c, size_t count, std::string& why) {
    if (c.args.size() != count) {
        why = "takes " + std::to_string(count) + " number" + (count == 1 ? "" : "s");
        return false;
    }
    for (auto& a : c.args) {
        float f;
        if (!ParseFloat(a, f)) {
            why = "'" + a + "' is not a number";
            return false;
        }
    }
    return true;
}

bool ScriptRunner::Point(const ScriptCommand& c, size_t count, std::string& why) {
    if (!Floats(c, count, why)) return false;
    // Only the first two numbers are bounded, and exactly 100000 still passes; later ones may be
    // any finite value.
    for (size_t i = 0; i < 2 && i < count; ++i) {
        if (std::fabs(Arg(c, i)) > MAX_COORDINATE) {
            why = "'" + c.args[i] + "' is out of reach: points lie within +-" +
                  std::to_string(static_cast<int>(MAX_COORDINATE));
            return false;
        }
    }
    return true;
}

float ScriptRunner::Arg(const ScriptCommand& c, size_t i) {
    // A missing word gives 0 and the parse result is ignored, so a check such as Floats or Point
    // must have accepted the command first.
    float f = 0;
    if (i < c.args.size()) ParseFloat(c.args[i], f);
    return f;
}

bool ScriptRunner::NoArgs(const ScriptCommand& c, std::string& why) {
    if (!c.args.empty()) why = "takes no arguments";
    return c.args.empty();
}

bool ScriptRunner::WholeNumber(const ScriptCommand& c, std::string& why) {
    // -1 stands for every failure, so "-5", "2x" and a number too large for int all get the same
    // message.
    int n = -1;
    if (c.args.size() == 1) {
        const std::string& a = c.args[0];
        auto res = std::from_chars(a.data(), a.data() + a.size(), n);
        if (res.ec != std::errc() || res.ptr != a.data() + a.size()) n = -1;
    }
    if (n < 0) why = "takes one whole number (0 or more)";
    return n >= 0;
}

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The types a name can mean: its enumeration name exactly, else the enumeration or display names
// that match it regardless of case (display names only of items on the toolbar).
std::vector<DotElementType> ItemsNamed(std::string_view name) {
    std::vector<DotElementType> found;
    // The exact match has its own pass over the whole catalog, so it wins even when an earlier row
    // would match loosely.
    for (const GameConfig::ElementInfo& row : GameConfig::Catalog())
        if (name == row.typeName) return {row.type};
    for (const GameConfig::ElementInfo& row : GameConfig::Catalog()) {
        // displayName is tested for null before it is turned into a string_view.
        const bool isDisplayed = row.toolbarButton && row.displayName && SameLetters(name, row.displayName);
        if (SameLetters(name, row.typeName) || isDisplayed) found.push_back(row.type);
    }
    return found;
}

}  // namespace

bool ScriptRunner::ItemName(const ScriptCommand& c, std::string& why) {
    if (c.args.size() != 1) {
        why = "takes one item name (a DotElementType such as Water, or a display name such as \"Bat Ragdoll\")";
        return false;
    }
    const std::vector<DotElementType> found = ItemsNamed(c.args[0]);
    if (found.empty()) {
        why = "'" + c.args[0] + "' is neither a DotElementType nor an item's display name";
        return false;
    }
    if (found.size() > 1) {
        why = "'" + c.args[0] + "' names several items:";
        for (DotElementType t : found) why += std::string(" ") + GameConfig::Find(t)->typeName;
        return false;
    }
    return true;
}

// Gives nothing for an ambiguous name as well as an unknown one; dereference the result only after
// ItemName has accepted the command.
std::optional<DotElementType> ScriptRunner::ItemType(const std::string& name) {
    const std::vector<DotElementType> found = ItemsNamed(name);
    if (found.size() == 1) return found.front();
    return std::nullopt;
}
