#pragma once
// A particle effect that simulates and draws its particles. Emission (a rate over time and bursts) runs for
// `duration` seconds, again and again when looping, from a shape around the object, along its up axis.
// The simulation runs in the physics step (time scale 0 freezes it) and draws from engine::Random, so a
// seeded run repeats exactly. Particles live in a fixed array of maxParticles.
//
// With collision on, each step the colliders of `collidesWith` (non-triggers) around all the particles
// are gathered once and each particle's move is tested against them; on a hit it bounces and loses lifetime, and once per step per touched object
// OnParticleHit(touched) reaches every component of this object and OnParticleHit(this object) every
// component of the touched collider's object.
//
// When emission has ended (looping off, or Stop) and the last particle is gone, OnParticleSystemStopped()
// reaches every component of this object, once per Play.
//
// Particles draw with `blendMode`: Alpha covers what lies beneath; Additive adds colour times alpha to it,
// so overlapping particles brighten each other (flames, sparks, glows).
//
// Picks that only change the look (turn, tint, which particles a crowded cell draws) come from
// CosmeticRandom; a `cosmetic` system, one that never touches the world, takes every pick from there, so
// retuning it leaves the game's random source, and so the world, as it was. A system of a `drawShare`
// group draws only its share of its particles where many of the group crowd together (see DrawShare).
#include <cstdint>
#include <vector>

#include "engine/ObjectId.h"
#include "engine/particles/DrawShare.h"
#include "engine/particles/FloatRange.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderable.h"

namespace engine {

struct Affine;
struct Sprite;
class SegmentQuery;

class ParticleSystem : public Renderable {
public:
    enum class SimulationSpace { Local, World };  // Local: particles move with the object
    enum class ShapeType { Circle, Cone, Box, Edge };
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 0;
    };
    struct ShapeModule {
        ShapeType type = ShapeType::Cone;
        float radius = 1;    // Circle, Cone (half the base)
        float arc = 360;     // Circle: degrees, centred on the up axis
        float angle = 25;    // Cone: degrees the edges lean out from the up axis
        Vec2 boxSize{1, 1};  // Box
        float length = 1;    // Edge: along the object's x axis
    };
    struct CollisionModule {
        bool enabled = false;
        uint32_t collidesWith = ~0u;  // layer mask
        float bounce = 1;             // of the speed along the normal
        float dampen = 0;             // fraction of the speed lost per hit
        float lifetimeLoss = 0;       // fraction of the lifetime lost per hit (1 kills)
        float radiusScale = 1;        // particle radius = size / 2 * radiusScale
        bool sendCollisionMessages = true;
    };
    struct Particle {
        Vec2 position, velocity;  // in the simulation space
        float rotation;           // degrees
        float size;               // start size
        float lifetime, remaining;
        Color color;    // start colour
        float drawKey;  // [0, 1]: drawn while it is under the cell's share
    };

    ParticleSystem();
    ~ParticleSystem() override;

    // Template fields.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;  // plays on every activation
    float startDelay = 0;
    FloatRange startLifetime{5}, startSpeed{5}, startSize{1}, startRotation{0};
    Color startColorA = Color::White(), startColorB = Color::White();  // a random blend of the two
    Color colorOverLifetimeStart = Color::White(), colorOverLifetimeEnd = Color::White();  // multiplies
    float sizeOverLifetimeStart = 1, sizeOverLifetimeEnd = 1;                              // multiplies
    float gravityModifier = 0;  // times Physics2D::gravity()
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float rateOverTime = 10;  // particles per second
    std::vector<Burst> bursts;
    ShapeModule shape;
    CollisionModule collision;
    const Sprite* sprite = nullptr;  // builtin/circle by default
    BlendMode blendMode = BlendMode::Alpha;
    bool isCosmetic = false;  // only looks: every pick from CosmeticRandom
    DrawShareRule drawShare;

    float startLifetimeConstant() const { return startLifetime.max; }

    // withChildren: the same for the particle systems on active child objects.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void SetLooping(bool loop) { looping = loop; }
    // Emits `count` particles now (up to maxParticles), playing or not.
    void Emit(int count);

    bool IsPlaying() const { return isPlaying_ && !isPaused_; }
    bool IsPaused() const { return isPaused_; }
    bool isEmitting() const { return isEmitting_; }
    bool IsAlive() const { return isEmitting_ || count_ > 0; }
    int particleCount() const { return count_; }
    const Particle* particles() const { return particles_.data(); }
    float time() const { return time_; }  // seconds into the current cycle
    // The position of particle i in world units.
    Vec2 WorldPosition(int i) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void Render(RenderContext& ctx) override;
    Rect worldBounds() const override;

    // One simulation step of `dt` seconds (what every physics step does).
    void Simulate(float dt);

private:
    friend class DrawShare;
    enum class Cascade { Play, Stop, StopClear, Pause, Clear };
    void Apply(Cascade what, bool withChildren);
    void ApplyToChildren(const Transform& parent, Cascade what);
    void PlaySelf();
    void StopSelf(bool clear);
    void EnsureCapacity();
    void EmitOne(const Affine& world);
    void Emission(float dt, const Affine& world);
    struct Path {
        Vec2 from, to;  // world space, `to` reaching a radius past the particle's new position
        float radius;
        bool isMoving;
    };
    void Collide(Particle& p, const Path& path, const SegmentQuery& query, const Affine& world,
                 const Affine& inverse);
    void AddHit(GameObject& other);
    void DeliverHits();
    void CheckFinished();
    float SizeAt(const Particle& p) const;
    Color ColorAt(const Particle& p) const;

    std::vector<Particle> particles_;
    std::vector<Path> paths_;  // this step's moves, by particle
    std::vector<ObjectRef> hits_;
    int count_ = 0;
    float time_ = 0, delayLeft_ = 0, emitCarry_ = 0;
    size_t nextBurst_ = 0;
    bool isPlaying_ = false, isEmitting_ = false, isPaused_ = false;
    bool isAwaitingStop_ = false;  // the stopped callback is owed for this play
    int drawShareIndex_ = -1;      // place in DrawShare's registry, -1 when not in it
};

}  // namespace engine
