/*
 * Merges the glows that share a grid cell and lets one of them draw the result. Enabled glows are
 * listed in one registry; the first query of a frame walks the list and sums strengths and
 * weighted positions into a table of cells, where the first glow to contribute becomes the owner.
 * Render and worldBounds both rely on CellGlow, which succeeds only for that owner.
 */
#include "engine/particles/SharedGlow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/particles/CellTable.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {
struct Merged {
    const SharedGlow* owner = nullptr;  // the first glow of the cell, which draws it
    float weight = 0;                   // summed strengths
    Vec2 weighted{};                    // positions times strengths
    float widest = 0;                   // the widest single glow
};
}  // namespace

struct SharedGlowRegistry {
    std::vector<SharedGlow*> members;
    CellTable<Merged> cells;
    long mergedFrame = -1;
    SharedGlowRegistry() { members.reserve(4096); }

    static SharedGlowRegistry& Get() {
        static SharedGlowRegistry r;
        return r;
    }
    static uint64_t KeyOf(const SharedGlow& g) { return CellKey(0, g.transform().position().xy(), g.cell); }

    void MergeIfNewFrame() {
        const long frame = Time::frameCount();
        if (frame == mergedFrame) return;
        mergedFrame = frame;
        cells.Clear();
        for (const SharedGlow* g : members) {
            const float s = g->strength();
            // A spent glow neither owns a cell nor adds to it. This also keeps each stored weight
            // above zero, which CellGlow divides by.
            if (s <= 0) continue;
            Merged* m = cells.Find(KeyOf(*g), true);
            // The table may give no entry even when asked to make one; such a glow is left out
            // this frame.
            if (!m) continue;
            if (!m->owner) m->owner = g;
            m->weight += s;
            m->weighted = m->weighted + g->transform().position().xy() * s;
            m->widest = std::max(m->widest, g->size);
        }
    }
};

SharedGlow::SharedGlow() {
    wantsUpdate_ = wantsLateUpdate_ = false;
}

SharedGlow::~SharedGlow() {
    LeaveRegistry();
}

void SharedGlow::OnCreate() {
    if (!sprite) sprite = Resources::LoadSprite("builtin/circle");
    if (Transform* parent = transform().parent())
        source_ = parent->gameObject().GetComponent<ParticleSystem>();
    if (!source_) source_ = GetComponent<ParticleSystem>();
}

void SharedGlow::OnEnable() {
    Renderable::OnEnable();
    SharedGlowRegistry& r = SharedGlowRegistry::Get();
    if (index_ >= 0) return;
    index_ = static_cast<int>(r.members.size());
    r.members.push_back(this);
    // Matches no real frame, so the next query merges again with this glow included.
    r.mergedFrame = -1;
}

void SharedGlow::OnDisable() {
    Renderable::OnDisable();
    LeaveRegistry();
}

void SharedGlow::LeaveRegistry() {
    const int i = index_;
    if (i < 0) return;
    index_ = -1;
    SharedGlowRegistry& r = SharedGlowRegistry::Get();
    if (i >= static_cast<int>(r.members.size()) || r.members[static_cast<size_t>(i)] != this) return;
    // The last member fills the gap, so removal needs no shifting, but the list's order is not
    // kept.
    r.members[static_cast<size_t>(i)] = r.members.back();
    r.members[static_cast<size_t>(i)]->index_ = i;
    r.members.pop_back();
    // Cells merged earlier this frame may still name this glow as owner; a fresh merge lets
    // another glow there take over.
    r.mergedFrame = -1;
}

float SharedGlow::strength() const {
    if (!source_) return 1;
    // Zero or less turns the fade into an on/off switch and keeps the division below away from
    // zero. With fullAt 6, three live particles give 0.5.
    if (fullAt <= 0) return source_->particleCount() > 0 ? 1.0f : 0.0f;
    return std::min(1.0f, static_cast<float>(source_->particleCount()) / static_cast<float>(fullAt));
}

bool SharedGlow::drawsCell() const {
    if (index_ < 0) return false;
    SharedGlowRegistry& r = SharedGlowRegistry::Get();
    r.MergeIfNewFrame();
    const Merged* m = r.cells.Find(SharedGlowRegistry::KeyOf(*this), false);
    return m && m->owner == this;
}

bool SharedGlow::CellGlow(Vec2& center, float& width, Color& tint) const {
    if (!drawsCell()) return false;
    // Not tested for null, since drawsCell() has just found this same key.
    const Merged& m = *SharedGlowRegistry::Get().cells.Find(SharedGlowRegistry::KeyOf(*this), false);
    const float n = m.weight;
    center = m.weighted / n;
    // A flickering swing from two waves, out of step from cell to cell.
    const uint64_t key = SharedGlowRegistry::KeyOf(*this);
    // The multiplication mixes the key; the shift keeps its top 24 bits, which a float holds
    // exactly, and the factor maps them to an angle from 0 up to 2 pi.
    const float phase = static_cast<float>((key * 0x9E3779B97F4A7C15ull) >> 40) * (6.2831853f / 16777216.0f);
    const float t = static_cast<float>(Time::time());
    // The two weights add up to 1, so the wave stays within -1 and 1.
    const float wave = 0.6f * std::sin(t * 11.0f + phase) + 0.4f * std::sin(t * 17.0f + 2.3f * phase);
    // Wider with the area the glows cover, brighter with how many they are.
    const float grow = n > 1 ? std::sqrt(n) : 0.6f + 0.4f * n;
    // Four full glows double the width. The cap gives way to the widest single glow, so a large
    // one is not shrunk by maxSize; the flicker comes on top of the cap.
    width = std::min(std::max(maxSize, m.widest), m.widest * grow) * (1 + 0.15f * flicker * wave);
    // 0 for a lone glow, 0.75 for four, nearing 1 as more join.
    const float crowd = n > 1 ? 1 - 1 / n : 0;
    tint = color;
    tint.a =
        std::clamp(color.a * std::min(n, 1.0f) * (1 + massAlpha * crowd) * (1 + flicker * wave), 0.0f, 1.0f);
    return true;
}

void SharedGlow::Render(RenderContext& ctx) {
    Vec2 center;
    float width;
    Color tint;
    if (!CellGlow(center, width, tint)) return;
    ctx.SetBlendMode(blendMode);
    ctx.DrawQuad(center, {width, width}, 0, tint, sprite);
}

Rect SharedGlow::worldBounds() const {
    Vec2 center;
    float width;
    Color tint;
    // A glow that draws nothing shrinks to a point at its own position.
    if (!CellGlow(center, width, tint)) {
        const Vec2 p = transform().position().xy();
        return {p, p};
    }
    // Room for the flicker's swing.
    return Rect::FromCenter(center, Vec2{width, width} * 1.2f);
}

}  // namespace engine
