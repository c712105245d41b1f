#pragma once
// Position, rotation and scale of a scene object, local to its parent.
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Affine 3D transform: rows of a 3x4 matrix.
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    Vec3 Point(Vec3 p) const;
    Vec3 Vector(Vec3 v) const;
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine TRS(Vec3 t, Quat r, Vec3 s);
};

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
    // Room for `count` children, so that parenting that many later allocates nothing.
    void ReserveChildren(int count) { children_.reserve(count > 0 ? static_cast<size_t>(count) : 0); }
    int GetSiblingIndex() const;
    // Direct child by exact name, or nullptr.
    Transform* Find(const char* name) const;
    // Direct children first, in order; then each child's subtree the same way. First match wins.
    Transform* FindRecursive(const char* name) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root();

    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(Vec3 p, Quat q);
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vec3 eulerDegrees);  // about the object's own axes

    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

    Vec3 TransformPoint(Vec3 p) const { return localToWorld().Point(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocal().Point(p); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 TransformVector(Vec3 v) const { return localToWorld().Vector(v); }
    const Affine& localToWorld() const;
    Affine worldToLocal() const { return localToWorld().Inverse(); }

    // Set whenever this transform or an ancestor changes; cleared by whoever watches it (physics).
    bool hasChanged = true;
    // Bumped on scale changes of this transform or an ancestor (colliders rebuild their shapes).
    unsigned scaleVersion() const { return scaleVersion_; }

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty(bool scaleChanged);

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable Affine world_;
    mutable Quat worldRotation_;
    mutable bool dirty_ = true;
    unsigned scaleVersion_ = 0;
};

}  // namespace engine
