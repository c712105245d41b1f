#pragma once
// Owns the fixed pool of tween records and runs every live tween once per frame (after the routines).
// Tween starts them; TweenHandle configures them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/tween/TweenId.h"

namespace engine {

struct TweenRecord;
class Transform;

class TweenManager {
public:
    static constexpr size_t DEFAULT_CAPACITY = 1024;
    explicit TweenManager(size_t capacity = DEFAULT_CAPACITY);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    static TweenManager& Get();
    static TweenManager* Current();  // nullptr when no engine exists

    // dt: game seconds of this frame; unscaledDt: real seconds.
    void Update(float dt, float unscaledDt);

    size_t liveCount() const { return live_; }
    size_t capacity() const;

    // Internal to engine/tween: the pool.
    TweenId Allocate();                // an alive record with default settings, or a stale id when full
    TweenRecord* Resolve(TweenId id);  // the alive record, or nullptr
    void Kill(TweenId id, bool complete);
    int KillTarget(const Transform& target, bool complete);
    void KillAll();
    bool IsTweening(const Transform& target);

private:
    void Step(uint32_t slot, float dt, float unscaledDt);
    void Begin(TweenRecord& r);
    bool Apply(uint32_t slot, double elapsed, bool final);  // false once the tween ended meanwhile
    void Finish(uint32_t slot);
    void End(TweenRecord& r);
    bool TargetGone(const TweenRecord& r) const;
    void Compact();

    std::vector<TweenRecord> records_;
    std::vector<uint32_t> free_;    // slots ready for reuse (top = next)
    std::vector<uint32_t> active_;  // slots in creation order; ended ones leave at the next compaction
    size_t live_ = 0;
    int depth_ = 0;  // > 0 while updating or running callbacks: slots are not recycled
    bool hasEnded_ = false;
    bool warnedFull_ = false;
    TweenManager* previous_ = nullptr;
};

}  // namespace engine
