/*
 * Converts between world units and target pixels for an orthographic view, and joins the current
 * renderer's camera list while enabled. Both conversions use the same scale, turn and position, so
 * worldToPixel and ScreenToWorldPoint must change together to stay inverses. The pixel size comes
 * from targetTexture, else the current renderer, else the default constants.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The camera's turn about z as (cos, sin).
Vec2 Turn(const Transform& t) {
    // Only the xy part of the turned x axis counts. When that axis points along z nothing is left
    // to normalise, and the camera is treated as unturned.
    Vec3 right = t.rotation() * Vec3{1, 0, 0};
    Vec2 r = Vec2{right.x, right.y}.Normalized();
    return r.SqrLength() > 0 ? r : Vec2{1, 0};
}
}  // namespace

Camera::Camera() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

Camera::~Camera() {
    // The renderer's list holds plain pointers, so a camera destroyed while still listed has to
    // take itself out.
    if (renderer_) renderer_->Remove(this);
}

Camera* Camera::main() {
    Renderer* r = Renderer::Current();
    if (!r || r->cameras().empty()) return nullptr;
    for (Camera* c : r->cameras())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return r->cameras().front();
}

int Camera::pixelWidth() const {
    if (targetTexture) return targetTexture->width();
    Renderer* r = Renderer::Current();
    return r ? r->screenWidth() : Renderer::DEFAULT_WIDTH;
}

int Camera::pixelHeight() const {
    if (targetTexture) return targetTexture->height();
    Renderer* r = Renderer::Current();
    return r ? r->screenHeight() : Renderer::DEFAULT_HEIGHT;
}

float Camera::aspect() const {
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Affine Camera::worldToPixel() const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    // A height of 720 with orthographicSize 5 gives 72 pixels per unit. Sizes near zero or below
    // fall back to 1, which avoids dividing by zero.
    float s = orthographicSize > 1e-6f ? h / (2 * orthographicSize) : 1.0f;  // pixels per unit
    Vec2 t = Turn(transform());
    Vec3 p = transform().position();
    // pixel = centre + s * (x along the camera's right, y flipped along its up)
    Affine a;
    a.m[0][0] = s * t.x;
    a.m[0][1] = s * t.y;
    a.m[0][2] = 0;
    // The offsets put the camera's position at the target's centre: unturned at x = 2 with s = 72
    // and w = 1280, this is 640 - 144 = 496, and world x 2 maps to 144 + 496 = 640.
    a.m[0][3] = w / 2 - s * (t.x * p.x + t.y * p.y);
    a.m[1][0] = s * t.y;
    a.m[1][1] = -s * t.x;
    a.m[1][2] = 0;
    a.m[1][3] = h / 2 - s * (t.y * p.x - t.x * p.y);
    return a;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    Affine a = worldToPixel();
    return {a.m[0][0] * world.x + a.m[0][1] * world.y + a.m[0][3],
            a.m[1][0] * world.x + a.m[1][1] * world.y + a.m[1][3]};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 px) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    float s = orthographicSize > 1e-6f ? h / (2 * orthographicSize) : 1.0f;
    // Undoes the centring, the y flip and the scale; the return line then turns the result back
    // into world axes.
    Vec2 local{(px.x - w / 2) / s, (h / 2 - px.y) / s};
    Vec2 t = Turn(transform());
    Vec3 p = transform().position();
    return {p.x + t.x * local.x - t.y * local.y, p.y + t.y * local.x + t.x * local.y};
}

Rect Camera::viewRect() const {
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    Vec2 t = Turn(transform());
    Vec3 p = transform().position();
    // Extents of the turned rectangle along the world axes.
    float ex = std::fabs(t.x) * halfW + std::fabs(t.y) * halfH;
    // A quarter turn, t = (0, 1), swaps the half extents: ex becomes halfH and ey becomes halfW.
    float ey = std::fabs(t.y) * halfW + std::fabs(t.x) * halfH;
    return {{p.x - ex, p.y - ey}, {p.x + ex, p.y + ey}};
}

void Camera::OnEnable() {
    // This class never assigns renderer_ itself; it relies on Renderer, a friend, to keep it
    // current. The test prevents adding the camera twice.
    if (renderer_) return;
    if (Renderer* r = Renderer::Current()) r->Add(this);
}

void Camera::OnDisable() {
    if (renderer_) renderer_->Remove(this);
}

}  // namespace engine
