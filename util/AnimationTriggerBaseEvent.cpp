/*
 * Maps event names from an animation to actions on the object, such as hiding, pooling or
 * destroying it, or asking for an interstitial through a callback shared by all instances.
 */
#include "util/AnimationTriggerBaseEvent.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"

std::function<void()> AnimationTriggerBaseEvent::showInterstitial;

// Names must match exactly, including case. The result tells the caller whether the event was
// handled here; an unknown name does nothing and gives false.
bool AnimationTriggerBaseEvent::OnAnimationEvent(std::string_view name) {
    if (name == "DisableSelf") DisableSelf();
    else if (name == "DespawnSelf") DespawnSelf();
    else if (name == "DestroySelf") DestroySelf();
    else if (name == "ShowInterAds") ShowInterAds();
    else return false;
    return true;
}

void AnimationTriggerBaseEvent::DisableSelf() { gameObject().SetActive(false); }
void AnimationTriggerBaseEvent::DespawnSelf() { engine::ObjectPool::Return(&gameObject()); }
void AnimationTriggerBaseEvent::DestroySelf() { engine::Destroy(&gameObject()); }
void AnimationTriggerBaseEvent::ShowInterAds() {
    // With no callback set, the request is only logged.
    if (showInterstitial) showInterstitial();
    else engine::Log::Info("ShowInterAds: no advertising layer yet");
}

REGISTER_COMPONENT(AnimationTriggerBaseEvent) {
    engine::ComponentRegistry::Get().Add<AnimationTriggerBaseEvent>("AnimationTriggerBaseEvent");
}
