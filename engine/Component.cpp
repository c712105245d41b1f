#include "engine/Component.h"

#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"

namespace engine {

Component::~Component() {
    if (firstRoutine_ >= 0) RoutineScheduler::Get().StopAll(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    Scene& scene = Scene::Current();
    if (enabled) {
        if (!created_) {
            created_ = true;
            OnCreate();
        }
        if (enabled_ && gameObject_->activeInHierarchy()) scene.EnableComponent(*this);
    } else {
        scene.DisableComponent(*this);
    }
}

RoutineId Component::StartRoutine(Routine routine) { return RoutineScheduler::Get().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { RoutineScheduler::Get().Stop(id); }
void Component::StopAllRoutines() {
    if (firstRoutine_ >= 0) RoutineScheduler::Get().StopAll(*this);
}
bool Component::IsRoutineRunning(RoutineId id) const { return RoutineScheduler::Get().IsRunning(id); }

}  // namespace engine
