/*
 * Keeps one list of joined particle systems and tallies their live particles by group and grid
 * cell, so that crowded systems each draw a fraction. The first Fraction call that needs a count
 * in a frame rebuilds the tally and later calls reuse it, unless Join or Leave has marked it
 * stale. The fraction feeds Growth, and both feed Brightening.
 */
#include "engine/particles/DrawShare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/particles/CellTable.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {

struct Registry {
    std::vector<ParticleSystem*> members;
    std::array<std::string, DrawShare::MAX_GROUPS> groups;
    int groupCount = 0;
    CellTable<int> counts;  // particles by (group, cell)
    long countedFrame = -1;
    Registry() { members.reserve(4096); }
};

Registry& Get() {
    static Registry r;
    return r;
}

uint64_t KeyOf(const ParticleSystem& ps) {
    // The system's own position picks the cell, so all its particles count there, however far they
    // have spread.
    return CellKey(ps.drawShare.group, ps.transform().position().xy(), ps.drawShare.cell);
}

void CountIfNewFrame(Registry& r) {
    const long frame = Time::frameCount();
    if (frame == r.countedFrame) return;
    r.countedFrame = frame;
    r.counts.Clear();
    // When the table is full a new cell goes uncounted; Fraction then finds no entry and returns
    // 1.
    for (ParticleSystem* ps : r.members)
        if (ps->particleCount() > 0)
            if (int* n = r.counts.Find(KeyOf(*ps), true)) *n += ps->particleCount();
}

}  // namespace

int DrawShare::GroupId(const std::string& name) {
    Registry& r = Get();
    for (int i = 0; i < r.groupCount; ++i)
        if (r.groups[static_cast<size_t>(i)] == name) return i;
    // A group of -1 makes Fraction return 1, so systems beyond the limit draw everything.
    if (r.groupCount >= MAX_GROUPS) return -1;
    r.groups[static_cast<size_t>(r.groupCount)] = name;
    return r.groupCount++;
}

void DrawShare::Join(ParticleSystem& ps) {
    Registry& r = Get();
    if (ps.drawShareIndex_ >= 0) return;
    ps.drawShareIndex_ = static_cast<int>(r.members.size());
    r.members.push_back(&ps);
    r.countedFrame = -1;  // counts again before the next draw
}

void DrawShare::Leave(ParticleSystem& ps) {
    const int i = ps.drawShareIndex_;
    if (i < 0) return;  // most systems never join
    Registry& r = Get();
    if (i >= static_cast<int>(r.members.size()) || r.members[static_cast<size_t>(i)] != &ps) return;
    // The last member fills the gap and takes over its index. If ps is itself the last, the next
    // line writes i back into ps, so the reset to -1 has to come after.
    r.members[static_cast<size_t>(i)] = r.members.back();
    r.members[static_cast<size_t>(i)]->drawShareIndex_ = i;
    r.members.pop_back();
    ps.drawShareIndex_ = -1;
    r.countedFrame = -1;
}

float DrawShare::Fraction(const ParticleSystem& ps) {
    if (ps.drawShare.group < 0 || ps.drawShareIndex_ < 0 || ps.drawShare.perCell <= 0) return 1;
    Registry& r = Get();
    CountIfNewFrame(r);
    const int* n = r.counts.Find(KeyOf(ps), false);
    if (!n || *n <= ps.drawShare.perCell) return 1;
    // With perCell 8 and 32 particles counted, the share is 0.25: a system holding 12 draws about
    // 3.
    return static_cast<float>(ps.drawShare.perCell) / static_cast<float>(*n);
}

float DrawShare::Growth(const ParticleSystem& ps, float share) {
    if (share >= 1 || ps.drawShare.grow <= 1) return 1;
    // A share of 1/16 doubles the size, if grow allows 2.
    return std::min(ps.drawShare.grow, 1 / std::sqrt(std::sqrt(share)));
}

float DrawShare::Brightening(const ParticleSystem& ps, float share, float growth) {
    if (share >= 1 || ps.drawShare.brighten <= 1) return 1;
    // At share 1/16 and growth 2 this gives 4, before the cap. The early return keeps brighten
    // above 1, so the clamp bounds stay in order.
    return std::clamp(1 / (share * growth * growth), 1.0f, ps.drawShare.brighten);
}

int DrawShare::members() {
    return static_cast<int>(Get().members.size());
}

}  // namespace engine
