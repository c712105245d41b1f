#pragma once
// The launch screen: shows the title while the game gets ready, then loads the main scene.
#include <functional>
#include <string>

#include "engine/Component.h"

class LoadingMgr : public engine::Component {
public:
    static inline std::string targetSceneName;
    static inline std::function<void()> actionInScene;
    static inline std::function<void()> actionOutScene;

    float timeFakeLoading = 0.5f;  // scene data: game seconds the launch screen stays

    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine ieLoad();
};
