#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/SegmentQuery.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {
constexpr float SKIN = 1e-3f;       // particles rest this far off a surface so the next test starts outside
constexpr float MIN_CYCLE = 1e-3f;  // shortest emission cycle
constexpr int MAX_CYCLES_PER_STEP = 64;

Vec2 Point(const Affine& a, Vec2 p) {
    return a.Point(Vec3{p, 0}).xy();
}
Vec2 Direction(const Affine& a, Vec2 v) {
    return a.Vector(Vec3{v, 0}).xy();
}
// One for every system: a step's query is used up before the next system steps.
SegmentQuery& SharedQuery() {
    static SegmentQuery query;
    return query;
}
Vec2 Turn(Vec2 v, float degrees) {
    float c = std::cos(degrees * DEG2RAD), s = std::sin(degrees * DEG2RAD);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

ParticleSystem::ParticleSystem() {
    wantsUpdate_ = wantsLateUpdate_ = false;
}
ParticleSystem::~ParticleSystem() {
    DrawShare::Leave(*this);
}

void ParticleSystem::OnCreate() {
    if (!sprite) sprite = Resources::LoadSprite("builtin/circle");
    EnsureCapacity();
}

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    if (drawShare.group >= 0) DrawShare::Join(*this);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    Renderable::OnDisable();
    DrawShare::Leave(*this);
    // A reused object starts clean; no stopped callback for an effect cut short.
    count_ = 0;
    isPlaying_ = isEmitting_ = isPaused_ = isAwaitingStop_ = false;
}

void ParticleSystem::EnsureCapacity() {
    size_t capacity = maxParticles > 0 ? static_cast<size_t>(maxParticles) : 0;
    if (particles_.size() == capacity) return;
    particles_.resize(capacity);
    paths_.resize(capacity);
    if (count_ > static_cast<int>(capacity)) count_ = static_cast<int>(capacity);
    hits_.reserve(capacity);  // at most one touched object per particle and step
}

void ParticleSystem::Play(bool withChildren) {
    Apply(Cascade::Play, withChildren);
}
void ParticleSystem::Stop(bool withChildren, bool clear) {
    Apply(clear ? Cascade::StopClear : Cascade::Stop, withChildren);
}
void ParticleSystem::Pause(bool withChildren) {
    Apply(Cascade::Pause, withChildren);
}
void ParticleSystem::Clear(bool withChildren) {
    Apply(Cascade::Clear, withChildren);
}

void ParticleSystem::Apply(Cascade what, bool withChildren) {
    switch (what) {
        case Cascade::Play:
            PlaySelf();
            break;
        case Cascade::Stop:
            StopSelf(false);
            break;
        case Cascade::StopClear:
            StopSelf(true);
            break;
        case Cascade::Pause:
            isPaused_ = true;
            break;
        case Cascade::Clear:
            count_ = 0;
            break;
    }
    if (withChildren) ApplyToChildren(transform(), what);
}

void ParticleSystem::ApplyToChildren(const Transform& parent, Cascade what) {
    for (Transform* child : parent.children()) {
        GameObject& obj = child->gameObject();
        if (!obj.activeInHierarchy()) continue;
        for (size_t i = 0; i < obj.components().size(); ++i)
            if (auto* ps = dynamic_cast<ParticleSystem*>(obj.components()[i].get())) ps->Apply(what, false);
        ApplyToChildren(*child, what);
    }
}

void ParticleSystem::PlaySelf() {
    if (isPaused_) {
        isPaused_ = false;
        if (isPlaying_) return;  // resumed
    }
    if (isPlaying_) return;
    EnsureCapacity();
    // Bursts in time order, equal times as listed. An insertion sort: a handful of entries, already in
    // order after the first play, and no scratch memory (stable_sort takes some on every activation).
    for (size_t i = 1; i < bursts.size(); ++i)
        for (size_t j = i; j > 0 && bursts[j].time < bursts[j - 1].time; --j)
            std::swap(bursts[j], bursts[j - 1]);
    isPlaying_ = isEmitting_ = isAwaitingStop_ = true;
    time_ = emitCarry_ = 0;
    delayLeft_ = startDelay > 0 ? startDelay : 0;
    nextBurst_ = 0;
}

