#pragma once
// Named places where a crash trial can stop the program dead, as a kill or a power cut would: with
// OMBRIC_FAULT set to "name" or "name:n" in the environment, the nth pass (default the first) through
// the place called `name` ends the process at once, with no clean-up and exit code 137. Without it a
// pass costs a comparison.
#include <string_view>

namespace engine {

class FaultPoint {
public:
    static constexpr int EXIT_CODE = 137;  // what a shell reports for a killed process
    static void Pass(std::string_view name);
};

}  // namespace engine
