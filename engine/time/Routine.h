#pragma once
// Routines: C++20 coroutines that wait and resume, started on a component and owned by it.
//
//   Engine::Routine Blink() {
//       co_await Engine::WaitSeconds{0.5f};   // game time
//       co_await Engine::NextPhysicsStep{};
//       co_await Other();                     // a nested routine runs to its end first
//   }
//
// The scheduler resumes each wait at its own moment of the frame: NextFrame, game-time and
// real-time waits and WaitUntil after the frame hooks; NextPhysicsStep after each physics step;
// EndOfFrame after rendering.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class RoutineScheduler;
struct RoutineTask;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
        ~NestedAwaiter();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{std::exchange(handle_, {})}; }
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, PhysicsStep, GameSeconds, RealSeconds, Until };

struct RoutineTask {
    uint64_t id = 0;
    const void* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double wake = 0.0;
    uint64_t parkedInPass = 0;
    std::function<bool()> until;
    int running = 0;
    bool finished = false;
    bool stopped = false;
};

// Common shape of every wait: park the innermost coroutine with the scheduler.
struct RoutineWait {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    static void Park(Routine::Handle h, WaitKind kind, double wake, std::function<bool()> until = {});
};

struct NextFrame : RoutineWait {
    void await_suspend(Routine::Handle h) { Park(h, WaitKind::NextFrame, 0); }
};
struct EndOfFrame : RoutineWait {
    void await_suspend(Routine::Handle h) { Park(h, WaitKind::EndOfFrame, 0); }
};
struct NextPhysicsStep : RoutineWait {
    void await_suspend(Routine::Handle h) { Park(h, WaitKind::PhysicsStep, 0); }
};
struct WaitSeconds : RoutineWait {
    float seconds = 0;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h);
};
struct WaitRealSeconds : RoutineWait {
    float seconds = 0;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h);
};
struct WaitUntil : RoutineWait {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(Routine::Handle h) { Park(h, WaitKind::Until, 0, std::move(condition)); }
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Engine
