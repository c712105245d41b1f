// Frame cost of the real game on fixed worlds. Each world is a headless driver script in bench/worlds:
// the script builds the world as a player would (the real toolbar, the real painting routines), then,
// after a few warm-up frames, a fixed number of frames is measured, each drawn by the software renderer
// off-screen as a window would draw it. One JSON line per world and screen size: per frame the simulation,
// game logic, drawing and total milliseconds (mean and worst) and the heap allocations (mean and worst).
//
//   frame_bench [--world NAME] [--frames N] [--screen WxH] [--no-layer-cache]
//
// Every world and screen runs in a process of its own, so no run inherits another's caches, pools or
// heap; a single world and screen run in this process (handy under a profiler).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "app/StateReport.h"
#include "bench/heap/HeapCounter.h"
#include "engine/Engine.h"
#include "engine/FrameTimes.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int DEFAULT_FRAMES = 180;  // 3 s: the burning worlds burn on through them
constexpr int WARMUP_FRAMES = 3;     // drawn, not measured: the first draws upload textures and fill caches
constexpr uint64_t SEED = 1;

struct Screen {
    int width, height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

struct BenchOptions {
    std::optional<std::string> world;
    std::optional<Screen> screen;
    int frames = DEFAULT_FRAMES;
    bool isLayerCaching = true;
};

std::string Usage() {
    return "usage: frame_bench [--world NAME] [--frames N] [--screen WxH] [--no-layer-cache]\n"
           "  --world NAME   one world of " OMBRIC_BENCH_WORLDS
           " (NAME.txt); default: every world\n"
           "  --frames N     frames measured after the world's script has built it (default " +
           std::to_string(DEFAULT_FRAMES) +
           ")\n"
           "  --screen WxH   one screen size; default: 720x1280 and 1280x720\n"
           "  --no-layer-cache  draw every sprite every frame (the still-layer cache off), to compare\n";
}

std::optional<int> WholeNumber(const std::string& s) {
    char* end = nullptr;
    long n = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end || n < 1 || n > 1000000) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<BenchOptions> Parse(int argc, char** argv, std::string& error) {
    BenchOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-layer-cache") {
            o.isLayerCaching = false;
            continue;
        }
        if (a != "--world" && a != "--frames" && a != "--screen") {
            error = "unknown option " + a;
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            error = a + " needs a value";
            return std::nullopt;
        }
        const std::string v = argv[++i];
        if (a == "--world") {
            o.world = v;
        } else if (a == "--frames") {
            const std::optional<int> n = WholeNumber(v);
            if (!n) return error = "--frames takes a whole number from 1", std::nullopt;
            o.frames = *n;
        } else {
            // The sizes the game's own --screen accepts.
            const size_t x = v.find('x');
            const std::optional<int> w = WholeNumber(v.substr(0, x));
            const std::optional<int> h = x == std::string::npos ? std::nullopt : WholeNumber(v.substr(x + 1));
            if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192)
                return error = "--screen takes WIDTHxHEIGHT, each from 64 to 8192", std::nullopt;
            o.screen = Screen{*w, *h};
        }
    }
    return o;
}

