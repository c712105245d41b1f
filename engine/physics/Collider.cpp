/*
 * Keeps a collider's Box2D fixtures in step with its transform, geometry and material. Attach puts
 * them on the body of the Rigidbody found through GetComponentInParent or, without one, on a
 * static body of the collider's own; at most one of rigidbody_ and staticBody_ is set. BuildShapes
 * fills a shared sink with shapes in the body's frame, using the transform kept in frame_. Later
 * changes of shape go through GeometryChanged, which edits the fixtures in place where it can and
 * remakes them otherwise. Positions are multiplied by S on the way into Box2D and divided by it on
 * the way out.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeSink.h"

namespace engine {

namespace {
constexpr float S = PHYSICS_SCALE;
uint32_t nextSerial = 1;

// Shapes are built one collider at a time; one buffer serves all.
ShapeSink& Sink() {
    static ShapeSink sink;
    return sink;
}

// Chains own their points (a copy would share them), so they are always made anew.
bool SameShapeKind(const b2Fixture& f, const b2Shape& s) {
    return s.GetType() != b2Shape::e_chain && f.GetShape()->GetType() == s.GetType();
}

// The casts are unchecked, so SameShapeKind must have accepted the pair first. With chains ruled
// out there, the default case is a circle.
void CopyShape(b2Fixture& f, const b2Shape& s) {
    switch (s.GetType()) {
        case b2Shape::e_polygon:
            *static_cast<b2PolygonShape*>(f.GetShape()) = static_cast<const b2PolygonShape&>(s);
            break;
        case b2Shape::e_edge:
            *static_cast<b2EdgeShape*>(f.GetShape()) = static_cast<const b2EdgeShape&>(s);
            break;
        default:
            *static_cast<b2CircleShape*>(f.GetShape()) = static_cast<const b2CircleShape&>(s);
            break;
    }
}
}  // namespace

float ShapeFrame::MaxScale() const {
    // The matrix columns are where the x and y axes land, so their lengths are the axis scales
    // whatever the rotation. Scales of 2 and 3 give 3 here and 2.5 in MeanScale.
    return std::max(std::sqrt(m00 * m00 + m10 * m10), std::sqrt(m01 * m01 + m11 * m11));
}

float ShapeFrame::MeanScale() const {
    return 0.5f * (std::sqrt(m00 * m00 + m10 * m10) + std::sqrt(m01 * m01 + m11 * m11));
}

bool ShapeFrame::NearlyEquals(const ShapeFrame& o) const {
    constexpr float EPS = 1e-5f;
    // The tolerance is absolute near zero and grows with the value: about 0.00001 at 0 and 0.01 at
    // 1000.
    auto near = [](float a, float b) { return std::fabs(a - b) <= EPS * (1 + std::fabs(a)); };
    return near(m00, o.m00) && near(m01, o.m01) && near(m10, o.m10) && near(m11, o.m11) && near(t.x, o.t.x) &&
           near(t.y, o.t.y);
}

Collider::Collider() : serial_(nextSerial++) {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

Collider::~Collider() {
    // Without a current world there is nothing to destroy the fixtures through, so the pointers
    // are left alone.
    if ((staticBody_ || !fixtures_.empty()) && PhysicsWorld::HasCurrent()) {
        DestroyFixtures();
        DestroyStaticBody();
    }
}

// Until the shapes exist (before the first activation) the owner is looked up.
Rigidbody* Collider::attachedRigidbody() const {
    if (rigidbody_ || staticBody_) return rigidbody_;
    return GetComponentInParent<Rigidbody>();
}

GameObject& Collider::bodyObject() const {
    Rigidbody* rb = attachedRigidbody();
    return rb ? rb->gameObject() : gameObject();
}

b2Body* Collider::b2body() const {
    if (rigidbody_) return rigidbody_->body();
    return staticBody_;
}

void Collider::OnEnable() {
    ++life_;
    Attach();
}

void Collider::OnDisable() {
    PhysicsWorld& world = PhysicsWorld::Get();
    if (rigidbody_) {
        // The body goes down with its object (pool return): keep the shapes for the next use.
        if (!rigidbody_->gameObject().activeInHierarchy() || !rigidbody_->enabled()) return;
        // Reached when the collider goes but its body stays active: the shapes must leave the body
        // and its mass must be worked out anew.
        LeaveRigidbody();
    } else if (staticBody_) {
        // The body is kept, only switched off, so that Attach can move it and use it again.
        staticBody_->SetEnabled(false);
        world.RemoveStatic(*this);
    }
}

void Collider::OnDestroy() {
    PhysicsWorld::Get().ForgetCollider(*this);
    LeaveRigidbody();
    DestroyFixtures();
    DestroyStaticBody();
}

void Collider::LeaveRigidbody() {
    if (!rigidbody_) return;
    // Held in a local because the mass is applied last, after the fixtures are gone and rigidbody_
    // is cleared.
    Rigidbody* rb = rigidbody_;
    DestroyFixtures();
    rb->DetachCollider(*this);
    rigidbody_ = nullptr;
    rb->ApplyMass();
}

void Collider::Attach() {
    PhysicsWorld& world = PhysicsWorld::Get();
    Rigidbody* owner = GetComponentInParent<Rigidbody>();
    if (owner) {
        // The shapes were kept through a disable of the whole body, so only a changed frame needs
        // work.
        if (owner == rigidbody_ && !fixtures_.empty()) {
            RefreshFrame();
            return;
        }
        LeaveRigidbody();
        DestroyFixtures();
        DestroyStaticBody();
        if (!owner->body()) return;  // the body picks this collider up when it is made
        rigidbody_ = owner;
        owner->AttachCollider(*this);
        // Must follow the assignment of rigidbody_: ComputeFrame asks bodyObject(), which reads
        // it.
        frame_ = ComputeFrame();
        CreateFixtures(owner->body(), frame_);
        owner->ApplyMass();
        // A child's shape now matches its pose; the body's own transform is the body's to sync.
        if (&owner->gameObject() != &gameObject()) transform().hasChanged = false;
        return;
    }
    LeaveRigidbody();
    BodyPose pose = BodyPose::Of(transform().localToWorld());
    if (staticBody_) {
        // Moved before it is enabled, so it enters the broad phase at its new place and touches
        // nothing at the old one.
        staticBody_->SetTransform({pose.position.x * S, pose.position.y * S}, pose.angle);
        staticBody_->SetEnabled(true);
        RefreshFrame();
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {pose.position.x * S, pose.position.y * S};
        def.angle = pose.angle;
        def.userData.pointer = 0;
        staticBody_ = world.world().CreateBody(&def);
        // The static body takes its pose from this same transform, so the frame carries scale,
        // mirroring and shear but no shift.
        frame_ = ComputeFrame();
        CreateFixtures(staticBody_, frame_);
    }
    world.AddStatic(*this);
    transform().hasChanged = false;
}

ShapeFrame Collider::ComputeFrame() const {
    BodyPose pose = BodyPose::Of(bodyObject().transform().localToWorld());
    return pose.Relative(transform().localToWorld());
}

void Collider::CreateFixtures(b2Body* body, const ShapeFrame& frame) {
    ShapeSink& sink = Sink();
    sink.Clear();
    BuildShapes(frame, sink);
    fixtures_.reserve(static_cast<size_t>(sink.count()));
    for (int i = 0; i < sink.count(); ++i) {
        b2FixtureDef def;
        // CreateFixture clones the shape, which is why the shared sink can be refilled for the
        // next collider.
        def.shape = &sink.shape(i);
        def.density = density_;
        def.friction = friction_;
        def.restitution = bounciness_;
        def.isSensor = isTrigger_;
        // Leads from a fixture back to its collider; ApplyMaterial uses it to pick out its own
        // contacts.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(body->CreateFixture(&def));
    }
    scaleVersion_ = transform().scaleVersion();
    PhysicsWorld::Get().UpdateTrigger(*this);
}

void Collider::DestroyFixtures() {
    if (fixtures_.empty()) return;
    // All fixtures of a collider sit on one body, so the first one's body serves for them all.
    b2Body* body = fixtures_.front()->GetBody();
    for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
    fixtures_.clear();
    PhysicsWorld::Get().UpdateTrigger(*this);
}

void Collider::DetachFromBody() {
    // The body is about to be destroyed together with its fixtures.
    fixtures_.clear();
    rigidbody_ = nullptr;
    PhysicsWorld::Get().UpdateTrigger(*this);
}

void Collider::DestroyStaticBody() {
    if (!staticBody_) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.RemoveStatic(*this);
    // DestroyBody frees the fixtures along with the body, so the list is only emptied here.
    fixtures_.clear();
    world.UpdateTrigger(*this);
    world.world().DestroyBody(staticBody_);
    staticBody_ = nullptr;
}

// Returns true when the shapes had to follow a changed frame. Differences within rounding are
// ignored, so they cause no rebuild.
bool Collider::RefreshFrame() {
    scaleVersion_ = transform().scaleVersion();
    ShapeFrame f = ComputeFrame();
    if (f.NearlyEquals(frame_)) return false;
    frame_ = f;
    GeometryChanged();
    return true;
}

void Collider::GeometryChanged() {
    b2Body* body = b2body();
    // Without a body the setters only store their values, and CreateFixtures uses them later.
    if (!body || (fixtures_.empty() && !staticBody_ && !rigidbody_)) return;
    ShapeSink& sink = Sink();
    sink.Clear();
    BuildShapes(frame_, sink);
    // Editing in place needs the same number of shapes and the same kind at each position; a
    // single chain forces a remake.
    bool inPlace = static_cast<size_t>(sink.count()) == fixtures_.size();
    for (size_t i = 0; inPlace && i < fixtures_.size(); ++i)
        inPlace = SameShapeKind(*fixtures_[i], sink.shape(static_cast<int>(i)));
    if (inPlace) {
        // Same fixtures, new geometry: contacts survive, so no spurious exit and enter.
        for (size_t i = 0; i < fixtures_.size(); ++i)
            CopyShape(*fixtures_[i], sink.shape(static_cast<int>(i)));
        body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase boxes
        // A sleeping body would not react to its new shape.
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
    } else {
        DestroyFixtures();
        CreateFixtures(body, frame_);
    }
    // Mass depends on the shapes, so it is worked out again on either path.
    if (rigidbody_) rigidbody_->ApplyMass();
}

void Collider::ApplyMaterial() {
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction_);
        f->SetRestitution(bounciness_);
    }
    b2Body* body = b2body();
    if (!body) return;
    // A Box2D contact keeps the friction and restitution mixed when it was made, so touching pairs
    // need a reset. The list covers the whole body, hence the filter for this collider's fixtures.
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        auto mine = [&](b2Fixture* f) {
            return f->GetUserData().pointer == reinterpret_cast<uintptr_t>(this);
        };
        if (mine(c->GetFixtureA()) || mine(c->GetFixtureB())) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again must not remake the fixtures, as that would end their contacts.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    b2Body* body = b2body();
    if (body && !fixtures_.empty()) {
        // Remade so touching pairs end as one kind and begin as the other.
        DestroyFixtures();
        CreateFixtures(body, frame_);
        if (rigidbody_) rigidbody_->ApplyMass();
    }
}

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    GeometryChanged();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    ApplyMaterial();
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    ApplyMaterial();
}

void Collider::SetDensity(float density) {
    density_ = density;
    // Box2D does not update a body's mass when a fixture's density changes; ApplyMass does that
    // afterwards.
    for (b2Fixture* f : fixtures_) f->SetDensity(density);
    if (rigidbody_) rigidbody_->ApplyMass();
}

Rect Collider::bounds() const {
    b2Body* body = b2body();
    // With no shapes the bounds shrink to a point at the collider's position.
    if (!body || fixtures_.empty()) {
        Vec2 p = transform().position().xy();
        return {p, p};
    }
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    // The first box replaces the zeroed one; combining with it would stretch the bounds to the
    // world origin.
    bool first = true;
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        // A chain has one child per edge; the other shapes have one.
        for (int i = 0; i < shape->GetChildCount(); ++i) {
            b2AABB a;
            shape->ComputeAABB(&a, body->GetTransform(), i);
            if (first)
                box = a;
            else
                box.Combine(a);
            first = false;
        }
    }
    return {{box.lowerBound.x / S, box.lowerBound.y / S}, {box.upperBound.x / S, box.upperBound.y / S}};
}

bool Collider::OverlapPoint(Vec2 p) const {
    b2Body* body = b2body();
    // A disabled body keeps its fixtures, so without this test a switched-off collider would still
    // be hit. Edges and chains contain no point in Box2D.
    if (!body || !body->IsEnabled()) return false;
    b2Vec2 q{p.x * S, p.y * S};
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint(q)) return true;
    return false;
}

}  // namespace engine
