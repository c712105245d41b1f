/*
 * Starts the game and drives its frames in one of two ways: a windowed loop fed by live events, or
 * a headless run in which a script decides how many frames pass. Both start the engine, then
 * initialise a platform, attach the renderer to its device and build the scene, in that order,
 * because each step uses what the one before made. In the headless run the script runner hands out
 * frame counts, and its verbs change the pointer and drag state that the next frames read.
 * Headless failures go to stderr and leave their code in exitCode_.
 */
#include "app/App.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/CatalogExport.h"
#include "app/DemoScene.h"
#include "app/DialogVerbs.h"
#include "app/ElementVerbs.h"
#include "app/GameBootstrap.h"
#include "app/Registration.h"
#include "app/StateReport.h"
#include "app/ToolbarVerbs.h"
#include "app/UiVerbs.h"
#include "app/WorldVerbs.h"
#include "core/CoreReport.h"
#include "core/PopupMgr.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/services/DataFolder.h"
#include "world/GameplayScene.h"

using namespace engine;

// The game cannot start without these (everything else degrades with a warning): the launch and
// gameplay scenes, the canvases and the screens a player first sees.
std::string App::MissingResources() {
    namespace fs = std::filesystem;
    const std::string& root = Resources::Root();
    std::error_code ec;
    // The overload with an error code does not throw, so a path that cannot be examined is
    // reported just like an absent folder.
    if (!fs::is_directory(root, ec))
        return "no resource folder at " + root + " (give the folder with --resources DIR)";
    const char* essential[] = {
        LAUNCH_SCENE,
        GameplayScene::TEMPLATE_PATH,
        PopupMgr::CANVASES_TEMPLATE,
        PopupMgr::POPUP_TEXT_TEMPLATE,
        PopupMgr::ResourcePath(PopupName::UIHome),
        PopupMgr::ResourcePath(PopupName::UIGameplayOmbric),
    };
    std::string missing;
    for (const char* path : essential) {
        // The resource paths carry no extension, so the message adds it: "Scenes/Loading" is
        // reported as "Scenes/Loading.json". The loop goes on after a miss so that one start names
        // all the absent files.
        if (Resources::LoadText(path)) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(path) + ".json";
    }
    if (missing.empty()) return "";
    return "resources missing from " + root + ": " + missing + " (give the folder with --resources DIR)";
}

App::App(Options options) : options_(std::move(options)) {}
// Members are destroyed in reverse order of declaration, which would take platform_ before
// engine_; the explicit resets turn that order round.
App::~App() {
    engine_.reset();  // the scene goes before the platform's device
    platform_.reset();
}

int App::Run() {
    if (options_.printCatalog) {
        // Needs nothing started: the catalog is constant data.
        std::fputs(CatalogExport::Json().c_str(), stdout);
        return 0;
    }
    // RunWindow gives its own exit code; exitCode_ matters here only when StartEngine has refused
    // to start.
    if (!options_.headless) return StartEngine() ? RunWindow() : exitCode_;
    // The closing frames and the final screenshot happen only after a script that ran to its end.
    // A failed start, a script error or a quit goes straight to the exit code.
    if (StartHeadless() && RunScript()) FinishHeadless();
    return exitCode_;
}

bool App::StartEngine() {
    // The terminal shows what needs attention; the game's routine lines only when asked for.
    engine::Log::SetQuiet(!options_.verbose);
    RegisterAllComponents();
    StateReport::AddProvider(&CoreReport::AddStateFields);
    // The folder overrides come before the resource check and the engine's creation, so both see
    // the folders the user asked for. An empty option leaves the default in place.
    if (!options_.dataDir.empty()) DataFolder::SetOverride(options_.dataDir);
    if (!options_.resources.empty()) Resources::SetRoot(options_.resources);
    // Without its scenes and screens the game would open an empty window: say so and stop.
    if (!options_.demo) {
        // The demo is exempt because it builds its objects in code and uses none of these scenes
        // or screens.
        if (const std::string missing = MissingResources(); !missing.empty()) {
            std::fprintf(stderr, "ombric: %s\n", missing.c_str());
            exitCode_ = 1;
            return false;
        }
    }
    engine_ = std::make_unique<Engine>(options_.seed);
    return true;
}

