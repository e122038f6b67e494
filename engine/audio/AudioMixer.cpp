/*
 * Keeps a tree of volume groups and turns their decibel settings into one linear gain. Groups sit
 * in a flat list in which a parent comes before its children, and exposed parameter names map to
 * indices in that list. SetFloat stores a level on one group; GroupGain combines it with the
 * levels above it when a source is mixed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/persist/Resources.h"

namespace Engine {

// 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10. At the silence threshold the result is
// exactly 0 rather than 0.0001, which lets the mixer skip work.
float AudioMixer::DbToGain(float dB) {
    return dB <= kSilentDb ? 0.f : std::pow(10.f, dB / 20.f);
}

AudioMixer AudioMixer::Default() {
    AudioMixer m;
    m.groups_ = {{"Master", -1, 0.f}, {"Music", 0, 0.f}, {"Sounds", 0, 0.f}};
    m.exposed_ = {{"MasterVolume", 0}, {"MusicVolume", 1}, {"SoundsVolume", 2}};
    return m;
}

AudioMixer AudioMixer::Load(const std::string& relativePath) {
    return FromJson(Resources::LoadJson(relativePath), relativePath);
}

AudioMixer AudioMixer::FromJson(const nlohmann::json& json, const std::string& file) {
    auto fail = [&file](const std::string& what) { throw AssetError(file, file + ": " + what); };
    if (!json.is_object() || !json.contains("groups") || !json["groups"].is_array() || json["groups"].empty())
        fail("needs a non-empty \"groups\" list");
    AudioMixer m;
    const auto& groups = json["groups"];
    for (size_t i = 0; i < groups.size(); ++i) {
        std::string where = "groups[" + std::to_string(i) + "]";
        const auto& g = groups[i];
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string())
            fail(where + ": \"name\" must be a string");
        Group group{g["name"].get<std::string>(), -1, 0.f};
        // Looked up before the group is added, so a name matches earlier entries only. The same
        // holds for the parent below: a group cannot be its own ancestor, and GroupGain's walk up
        // must end.
        if (m.FindGroup(group.name) >= 0) fail(where + ": the group \"" + group.name + "\" is named twice");
        if (i == 0 && g.contains("parent")) fail(where + ": the first group is the root and has no parent");
        if (i > 0) {
            if (!g.contains("parent") || !g["parent"].is_string())
                fail(where + " \"" + group.name + "\": \"parent\" must name an earlier group");
            group.parent = m.FindGroup(g["parent"].get<std::string>());
            if (group.parent < 0)
                fail(where + " \"" + group.name + "\": unknown parent \"" + g["parent"].get<std::string>() +
                     "\"");
        }
        m.groups_.push_back(std::move(group));
    }
    if (json.contains("exposed")) {
        if (!json["exposed"].is_object()) fail("\"exposed\" must map parameter names to groups");
        for (auto it = json["exposed"].begin(); it != json["exposed"].end(); ++it) {
            // A value that is not a string takes the same error path as an unknown group.
            int g = it.value().is_string() ? m.FindGroup(it.value().get<std::string>()) : -1;
            if (g < 0) fail("exposed \"" + it.key() + "\": must name a group");
            m.exposed_[it.key()] = g;
        }
    }
    return m;
}

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    // NaN and both infinities become silence, since clamp would let NaN through and it would
    // spread into the mix. Two parameters exposing the same group share this one level.
    groups_[it->second].db = std::isfinite(dB) ? std::clamp(dB, kSilentDb, kMaxDb) : kSilentDb;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& dB) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    dB = groups_[it->second].db;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    groups_[it->second].db = 0.f;
    return true;
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

// An index out of range, such as FindGroup's -1, falls back to the root at index 0; Default and
// FromJson both provide one. Gains multiply up the tree: Music at -20 dB under Master at -20 dB
// gives 0.1 * 0.1 = 0.01, and a silent parent silences its children.
float AudioMixer::GroupGain(int group) const {
    if (group < 0 || group >= groupCount()) group = 0;
    float gain = 1.f;
    for (int g = group; g >= 0; g = groups_[g].parent)
        gain *= DbToGain(groups_[g].db);
    return gain;
}

} // namespace Engine
