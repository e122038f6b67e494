#pragma once
// The 32 named layers and the tag list, shared by the whole game (project settings).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Mask of the named layers; unknown names are ignored.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static uint32_t GetMask(const std::vector<std::string>& names);
    static void ResetToDefaults();

    static constexpr uint32_t kAll = 0xFFFFFFFFu;
};

class Tags {
public:
    static constexpr const char* kUntagged = "Untagged";
    static bool Exists(std::string_view tag);
    static void Add(std::string tag);
    static const std::vector<std::string>& All();
};

} // namespace Engine
