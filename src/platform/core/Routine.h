#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

// A routine is a C++ coroutine owned by a component: it runs its first part when
// started and then resumes once per frame when what it waits for has come.
// It dies with its component (and stops when the component's object is
// deactivated), so a routine may use `this` of its component freely.
//
//     Routine Blink() {
//         co_await WaitSeconds{2.0f};
//         ...
//         co_await NextFrame{};
//     }
//     StartRoutine(Blink());
class Routine {
public:
    enum class WaitKind { NextFrame, GameSeconds, RealSeconds, Until };

    struct Wait {
        WaitKind kind = WaitKind::NextFrame;
        double until = 0.0;              // target clock value for the timed waits
        long long frame = 0;             // frame on which the wait began
        std::function<bool()> condition; // for Until
    };

    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        // Frames come from a pool of freed frames of their size class, so a routine started
        // again and again (a sound's wait, a blink) allocates only while the number alive grows.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Whether the wait it suspended on has come, at this frame and these clock values.
    bool Ready(long long frame, double gameTime, double realTime) const;
    Handle Raw() const { return handle_; }
    // Runs a routine to its next suspension point. Takes the raw handle because the Routine
    // object itself may move while the coroutine runs. The caller guarantees it is not running.
    static void Resume(Handle handle) {
        if (handle && !handle.done()) handle.resume();
    }

private:
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// co_await NextFrame{}: resume at the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitSeconds{t}: resume after t seconds of game time (stops while the time scale is 0).
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitRealSeconds{t}: resume after t seconds of real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitUntil{predicate}: resume at the first frame (after this one) on which it holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
