/*
 * Implements quaternion rotation, conversion to and from Euler angles in degrees, and colour
 * packing. Euler and EulerAngles rely on the same y * x * z order and have to change together.
 */
#include "engine/Math.h"

#include <algorithm>

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 a = axis.Normalized();
    // Quaternions hold the half angle: 90 degrees about z gives about (0, 0, 0.707, 0.707).
    float h = degrees * DEG2RAD * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// A shorter form of q * v * conjugate(q), which holds only for a unit quaternion.
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 q{x, y, z};
    Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
}

Quat Quat::Euler(Vec3 d) {
    // z first, then x, then y: q = qy * qx * qz
    Quat qx = AngleAxis(d.x, {1, 0, 0});
    Quat qy = AngleAxis(d.y, {0, 1, 0});
    Quat qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ax, ay, az;
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: fold z into y.
        ax = std::copysign(90.0f, sinX);
        // With z taken as 0 the two arguments are -sin y and cos y, hence the sign flip that
        // follows.
        ay = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * RAD2DEG;
        ay = -ay;
        az = 0;
    } else {
        ax = std::asin(sinX) * RAD2DEG;
        ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * RAD2DEG;
        az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * RAD2DEG;
    }
    return {mathf::Repeat360(ax), mathf::Repeat360(ay), mathf::Repeat360(az)};
}

uint32_t Color::ToRgba8() const {
    // Adding 0.5 rounds to nearest: 0.5 becomes 128.
    auto c = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

}  // namespace engine
