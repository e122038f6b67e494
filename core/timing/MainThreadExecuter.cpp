/*
 * Holds a queue that any thread may fill and the main thread empties. One mutex guards the
 * instance pointer and another the queue; TryRun takes them in that order, and no method here
 * takes them in reverse. The first executer created claims the slot and is kept across scene loads
 * until OnDestroy gives the slot up.
 */
#include "core/timing/MainThreadExecuter.h"

#include <exception>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace Game {
namespace {

// Guards the instance pointer, so a writer thread never queues on an executer being destroyed.
std::mutex& InstanceMutex() {
    static std::mutex m;
    return m;
}

MainThreadExecuter*& InstanceSlot() {
    static MainThreadExecuter* instance = nullptr;
    return instance;
}

} // namespace

MainThreadExecuter* MainThreadExecuter::Instance() {
    std::lock_guard lock(InstanceMutex());
    return InstanceSlot();
}

bool MainThreadExecuter::TryRun(Runnable runnable) {
    std::lock_guard lock(InstanceMutex());
    if (!InstanceSlot()) return false;
    // Queued under the instance lock: OnDestroy needs the same lock to clear the slot, so it waits
    // until the item is in.
    InstanceSlot()->Run(std::move(runnable));
    return true;
}

void MainThreadExecuter::Run(Runnable runnable) {
    std::lock_guard lock(mutex_);
    runnables.push_back(std::move(runnable));
}

size_t MainThreadExecuter::QueuedCount() const {
    std::lock_guard lock(mutex_);
    return runnables.size();
}

void MainThreadExecuter::OnCreate() {
    {
        std::lock_guard lock(InstanceMutex());
        if (!InstanceSlot()) {
            InstanceSlot() = this;
            owner_ = true;
        }
    }
    // A duplicate removes itself; with owner_ false its OnDestroy leaves the slot alone.
    if (!owner_) {
        scene().Destroy(&gameObject());
        return;
    }
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        runtime->scenes().KeepAcrossLoads(&gameObject());
}

void MainThreadExecuter::OnDestroy() {
    if (!owner_) return;
    std::lock_guard lock(InstanceMutex());
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

bool MainThreadExecuter::RunNext(bool& failed) {
    Runnable item;
    {
        std::lock_guard lock(mutex_);
        if (runnables.empty()) return false;
        item = std::move(runnables.front());
        runnables.pop_front();
    }
    try {
        // Runs with the queue lock released, so an item may queue more work without deadlocking.
        item();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e.what(), gameObject().name());
        failed = true;
        return false;
    }
    return true;
}

void MainThreadExecuter::OnFrame() {
    bool failed = false;
    // A failed item also ends this frame's runs; the rest wait for the next frame.
    for (int i = 0; i < RunsPerFrame; ++i)
        if (!RunNext(failed)) break;
}

void MainThreadExecuter::RunAll() {
    bool failed = false;
    // The count is taken once, so work queued by the running items does not prolong the drain. A
    // failed item is skipped; an empty queue stops it early.
    for (size_t n = QueuedCount(); n > 0; --n) {
        failed = false;
        if (!RunNext(failed) && !failed) break;
    }
}

} // namespace Game
