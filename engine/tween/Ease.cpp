/*
 * Maps tween progress to eased progress with closed-form curves. EaseValue clamps its input first
 * and then picks one formula; only the bounce curve, built from four parabolas, needs a helper. It
 * keeps no state, so the result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace engine {

namespace {
constexpr float BACK = 1.70158f;

// Four parabolas that meet at 1, the moments of impact. At t = 1 / D the first gives N / (D * D) =
// 1, and the second gives 0.25 + 0.75 = 1. Change N, D or an offset alone and the curve jumps at a
// joint.
float OutBounce(float t) {
    constexpr float N = 7.5625f, D = 2.75f;
    if (t < 1 / D) return N * t * t;
    if (t < 2 / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    // The clamp also makes the ends exact: just below t = 1 the OutElastic formula gives about
    // 1.0005, not 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * PI * 0.5f);
        case Ease::OutSine:
            return std::sin(t * PI * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        // Peaks near 1.1 at t = 0.58, then settles back to 1; InBack mirrors it, dipping to about
        // -0.1 at t = 0.42.
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((BACK + 1) * u + BACK) + 1;
        }
        case Ease::InBack:
            return t * t * ((BACK + 1) * t - BACK);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic: {
            constexpr float PERIOD = 0.3f;
            return std::pow(2.0f, -10 * t) * std::sin((t - PERIOD / 4) * (2 * PI) / PERIOD) + 1;
        }
    }
    return t;
}

}  // namespace engine
