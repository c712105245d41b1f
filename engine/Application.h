#pragma once
// What the game may ask of the application around it: to quit, and to switch to another scene. The
// frame loop reads the requests between frames.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Application {
public:
    using SceneLoader = std::function<void(std::string_view sceneName)>;

    static void Quit() { isQuitRequested_ = true; }
    static bool isQuitRequested() { return isQuitRequested_; }

    // The loader builds a scene by name; the app sets it.
    static void SetSceneLoader(SceneLoader loader) { loader_ = std::move(loader); }
    // Asks for `sceneName` to be built after the current frame.
    static void LoadSceneAsync(std::string_view sceneName) { pendingScene_ = sceneName; }
    // Builds the scene asked for, if any. Called by the frame loop between frames.
    static void ProcessRequests();
    static void Reset();

private:
    static inline bool isQuitRequested_ = false;
    static inline std::string pendingScene_;
    static inline SceneLoader loader_;
};

}  // namespace engine
