#pragma once
// The profile's background writer: one thread that encodes flush jobs and queues their writes on
// the main-thread queue. It only ever sees the copies it is given.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/profile/Value.h"

namespace Game {

class ProfileWriter {
public:
    struct Item {
        std::string key;
        GlobalComponent::Value value; // a deep copy, owned by the job
        uint64_t version = 0;
    };
    using Job = std::vector<Item>;
    // Writes between two commits of one flush; the flush always ends with a commit.
    static constexpr size_t kWritesPerCommit = 100;

    ProfileWriter() = default;
    ~ProfileWriter();
    ProfileWriter(const ProfileWriter&) = delete;
    ProfileWriter& operator=(const ProfileWriter&) = delete;

    void Submit(Job job);
    // Returns once every submitted job has been queued (or has failed).
    void WaitIdle();

private:
    void Loop();
    static void Serialize(Job job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace Game
