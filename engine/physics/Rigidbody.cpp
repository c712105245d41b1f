/*
 * Ties a component to one Box2D body and converts between world units with degrees and the
 * solver's scaled lengths with radians. The body is made on the first enable; later enables and
 * disables just switch it on or off and enter or remove it in the world's list. Poses travel both
 * ways: CapturePose and Teleport carry the transform into the body, and WriteBack carries the
 * body's pose back using the rotation data that CapturePose stored. Settings live in members, so
 * they can be changed before a body exists. Box2D recomputes mass from fixtures on several calls,
 * and ApplyMass must follow those to restore the chosen mass.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float S = PHYSICS_SCALE;
// The radius, in world units, of the disc a body with no shape turns as.
constexpr float NO_SHAPE_RADIUS = 0.05f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x * S, v.y * S};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x / S, v.y / S};
}

b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Scratch for the colliders found when a body is first made (no recursion: made once per body).
const Collider* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<const Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

std::vector<Collider*>& ColliderScratch() {
    static std::vector<Collider*> scratch;
    return scratch;
}
}  // namespace

Rigidbody::Rigidbody() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

Rigidbody::~Rigidbody() {
    // DestroyBody reaches the solver through PhysicsWorld::Get(), so it is skipped when no world
    // is current.
    if (body_ && PhysicsWorld::HasCurrent()) DestroyBody();
}

void Rigidbody::OnEnable() {
    // Must be set before the calls below: enabling the body ends in ClearChanged, which uses tf_.
    tf_ = &transform();
    if (!body_)
        CreateBody();
    else
        UpdateEnabled();
}

void Rigidbody::OnDisable() {
    UpdateEnabled();
}

void Rigidbody::OnDestroy() {
    DestroyBody();
}

void Rigidbody::CreateBody() {
    PhysicsWorld& world = PhysicsWorld::Get();
    BodyPose pose = CapturePose();
    b2BodyDef def;
    def.type = ToB2(bodyType_);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ToB2(pendingVelocity_);
    def.angularVelocity = pendingAngularVelocity_ * DEG2RAD;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = (constraints_ & RigidbodyConstraints::FreezeRotation) != 0;
    def.bullet = false;
    def.allowSleep = true;
    def.enabled = false;  // UpdateEnabled adds it to the world's lists
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.world().CreateBody(&def);

    // Counts the ancestors that have a Rigidbody: 0 for a body with none above it, 2 for one below
    // two others.
    depth_ = 0;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Rigidbody>()) ++depth_;

    // Colliders that enabled before this body existed join it now.
    auto& found = ColliderScratch();
    found.clear();
    gameObject().GetComponentsInChildren<Collider>(found);
    // A collider below a nested Rigidbody finds that one as its parent body and is left to it.
    for (Collider* c : found)
        if (c->enabled() && c->GetComponentInParent<Rigidbody>() == this) c->Attach();
    found.clear();
    // Has to follow the attaching, since the inertia is worked out from the fixtures.
    ApplyMass();
    UpdateEnabled();
    world.UpdateSpecial(*this);
}

// Does nothing without a body, so OnDestroy and the destructor can both call it. The order
// matters: the world's lists let go first, the velocities are read while the body still exists,
// and the colliders detach before Box2D destroys the body together with its remaining fixtures.
void Rigidbody::DestroyBody() {
    if (!body_) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    if (listIndex_ >= 0) world.RemoveBody(*this);
    hasMove_ = hasRotationMove_ = false;
    constraints_ &= ~RigidbodyConstraints::FreezePosition;  // leaves the special list
    world.UpdateSpecial(*this);
    // Remember the motion so a later body (same component) starts from it.
    pendingVelocity_ = FromB2(body_->GetLinearVelocity());
    pendingAngularVelocity_ = body_->GetAngularVelocity() * RAD2DEG;
    std::vector<Collider*> attached;
    // Emptying colliders_ first means a DetachCollider call made during the loop cannot change the
    // vector being walked.
    attached.swap(colliders_);
    for (Collider* c : attached) c->DetachFromBody();
    world.world().DestroyBody(body_);
    body_ = nullptr;
}

// Brings the body's enabled state in line with simulated_ and the component's active state;
// repeated calls change nothing more. The last branch covers a body that is enabled but not in the
// world's list.
void Rigidbody::UpdateEnabled() {
    if (!body_) return;
    bool want = simulated_ && isActiveAndEnabled();
    PhysicsWorld& world = PhysicsWorld::Get();
    if (want && !body_->IsEnabled()) {
        // The transform may have moved while the body was off. The pose is set before enabling so
        // that collision starts from the right place, and ClearChanged then marks that move as
        // handled.
        Teleport();
        body_->SetEnabled(true);
        world.AddBody(*this);
        ClearChanged();
    } else if (!want && body_->IsEnabled()) {
        body_->SetEnabled(false);
        world.RemoveBody(*this);
    } else if (want && listIndex_ < 0) {
        world.AddBody(*this);
    }
}

// Scales the inertia that follows from the fixtures to the mass set by the user. Box2D gives
// inertia about the body origin, so the part due to the centre's distance is taken off, the rest
// scaled, and the distance part added again with the new mass. Fixtures of mass 2 with central
// inertia 4 and a set mass of 6 give a factor of 3 and a central inertia of 12.
void Rigidbody::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // SetMassData turns a mass of zero or less into 1, so such values are raised to a tiny
    // positive one.
    float m = mass_ > 1e-6f ? mass_ : 1e-6f;
    float c2 = b2Dot(md.center, md.center);
    float centralI = md.I - md.mass * c2;
    float f = md.mass > 0 ? m / md.mass : 1;
    centralI *= f;
    md.mass = m;
    if (!body_->GetFixtureList()) {
        // A body with no shape at all (a joint's go-between, a hand's grip) turns as a small disc:
        // with no inertia nothing could stop a spin given to it, and its joints would drag their
        // bodies round with it.
        md.center.SetZero();
        // A solid disc has inertia m * r * r / 2. The radius is 0.05 * 10 = 0.5 in solver lengths,
        // so a mass of 2 gives 0.25.
        md.I = 0.5f * m * (NO_SHAPE_RADIUS * S) * (NO_SHAPE_RADIUS * S);
    } else {
        // A body without area (edges only, zero density) gets no rotational inertia: it does not turn.
        md.I = centralI > 1e-9f ? centralI + m * c2 : 0;
    }
    body_->SetMassData(&md);
}

// Adding the same collider twice keeps one entry. childColliders_ records whether some collider
// sits on another object, which ClearChanged relies on.
void Rigidbody::AttachCollider(Collider& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
    childColliders_ = childColliders_ || &c.gameObject() != &gameObject();
}

void Rigidbody::DetachCollider(Collider& c) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &c);
    if (it != colliders_.end()) colliders_.erase(it);
    childColliders_ = std::any_of(colliders_.begin(), colliders_.end(),
                                  [this](const Collider* o) { return &o->gameObject() != &gameObject(); });
}

// Reduces the 3D rotation to the body's single angle and stores what WriteBack needs to undo that:
// body angle = angleSign_ * z rotation + angleOffset_. Any tilt out of the plane is kept in
// rotationXY_.
BodyPose Rigidbody::CapturePose() {
    const Transform& t = transform();
    Quat q = t.rotation();
    BodyPose pose = BodyPose::Of(t.localToWorld());
    if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) {
        simpleRotation_ = true;
        rotationXY_ = {};
        angleSign_ = 1;
        angleOffset_ = pose.angle - 2.0f * std::atan2(q.z, q.w);
        return pose;
    }
    simpleRotation_ = false;
    Vec3 e = q.EulerAngles();
    // Splits q into rotationXY_ * (turn about z), so WriteBack can put in a new z turn and keep
    // the tilt.
    rotationXY_ = q * Quat::AngleAxis(e.z, {0, 0, 1}).Inverse();
    Vec3 cx = rotationXY_ * Vec3{1, 0, 0}, cy = rotationXY_ * Vec3{0, 1, 0};
    // The sign of the projected axes' cross product tells whether the tilt flips the plane. Half a
    // turn about x gives cx = (1, 0) and cy = (0, -1), so -1: a positive local z turn then runs
    // backwards in the world.
    angleSign_ = cx.x * cy.y - cy.x * cx.y < 0 ? -1.0f : 1.0f;
    angleOffset_ = pose.angle - angleSign_ * e.z * DEG2RAD;
    return pose;
}

void Rigidbody::Teleport() {
    BodyPose pose = CapturePose();
    body_->SetTransform(ToB2(pose.position), pose.angle);
    // SetTransform does not wake a sleeping body, which would then hang at its new place without
    // reacting.
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
}

// Needs a body and a tf_ set by OnEnable. ClearChanged at the end keeps this write from looking
// like a move made by game code.
void Rigidbody::WriteBack() {
    Transform& t = *tf_;
    const b2Transform& xf = body_->GetTransform();
    Quat q;
    if (simpleRotation_ && angleSign_ > 0 && angleOffset_ == 0) {
        // Half-angle quaternion from the body's cosine and sine: no trigonometry on the hot path.
        float c = xf.q.c, s = xf.q.s, w2 = 0.5f * (1 + c);
        // Divides by the larger half-angle term. At 90 degrees c = 0 and s = 1, so w2 = 0.5 and z
        // and w are both about 0.707. Past 120 degrees w shrinks towards 0, so z is found first:
        // at 180 degrees z = 1 and w = 0.
        if (w2 > 0.25f) {
            float w = std::sqrt(w2);
            q = {0, 0, s / (2 * w), w};
        } else {
            float z = std::copysign(std::sqrt(0.5f * (1 - c)), s);
            q = {0, 0, z, s / (2 * z)};
        }
    } else {
        // Reverses the relation from CapturePose; multiplying by the sign undoes it because it is
        // 1 or -1.
        float z = angleSign_ * (body_->GetAngle() - angleOffset_);
        Quat qz{0, 0, std::sin(z * 0.5f), std::cos(z * 0.5f)};
        q = simpleRotation_ ? qz : rotationXY_ * qz;
    }
    // The solver has no depth, so the transform's own z is kept. Without a parent the local z is
    // already the world z.
    float depth = t.parent() ? t.position().z : t.localPosition().z;
    t.SetPositionAndRotation({xf.p.x / S, xf.p.y / S, depth}, q);
    ClearChanged();
}

void Rigidbody::ClearChanged() {
    tf_->hasChanged = false;
    if (childColliders_)
        for (Collider* c : colliders_) c->transform().hasChanged = false;
}

void Rigidbody::SetBodyType(BodyType type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // Box2D's SetType resets the mass data from the fixtures, so the set mass must be applied
    // again.
    ApplyMass();
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    ApplyMass();
}

void Rigidbody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody::SetConstraints(uint32_t flags) {
    constraints_ = flags & RigidbodyConstraints::FreezeAll;
    if (!body_) return;
    bool fixed = (constraints_ & RigidbodyConstraints::FreezeRotation) != 0;
    if (fixed != body_->IsFixedRotation()) {
        body_->SetFixedRotation(fixed);
        // SetFixedRotation also resets the mass data.
        ApplyMass();
    }
    PhysicsWorld::Get().UpdateSpecial(*this);
}

// While there is no body the pending value stands in: CreateBody starts the body with it, and
// DestroyBody saves the last motion there.
Vec2 Rigidbody::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(Vec2 v) {
    if (body_)
        body_->SetLinearVelocity(ToB2(v));
    else
        pendingVelocity_ = v;
}

float Rigidbody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * RAD2DEG : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * DEG2RAD);
    else
        pendingAngularVelocity_ = degreesPerSecond;
}

void Rigidbody::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody::SetSimulated(bool simulated) {
    simulated_ = simulated;
    UpdateEnabled();
}

// Unlike a velocity, a force given before the body exists is dropped. The true argument wakes a
// sleeping body.
void Rigidbody::AddForce(Vec2 f, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulseToCenter(ToB2(f), true);
    else
        body_->ApplyForceToCenter(ToB2(f), true);
}

void Rigidbody::AddForceAtPosition(Vec2 f, Vec2 worldPoint, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulse(ToB2(f), ToB2(worldPoint), true);
    else
        body_->ApplyForce(ToB2(f), ToB2(worldPoint), true);
}

void Rigidbody::AddRelativeForce(Vec2 localF, ForceMode mode) {
    if (!body_) return;
    b2Vec2 world = body_->GetWorldVector(ToB2(localF));
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulseToCenter(world, true);
    else
        body_->ApplyForceToCenter(world, true);
}

void Rigidbody::AddTorque(float t, ForceMode mode) {
    if (!body_) return;
    // Torque is force times length: two factors of the length scale.
    if (mode == ForceMode::Impulse)
        body_->ApplyAngularImpulse(t * S * S, true);
    else
        body_->ApplyTorque(t * S * S, true);
}

// Records the target and leaves the move to the world; a second call before that replaces the
// first. Without a body the request waits until CreateBody calls UpdateSpecial.
void Rigidbody::MovePosition(Vec2 p) {
    moveTarget_ = p;
    hasMove_ = true;
    if (body_) PhysicsWorld::Get().UpdateSpecial(*this);
}

void Rigidbody::MoveRotation(float degrees) {
    moveRotationTarget_ = degrees;
    hasRotationMove_ = true;
    if (body_) PhysicsWorld::Get().UpdateSpecial(*this);
}

// With a body this is the solver's pose, which does not yet show a transform change that has not
// been synced.
Vec2 Rigidbody::position() const {
    if (body_) return FromB2(body_->GetPosition());
    return transform().position().xy();
}

float Rigidbody::rotation() const {
    if (body_) return body_->GetAngle() * RAD2DEG;
    return BodyPose::Of(transform().localToWorld()).angle * RAD2DEG;
}

bool Rigidbody::IsSleeping() const {
    return body_ && body_->GetType() != b2_staticBody && !body_->IsAwake();
}

void Rigidbody::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody::Sleep() {
    if (body_) body_->SetAwake(false);
}

bool Rigidbody::IsTouching(const Collider& other) const {
    if (!body_ || !body_->IsEnabled()) return false;
    for (const b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
        const b2Contact* c = ce->contact;
        // Box2D keeps a contact while the bounding boxes overlap, so being in the list does not
        // mean the shapes touch.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        const b2Fixture* f = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
        if (ColliderOf(f) == &other) return true;
    }
    // Pairs that the world tracks itself are not in Box2D's contact list, so they are asked for
    // separately.
    return PhysicsWorld::Get().EmulatedTouching(this, nullptr, &other, ~0u);
}

bool Rigidbody::IsTouchingLayers(uint32_t mask) const {
    if (!body_ || !body_->IsEnabled()) return false;
    for (const b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
        const b2Contact* c = ce->contact;
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        const b2Fixture* f = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
        auto* other = ColliderOf(f);
        // Masking with 31 keeps the shift within 32 bits. Layer 3 with mask 8 gives 8 >> 3 = 1, a
        // match.
        if (other && (mask >> (other->layer() & 31) & 1u)) return true;
    }
    return PhysicsWorld::Get().EmulatedTouching(this, nullptr, nullptr, mask);
}

}  // namespace engine
