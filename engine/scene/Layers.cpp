/*
 * Keeps the layer names and the tag list in two function-local statics, built on first use, so
 * they are ready even for code that runs during static initialisation. Lookups, masks and edits
 * all go through these shared lists.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

namespace Engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

std::vector<std::string>& TagList() {
    static std::vector<std::string> tags{"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
                                         "GameController"};
    return tags;
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match layer 3
    // by default.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < kCount; ++i)
        if (n[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return Names()[layer];
}

void Layers::SetName(int layer, std::string name) {
    // An index out of range is ignored. Duplicate names are not refused; NameToLayer then finds
    // the lowest.
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // "Default" and "Water" give bits 0 and 4, a mask of 17.
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

uint32_t Layers::GetMask(const std::vector<std::string>& names) {
    uint32_t m = 0;
    for (auto& n : names) {
        int l = NameToLayer(n);
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

void Layers::ResetToDefaults() {
    auto& n = Names();
    // Also drops names given to other layers; tags stay as they are.
    n = {};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

bool Tags::Exists(std::string_view tag) {
    auto& t = TagList();
    return std::find(t.begin(), t.end(), tag) != t.end();
}

void Tags::Add(std::string tag) {
    if (!Exists(tag)) TagList().push_back(std::move(tag));
}

// A live reference: Add may reallocate the list, so don't add while iterating.
const std::vector<std::string>& Tags::All() { return TagList(); }

} // namespace Engine
