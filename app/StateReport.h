#pragma once
// The world's state as one JSON line, and a hash of everything that moves.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

class StateReport {
public:
    using Provider = std::function<void(nlohmann::json&)>;
    // Later subsystems add their fields (counters, flags) here.
    static void AddProvider(Provider p);
    static std::string Line();
    // Positions, rotations and velocities of every active object, in scene order.
    static uint64_t WorldHash();
};
