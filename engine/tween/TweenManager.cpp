#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
TweenManager* current = nullptr;
}

TweenManager::TweenManager() {
    previous_ = current;
    current = this;
}
TweenManager::~TweenManager() {
    if (current == this) current = previous_;
}
TweenManager& TweenManager::Get() { return *current; }
void TweenManager::Update(float, float) {}

}  // namespace engine