void ParticleSystem::StopSelf(bool clear) {
    isPlaying_ = isEmitting_ = isPaused_ = false;
    if (clear) count_ = 0;
}

void ParticleSystem::Emit(int count) {
    EnsureCapacity();
    if (!sprite) sprite = Resources::LoadSprite("builtin/circle");
    const Affine world = transform().localToWorld();
    for (int i = 0; i < count && count_ < static_cast<int>(particles_.size()); ++i) EmitOne(world);
}

void ParticleSystem::EmitOne(const Affine& world) {
    if (count_ >= static_cast<int>(particles_.size())) return;
    RandomStream& rng = isCosmetic ? CosmeticRandom::stream() : Random::stream();
    RandomStream& look = CosmeticRandom::stream();
    // The shape, in object space: a position and a direction around the up axis.
    Vec2 pos{}, dir{0, 1};
    switch (shape.type) {
        case ShapeType::Cone: {
            float u = rng.Range(-1.0f, 1.0f);
            pos = {u * shape.radius, 0};
            dir = Turn({0, 1}, -u * shape.angle);  // leaning out on the side it starts from
            break;
        }
        case ShapeType::Circle: {
            dir = Turn({0, 1}, rng.Range(-0.5f, 0.5f) * shape.arc);
            pos = dir * (shape.radius * std::sqrt(rng.Value()));
            break;
        }
        case ShapeType::Box:
            pos = {rng.Range(-0.5f, 0.5f) * shape.boxSize.x, rng.Range(-0.5f, 0.5f) * shape.boxSize.y};
            break;
        case ShapeType::Edge:
            pos = {rng.Range(-0.5f, 0.5f) * shape.length, 0};
            break;
    }
    Particle& p = particles_[static_cast<size_t>(count_++)];
    float speed = startSpeed.Pick(rng);
    if (simulationSpace == SimulationSpace::World) {
        p.position = Point(world, pos);
        p.velocity = Direction(world, dir).Normalized() * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    p.lifetime = p.remaining = startLifetime.Pick(rng);
    p.size = startSize.Pick(rng);  // the size is the collision radius too
    p.rotation = startRotation.Pick(look);
    p.color = Color::Lerp(startColorA, startColorB, startColorA == startColorB ? 0.0f : look.Value());
    p.drawKey = look.Value();
}

void ParticleSystem::Emission(float dt, const Affine& world) {
    if (!isEmitting_) return;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    const float cycle = duration > MIN_CYCLE ? duration : MIN_CYCLE;
    const int capacity = static_cast<int>(particles_.size());
    for (int i = 0; i < MAX_CYCLES_PER_STEP && isEmitting_; ++i) {
        float seg = std::min(dt, cycle - time_);
        float end = time_ + seg;
        bool reachesEnd = end >= cycle;
        emitCarry_ += rateOverTime * seg;
        // More than the array holds is never emitted at once (nor does a huge rate overflow an int).
        const float most = static_cast<float>(particles_.size());
        int n = static_cast<int>(std::clamp(emitCarry_, -most, most));
        emitCarry_ -= static_cast<float>(n);
        for (int k = 0; k < n && count_ < capacity; ++k) EmitOne(world);
        while (nextBurst_ < bursts.size() &&
               (bursts[nextBurst_].time < end || (reachesEnd && bursts[nextBurst_].time <= cycle))) {
            for (int k = 0; k < bursts[nextBurst_].count && count_ < capacity; ++k) EmitOne(world);
            ++nextBurst_;
        }
        time_ = end;
        dt -= seg;
        if (!reachesEnd) break;
        if (looping) {
            time_ = 0;
            nextBurst_ = 0;
        } else {
            isEmitting_ = false;
        }
        if (dt <= 0) break;
    }
}

void ParticleSystem::Simulate(float dt) {
    EnsureCapacity();
    hits_.clear();
    const bool local = simulationSpace == SimulationSpace::Local;
    const bool collide = collision.enabled;
    const Affine world = transform().localToWorld();
    const Affine inverse = local ? world.Inverse() : Affine{};
    Vec2 gravity = Physics2D::gravity() * gravityModifier;
    if (local) gravity = Direction(inverse, gravity);
    // Move every particle first, noting each live one's path in world space, so that one query of the
    // world for the colliders around all the paths serves the whole step.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    bool anyPath = false;
    for (int i = 0; i < count_; ++i) {
        Particle& p = particles_[static_cast<size_t>(i)];
        p.remaining -= dt;
        if (p.remaining <= 0) continue;
        p.velocity += gravity * dt;
        Vec2 from = p.position;
        p.position += p.velocity * dt;
        if (!collide) continue;
        Path& path = paths_[static_cast<size_t>(i)];
        path.from = local ? Point(world, from) : from;
        Vec2 to = local ? Point(world, p.position) : p.position;
        Vec2 move = to - path.from;
        float length = move.Length();
        path.isMoving = length >= 1e-6f;
        if (!path.isMoving) continue;
        path.radius = std::max(0.5f * SizeAt(p) * collision.radiusScale, 0.0f);
        path.to = to + move / length * path.radius;
        lo = {std::min({lo.x, path.from.x, path.to.x}), std::min({lo.y, path.from.y, path.to.y})};
        hi = {std::max({hi.x, path.from.x, path.to.x}), std::max({hi.y, path.from.y, path.to.y})};
        anyPath = true;
    }
    SegmentQuery& query = SharedQuery();
    if (anyPath) query.Gather(lo, hi, collision.collidesWith);
    // Then the hits, in the order the particles are taken, and the dead go.
    for (int i = 0; i < count_;) {
        Particle& p = particles_[static_cast<size_t>(i)];
        if (anyPath && p.remaining > 0 && paths_[static_cast<size_t>(i)].isMoving)
            Collide(p, paths_[static_cast<size_t>(i)], query, world, inverse);
        if (p.remaining <= 0) {
            // order changes; the draw is unordered anyway
            p = particles_[static_cast<size_t>(--count_)];
            if (collide) paths_[static_cast<size_t>(i)] = paths_[static_cast<size_t>(count_)];
            continue;
        }
        ++i;
    }
    Emission(dt, world);
    DeliverHits();
    CheckFinished();
}

void ParticleSystem::Collide(Particle& p, const Path& path, const SegmentQuery& query, const Affine& world,
                             const Affine& inverse) {
    const bool local = simulationSpace == SimulationSpace::Local;
    RaycastHit hit = query.Linecast(path.from, path.to);
    if (!hit) return;
    Vec2 n = hit.normal;
    Vec2 v = local ? Direction(world, p.velocity) : p.velocity;
    float vn = Vec2::Dot(v, n);
    if (vn < 0) {
        Vec2 normal = n * vn;
        v = (v - normal - normal * collision.bounce) * (1 - collision.dampen);
    }
    Vec2 rest = hit.point + n * std::max(path.radius, SKIN);
    p.position = local ? Point(inverse, rest) : rest;
    p.velocity = local ? Direction(inverse, v) : v;
    p.remaining -= p.lifetime * collision.lifetimeLoss;
    if (collision.lifetimeLoss >= 1) p.remaining = 0;
    if (collision.sendCollisionMessages) AddHit(hit.collider->gameObject());
}

void ParticleSystem::AddHit(GameObject& other) {
    ObjectRef ref(&other);
    for (size_t i = hits_.size(); i-- > 0;)
        if (hits_[i] == ref) return;
    hits_.push_back(ref);
}

void ParticleSystem::DeliverHits() {
    if (hits_.empty()) return;
    GameObject& self = gameObject();
    // Handlers may return either object to the pool: check before every call.
    for (size_t h = 0; h < hits_.size(); ++h) {
        GameObject* other = hits_[h].Get();
        if (!other || !other->activeInHierarchy()) continue;
        for (size_t i = 0; i < self.components().size() && self.activeInHierarchy(); ++i) {
            self.components()[i]->OnParticleHit(*other);
            if (!hits_[h].Get() || !other->activeInHierarchy()) break;
        }
        other = hits_[h].Get();
        if (!other) continue;
        for (size_t i = 0; i < other->components().size() && other->activeInHierarchy(); ++i)
            other->components()[i]->OnParticleHit(self);
    }
    hits_.clear();
}

void ParticleSystem::CheckFinished() {
    if (!isAwaitingStop_ || isEmitting_ || count_ > 0) return;
    isAwaitingStop_ = false;
    isPlaying_ = false;
    GameObject& self = gameObject();
    for (size_t i = 0; i < self.components().size() && self.activeInHierarchy(); ++i)
        self.components()[i]->OnParticleSystemStopped();
}

void ParticleSystem::OnFixedUpdate() {
    if (isPaused_) return;
    if (!IsAlive() && !isAwaitingStop_) return;
    Simulate(Time::FIXED_STEP);
}

float ParticleSystem::SizeAt(const Particle& p) const {
    float t = p.lifetime > 0 ? 1 - p.remaining / p.lifetime : 1;
    return p.size * mathf::Lerp(sizeOverLifetimeStart, sizeOverLifetimeEnd, mathf::Clamp01(t));
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    float t = p.lifetime > 0 ? 1 - p.remaining / p.lifetime : 1;
    return p.color * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, mathf::Clamp01(t));
}

