#pragma once
// The profile's in-memory state (one per process), shared by the profile's own files.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/profile/BaseProfile.h"
#include "core/profile/ProfileWriter.h"

namespace Game::ProfileDetail {

struct State {
    std::unordered_map<std::string, GlobalComponent::Value> tempPrefs;
    std::vector<std::string> listOfChanges;
    std::vector<std::string> listOfKeys;
    std::vector<std::string> listOfNewKeys;
    float remainingCooldown = BaseProfile::SerializationCooldown;

    // Every value taken for writing and every delete gets the next number; a write older than the
    // key's last applied write or delete, or than a wipe of the whole store, is dropped.
    uint64_t sequence = 0;
    uint64_t wipedAt = 0;
    std::unordered_map<std::string, uint64_t> appliedVersion;

    // Unread values that named an unknown type, with the type registry's generation when last tried.
    std::unordered_map<std::string, uint64_t> retryWhenKnown;

    std::array<std::function<void()>, 6> clearSteps;
    std::unique_ptr<ProfileWriter> writer;
};

State& S();
std::string Entry(const std::string& key);
void AppendOnce(std::vector<std::string>& list, const std::string& key);
std::vector<std::string> FormCheckList(std::vector<std::string>& list);

} // namespace Game::ProfileDetail