// Call this after the platform's Init has succeeded, as both run modes do, and before a scene is
// built. The renderer is lazy exactly when the platform does not draw every frame.
void App::AttachRenderer() {
    Renderer::Get().SetDevice(&platform_->device());
    Renderer::Get().SetLazy(!platform_->drawsEveryFrame());
}

// With no main camera the point comes back unchanged, so world units are then taken as pixels.
Vec2 App::WorldToScreen(Vec2 world) const {
    if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(world);
    return world;
}

int App::RunWindow() {
    platform_ = CreateWindowPlatform();
    std::string error;
    if (!platform_->Init(options_.width, options_.height, error)) {
        std::fprintf(stderr, "ombric: %s; run with --headless to play without a window (see --help)\n",
                     error.c_str());
        return 1;
    }
    AttachRenderer();
    BuildScene();
    // A quit request is tested before events are polled, so a quit made in one frame ends the loop
    // without starting another.
    while (!Application::isQuitRequested() && platform_->PollEvents(engine_->input)) {
        engine_->Tick(platform_->FrameSeconds());
        platform_->Present();
        // Requests are processed after the tick and the present, so a scene change falls between
        // two frames and not inside one.
        Application::ProcessRequests();
    }
    return 0;
}

void App::BuildScene() {
    // Both sizes are converted before the division, or 1280 by 720 would give 1 instead of about
    // 1.78.
    const float aspect = static_cast<float>(platform_->width()) / static_cast<float>(platform_->height());
    if (options_.demo) {
        DemoScene::Build(aspect);
        return;
    }
    // The launch screen first; it asks for the main scene when it is done.
    Application::SetSceneLoader([this](std::string_view name) { LoadScene(name); });
    // The scene loader is already set at this point, so a scene request made by the launch prefab
    // finds it.
    const Prefab* launch = Resources::LoadPrefab(LAUNCH_SCENE);
    launchRoot_ = launch ? launch->Instantiate({}, {}) : nullptr;
    // Without a launch screen nothing would ask for the main scene, so it is loaded directly.
    if (!launchRoot_) LoadScene(MAIN_SCENE);
}

void App::LoadScene(std::string_view name) {
    // Only the main scene can be loaded by name. Another name leaves the current scene as it is
    // and logs a warning.
    if (name != MAIN_SCENE) {
        Log::Warning("ombric: no scene '" + std::string(name) + "'");
        return;
    }
    // The pointer is cleared after the destroy so that a second load of the main scene does not
    // destroy the launch root again.
    if (launchRoot_) Destroy(launchRoot_);
    launchRoot_ = nullptr;
    // The main scene: the game's managers, the world and the screens; it opens on the home screen.
    GameBootstrap::Start();
    GameplayScene::Build();
}

// One headless frame: the drag moves first so that this tick already sees the new pointer
// position. With no drag running both step counters are equal and the pointer stays put.
void App::FrameWithScriptInput() {
    if (dragStep_ < dragSteps_) {
        // Counting up before the interpolation makes the first frame move and the last one land on
        // the target. A drag from x 0 to 100 in 4 steps feeds 25, 50, 75 and 100.
        ++dragStep_;
        pointerPx_ = Vec2::Lerp(dragFrom_, dragTo_, static_cast<float>(dragStep_) / static_cast<float>(dragSteps_));
        engine_->input.FeedPointerMove(pointerPx_);
    }
    platform_->PollEvents(engine_->input);
    engine_->Tick(platform_->FrameSeconds());
    platform_->Present();
    Application::ProcessRequests();
}

// Fills `why` only on failure, so callers read it only when the result is false.
bool App::SaveScreenshot(const std::string& path, std::string& why) {
    std::unique_ptr<Texture> frame = platform_->ReadFrame();
    if (!frame) {
        why = "no frame to save";
        return false;
    }
    if (!frame->SavePng(path)) {
        why = "cannot write " + path;
        return false;
    }
    return true;
}

