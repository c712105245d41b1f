/*
 * Tests the connection with one short GET to a probe address, taken from an override, then the
 * settings, then a built-in default.
 */
#include "engine/services/Reachability.h"

#include "engine/services/Http.h"
#include "engine/services/SettingsStore.h"

namespace engine {
namespace {

std::string& ProbeOverride() {
    static std::string url;
    return url;
}

}  // namespace

void Reachability::SetProbeUrl(std::string url) {
    ProbeOverride() = std::move(url);
}

std::string Reachability::ProbeUrl() {
    if (!ProbeOverride().empty()) return ProbeOverride();
    std::string configured = SettingsStore::Get().GetString("reachability_url");
    return configured.empty() ? std::string("https://example.com/") : configured;
}

void Reachability::Check(Callback cb) {
    Http::Get(ProbeUrl(), PROBE_TIMEOUT, [cb = std::move(cb)](HttpResult r) {
        // Looks at the status rather than `ok`, so a 404 still counts as reachable.
        if (cb) cb(r.status > 0);
    });
}

}  // namespace engine
