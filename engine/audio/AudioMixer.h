#pragma once
// Mixer groups (a tree under "Master") and their exposed volume parameters in decibels. -80 dB or
// lower is silence. Data in assets/audio/mixer.json:
//   {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, ...],
//    "exposed": {"MusicVolume": "Music", ...}}
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class AudioMixer {
public:
    static constexpr float kSilentDb = -80.f;
    static constexpr float kMaxDb = 20.f;

    // Master with Music and Sounds; exposed MasterVolume, MusicVolume and SoundsVolume.
    static AudioMixer Default();
    // Throws AssetError naming the file and the entry.
    static AudioMixer Load(const std::string& relativePath);
    static AudioMixer FromJson(const nlohmann::json& json, const std::string& file);

    // False for a name nobody exposed. Values are clamped to [-80, 20].
    bool SetFloat(std::string_view parameter, float dB);
    bool GetFloat(std::string_view parameter, float& dB) const;
    // Back to 0 dB.
    bool ClearFloat(std::string_view parameter);

    // -1 for an unknown name; sources of an unknown or empty group play through Master.
    int FindGroup(std::string_view name) const;
    int groupCount() const { return static_cast<int>(groups_.size()); }
    const std::string& groupName(int group) const { return groups_[group].name; }
    // Linear gain of a group and every group above it.
    float GroupGain(int group) const;

    static float DbToGain(float dB);

private:
    struct Group {
        std::string name;
        int parent = -1;
        float db = 0.f;
    };
    std::vector<Group> groups_;
    std::map<std::string, int, std::less<>> exposed_;
};

} // namespace Engine