std::vector<std::string> WorldNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(OMBRIC_BENCH_WORLDS, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Mean and worst of one measure over the frames.
class Series {
public:
    void Add(double v) {
        sum_ += v;
        worst_ = std::max(worst_, v);
        ++count_;
    }
    nlohmann::json Json() const {
        auto round = [](double v) { return std::round(v * 1000) / 1000; };
        return {{"mean", round(count_ ? sum_ / static_cast<double>(count_) : 0)}, {"worst", round(worst_)}};
    }

private:
    double sum_ = 0, worst_ = 0;
    long count_ = 0;
};

// The world's make-up (when measuring starts and ends), from the driver's state line.
nlohmann::json WorldMakeUp() {
    const nlohmann::json state = nlohmann::json::parse(StateReport::Line(), nullptr, false);
    nlohmann::json out = nlohmann::json::object();
    if (state.is_discarded()) return out;
    for (const char* key : {"objects", "active", "bodies", "cnt_dot_element", "live"})
        if (state.contains(key)) out[key] = state[key];
    return out;
}

// Builds the world with its script, then measures. Returns the process exit code.
int Measure(const std::string& world, Screen screen, int frames, bool isLayerCaching) {
    std::error_code ec;
    const fs::path data = fs::temp_directory_path() / ("frame_bench_" + std::to_string(::getpid()));
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);
    Options options;
    options.headless = true;
    // Drawing changes nothing in the world, so it is built undrawn (as fast as the driver runs) and drawn
    // from the warm-up on.
    options.drawEveryFrame = false;
    options.seed = SEED;
    options.dataDir = data.string();  // a fresh settings store: no player's slots leak in
    options.width = screen.width;
    options.height = screen.height;
    options.script = (fs::path(OMBRIC_BENCH_WORLDS) / (world + ".txt")).string();
    int code = 0;
    {
        App app(options);
        if (!app.StartHeadless() || !app.RunScript()) {
            std::fprintf(stderr, "frame_bench: the script of %s ended the run (exit code %d)\n",
                         world.c_str(), app.exitCode());
            code = app.exitCode() ? app.exitCode() : 1;
        } else {
            app.engine().renderer.SetLazy(false);
            app.engine().renderer.SetLayerCaching(isLayerCaching);
            for (int i = 0; i < WARMUP_FRAMES; ++i) app.Frame();
            const nlohmann::json start = WorldMakeUp();
            engine::FrameTimes times;
            app.engine().SetFrameTimes(&times);
            Series simulation, logic, drawing, total, mallocs, news, drawCalls, drawn, direct, rebuilt,
                patches;
            long steps = 0, undrawn = 0;
            for (int i = 0; i < frames; ++i) {
                const HeapCounter::Counts before = HeapCounter::Now();
                const Clock::time_point t0 = Clock::now();
                app.Frame();
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                const HeapCounter::Counts after = HeapCounter::Now();
                simulation.Add(times.simulationMs);
                logic.Add(times.logicMs);
                drawing.Add(times.drawingMs);
                total.Add(ms);
                mallocs.Add(static_cast<double>(after.mallocs - before.mallocs));
                news.Add(static_cast<double>(after.news - before.news));
                drawCalls.Add(app.engine().renderer.lastFrame().drawCalls);
                const engine::Renderer::FrameStats& stats = app.engine().renderer.lastFrame();
                drawn.Add(stats.drawn);
                direct.Add(stats.drawnDirect);
                rebuilt.Add(stats.layersRebuilt);
                patches.Add(stats.layerPatches);
                steps += times.physicsSteps;
                undrawn += !times.isDrawn;
            }
            app.engine().SetFrameTimes(nullptr);
            nlohmann::ordered_json line = {{"world", world},
                                           {"screen", screen.Name()},
                                           {"frames", frames},
                                           {"isLayerCaching", isLayerCaching},
                                           {"physicsSteps", steps},
                                           {"simulationMs", simulation.Json()},
                                           {"logicMs", logic.Json()},
                                           {"drawingMs", drawing.Json()},
                                           {"totalMs", total.Json()},
                                           {"mallocsPerFrame", mallocs.Json()},
                                           {"newsPerFrame", news.Json()},
                                           {"drawCallsPerFrame", drawCalls.Json()},
                                           {"renderablesDrawnPerFrame", drawn.Json()},
                                           {"drawnDirectPerFrame", direct.Json()},
                                           {"layersRebuiltPerFrame", rebuilt.Json()},
                                           {"layerPatchesPerFrame", patches.Json()},
                                           {"isMallocCounted", HeapCounter::SeesLibraryMallocs()},
                                           {"atStart", start},
                                           {"atEnd", WorldMakeUp()}};
            if (undrawn) {
                std::fprintf(stderr, "frame_bench: %ld of %d frames of %s were not drawn\n", undrawn, frames,
                             world.c_str());
                code = 1;
            }
            std::puts(line.dump().c_str());
            std::fflush(stdout);
        }
    }
    fs::remove_all(data, ec);
    return code;
}

// Runs Measure in a child process; returns its exit code.
int MeasureApart(const std::string& world, Screen screen, int frames, bool isLayerCaching) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("frame_bench: fork");
        return 1;
    }
    if (pid == 0) {
        const int code = Measure(world, screen, frames, isLayerCaching);
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return 1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    std::fprintf(stderr, "frame_bench: the run of %s at %s died (signal %d)\n", world.c_str(),
                 screen.Name().c_str(), WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    std::string error;
    const std::optional<BenchOptions> options = Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "frame_bench: %s\n%s", error.c_str(), Usage().c_str());
        return 2;
    }
    std::vector<std::string> worlds = WorldNames();
    if (options->world) {
        if (std::find(worlds.begin(), worlds.end(), *options->world) == worlds.end()) {
            std::fprintf(stderr, "frame_bench: no world '%s'; the worlds are:", options->world->c_str());
            for (const std::string& w : worlds) std::fprintf(stderr, " %s", w.c_str());
            std::fputc('\n', stderr);
            return 2;
        }
        worlds = {*options->world};
    }
    if (worlds.empty()) {
        std::fprintf(stderr, "frame_bench: no worlds in %s\n", OMBRIC_BENCH_WORLDS);
        return 2;
    }
    std::vector<Screen> screens = {{720, 1280}, {1280, 720}};
    if (options->screen) screens = {*options->screen};
    if (worlds.size() == 1 && screens.size() == 1)
        return Measure(worlds[0], screens[0], options->frames, options->isLayerCaching);
    int failed = 0;
    for (const std::string& world : worlds)
        for (const Screen& screen : screens)
            failed += MeasureApart(world, screen, options->frames, options->isLayerCaching) != 0;
    return failed ? 1 : 0;
}
