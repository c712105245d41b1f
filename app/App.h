#pragma once
// The program: engine, platform backend, scene, frame loop and the headless driver.
#include <memory>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "engine/Math.h"

namespace engine {
class Engine;
class GameObject;
class Platform;
}  // namespace engine

class App {
public:
    explicit App(Options options);
    ~App();
    // Runs until the window closes or the script ends; returns the process exit code.
    int Run();

    // The headless run in steps, for tools that time the frames of a scripted world (bench/): StartHeadless
    // starts the game and reads the script, RunScript plays the script to its end, Frame runs one more frame
    // as the driver does. The first two return false when the run is over, its exit code in exitCode().
    bool StartHeadless();
    bool RunScript();
    void Frame() { FrameWithScriptInput(); }
    int exitCode() const { return exitCode_; }
    engine::Engine& engine() { return *engine_; }

private:
    // Empty when the resource folder holds what the game needs to start, else what is missing where.
    static std::string MissingResources();
    bool StartEngine();  // false when the game cannot start, its exit code in exitCode_
    void AttachRenderer();
    int RunWindow();
    void FinishHeadless();
    void AddCoreVerbs();
    void BuildScene();
    void LoadScene(std::string_view name);
    void FrameWithScriptInput();
    bool SaveScreenshot(const std::string& path, std::string& why);
    engine::Vec2 WorldToScreen(engine::Vec2 world) const;

    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Platform> platform_;
    ScriptRunner runner_;
    static constexpr const char* LAUNCH_SCENE = "Scenes/Loading";
    static constexpr const char* MAIN_SCENE = "Home";
    engine::GameObject* launchRoot_ = nullptr;
    // a drag spread over frames
    engine::Vec2 pointerPx_{}, dragFrom_{}, dragTo_{};
    int dragSteps_ = 0, dragStep_ = 0;
    int exitCode_ = 0;
};
