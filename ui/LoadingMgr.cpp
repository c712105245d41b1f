#include "ui/LoadingMgr.h"

#include "engine/Application.h"

void LoadingMgr::OnStart() {
    if (targetSceneName.empty()) targetSceneName = "Home";
    if (actionInScene) actionInScene();
    StartRoutine(ieLoad());
}

void LoadingMgr::OnDestroy() {
    if (actionOutScene) actionOutScene();
}

engine::Routine LoadingMgr::ieLoad() {
    co_await engine::WaitForSeconds(timeFakeLoading);
    engine::Application::LoadSceneAsync(targetSceneName);
}
