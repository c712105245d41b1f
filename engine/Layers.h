#pragma once
// The 32 named physics/render layers and their collision matrix.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int COUNT = 32;
    static void Define(int layer, std::string_view name);
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static const std::string& LayerToName(int layer);
    static uint32_t Mask(std::initializer_list<std::string_view> names);

    // Collision matrix: by default every layer collides with every layer.
    static void SetCollision(int a, int b, bool collide);
    static bool Collides(int a, int b) { return (matrix_[a & 31] >> (b & 31)) & 1u; }
    static uint32_t CollisionMask(int layer) { return matrix_[layer & 31]; }
    static void ResetCollisionMatrix();

private:
    static uint32_t matrix_[COUNT];
};

}  // namespace engine
