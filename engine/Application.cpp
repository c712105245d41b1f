/*
 * Hands the latest scene request to the loader; a newer request replaces one still waiting.
 */
#include "engine/Application.h"

#include "engine/Log.h"

namespace engine {

void Application::ProcessRequests() {
    if (pendingScene_.empty()) return;
    // The request is taken out before the loader runs, so a scene asked for during loading is kept
    // for the next call. Without a loader it is dropped.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    if (!loader_) {
        Log::Warning("Application: no scene loader; '" + name + "' is not loaded");
        return;
    }
    loader_(name);
}

void Application::Reset() {
    isQuitRequested_ = false;
    pendingScene_.clear();
    loader_ = nullptr;
}

}  // namespace engine
