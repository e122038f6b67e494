/*
 * Runs coroutines as tasks that sleep on a wait condition until a scheduler pass finds them due. A
 * task owns the root frame and tracks the innermost suspended routine as its leaf; awaiting a
 * nested routine moves the leaf down, and its completion moves it back to the parent. Wait objects
 * record the condition through Park, and Run resumes the leaf. Frames are destroyed when nothing
 * in the task is executing, and task entries are erased outside passes, so a routine may stop
 * itself or start others.
 */
#include "engine/time/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/time/RoutineScheduler.h"

namespace Engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        // Emptying the source leaves the frame with a single owner, so it is not destroyed twice.
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineTask* task = p.task;
    // A nested routine that ends hands control straight to its parent. A root, or a routine in a
    // stopped task, returns to the code that resumed it.
    if (p.continuation && task && !task->stopped) {
        task->leaf = p.continuation;
        return p.continuation;
    }
    if (task && !p.continuation) task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Exception("Routine stopped by an unknown exception");
    }
    // Makes the final await skip the continuation, so an exception in a nested routine ends the
    // whole task instead of resuming the parent.
    if (task) task->stopped = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    child.promise().continuation = parent;
    // The next resume must enter the innermost routine, not the parent waiting on it.
    if (task) task->leaf = child;
    return child;
}

Routine::NestedAwaiter::~NestedAwaiter() {
    // The awaiter lives in the parent's frame, so destroying the parent takes the nested frames
    // with it.
    if (child) child.destroy();
}

void RoutineWait::Park(Routine::Handle h, WaitKind kind, double wake, std::function<bool()> until) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    task->leaf = h;
    task->kind = kind;
    task->wake = wake;
    task->until = std::move(until);
    task->parkedInPass = task->scheduler ? task->scheduler->pass_ : 0;
}

void WaitSeconds::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    double now = task && task->scheduler ? task->scheduler->clock().time() : 0.0;
    // Stored as an absolute time: a wait of 2 seconds begun at game time 10 wakes at 12.
    Park(h, WaitKind::GameSeconds, now + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    double now = task && task->scheduler ? task->scheduler->clock().unscaledTime() : 0.0;
    Park(h, WaitKind::RealSeconds, now + seconds);
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->scheduler = this;
    task->root = routine.Release();
    // Must be set before the first resume, since waits and nested routines find the task through
    // the promise.
    task->root.promise().task = task.get();
    task->leaf = task->root;
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    RoutineHandle handle{t.id};
    // Runs the routine up to its first wait before Start returns. It may finish here and be erased
    // by Compact, which is why the handle was made beforehand.
    Resume(t);
    if (passDepth_ == 0) Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.kind = WaitKind::None;
    task.until = nullptr;
    ++task.running;
    task.leaf.resume();
    --task.running;
    // A routine that stopped itself is still executing at that moment; its frame is destroyed
    // here, once it has suspended.
    if ((task.finished || task.stopped) && task.running == 0) Destroy(task);
}

void RoutineScheduler::Destroy(RoutineTask& task) {
    if (task.root) {
        // Destroying the root frame destroys the nested routines it is awaiting.
        auto root = std::exchange(task.root, {});
        root.destroy();
    }
    task.stopped = true;
    task.kind = WaitKind::None;
    task.until = nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : tasks_) {
        if (t->id == handle.id) {
            t->stopped = true;
            // A running task is just marked; Resume destroys it when control comes back.
            if (t->running == 0) Destroy(*t);
        }
    }
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& t : tasks_) {
        if (t->owner == owner && t->root) {
            t->stopped = true;
            if (t->running == 0) Destroy(*t);
        }
    }
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopEverything() {
    for (auto& t : tasks_) {
        t->stopped = true;
        if (t->running == 0) Destroy(*t);
    }
    if (passDepth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& t : tasks_)
        if (t->id == handle.id) return !t->stopped && !t->finished;
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (const auto& t : tasks_) n += (!t->stopped && !t->finished) ? 1 : 0;
    return n;
}

void RoutineScheduler::Run(WaitKind kind) {
    // A routine resumed in pass 5 parks with number 6 and is skipped for the rest of that pass;
    // the next pass is 6 and may wake it.
    uint64_t pass = pass_++;
    ++passDepth_;
    // Routines parked during this pass wait for the next one; tasks appended now are skipped.
    size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference survives growth of tasks_ because the tasks are held by pointer, and
        // Compact waits until no pass is active.
        RoutineTask& t = *tasks_[i];
        // The running test keeps a pass started from inside a routine from resuming that same
        // routine again.
        if (t.stopped || t.finished || t.running > 0 || t.parkedInPass > pass) continue;
        bool due = false;
        switch (t.kind) {
        case WaitKind::NextFrame: due = kind == WaitKind::NextFrame; break;
        // Time waits are checked in the frame pass, so a wake time of 12 with frames at 11.9 and
        // 12.1 resumes at 12.1.
        case WaitKind::GameSeconds: due = kind == WaitKind::NextFrame && clock_.time() >= t.wake; break;
        case WaitKind::RealSeconds: due = kind == WaitKind::NextFrame && clock_.unscaledTime() >= t.wake; break;
        case WaitKind::Until: due = kind == WaitKind::NextFrame && t.until && t.until(); break;
        case WaitKind::PhysicsStep: due = kind == WaitKind::PhysicsStep; break;
        case WaitKind::EndOfFrame: due = kind == WaitKind::EndOfFrame; break;
        case WaitKind::None: break;
        }
        if (due) Resume(t);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const std::unique_ptr<RoutineTask>& t) {
                                    return (t->stopped || t->finished) && t->running == 0 && !t->root;
                                }),
                 tasks_.end());
}

void RoutineScheduler::RunFrame() { Run(WaitKind::NextFrame); }
void RoutineScheduler::RunPhysicsStep() { Run(WaitKind::PhysicsStep); }
void RoutineScheduler::RunEndOfFrame() { Run(WaitKind::EndOfFrame); }

} // namespace Engine