// Registers each verb as a pair: a check that validates the arguments and explains a refusal in
// `why`, and an action that may then read them without checking again. It needs engine_ to exist,
// since the actions feed its input.
void App::AddCoreVerbs() {
    using C = const ScriptCommand&;
    auto none = [](C c, std::string& why) {
        if (!c.args.empty()) why = "takes no arguments";
        return c.args.empty();
    };
    auto point = [](C c, std::string& why) { return ScriptRunner::Point(c, 2, why); };
    // Counts and times are bounded before they become frame counts, which must not overflow.
    const std::string maxFrames = std::to_string(Script::MAX_FRAMES);
    auto wholeCount = [maxFrames](C c, std::string& why) {
        if (!ScriptRunner::Floats(c, 1, why)) return false;
        const float n = ScriptRunner::Arg(c, 0);
        // The range test is written as a negation so that NaN, for which every comparison is
        // false, is refused too. 2.5 passes the range but differs from its floor, so it is refused
        // as well.
        if (!(n >= 0 && n <= Script::MAX_FRAMES) || n != std::floor(n))
            why = "takes a whole number of frames from 0 to " + maxFrames;
        return why.empty();
    };
    auto seconds = [](C c, std::string& why) {
        if (!ScriptRunner::Floats(c, 1, why)) return false;
        const float s = ScriptRunner::Arg(c, 0);
        if (!(s >= 0 && s <= Script::MAX_WAIT_SECONDS))
            why = "takes seconds from 0 to " + std::to_string(static_cast<int>(Script::MAX_WAIT_SECONDS));
        return why.empty();
    };
    // The verbs keep using this after the function returns. Capturing the reference binds them to
    // the engine's own Input object, so they hold as long as engine_ is not replaced.
    Input& input = engine_->input;

    runner_.AddVerb("frames", wholeCount, [](C c) { return VerbOutcome::Frames(static_cast<int>(ScriptRunner::Arg(c, 0))); });
    // The wait is handed over in seconds; the runner gets the frame length through Advance.
    runner_.AddVerb("wait", seconds, [](C c) {
        VerbOutcome o;
        o.seconds = ScriptRunner::Arg(c, 0);
        return o;
    });
    // The conversion happens when the verb runs, not when the script is loaded, so it uses the
    // camera as it stands at that moment.
    auto world = [this](C c) { return WorldToScreen({ScriptRunner::Arg(c, 0), ScriptRunner::Arg(c, 1)}); };
    auto screen = [](C c) { return Vec2{ScriptRunner::Arg(c, 0), ScriptRunner::Arg(c, 1)}; };
    // down/move in world units and sdown/smove in screen pixels: place the pointer, then one frame.
    auto pointerVerb = [this, point](const char* name, auto toScreen, void (Input::*feed)(Vec2)) {
        runner_.AddVerb(name, point, [this, toScreen, feed](C c) {
            pointerPx_ = toScreen(c);
            (engine_->input.*feed)(pointerPx_);
            return VerbOutcome::Frames(1);
        });
    };
    pointerVerb("down", world, &Input::FeedPointerDown);
    pointerVerb("sdown", screen, &Input::FeedPointerDown);
    pointerVerb("move", world, &Input::FeedPointerMove);
    pointerVerb("smove", screen, &Input::FeedPointerMove);
    runner_.AddVerb(
        "drag",
        [maxFrames](C c, std::string& why) {
            if (!ScriptRunner::Point(c, 3, why)) return false;
            const float steps = ScriptRunner::Arg(c, 2);
            if (!(steps >= 1 && steps <= Script::MAX_FRAMES)) why = "takes from 1 to " + maxFrames + " steps";
            return why.empty();
        },
        [this, world](C c) {
            // The drag starts where the last pointer verb left the pointer. It feeds moves only;
            // the press and the release come from separate verbs.
            dragFrom_ = pointerPx_;
            // The target is fixed in pixels here, so a camera that moves during the drag does not
            // shift it.
            dragTo_ = world(c);
            dragSteps_ = static_cast<int>(ScriptRunner::Arg(c, 2));
            dragStep_ = 0;
            return VerbOutcome::Frames(dragSteps_);
        });
    auto up = [&input](C) {
        input.FeedPointerUp();
        return VerbOutcome::Frames(1);
    };
    runner_.AddVerb("up", none, up);
    runner_.AddVerb("sup", none, up);
    // The frame between press and release is run by hand so that the game sees the pointer held
    // for one tick. The returned frame then plays the release, making two frames for a tap.
    runner_.AddVerb("tap", point, [this, &input, world](C c) {
        pointerPx_ = world(c);
        input.FeedPointerDown(pointerPx_);
        FrameWithScriptInput();
        input.FeedPointerUp();
        return VerbOutcome::Frames(1);
    });
    runner_.AddVerb(
        "key",
        [](C c, std::string& why) {
            if (c.args.size() != 1 || (c.args[0] != "back" && c.args[0] != "space"))
                why = "knows only 'key back' and 'key space'";
            return why.empty();
        },
        [&input](C c) {
            // The check lets only "back" and "space" through, so the other branch can only be the
            // space key.
            if (c.args[0] == "back")
                input.FeedBackKey();
            else
                input.FeedSpaceKey();
            return VerbOutcome::Frames(1);
        });
    runner_.AddVerb(
        "screenshot",
        [](C c, std::string& why) {
            if (c.args.size() != 1) why = "takes one file path";
            return why.empty();
        },
        [this](C c) {
            VerbOutcome o;
            if (!SaveScreenshot(c.args[0], o.message)) o.failed = true;
            return o;
        });
    auto print = [](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        // Flushing after each line lets a program reading through a pipe see the answer while the
        // script is still running.
        std::fflush(stdout);
        return VerbOutcome{};
    };
    runner_.AddVerb("state", none, [print](C) { return print(StateReport::Line()); });
    runner_.AddVerb("prefs", none, [print](C) { return print(CoreReport::PrefsLine()); });
    AddWorldVerbs(runner_);
    AddUiVerbs(runner_);
    AddElementVerbs(runner_);
    AddToolbarVerbs(runner_);
    // This comes after the world verbs because its save and load replace the short ones of the
    // same names.
    AddDialogVerbs(runner_);
}

