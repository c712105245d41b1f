#pragma once
// Easing curves of tweens: progress t in [0, 1] to eased progress (0 at 0, 1 at 1; Back and Elastic
// overshoot in between).
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutBounce,
    OutElastic,
};

float EaseValue(Ease ease, float t);

}  // namespace engine
