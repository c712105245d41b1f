/*
 * Calls the entry hook, waits out the set time, then requests the target scene; the exit hook runs
 * on destruction.
 */
#include "ui/LoadingMgr.h"

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"

void LoadingMgr::OnStart() {
    // The name is static, so a value set before this start wins over the fallback.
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

REGISTER_COMPONENT(LoadingMgr) {
    engine::ComponentRegistry::Get().Add<LoadingMgr>("LoadingMgr").Field("timeFakeLoading", &LoadingMgr::timeFakeLoading);
}
