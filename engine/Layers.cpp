/*
 * Keeps the layer names and a collision matrix with one 32-bit row per layer, where bit b of row a
 * tells whether a and b collide. Both are static and shared by the whole process, so changes
 * outlast any one engine.
 */
#include "engine/Layers.h"

#include <array>

namespace engine {

uint32_t Layers::matrix_[COUNT] = {
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
};

namespace {
std::array<std::string, Layers::COUNT>& Names() {
    static std::array<std::string, Layers::COUNT> names = [] {
        std::array<std::string, Layers::COUNT> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

void Layers::Define(int layer, std::string_view name) {
    if (layer >= 0 && layer < COUNT) Names()[static_cast<size_t>(layer)] = name;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < COUNT; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) { return Names()[static_cast<size_t>(layer & 31)]; }

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Unknown names add no bit. With the initial names, "Default" and "UI" give 1 + 32 = 33.
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

void Layers::SetCollision(int a, int b, bool collide) {
    // Indices wrap instead of failing, so 33 means layer 1. Both rows are then written to keep the
    // matrix symmetric.
    a &= 31;
    b &= 31;
    if (collide) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
}

void Layers::ResetCollisionMatrix() {
    for (auto& m : matrix_) m = ~0u;
}

}  // namespace engine
