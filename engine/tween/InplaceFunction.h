#pragma once
// A move-only callable stored in a fixed in-place buffer: never allocates. A callable larger than the
// buffer (a lambda capturing too much) does not compile; capture a pointer to the state instead.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, size_t Capacity = 48>
class InplaceFunction;

template <class R, class... Args, size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
public:
    static constexpr size_t CAPACITY = Capacity;

    InplaceFunction() noexcept = default;
    InplaceFunction(std::nullptr_t) noexcept {}  // NOLINT: implicit like std::function

    template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, InplaceFunction> && std::is_invocable_r_v<R, D&, Args...> &&
             sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
             std::is_nothrow_move_constructible_v<D>)
        InplaceFunction(F&& f) {  // NOLINT: implicit so lambdas convert at call sites
        ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
        ops_ = &OpsFor<D>::table;
    }

    InplaceFunction(InplaceFunction&& o) noexcept { MoveFrom(o); }
    InplaceFunction& operator=(InplaceFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    InplaceFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    // Calling an empty function is a no-op returning R{}.
    R operator()(Args... args) {
        if (!ops_) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return ops_->invoke(buffer_, std::forward<Args>(args)...);
    }

    void Reset() noexcept {
        if (ops_) {
            ops_->destroy(buffer_);
            ops_ = nullptr;
        }
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* dst, void* src) noexcept;  // move-constructs into dst and destroys src
        void (*destroy)(void*) noexcept;
    };
    template <class D>
    struct OpsFor {
        static R Invoke(void* p, Args&&... args) {
            return (*static_cast<D*>(p))(std::forward<Args>(args)...);
        }
        static void Move(void* dst, void* src) noexcept {
            ::new (dst) D(std::move(*static_cast<D*>(src)));
            static_cast<D*>(src)->~D();
        }
        static void Destroy(void* p) noexcept { static_cast<D*>(p)->~D(); }
        static constexpr Ops table{&Invoke, &Move, &Destroy};
    };
    void MoveFrom(InplaceFunction& o) noexcept {
        if (!o.ops_) return;
        o.ops_->move(buffer_, o.buffer_);
        ops_ = o.ops_;
        o.ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char buffer_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