Vec2 ParticleSystem::WorldPosition(int i) const {
    Vec2 p = particles_[static_cast<size_t>(i)].position;
    return simulationSpace == SimulationSpace::Local ? Point(transform().localToWorld(), p) : p;
}

void ParticleSystem::Render(RenderContext& ctx) {
    if (count_ == 0) return;
    const bool local = simulationSpace == SimulationSpace::Local;
    const Affine& world = transform().localToWorld();
    float turn = local ? transform().eulerAngles().z : 0;
    ctx.SetBlendMode(blendMode);
    const float share = DrawShare::Fraction(*this);
    const float grow = DrawShare::Growth(*this, share);
    const float brighten = DrawShare::Brightening(*this, share, grow);
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        // A shared system draws its young particles first: they are the big bright body of the effect, the
        // old ones its thinning edge. Over a uniform spread of ages the share drawn is still `share`; and as
        // a particle ages it only ever drops out, never blinks back.
        if (share < 1 &&
            p.drawKey >= share * 2 * (p.lifetime > 0 ? mathf::Clamp01(p.remaining / p.lifetime) : 0))
            continue;
        float size = SizeAt(p) * grow;
        Color color = ColorAt(p);
        // Just short of opaque: a draw that switches a picture's alpha tint off and the next that switches it
        // on again make the software renderer rebuild (and allocate) the picture's blit each time.
        color.a = std::min(color.a * brighten, 254.0f / 255.0f);
        ctx.DrawQuad(local ? Point(world, p.position) : p.position, {size, size}, p.rotation + turn, color,
                     sprite);
    }
}

Rect ParticleSystem::worldBounds() const {
    Vec2 origin = transform().position().xy();
    if (count_ == 0) return {origin, origin};
    const bool local = simulationSpace == SimulationSpace::Local;
    const Affine& world = transform().localToWorld();
    Rect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        Vec2 c = local ? Point(world, p.position) : p.position;
        float h =
            SizeAt(p) * std::max(drawShare.grow, 1.0f) * 0.7072f;  // half the diagonal: any rotation fits
        r.min = {std::min(r.min.x, c.x - h), std::min(r.min.y, c.y - h)};
        r.max = {std::max(r.max.x, c.x + h), std::max(r.max.y, c.y + h)};
    }
    return r;
}

}  // namespace engine
