#pragma once
// An open-addressing map from a collider pair key to an index; it only allocates when it grows.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PairTable {
public:
    static constexpr uint32_t NONE = ~0u;

    // Key 0 is reserved (empty slot).
    uint32_t Find(uint64_t key) const;
    void Set(uint64_t key, uint32_t value);  // inserts or overwrites
    void Erase(uint64_t key);
    void Clear();
    size_t size() const { return size_; }
    void Reserve(size_t count);

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t value = NONE;
    };
    static size_t Hash(uint64_t key);
    void Grow(size_t capacity);

    std::vector<Slot> slots_;
    size_t size_ = 0;
};

}  // namespace engine
