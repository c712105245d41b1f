#pragma once
#include <functional>

#include "engine/Component.h"

// Handlers that animations call at marked frames.
class AnimationTriggerBaseEvent : public engine::Component {
public:
    AnimationTriggerBaseEvent() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    bool OnAnimationEvent(std::string_view name) override;
    void DisableSelf();
    void DespawnSelf();
    void DestroySelf();
    void ShowInterAds();

    // Set by the advertising layer once it exists: shows an interstitial for the general placement.
    static std::function<void()> showInterstitial;
};
