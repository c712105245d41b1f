/*
 * Turns the command-line words into an Options value and holds the usage text. ParseOptions walks
 * the words once from left to right: a flag sets its field, other options also consume the next
 * word, and a repeated option overwrites its earlier value. The first bad word ends parsing with a
 * message. Whether options make sense together is not checked, so --frames without --headless is
 * accepted.
 */
#include "app/Options.h"

#include <charconv>
#include <string>

#include "app/Script.h"

// The usage text states these bounds.
static_assert(Script::MAX_FRAMES == 5184000 && Script::MAX_BYTES == 16u << 20);

namespace {
// The end-pointer test refuses leftovers, so "12a" fails; an empty string, a leading plus sign or
// an overflowing number fails in from_chars itself.
bool ParseInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

// Limits are spelled out as text, and the assertion above breaks the build when a Script bound
// changes. The defaults have no such guard: keep them in step with Options.h.
const char* UsageText() {
    return "usage: ombric [options]\n"
           "  --headless          run without a window (rendering off-screen, fixed frame time)\n"
           "  --script FILE       drive the game with a script (see docs/script.md; at most 16 MiB)\n"
           "  --frames N          headless: run N frames (after the script, if any); 0 to 5184000\n"
           "  --screenshot PATH   headless: save a PNG of the last frame\n"
           "  --draw-every-frame  headless: draw every frame as a window would (by default a frame is\n"
           "                      drawn only when its picture is read), to time a run with its drawing\n"
           "  --screen WxH        window or off-screen size in pixels (default 720x1280)\n"
           "  --seed N            seed of the game's random source (default 1)\n"
           "  --data-dir DIR      folder for saved settings and pictures\n"
           "  --resources DIR     folder of the game's templates, screens and pictures\n"
           "                      (default: the one this build was made with)\n"
           "  --demo              an engine demonstration scene\n"
           "  --print-catalog     print every item type's catalog row and the toolbar tabs as JSON\n"
           "                      (what tools/make_ui_toolbar.py builds the toolbar layout from)\n"
           "  --verbose           log routine information too (by default only warnings and errors)\n"
           "  --help              this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index, so the value is not read again as an option. The next word
        // is taken whatever it looks like: "--script --demo" names a script "--demo".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--headless") o.headless = true;
        else if (a == "--demo") o.demo = true;
        else if (a == "--print-catalog") o.printCatalog = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--draw-every-frame") o.drawEveryFrame = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--seed") {
            // An empty error here means that a value was present but unusable; otherwise the
            // message from value() is kept. This relies on the caller passing in an empty string.
            if (!value(v) || !ParseInt(v, n) || n < 0) return error.empty() ? (error = "--seed takes a whole number", std::nullopt) : std::nullopt;
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--frames") {
            // The upper bound also lets the cast to int below keep the value: 5184000 passes,
            // 5184001 does not.
            if (!value(v) || !ParseInt(v, n) || n < 0 || n > Script::MAX_FRAMES)
                return error.empty() ? (error = "--frames takes a whole number from 0 to " +
                                                std::to_string(Script::MAX_FRAMES),
                                        std::nullopt)
                                     : std::nullopt;
            o.frames = static_cast<int>(n);
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            long long w = 0, h = 0;
            // The npos test must come first: npos + 1 wraps to 0, so "800" would otherwise be read
            // as 800 by 800. "720x1280x2" fails because its second half, "1280x2", has leftovers.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192) {
                error = "--screen takes WIDTHxHEIGHT, each from 64 to 8192";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(o.resources)) return std::nullopt;
        } else {
            // Words without dashes end here too, as there are no positional arguments.
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}
