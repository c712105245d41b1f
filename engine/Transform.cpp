/*
 * Keeps a tree of transforms in which local position, rotation and scale are the stored truth,
 * while the world matrix and world rotation are caches. Setters write local values and mark the
 * subtree dirty; the next world query rebuilds from the parent, climbing only as far as the
 * ancestors are dirty. World-space setters first convert their argument through the parent's
 * inverse.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/GameObject.h"

namespace engine {

Vec3 Affine::Point(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Affine::Vector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            // The matrices have an implied last row of 0 0 0 1, so only the translation column
            // picks up this matrix's own offset. The product applies o first, then this.
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Affine Affine::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
                h = m[2][1], i = m[2][2];
    // First-row cofactors: they give the determinant and, divided by it, the first column of the
    // inverse.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Affine r;
    // A tiny scale lands here too: 0.00005 on all axes gives a determinant near 1.25e-13. The
    // translation is dropped with the rest.
    if (std::fabs(det) < 1e-12f) return r;  // degenerate (zero scale): identity
    float inv = 1.0f / det;
    r.m[0][0] = A * inv;
    r.m[0][1] = -(b * i - c * h) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = B * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = -(a * f - c * d) * inv;
    r.m[2][0] = C * inv;
    r.m[2][1] = -(a * h - b * g) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    // The new offset is minus the inverted 3x3 part times the old offset: scale 2 with offset 6
    // inverts to scale 0.5 with offset -3.
    for (int k = 0; k < 3; ++k)
        r.m[k][3] = -(r.m[k][0] * m[0][3] + r.m[k][1] * m[1][3] + r.m[k][2] * m[2][3]);
    return r;
}

Affine Affine::TRS(Vec3 t, Quat q, Vec3 s) {
    Affine r;
    // Each column is the image of one scaled local axis, so scale applies first, then rotation,
    // then translation.
    Vec3 cx = q * Vec3{s.x, 0, 0}, cy = q * Vec3{0, s.y, 0}, cz = q * Vec3{0, 0, s.z};
    r.m[0][0] = cx.x; r.m[0][1] = cy.x; r.m[0][2] = cz.x; r.m[0][3] = t.x;
    r.m[1][0] = cx.y; r.m[1][1] = cy.y; r.m[1][2] = cz.y; r.m[1][3] = t.y;
    r.m[2][0] = cx.z; r.m[2][1] = cy.z; r.m[2][2] = cz.z; r.m[2][3] = t.z;
    return r;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

Transform* Transform::Find(const char* name) const {
    for (Transform* c : children_)
        if (c->gameObject_->name() == name) return c;
    return nullptr;
}

Transform* Transform::FindRecursive(const char* name) const {
    if (Transform* direct = Find(name)) return direct;
    for (Transform* c : children_)
        if (Transform* deep = c->FindRecursive(name)) return deep;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // World values must be read before the links change, because they are computed through the old
    // parent.
    Vec3 wp{}, ws{};
    Quat wr{};
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    bool wasActive = gameObject_->activeInHierarchy();
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::find(c.begin(), c.end(), this));
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(wp);
            localRotation_ = parent_->rotation().Inverse() * wr;
            Vec3 ps = parent_->lossyScale();
            // A parent scale near zero cannot be divided out, so the world scale is kept as the
            // local one. Otherwise world scale 6 under parent scale 2 becomes 3.
            auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
            localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    // Passes true even when the world scale was kept, so a reparent bumps scaleVersion_ through
    // the whole subtree.
    MarkDirty(true);
    gameObject_->OnParentChanged(wasActive);
}

// Does not stop at nodes that are already dirty: a watcher may have cleared hasChanged without a
// world query, and scaleVersion_ must count each change.
void Transform::MarkDirty(bool scaleChanged) {
    hasChanged = true;
    if (scaleChanged) ++scaleVersion_;
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty(scaleChanged);
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty(false);
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    MarkDirty(false);
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty(true);
}

// Rebuilds on demand. A clean node has clean ancestors, because marking reaches all descendants
// and a rebuild refreshes the parent first; skipping either would leave stale world values.
const Affine& Transform::localToWorld() const {
    if (dirty_) {
        Affine local = Affine::TRS(localPosition_, localRotation_, localScale_);
        if (parent_) {
            world_ = parent_->localToWorld() * local;
            worldRotation_ = parent_->rotation() * localRotation_;
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    const Affine& w = localToWorld();
    return {w.m[0][3], w.m[1][3], w.m[2][3]};
}

Quat Transform::rotation() const {
    // Called for its side effect of refreshing worldRotation_.
    localToWorld();
    return worldRotation_;
}

// Multiplies local scales axis by axis and ignores rotations, so it is only approximate under a
// rotated parent with uneven scale.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(p);
        localRotation_ = parent_->rotation().Inverse() * q;
    } else {
        localPosition_ = p;
        localRotation_ = q;
    }
    // One call after both writes, so the subtree is walked once instead of twice.
    MarkDirty(false);
}

// Multiplying on the right turns about the object's own axes; on the left it would turn about the
// parent's.
void Transform::Rotate(Vec3 e) { SetLocalRotation(localRotation_ * Quat::Euler(e)); }

}  // namespace engine
