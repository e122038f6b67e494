#pragma once
// Work items run on the main thread, at most RunsPerFrame per frame, in the order queued.
// Items may be queued from any thread; the profile's background writer hands its writes here.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/ComponentType.h"

namespace Game {

class MainThreadExecuter : public Engine::Component {
    VANTAGE_COMPONENT("MainThreadExecuter")
public:
    using Runnable = std::function<void()>;

    int RunsPerFrame = 5;

    // The live executer, or none. Main thread only: another thread uses TryRun.
    static MainThreadExecuter* Instance();
    // Queues on the live executer from any thread; false when there is none.
    static bool TryRun(Runnable runnable);

    void Run(Runnable runnable);
    size_t QueuedCount() const;
    // Runs everything queued now, ignoring the quota (quit-time draining).
    void RunAll();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("RunsPerFrame", &MainThreadExecuter::RunsPerFrame);
    }

private:
    // Takes and runs one item; false when the queue was empty or the item failed.
    bool RunNext(bool& failed);

    mutable std::mutex mutex_;
    std::deque<Runnable> runnables;
    bool owner_ = false;
};

} // namespace Game
