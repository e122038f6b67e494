/*
 * Stores what each feeder says about a named axis or button and combines it when game code reads.
 * Axes keep one value per feeder; buttons keep a list of the feeders holding them, and edges arise
 * when that list stops being empty or becomes empty. Reading never creates a name, while setting,
 * registering and pressing do.
 */
#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void VirtualInput::RegisterAxis(std::string_view name, Feeder feeder) {
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
    auto& values = it->second.values;
    // Registering again keeps the feeder's current value instead of resetting it to 0.
    for (auto& v : values)
        if (v.first == feeder) return;
    values.emplace_back(feeder, 0.f);
}

void VirtualInput::RemoveAxis(std::string_view name, Feeder feeder) {
    auto it = axes_.find(name);
    if (it == axes_.end()) return;
    auto& values = it->second.values;
    std::erase_if(values, [feeder](const auto& v) { return v.first == feeder; });
    if (values.empty()) axes_.erase(it);
}

bool VirtualInput::HasAxis(std::string_view name) const {
    return axes_.find(name) != axes_.end();
}

void VirtualInput::SetAxis(std::string_view name, float value, Feeder feeder) {
    // An infinity would outweigh every other feeder in GetAxis, so non-finite values count as 0.
    if (!std::isfinite(value)) value = 0.f;
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
    for (auto& v : it->second.values)
        if (v.first == feeder) {
            v.second = value;
            return;
        }
    it->second.values.emplace_back(feeder, value);
}

float VirtualInput::GetAxis(std::string_view name) const {
    auto it = axes_.find(name);
    if (it == axes_.end()) return 0.f;
    float best = 0.f;
    // With -0.8 and 0.5 the result is -0.8, sign kept. The comparison is strict, so for 0.5 and
    // -0.5 the feeder that came first in the list wins.
    for (const auto& v : it->second.values)
        if (std::fabs(v.second) > std::fabs(best)) best = v.second;
    return best;
}

void VirtualInput::Press(std::string_view name, Feeder feeder) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
    Button& b = it->second;
    // A repeated press must not add a second holder, since Release removes only one and the button
    // would stay held.
    if (std::find(b.holders.begin(), b.holders.end(), feeder) != b.holders.end()) return;
    if (b.holders.empty()) b.down = true;
    b.holders.push_back(feeder);
}

void VirtualInput::ReleaseIn(Button& b, Feeder feeder) {
    auto it = std::find(b.holders.begin(), b.holders.end(), feeder);
    if (it == b.holders.end()) return;
    b.holders.erase(it);
    // down is left alone, so a press and release within one frame shows both edges although
    // GetButton is already false.
    if (b.holders.empty()) b.up = true;
}

void VirtualInput::Release(std::string_view name, Feeder feeder) {
    auto it = buttons_.find(name);
    if (it != buttons_.end()) ReleaseIn(it->second, feeder);
}

bool VirtualInput::GetButton(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && !it->second.holders.empty();
}

bool VirtualInput::GetButtonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down;
}

bool VirtualInput::GetButtonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up;
}

void VirtualInput::DropFeeder(Feeder feeder) {
    for (auto it = axes_.begin(); it != axes_.end();) {
        std::erase_if(it->second.values, [feeder](const auto& v) { return v.first == feeder; });
        // erase returns the next entry, so the loop steps on by itself only when the axis stays.
        it = it->second.values.empty() ? axes_.erase(it) : std::next(it);
    }
    // Button entries stay in the map even without holders, so the up edge can still be read this
    // frame.
    for (auto& [name, b] : buttons_)
        ReleaseIn(b, feeder);
}

void VirtualInput::Clear() {
    axes_.clear();
    buttons_.clear();
}

// Clears edges only; holders stay, so a held button remains held without a new down.
void VirtualInput::BeginFrame() {
    for (auto& [name, b] : buttons_)
        b.down = b.up = false;
}

} // namespace Engine
