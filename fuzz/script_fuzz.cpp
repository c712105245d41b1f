// Feeds arbitrary bytes as a headless driver script: the line parser, then the argument checks of
// every verb the game registers, before anything runs. A crash, a sanitizer report, or a parsed
// command that breaks the script's rules (an empty verb, a quote left in a word, lines out of
// order, words that do not read back the same once written out quoted) is a finding.
//
//   build-fuzz/script_fuzz -dict=fuzz/script.dict build-fuzz/corpus/script_fuzz fuzz/corpus/script_fuzz
#include <cstdint>
#include <optional>
#include <string>

#include "app/DialogVerbs.h"
#include "app/ElementVerbs.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/ToolbarVerbs.h"
#include "app/UiVerbs.h"
#include "app/WorldVerbs.h"
#include "fuzz/FuzzSupport.h"

using fuzz::Check;

namespace {

ScriptRunner& Runner() {
    static ScriptRunner runner = [] {
        fuzz::SilenceLog();
        ScriptRunner r;
        AddElementVerbs(r);
        AddDialogVerbs(r);
        AddToolbarVerbs(r);
        AddUiVerbs(r);
        AddWorldVerbs(r);
        return r;
    }();
    return runner;
}

// The command written back as a line of its own, every word quoted.
std::string Written(const ScriptCommand& c) {
    std::string line = c.verb;
    for (const std::string& a : c.args) line += " \"" + a + "\"";
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptRunner& runner = Runner();
    const std::string text(reinterpret_cast<const char*>(data), size);
    ScriptError error;
    std::optional<Script> script = Script::Parse(text, error);
    if (!script) {
        Check(error.line >= 1 && !error.message.empty());
        return 0;
    }
    int line = 0;
    for (const ScriptCommand& c : script->commands()) {
        Check(c.line > line);
        line = c.line;
        Check(!c.verb.empty() && c.verb.find_first_of(" \t\n") == std::string::npos);
        for (const std::string& a : c.args) Check(a.find_first_of("\"\n") == std::string::npos);
        if (c.verb.find('"') == std::string::npos) {
            ScriptError again;
            const std::optional<Script> read = Script::Parse(Written(c), again);
            Check(read && read->commands().size() == 1);
            Check(read->commands()[0].verb == c.verb && read->commands()[0].args == c.args);
        }
        // The shared argument checks take any command.
        std::string why;
        ScriptRunner::Floats(c, c.args.size(), why);
        ScriptRunner::WholeNumber(c, why);
        ScriptRunner::ItemName(c, why);
    }
    ScriptError loadError;
    if (!runner.Load(*script, loadError)) Check(loadError.line >= 1 && !loadError.message.empty());
    return 0;
}
