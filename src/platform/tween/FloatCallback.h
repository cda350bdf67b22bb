#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// A tween's update callback, called for thousands of tweens a frame. Unlike a std::function it
// takes the value in a register and goes straight to the callable (one indirect call, nothing to
// check but whether there is one), and it fits a tween's running state: a callable of up to 24
// bytes (`this` and an index or two, with a guard) is held in place, a larger one in a heap block.
class FloatCallback {
public:
    FloatCallback() = default;
    FloatCallback(std::nullptr_t) {}
    template <class F>
        requires(!std::same_as<std::decay_t<F>, FloatCallback> && !std::same_as<std::decay_t<F>, std::nullptr_t> &&
                 std::invocable<std::decay_t<F>&, float>)
    FloatCallback(F&& f) {
        using T = std::decay_t<F>;
        if constexpr (std::same_as<T, std::function<void(float)>>) {
            if (!f) return;  // an empty slot clears
        }
        if constexpr (sizeof(T) <= kInline && alignof(T) <= alignof(void*) && std::is_nothrow_move_constructible_v<T>) {
            new (storage_) T(std::forward<F>(f));
            ops_ = &kInlineOps<T>;
        } else {
            new (storage_) T*(new T(std::forward<F>(f)));
            ops_ = &kHeapOps<T>;
        }
    }
    FloatCallback(FloatCallback&& other) noexcept { TakeFrom(other); }
    FloatCallback& operator=(FloatCallback&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    FloatCallback& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    FloatCallback(const FloatCallback&) = delete;
    FloatCallback& operator=(const FloatCallback&) = delete;
    ~FloatCallback() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    void operator()(float value) { ops_->call(storage_, value); }

private:
    static constexpr std::size_t kInline = 24;
    struct Ops {
        void (*call)(void* storage, float value);
        void (*move)(void* to, void* from) noexcept;  // into empty storage; `from` is left destroyed
        void (*destroy)(void* storage) noexcept;
    };
    template <class T>
    static constexpr Ops kInlineOps{
        [](void* s, float v) { (*std::launder(static_cast<T*>(s)))(v); },
        [](void* to, void* from) noexcept {
            T* f = std::launder(static_cast<T*>(from));
            new (to) T(std::move(*f));
            f->~T();
        },
        [](void* s) noexcept { std::launder(static_cast<T*>(s))->~T(); },
    };
    template <class T>
    static constexpr Ops kHeapOps{
        [](void* s, float v) { (**std::launder(static_cast<T**>(s)))(v); },
        [](void* to, void* from) noexcept { new (to) T*(*std::launder(static_cast<T**>(from))); },
        [](void* s) noexcept { delete *std::launder(static_cast<T**>(s)); },
    };

    void TakeFrom(FloatCallback& other) noexcept {
        if (!other.ops_) return;
        other.ops_->move(storage_, other.storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }
    void Reset() noexcept {
        if (!ops_) return;
        const Ops* ops = ops_;
        ops_ = nullptr;  // a callable whose end clears this one finds it empty
        ops->destroy(storage_);
    }

    alignas(void*) unsigned char storage_[kInline];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
