// Loose materials poured into a cup painted of stone tiles: water levels out, sand stays heaped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/elements/ElementTestSupport.h"

namespace elementtest {
namespace {

// The inside of the cup: 2 units wide between its walls, the top of its floor at y = 0.05.
constexpr float CUP_LEFT = -1.05f, CUP_RIGHT = 0.95f, CUP_FLOOR = 0.05f;

struct PouringTest : ElementFixture {
    // A floor and two walls 1.5 units high, each two tiles thick, painted as a player paints stone.
    void PaintCup() {
        dust->SelectElement(T::Stone);
        Stroke({-1.2f, 0}, {1.2f, 0}, 12);
        Stroke({-1.1f, 0.1f}, {-1.1f, 1.5f}, 12);
        Stroke({1.1f, 0.1f}, {1.1f, 1.5f}, 12);
    }
    void Stroke(Vec2 from, Vec2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
        Up();
    }
    // Across a grain: its circle's diameter, or twice its polygon's farthest corner.
    static float GrainSize(const BaseDotElement& grain) {
        if (auto* circle = grain.GetComponent<engine::CircleCollider>()) return 2 * circle->radius();
        float far = 0;
        if (auto* polygon = grain.GetComponent<engine::PolygonCollider>())
            for (Vec2 p : polygon->points()) far = std::max(far, p.Length());
        return 2 * far;
    }
    // The highest and the lowest of the tops of the material in columns one grain wide across the
    // cup.
    std::pair<float, float> SurfaceSpan(T type, float grain) const {
        std::map<int, float> tops;
        for (BaseDotElement* e : Live(type)) {
            const Vec2 p = e->transform().position().xy();
            if (p.x < CUP_LEFT || p.x > CUP_RIGHT || p.y < CUP_FLOOR) continue;
            const int column = static_cast<int>(std::floor((p.x - CUP_LEFT) / grain));
            auto [it, isNew] = tops.emplace(column, p.y);
            if (!isNew) it->second = std::max(it->second, p.y);
        }
        float lo = 1e9f, hi = -1e9f;
        for (auto [column, top] : tops) {
            lo = std::min(lo, top);
            hi = std::max(hi, top);
        }
        return {lo, hi};
    }
};

TEST_F(PouringTest, WaterLevelsOutInACupWhileSandStaysHeaped) {
    // Where two brush widths of it are poured down: near the left wall, the middle, the right wall.
    const struct {
        T type;
        float x;
    } cases[] = {{T::Water, -0.7f}, {T::Water, -0.2f}, {T::Water, 0.3f}, {T::Sand, -0.7f}};
    for (const auto& c : cases) {
        const T type = c.type;
        SCOPED_TRACE((type == T::Water ? "water at " : "sand at ") + std::to_string(c.x));
        dust->ClearAll();
        PaintCup();
        dust->SelectElement(type);
        Stroke({c.x, 2.4f}, {c.x, 0.2f}, 24);
        Stroke({c.x + 0.2f, 2.4f}, {c.x + 0.2f, 0.2f}, 24);
        ASSERT_GT(Live(type).size(), 80u);
        Wait(5);
        const float grain = GrainSize(*Live(type)[0]);
        ASSERT_GT(grain, 0);
        auto [lo, hi] = SurfaceSpan(type, grain);
        if (type == T::Water)
            EXPECT_LE(hi - lo, 2 * grain) << "the surface runs from " << lo << " to " << hi;
        else
            EXPECT_GT(hi - lo, 4 * grain) << "sand piles up where it was poured";
    }
}

}  // namespace
}  // namespace elementtest
