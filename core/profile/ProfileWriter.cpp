/*
 * Encodes flush jobs on a background thread and hands the finished texts to the main thread, which
 * applies and commits them. Submit queues a job and wakes Loop, which passes jobs to Serialize one
 * at a time in the order submitted. The mutex guards the queue and both flags, and is released
 * while a job is encoded, so submitting need not wait for that.
 */
#include "core/profile/ProfileWriter.h"

#include <tuple>
#include <utility>

#include "core/profile/BaseProfile.h"
#include "core/timing/MainThreadExecuter.h"
#include "engine/platform/Log.h"

namespace Game {

ProfileWriter::~ProfileWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Joined without the lock, which Loop needs to see the flag. A job already being encoded is
    // finished; waiting ones are dropped.
    if (thread_.joinable()) thread_.join();
}

void ProfileWriter::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // The thread starts with the first job; the lock keeps two callers from both starting it.
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    wake_.notify_one();
}

void ProfileWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since the last job leaves it before it is encoded. The queued
    // writes may still be waiting for the main thread.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void ProfileWriter::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        Serialize(std::move(job));
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

void ProfileWriter::Serialize(Job job) {
    // Every text first; a value that cannot be encoded is reported and handed back for the next
    // flush, without holding back the others.
    std::vector<std::tuple<std::string, std::string, uint64_t>> texts;
    std::vector<std::string> failed;
    for (Item& item : job) {
        try {
            texts.emplace_back(item.key, GlobalComponent::ZarvoSerializier::JSONSerialize(item.value),
                               item.version);
        } catch (const std::exception&) {
            Engine::Log::Error("Serialization goes wrong");
            failed.push_back(item.key);
        }
    }
    size_t sinceCommit = 0;
    for (auto& [key, text, version] : texts) {
        bool queued =
            MainThreadExecuter::TryRun([key = std::move(key), text = std::move(text), version = version] {
                BaseProfile::ApplyWrite(key, text, version);
            });
        // A commit's cost grows with its rows: committing in slices keeps every frame's share small.
        if (queued && ++sinceCommit == kWritesPerCommit) {
            sinceCommit = 0;
            queued = MainThreadExecuter::TryRun([] { BaseProfile::Commit(); });
        }
        // Once a task is refused, the rest of the job is given up.
        if (!queued) {
            Engine::Log::Error("Serialization goes wrong");
            return;
        }
    }
    const bool queued = MainThreadExecuter::TryRun([failed = std::move(failed)] {
        BaseProfile::Retry(failed);
        BaseProfile::Commit();
    });
    if (!queued) Engine::Log::Error("Serialization goes wrong");
}

} // namespace Game
