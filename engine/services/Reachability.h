#pragma once
// Asks whether the network answers, without blocking: any HTTP answer from the probe address counts.
#include <functional>
#include <string>

namespace engine {

class Reachability {
public:
    using Callback = std::function<void(bool reachable)>;
    static constexpr float PROBE_TIMEOUT = 3.0f;  // seconds

    // The answer arrives through Http::Pump on the main thread.
    static void Check(Callback cb);
    // An empty url restores the default: the setting "reachability_url", else https://example.com/.
    static void SetProbeUrl(std::string url);
    static std::string ProbeUrl();
};

}  // namespace engine
