/*
 * Runs the Box2D world and turns what it reports into calls on game components. A step first
 * pushes changed transforms into bodies and makes waiting joints, then simulates, corrects fast,
 * moved and frozen bodies, writes poses back, and last delivers contact events. Box2D callbacks
 * only update the pair list and queue events, so handlers run after the simulation has returned.
 * Overlaps that Box2D doesn't pair are found separately and join the same queue. Bodies, colliders
 * and joints are held by plain pointers and store their own list index, so they must be taken out
 * through the remove and update methods here.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <unordered_set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PairTable.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Box2D lengths are world units times S: positions, linear velocities and gravity are multiplied
// on the way in and divided on the way out. Angles and unit normals are not scaled.
constexpr float S = PHYSICS_SCALE;
// Null until a world exists. Get() dereferences it unchecked, so code that may run without a world
// asks HasCurrent() first, as the joint destructor does.
PhysicsWorld* current = nullptr;

Collider* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The same key for either order of the arguments: serials 7 and 3 both ways give 3 in the upper
// half and 7 in the lower. Sorting by key therefore sorts by lower serial, then by higher.
uint64_t PairKey(const Collider& a, const Collider& b) {
    uint32_t lo = std::min(a.serial(), b.serial()), hi = std::max(a.serial(), b.serial());
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

// Whether any component that would receive this collider's events asked for them.
bool IsListened(const Collider& c) {
    // Both objects count because DeliverSide calls the components of the body's object and of the
    // collider's own object.
    return c.gameObject().contactListeners() || c.bodyObject().contactListeners();
}

// Appends the item and stores its position in its own index field, where -1 means not listed.
// Adding an item twice does nothing.
template <class T>
void ListAdd(std::vector<T*>& list, T& item, int32_t& index) {
    if (index >= 0) return;
    index = static_cast<int32_t>(list.size());
    list.push_back(&item);
}

// Removes in constant time by moving the last item into the gap, so the order of the list changes.
// With items A, B, C, removing A leaves C, B and gives C index 0. Loops that may remove while
// running go backwards for this reason.
template <class T>
void ListRemove(std::vector<T*>& list, int32_t& index, int32_t T::*field) {
    if (index < 0) return;
    size_t i = static_cast<size_t>(index);
    T* last = list.back();
    list[i] = last;
    last->*field = index;
    list.pop_back();
    // This must come last: when the removed item is itself the last one, the loop-back write above
    // has just stored its old index in this same field.
    index = -1;
}

// A pair of colliders touching through one or more Box2D contacts.
struct TouchPair {
    // The PairKey of a and b, also the key under which the table finds this entry.
    uint64_t key;
    Collider* a;  // lower serial
    Collider* b;
    b2Contact* contact;  // one of its touching contacts; nullptr until looked up again
    uint32_t beganStep;
    // Number of Box2D contacts between the two colliders, which may have several fixtures. Two
    // touching fixtures give a count of 2 but one enter, and the exit comes when the count is back
    // at 0.
    uint16_t count;
    bool trigger;
    bool wantsStay;  // some receiver wants stays (found when enter is delivered)
};

// A contact change kept until delivery. Colliders are plain pointers, so the object ids and life
// numbers taken at the time of the event let DeliverSide notice an object that was destroyed or
// reused in between.
struct ContactEvent {
    enum Kind : uint8_t { Enter, Stay, Exit };
    Collider* a;
    Collider* b;
    ObjectId aObj, bObj;
    uint32_t aLife, bLife;
    Vec2 point, normal;  // normal from a towards b
    Vec2 relVel;         // b's velocity minus a's
    uint64_t key;
    long frame;
    int16_t contactCount;
    Kind kind;
    bool trigger;
    bool tracked;  // a Box2D pair (enter may record stay interest)
};

// Trigger overlaps between bodies that Box2D never pairs (neither is dynamic).
struct EmulatedPair {
    uint64_t key;
    Collider* a;
    Collider* b;
    ObjectId aObj, bObj;
    uint32_t aLife, bLife;
    // Key order is what lets UpdateEmulated drop duplicates and merge the old set with the new one
    // in a single pass.
    bool operator<(const EmulatedPair& o) const { return key < o.key; }
};
}  // namespace

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit Impl(PhysicsWorld& owner) : owner(owner), world(b2Vec2(0, -9.81f * S)) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        world.SetDestructionListener(this);
        world.SetContinuousPhysics(false);
        world.SetAllowSleeping(true);
        b2BodyDef def;
        // A default body is static and has no fixtures here, so it collides with nothing. Joints
        // without a connected body are attached to it.
        ground = world.CreateBody(&def);
        bodies.reserve(1024);
        sweepFrom.reserve(1024);
        statics.reserve(256);
        pairs.reserve(4096);
        table.Reserve(4096);
        events.reserve(4096);
        delivering.reserve(4096);
        emulated.reserve(64);
        emulatedNext.reserve(64);
    }

    PhysicsWorld& owner;
    b2World world;
    b2Body* ground = nullptr;
    uint32_t step = 0;
    // True from the start of a step until its events are delivered.
    bool stepping = false;

    std::vector<Rigidbody*> bodies;   // enabled bodies with no body above them
    std::vector<Rigidbody*> nested;   // enabled bodies below another body, shallow first
    std::vector<Rigidbody*> special;  // frozen axes or pending moves
    std::vector<Collider*> statics;   // enabled static colliders
    std::vector<Collider*> triggers;  // trigger colliders with fixtures
    std::vector<PhysicsJoint*> pendingJoints;
    // PairKeys of the collider pairs whose contacts are switched off.
    std::unordered_set<uint64_t> ignored;

    // Densely packed, with the table mapping each key to its index here. Removal moves the last
    // pair, so both must be changed together and an index must not be kept across a removal.
    std::vector<TouchPair> pairs;
    PairTable table;
    // New events go to the first list while the second is being handed out.
    std::vector<ContactEvent> events, delivering;
    std::vector<EmulatedPair> emulated, emulatedNext;
    std::vector<b2Vec2> sweepFrom;  // positions of `bodies` then `nested` before the step

    // A body that moved further in one step than a thin tile is thick may have passed through a
    // static collider (continuous collision is off: it costs too much for piles of grains). Its path
    // from centre to centre is swept instead, and a body that crossed a static surface is put back on
    // it, its velocity into the surface removed.
    struct Sweep : b2RayCastCallback {
        Impl* impl = nullptr;
        b2Fixture* self = nullptr;
        bool isHit = false;
        b2Vec2 point, normal;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            // Returning -1 makes Box2D skip the fixture and go on with the ray unchanged.
            if (f->IsSensor() || f->GetBody()->GetType() != b2_staticBody) return -1;
            if (!impl->ShouldCollide(self, f)) return -1;
            isHit = true;
            point = p;
            normal = n;
            // Shortens the ray to this hit, so a later report can only be nearer and the last one
            // stored is the nearest.
            return fraction;
        }
    };
    // At a step of 0.02 s this is reached at 1.5 world units per second; slower bodies skip the
    // ray cast.
    static constexpr float SWEEP_MIN_MOVE = 0.03f * S;  // per step; the thinnest tile is 0.1 world units

    // Must run right before the world step. SweepFastBodies reads the positions back by counting
    // through the same two lists, so neither may change in between.
    void RecordSweepStarts() {
        sweepFrom.clear();
        for (Rigidbody* rb : bodies) sweepFrom.push_back(rb->body_->GetPosition());
        for (Rigidbody* rb : nested) sweepFrom.push_back(rb->body_->GetPosition());
    }
    void SweepBody(b2Body* b, b2Vec2 from) {
        if (b->GetType() != b2_dynamicBody || !b->IsAwake()) return;
        b2Fixture* fixture = b->GetFixtureList();
        if (!fixture) return;
        const b2Vec2 to = b->GetPosition();
        const b2Vec2 d = to - from;
        // Also keeps a zero-length ray away from Box2D, which asserts on one.
        if (d.LengthSquared() < SWEEP_MIN_MOVE * SWEEP_MIN_MOVE) return;
        Sweep sweep;
        sweep.impl = this;
        sweep.self = fixture;
        world.RayCast(&sweep, from, to);
        // A normal that doesn't point against the movement belongs to a surface the body is
        // leaving or sliding along, so the body stays where it is.
        if (!sweep.isHit || b2Dot(d, sweep.normal) >= 0) return;
        const b2AABB box = fixture->GetAABB(0);
        // Half the shorter side of the first fixture's box stands in for a radius: a box of 4 by 1
        // puts the centre 0.5 off the surface.
        const float radius = 0.5f * std::min(box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y);
        b->SetTransform(sweep.point + radius * sweep.normal, b->GetAngle());
        b2Vec2 v = b->GetLinearVelocity();
        const float into = b2Dot(v, sweep.normal);
        // Only the part going into the surface is taken out. With velocity (3, -4) and normal (0,
        // 1), into is -4 and (3, 0) remains, so the body keeps sliding.
        if (into < 0) b->SetLinearVelocity(v - into * sweep.normal);
    }
    void SweepFastBodies() {
        size_t i = 0;
        for (Rigidbody* rb : bodies) SweepBody(rb->body_, sweepFrom[i++]);
        for (Rigidbody* rb : nested) SweepBody(rb->body_, sweepFrom[i++]);
    }

    // b2ContactFilter
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        // A fixture with no collider behind it is not filtered.
        return !a || !b || owner.ShouldCollide(*a, *b);
    }

    // b2DestructionListener
    void SayGoodbye(b2Joint* joint) override {
        // Box2D calls this only for joints it destroys along with a body.
        // PhysicsJoint::DestroyJoint clears the pointer and doesn't come through here, so a joint
        // taken down on purpose isn't queued again.
        if (auto* j = reinterpret_cast<PhysicsJoint*>(joint->GetUserData().pointer)) j->OnBox2DGone();
    }
    // Nothing to do: touching contacts of a destroyed fixture are ended through EndContact.
    void SayGoodbye(b2Fixture*) override {}

    // b2ContactListener: only records; game code runs after the step.
    void BeginContact(b2Contact* c) override {
        Collider* a = ColliderOf(c->GetFixtureA());
        Collider* b = ColliderOf(c->GetFixtureB());
        if (!a || !b) return;
        // Pairs store the lower serial as a, while Box2D picks its own order of fixtures. The flag
        // is kept because the contact's normal and bodies have to be turned round to match.
        bool swapped = a->serial() > b->serial();
        if (swapped) std::swap(a, b);
        uint64_t key = PairKey(*a, *b);
        uint32_t index = table.Find(key);
        if (index != PairTable::NONE) {
            TouchPair& p = pairs[index];
            ++p.count;
            // The remembered contact may have ended while others of the pair went on; this one
            // takes its place without a search.
            if (!p.contact) p.contact = c;
            return;
        }
        bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        table.Set(key, static_cast<uint32_t>(pairs.size()));
        // Recorded even when nobody listens, so further contacts are counted and a listener added
        // later still gets the exit. Such a listener gets no stays from this touch, as wantsStay
        // is set only when an enter is delivered.
        pairs.push_back({key, a, b, c, step, 1, trigger, false});
        if (!IsListened(*a) && !IsListened(*b)) return;  // two grains of a pile: nobody to tell
        ContactEvent e = MakeEvent(ContactEvent::Enter, a, b, key, trigger);
        e.tracked = true;
        if (!trigger) FillContact(e, c, swapped);
        events.push_back(e);
    }

    void EndContact(b2Contact* c) override {
        Collider* a = ColliderOf(c->GetFixtureA());
        Collider* b = ColliderOf(c->GetFixtureB());
        if (!a || !b) return;
        bool swapped = a->serial() > b->serial();
        if (swapped) std::swap(a, b);
        uint64_t key = PairKey(*a, *b);
        uint32_t index = table.Find(key);
        if (index == PairTable::NONE) return;
        TouchPair& p = pairs[index];
        // Box2D may free or reuse the contact after this call. The pointer is cleared, and
        // CollectStays looks for another one if the pair still touches.
        if (p.contact == c) p.contact = nullptr;
        if (--p.count > 0) return;
        if (IsListened(*a) || IsListened(*b)) {
            // Queued before the pair is removed, since p refers into the list. An exit carries the
            // relative velocity of the bodies, while its point and normal stay zero.
            ContactEvent e = MakeEvent(ContactEvent::Exit, a, b, key, p.trigger);
            if (!p.trigger) {
                const b2Body* ba = (swapped ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
                const b2Body* bb = (swapped ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
                b2Vec2 rv = bb->GetLinearVelocity() - ba->GetLinearVelocity();
                e.relVel = {rv.x / S, rv.y / S};
            }
            events.push_back(e);
        }
        // Swap-remove the pair.
        if (index + 1 != pairs.size()) {
            // The last pair now sits at this index, so its table entry has to follow. When the
            // removed pair is the last one there is nothing to move.
            pairs[index] = pairs.back();
            table.Set(pairs[index].key, index);
        }
        pairs.pop_back();
        table.Erase(key);
    }

    // Fills what all kinds of event share and leaves contact data at zero, which is how trigger
    // events stay.
    static ContactEvent MakeEvent(ContactEvent::Kind kind, Collider* a, Collider* b, uint64_t key,
                                  bool trigger) {
        ContactEvent e;
        e.a = a;
        e.b = b;
        e.aObj = a->gameObject().id();
        e.bObj = b->gameObject().id();
        e.aLife = a->life_;
        e.bLife = b->life_;
        e.point = e.normal = e.relVel = {};
        e.key = key;
        e.frame = Time::frameCount();
        e.contactCount = 0;
        e.kind = kind;
        e.trigger = trigger;
        e.tracked = false;
        return e;
    }

    // Takes the first manifold point only, and the velocities at that point, so spin counts
    // towards the relative velocity. Box2D's normal runs from fixture A to B: if A's collider has
    // serial 9 and B's has 4, swapped is true and the negated normal runs from 4 to 9, which is a
    // to b.
    static void FillContact(ContactEvent& e, b2Contact* c, bool swapped) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        int n = c->GetManifold()->pointCount;
        b2Vec2 normal = swapped ? -wm.normal : wm.normal;
        b2Vec2 point = n > 0 ? wm.points[0] : b2Vec2(0, 0);
        const b2Body* ba = (swapped ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
        const b2Body* bb = (swapped ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
        b2Vec2 rv = bb->GetLinearVelocityFromWorldPoint(point) - ba->GetLinearVelocityFromWorldPoint(point);
        e.point = {point.x / S, point.y / S};
        e.normal = {normal.x, normal.y};
        e.relVel = {rv.x / S, rv.y / S};
        e.contactCount = static_cast<int16_t>(n);
    }

    // A touching contact between the pair's colliders (after the remembered one ended).
    b2Contact* FindContact(const TouchPair& p) {
        // One body's contact list is enough, because a contact is listed with both of its bodies.
        b2Body* body = p.a->b2body();
        if (!body) return nullptr;
        for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) {
            b2Contact* c = ce->contact;
            // The list also holds contacts whose boxes overlap while the shapes don't touch.
            if (!c->IsTouching()) continue;
            Collider* x = ColliderOf(c->GetFixtureA());
            Collider* y = ColliderOf(c->GetFixtureB());
            if ((x == p.a && y == p.b) || (x == p.b && y == p.a)) return c;
        }
        return nullptr;
    }

    // Queues one stay for each tracked pair with an interested receiver. The first follows in the
    // step after the enter, because wantsStay is set in Deliver, which runs after this.
    void CollectStays() {
        for (TouchPair& p : pairs) {
            if (!p.wantsStay || p.beganStep == step) continue;
            if (!p.contact) p.contact = FindContact(p);
            if (!p.contact) continue;
            const b2Body* ba = p.contact->GetFixtureA()->GetBody();
            const b2Body* bb = p.contact->GetFixtureB()->GetBody();
            if (!ba->IsAwake() && !bb->IsAwake()) continue;  // a resting pile reports nothing
            ContactEvent e = MakeEvent(ContactEvent::Stay, p.a, p.b, p.key, p.trigger);
            if (!p.trigger) FillContact(e, p.contact, ColliderOf(p.contact->GetFixtureA()) != p.a);
            events.push_back(e);
        }
    }

    void UpdateEmulated();
    void Deliver();
    bool DeliverSide(const ContactEvent& e, bool sideB);
};

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    // Worlds stack: the newest is the current one, and its destructor makes the one before it
    // current again.
    previous_ = current;
    current = this;
}

PhysicsWorld::~PhysicsWorld() {
    if (current == this) current = previous_;
}

PhysicsWorld& PhysicsWorld::Get() {
    return *current;
}
bool PhysicsWorld::HasCurrent() {
    return current != nullptr;
}

b2World& PhysicsWorld::world() {
    return impl_->world;
}
b2Body& PhysicsWorld::groundBody() {
    return *impl_->ground;
}
// Counts every Box2D body, the ground body included, so a world with nothing in it reports 1.
int PhysicsWorld::bodyCount() const {
    return impl_->world.GetBodyCount();
}
uint32_t PhysicsWorld::stepCount() const {
    return impl_->step;
}

void PhysicsWorld::SetGravity(Vec2 g) {
    gravity_ = g;
    impl_->world.SetGravity({g.x * S, g.y * S});
}

// The one index field serves both lists and the depth decides which is meant. The depth must
// therefore not change while a body is listed, or RemoveBody would look in the wrong list.
void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.listIndex_ >= 0) return;
    if (rb.depth_ == 0) {
        ListAdd(impl_->bodies, rb, rb.listIndex_);
        return;
    }
    // Nested bodies write back after the bodies above them, so keep them ordered by depth.
    auto& list = impl_->nested;
    // Inserts behind bodies of equal depth. Adding depth 1 to depths 1, 1, 2 puts it at index 2,
    // and the old index 2 becomes 3, hence the renumbering from there on.
    auto at = std::upper_bound(list.begin(), list.end(), rb.depth_,
                               [](int depth, const Rigidbody* o) { return depth < o->depth_; });
    at = list.insert(at, &rb);
    for (auto it = at; it != list.end(); ++it) (*it)->listIndex_ = static_cast<int32_t>(it - list.begin());
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (rb.listIndex_ < 0) return;
    if (rb.depth_ == 0) {
        ListRemove(impl_->bodies, rb.listIndex_, &Rigidbody::listIndex_);
        return;
    }
    auto& list = impl_->nested;
    // Erased in place, not swapped with the last, to keep the depth order; the bodies behind it
    // each move down by one.
    list.erase(list.begin() + rb.listIndex_);
    for (size_t i = static_cast<size_t>(rb.listIndex_); i < list.size(); ++i)
        list[i]->listIndex_ = static_cast<int32_t>(i);
    rb.listIndex_ = -1;
}

// Puts the body in or out of the special list according to its present state. Step uses the Box2D
// body of each entry unchecked, so this has to be called when the body, its constraints or its
// pending moves change.
void PhysicsWorld::UpdateSpecial(Rigidbody& rb) {
    bool want = rb.body_ && ((rb.constraints_ & RigidbodyConstraints::FreezePosition) || rb.hasMove_ ||
                             rb.hasRotationMove_);
    if (want)
        ListAdd(impl_->special, rb, rb.specialIndex_);
    else
        ListRemove(impl_->special, rb.specialIndex_, &Rigidbody::specialIndex_);
}

void PhysicsWorld::AddStatic(Collider& c) {
    ListAdd(impl_->statics, c, c.staticIndex_);
}
void PhysicsWorld::RemoveStatic(Collider& c) {
    ListRemove(impl_->statics, c.staticIndex_, &Collider::staticIndex_);
}

// Call after a change of the trigger flag or of the fixtures; only triggers that have fixtures are
// searched for emulated overlaps.
void PhysicsWorld::UpdateTrigger(Collider& c) {
    if (c.isTrigger_ && !c.fixtures_.empty())
        ListAdd(impl_->triggers, c, c.triggerIndex_);
    else
        ListRemove(impl_->triggers, c.triggerIndex_, &Collider::triggerIndex_);
}

void PhysicsWorld::AddPendingJoint(PhysicsJoint& j) {
    ListAdd(impl_->pendingJoints, j, j.pendingIndex_);
}
void PhysicsWorld::RemovePendingJoint(PhysicsJoint& j) {
    ListRemove(impl_->pendingJoints, j.pendingIndex_, &PhysicsJoint::pendingIndex_);
}

void PhysicsWorld::ForgetCollider(Collider& c) {
    RemoveStatic(c);
    auto& ig = impl_->ignored;
    if (ig.empty()) return;
    for (auto it = ig.begin(); it != ig.end();) {
        // The reverse of PairKey: the shift gives the lower serial, and the cast keeps the low 32
        // bits, the higher one.
        uint32_t lo = static_cast<uint32_t>(*it >> 32), hi = static_cast<uint32_t>(*it);
        it = lo == c.serial() || hi == c.serial() ? ig.erase(it) : std::next(it);
    }
}

// The one rule for Box2D contacts, the sweep of fast bodies and emulated overlaps, so all three
// agree. The check for an empty set saves a hash lookup per pair while nothing is ignored.
bool PhysicsWorld::ShouldCollide(const Collider& a, const Collider& b) const {
    if (!Layers::Collides(a.layer(), b.layer())) return false;
    return impl_->ignored.empty() || !impl_->ignored.count(PairKey(a, b));
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const {
    return impl_->ignored.count(PairKey(a, b)) != 0;
}

void PhysicsWorld::SetIgnored(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    uint64_t key = PairKey(a, b);
    // Leaves when nothing changed: insert reports false for a pair already ignored, and erase
    // returns 0 for one that wasn't. Only a real change pays for refiltering.
    if (ignore ? !impl_->ignored.insert(key).second : !impl_->ignored.erase(key)) return;
    // Existing contacts are filtered again at the next step (ending with an exit); new ones may form.
    for (b2Fixture* f : a.fixtures_) f->Refilter();
    for (b2Fixture* f : b.fixtures_) f->Refilter();
}

bool PhysicsWorld::EmulatedTouching(const Rigidbody* rb, const Collider* c, const Collider* other,
                                    uint32_t mask) const {
    // Searches the emulated overlaps of the last step from both sides. A null rb, c or other
    // leaves that condition out.
    for (const EmulatedPair& p : impl_->emulated) {
        // The ids are resolved before the collider pointers are followed, as those may belong to
        // objects destroyed since the step.
        GameObject* ao = Scene::Current().Resolve(p.aObj);
        GameObject* bo = Scene::Current().Resolve(p.bObj);
        if (!ao || !bo) continue;
        for (int side = 0; side < 2; ++side) {
            const Collider* self = side ? p.b : p.a;
            const Collider* them = side ? p.a : p.b;
            if (rb && self->attachedRigidbody() != rb) continue;
            if (c && self != c) continue;
            if (other && them != other) continue;
            // Tests the other collider's layer bit: layer 3 passes mask 8, since 8 >> 3 is 1, and
            // fails mask 4.
            if (!(mask >> (them->layer() & 31) & 1u)) continue;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    Impl& m = *impl_;
    if (dt <= 0 || m.stepping) return;  // also refuses a step from inside a contact handler
    m.stepping = true;
    auto started = std::chrono::steady_clock::now();
    ++m.step;

    SyncTransforms();

    // Joints waiting to be made, from the bodies' current poses.
    for (size_t i = m.pendingJoints.size(); i-- > 0;) {
        // Guards against the list having shrunk by more than one entry during an earlier round.
        if (i >= m.pendingJoints.size()) continue;
        PhysicsJoint* j = m.pendingJoints[i];
        if (j->TryCreate()) RemovePendingJoint(*j);
    }

    // Frozen axes and moves act through velocity for this step.
    for (Rigidbody* rb : m.special) {
        b2Body* b = rb->body_;
        // A disabled body isn't simulated. Both loops skip it, so its pending move waits until it
        // is enabled.
        if (!b->IsEnabled()) continue;
        b2Vec2 v = b->GetLinearVelocity();
        if (rb->hasMove_) {
            rb->savedVelocity_ = {v.x, v.y};
            b2Vec2 to{rb->moveTarget_.x * S, rb->moveTarget_.y * S};
            // The velocity that covers the whole distance in this one step: 1 world unit in 0.02 s
            // needs 50 units per second. Going through velocity lets the body meet others on its
            // way instead of jumping.
            v = (1.0f / dt) * (to - b->GetPosition());
            b->SetAwake(true);
        }
        if (rb->hasRotationMove_) {
            rb->savedAngularVelocity_ = b->GetAngularVelocity();
            float delta = mathf::DeltaAngle(b->GetAngle() * RAD2DEG, rb->moveRotationTarget_) * DEG2RAD;
            b->SetAngularVelocity(delta / dt);
            b->SetAwake(true);
        }
        uint32_t frozen = rb->constraints_;
        b2Vec2 p = b->GetPosition();
        // Kept in Box2D units, unlike moveTarget_, and put back unscaled after the step.
        rb->frozenAt_ = {p.x, p.y};
        // Comes after the move, so a frozen axis wins over a requested move along it.
        if (frozen & RigidbodyConstraints::FreezePositionX) v.x = 0;
        if (frozen & RigidbodyConstraints::FreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
    }

    m.RecordSweepStarts();
    m.world.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    m.SweepFastBodies();

    // Backwards, because UpdateSpecial may remove the entry and fill its place with the last one,
    // which has been handled already.
    for (size_t i = m.special.size(); i-- > 0;) {
        Rigidbody* rb = m.special[i];
        b2Body* b = rb->body_;
        if (!b->IsEnabled()) continue;
        // The body gets back the velocity it had before the move; the speed made for the move and
        // any change during the step are dropped.
        if (rb->hasMove_) b->SetLinearVelocity({rb->savedVelocity_.x, rb->savedVelocity_.y});
        if (rb->hasRotationMove_) b->SetAngularVelocity(rb->savedAngularVelocity_);
        rb->hasMove_ = rb->hasRotationMove_ = false;
        uint32_t frozen = rb->constraints_;
        if (frozen & RigidbodyConstraints::FreezePosition) {
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if (frozen & RigidbodyConstraints::FreezePositionX) {
                p.x = rb->frozenAt_.x;
                v.x = 0;
            }
            if (frozen & RigidbodyConstraints::FreezePositionY) {
                p.y = rb->frozenAt_.y;
                v.y = 0;
            }
            // Solving contacts can shift a frozen axis even at zero velocity, so the position is
            // restored too. An unmoved body skips the costly transform update.
            if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        UpdateSpecial(*rb);
    }

    // Poses back into transforms; the bodies above first.
    for (Rigidbody* rb : m.bodies) {
        const b2Body* b = rb->body_;
        if (b->IsAwake() && b->GetType() != b2_staticBody) rb->WriteBack();
    }
    for (Rigidbody* rb : m.nested) {
        const b2Body* b = rb->body_;
        if (b->IsAwake() && b->GetType() != b2_staticBody) rb->WriteBack();
    }

    // Emulated events and stays go behind those recorded during the simulation, and all are
    // delivered together. Box2D is no longer locked by then, so handlers may create and destroy
    // bodies.
    m.UpdateEmulated();
    m.CollectStays();
    m.Deliver();
    m.stepping = false;
    // Includes the time spent in contact handlers.
    lastStepMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Transforms moved by game code since the last write-back teleport their bodies (velocity kept).
void PhysicsWorld::SyncTransforms() {
    Impl& m = *impl_;
    auto sync = [](Rigidbody* rb) {
        bool changed = rb->tf_->hasChanged;
        if (!changed && !rb->childColliders_) return;  // a scale change also marks the body's own transform
        if (changed) rb->Teleport();
        for (Collider* c : rb->colliders_) {
            const Transform& ct = c->transform();
            if (changed || ct.hasChanged || c->scaleVersion_ != ct.scaleVersion()) {
                c->RefreshFrame();
                // From the first changed collider on, the remaining ones of this body are
                // refreshed as well, and the change marks are cleared below.
                changed = true;
            }
        }
        if (changed) rb->ClearChanged();
    };
    for (Rigidbody* rb : m.bodies) sync(rb);
    for (Rigidbody* rb : m.nested) sync(rb);
    for (Collider* c : m.statics) {
        Transform& t = c->transform();
        if (!t.hasChanged) continue;
        BodyPose pose = BodyPose::Of(t.localToWorld());
        // Each static collider has a Box2D body of its own, which must exist for as long as the
        // collider is in this list.
        c->staticBody_->SetTransform({pose.position.x * S, pose.position.y * S}, pose.angle);
        c->RefreshFrame();
        t.hasChanged = false;
    }
}

void PhysicsWorld::Impl::UpdateEmulated() {
    emulatedNext.clear();
    // Collects the colliders that overlap one shape child of a trigger. The tree search goes by
    // enlarged boxes, so each candidate gets an exact shape test.
    struct Query : b2QueryCallback {
        Impl* impl;
        Collider* self;
        b2Fixture* fixture;
        int child;
        bool selfStatic;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* ob = other->GetBody();
            b2Body* sb = fixture->GetBody();
            // Pairs with a dynamic body come through BeginContact; taking them here too would
            // report them twice.
            if (ob == sb || ob->GetType() == b2_dynamicBody) return true;
            if (selfStatic && ob->GetType() == b2_staticBody) return true;
            Collider* oc = ColliderOf(other);
            if (!oc || oc == self || !impl->owner.ShouldCollide(*self, *oc)) return true;
            for (int i = 0; i < other->GetShape()->GetChildCount(); ++i) {
                if (!b2TestOverlap(fixture->GetShape(), child, other->GetShape(), i, sb->GetTransform(),
                                   ob->GetTransform()))
                    continue;
                Collider* a = self->serial() < oc->serial() ? self : oc;
                Collider* b = a == self ? oc : self;
                impl->emulatedNext.push_back(
                    {PairKey(*a, *b), a, b, a->gameObject().id(), b->gameObject().id(), a->life_, b->life_});
                // One overlapping child is enough for the pair.
                break;
            }
            return true;
        }
    };
    for (Collider* t : triggers) {
        b2Body* body = t->b2body();
        if (!body || !body->IsEnabled() || body->GetType() == b2_dynamicBody) continue;
        Query q;
        q.impl = this;
        q.self = t;
        q.selfStatic = body->GetType() == b2_staticBody;
        for (b2Fixture* f : t->fixtures_) {
            q.fixture = f;
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                q.child = i;
                world.QueryAABB(&q, f->GetAABB(i));
            }
        }
    }
    // Two triggers find each other once from each side, and a collider with several fixtures can
    // be found repeatedly. After sorting, equal keys lie side by side and one of each is kept.
    std::sort(emulatedNext.begin(), emulatedNext.end());
    emulatedNext.erase(
        std::unique(emulatedNext.begin(), emulatedNext.end(),
                    [](const EmulatedPair& x, const EmulatedPair& y) { return x.key == y.key; }),
        emulatedNext.end());
    // Merge the old and new sets: enter, stay, exit.
    auto push = [&](ContactEvent::Kind kind, const EmulatedPair& p) {
        if (!IsListened(*p.a) && !IsListened(*p.b)) return;
        ContactEvent e;
        e.a = p.a;
        e.b = p.b;
        e.aObj = p.aObj;
        e.bObj = p.bObj;
        e.aLife = p.aLife;
        e.bLife = p.bLife;
        e.point = e.normal = e.relVel = {};
        e.key = p.key;
        e.frame = Time::frameCount();
        e.contactCount = 0;
        e.kind = kind;
        e.trigger = true;
        e.tracked = false;
        events.push_back(e);
    };
    // Walks both sorted sets together. With old keys 3, 5 and new keys 5, 8 it queues exit 3, stay
    // 5 and enter 8.
    size_t i = 0, j = 0;
    while (i < emulated.size() || j < emulatedNext.size()) {
        if (j == emulatedNext.size() || (i < emulated.size() && emulated[i].key < emulatedNext[j].key)) {
            push(ContactEvent::Exit, emulated[i++]);
        } else if (i == emulated.size() || emulatedNext[j].key < emulated[i].key) {
            push(ContactEvent::Enter, emulatedNext[j++]);
        } else {
            push(ContactEvent::Stay, emulatedNext[j]);
            ++i;
            ++j;
        }
    }
    // The new set becomes the one to compare with next step, and the old buffer is reused.
    emulated.swap(emulatedNext);
}

void PhysicsWorld::Impl::Deliver() {
    // Events raised while delivering (an object returned to the pool) wait for the next delivery.
    delivering.swap(events);
    events.clear();
    for (const ContactEvent& e : delivering) {
        bool wantsA = DeliverSide(e, false);
        bool wantsB = DeliverSide(e, true);
        if (e.kind == ContactEvent::Enter && e.tracked && (wantsA || wantsB)) {
            // Looked up by key because the pair may have ended, or moved to another index, since
            // the enter was queued.
            uint32_t index = table.Find(e.key);
            if (index != PairTable::NONE) pairs[index].wantsStay = true;
        }
    }
    delivering.clear();
}

// Delivers one side; returns whether a receiver wants stays (wantsContactStay).
bool PhysicsWorld::Impl::DeliverSide(const ContactEvent& e, bool sideB) {
    Scene& scene = Scene::Current();
    Collider* self = sideB ? e.b : e.a;
    Collider* other = sideB ? e.a : e.b;
    GameObject* selfObj = scene.Resolve(sideB ? e.bObj : e.aObj);
    if (!selfObj || !selfObj->activeInHierarchy()) return false;
    if (self->life_ != (sideB ? e.bLife : e.aLife)) return false;  // returned and reused since
    GameObject* otherObj = scene.Resolve(sideB ? e.aObj : e.bObj);
    // A destroyed object's memory lasts to the end of its frame: later, skip the event.
    if (!otherObj && e.frame != Time::frameCount()) return false;
    // Enter and exit still go out when the other object is inactive, so a receiver learns that a
    // deactivated object has left it.
    if (e.kind == ContactEvent::Stay && (!otherObj || !otherObj->activeInHierarchy())) return false;

    Collision col;
    if (!e.trigger) {
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->attachedRigidbody();
        col.gameObject = &other->bodyObject();
        col.point = e.point;
        // Each side gets the normal pointing from the other collider towards itself, and the
        // other's velocity minus its own. For a ball a resting on a floor b the stored normal is
        // (0, -1) and the ball receives (0, 1).
        col.normal = sideB ? e.normal : -e.normal;
        col.relativeVelocity = sideB ? -e.relVel : e.relVel;
        col.contactCount = e.contactCount;
    }
    bool wantsStay = false;
    // The body's object is called first, then the collider's own object, or just once when they
    // are the same.
    GameObject* receivers[2] = {&self->bodyObject(), selfObj};
    int count = receivers[0] == receivers[1] ? 1 : 2;
    for (int r = 0; r < count; ++r) {
        GameObject* obj = receivers[r];
        // Handlers may add components or deactivate the object: re-check on every call.
        for (size_t i = 0;
             i < obj->components().size() && obj->contactListeners() && obj->activeInHierarchy(); ++i) {
            Component* c = obj->components()[i].get();
            if (e.kind == ContactEvent::Stay) {
                // Stays depend on this answer alone; wantsContacts is asked only for enter and
                // exit.
                if (!c->wantsContactStay()) continue;
                if (e.trigger)
                    c->OnTriggerStay(*other);
                else
                    c->OnCollisionStay(col);
                continue;
            }
            // Noted before the next check, so a component that wants stays but no enter or exit
            // calls still counts.
            if (e.kind == ContactEvent::Enter) wantsStay = wantsStay || c->wantsContactStay();
            if (!c->wantsContacts()) continue;
            if (e.kind == ContactEvent::Enter) {
                if (e.trigger)
                    c->OnTriggerEnter(*other);
                else
                    c->OnCollisionEnter(col);
            } else if (e.trigger) {
                c->OnTriggerExit(*other);
            } else {
                c->OnCollisionExit(col);
            }
        }
        // A handler on the body's object may have deactivated the collider's object, which then
        // gets no call.
        if (!selfObj->activeInHierarchy()) break;
    }
    return wantsStay;
}

}  // namespace engine
