/*
 * Ends the process at a chosen named place. The environment is read once, on the first pass;
 * matching passes then count down to _Exit, which skips destructors and exit handlers.
 */
#include "engine/FaultPoint.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

struct Armed {
    std::string name;
    long remaining = 0;  // passes left before the stop; 0: not armed
};

Armed ReadEnvironment() {
    Armed armed;
    const char* env = std::getenv("OMBRIC_FAULT");
    if (!env || !*env) return armed;
    const std::string_view text(env);
    // Splitting at the last colon lets a name contain colons if a count follows: "a:b:2" means the
    // second pass through "a:b".
    const size_t colon = text.rfind(':');
    armed.name = std::string(text.substr(0, colon));
    armed.remaining = 1;
    if (colon != std::string_view::npos) {
        const std::string_view count = text.substr(colon + 1);
        long n = 0;
        const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
        // A count such as "2x" or "0" gives 0, which leaves the point unarmed.
        armed.remaining = ec == std::errc{} && end == count.data() + count.size() && n > 0 ? n : 0;
    }
    return armed;
}

}  // namespace

void FaultPoint::Pass(std::string_view name) {
    static Armed armed = ReadEnvironment();
    if (armed.remaining == 0 || name != armed.name) return;
    if (--armed.remaining == 0) std::_Exit(EXIT_CODE);
}

}  // namespace engine