// The script is read, parsed and loaded before the scene is built, so a bad script ends the run
// with code 2 before a frame is played. Code 1 means that the game or the rendering could not
// start.
bool App::StartHeadless() {
    if (!StartEngine()) return false;
    platform_ = CreateHeadlessPlatform(1.0f / 60.0f, options_.drawEveryFrame ? HeadlessDrawing::EveryFrame
                                                                             : HeadlessDrawing::WhenRead);
    std::string error;
    if (!platform_->Init(options_.width, options_.height, error)) {
        std::fprintf(stderr, "ombric: cannot start off-screen rendering: %s\n", error.c_str());
        exitCode_ = 1;
        return false;
    }
    AttachRenderer();
    AddCoreVerbs();
    if (!options_.script.empty()) {
        std::string why;
        const std::optional<std::string> text = Script::ReadFile(options_.script, why);
        if (!text) {
            std::fprintf(stderr, "ombric: %s\n", why.c_str());
            exitCode_ = 2;
            return false;
        }
        ScriptError err;
        auto script = Script::Parse(*text, err);
        // Parsing and loading report into the same error object, so one message with file and line
        // serves both. The load is skipped when there is no parsed script to move from.
        if (!script || !runner_.Load(std::move(*script), err)) {
            std::fprintf(stderr, "%s:%d: %s\n", options_.script.c_str(), err.line, err.message.c_str());
            exitCode_ = 2;
            return false;
        }
    }
    BuildScene();
    FrameWithScriptInput();  // the first frame: starts run, the scene is drawn once
    return true;
}

// Advance gives a negative number for a script error, 0 at the end of the script, and otherwise
// the number of frames to play before it is asked again.
bool App::RunScript() {
    while (true) {
        int frames = runner_.Advance(platform_->FrameSeconds());
        if (frames < 0) {
            std::fprintf(stderr, "%s:%d: %s\n", options_.script.c_str(), runner_.error().line,
                         runner_.error().message.c_str());
            exitCode_ = 2;
            return false;
        }
        if (frames == 0) return true;
        // The quit test inside the loop drops the rest of a long wait as soon as the game asks to
        // end.
        for (int i = 0; i < frames && !Application::isQuitRequested(); ++i) FrameWithScriptInput();
        if (Application::isQuitRequested()) {  // the back key on the home screen
            // Quitting is a normal end with code 0, yet the result is false so that Run skips the
            // closing frames and screenshot.
            exitCode_ = 0;
            return false;
        }
    }
}

void App::FinishHeadless() {
    // These extra frames let the world run on after the last command, and the screenshot shows the
    // state after them.
    for (int i = 0; i < options_.frames && !Application::isQuitRequested(); ++i) FrameWithScriptInput();
    if (!options_.screenshot.empty()) {
        std::string why;
        if (!SaveScreenshot(options_.screenshot, why)) {
            std::fprintf(stderr, "ombric: %s\n", why.c_str());
            exitCode_ = 1;
        }
    }
}
