#pragma once
// What the fuzz targets share: a failed invariant aborts (libFuzzer records the input), the log is
// silenced (damaged input warns on every run), and a scratch folder or a running game is made once
// per process.
#include <string>

namespace engine {
class Engine;
}
class OmbricDustMgr;

namespace fuzz {

// Aborts when `condition` is false, so a broken invariant is a finding like a crash.
void Check(bool condition);
// Drops every log line for the rest of the run.
void SilenceLog();
// A folder of this process under the system temp folder, removed at exit.
const std::string& ScratchFolder();
// An engine with every component class registered and an empty scene.
engine::Engine& BareEngine();
// The whole game running the default map, on a settings store in the scratch folder.
OmbricDustMgr& Game();

}  // namespace fuzz
