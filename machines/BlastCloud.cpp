/*
 * Drives one sprite from its age alone: OnUpdate derives scale, height and alpha afresh each frame
 * from `age_`, so OnEnable only has to reset the age and note the starting height.
 */
#include "machines/BlastCloud.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"

void BlastCloud::OnCreate() {
    sr_ = GetComponent<engine::SpriteRenderer>();
}

void BlastCloud::OnEnable() {
    age_ = 0;
    startY_ = transform().localPosition().y;
    // Zero size hides the picture until the first update, and through any startDelay.
    transform().SetLocalScale({0, 0, 1});
}

void BlastCloud::OnUpdate() {
    age_ += engine::Time::deltaTime();
    // With lifetime 2 and no delay, age 1 gives t = 0.5 and grow = 0.75, so a scale from 1 to 3 is
    // already at 2.5.
    const float t = std::clamp((age_ - startDelay) / std::max(lifetime, 0.01f), 0.0f, 1.0f);
    const float grow = 1 - (1 - t) * (1 - t);  // fast at first, then slow
    const float s = age_ < startDelay ? 0 : scaleFrom + (scaleTo - scaleFrom) * grow;
    transform().SetLocalScale({s, s, 1});
    engine::Vec3 p = transform().localPosition();
    p.y = startY_ + riseSpeed * std::max(0.0f, age_ - startDelay);
    transform().SetLocalPosition(p);
    if (sr_) {
        // With fadeFrom 0.6, t = 0.8 gives an alpha of about 0.5; the 0.01 floor avoids dividing
        // by zero when fadeFrom is 1.
        const float a = t <= fadeFrom ? 1 : 1 - (t - fadeFrom) / std::max(1 - fadeFrom, 0.01f);
        sr_->color.a = std::clamp(a, 0.0f, 1.0f);
    }
}

REGISTER_COMPONENT(BlastCloud) {
    engine::ComponentRegistry::Get()
        .Add<BlastCloud>("BlastCloud")
        .Field("lifetime", &BlastCloud::lifetime)
        .Field("startDelay", &BlastCloud::startDelay)
        .Field("scaleFrom", &BlastCloud::scaleFrom)
        .Field("scaleTo", &BlastCloud::scaleTo)
        .Field("riseSpeed", &BlastCloud::riseSpeed)
        .Field("fadeFrom", &BlastCloud::fadeFrom);
}
