#pragma once
#include <string_view>

namespace Engine {

int AnimatorStringToHash(std::string_view name);

// A snapshot of a playing state. normalizedTime is not wrapped: 1.5 is halfway through the second loop.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int pathHash = 0; // within the layer, with sub-state machine prefixes
    int shortNameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0;
    float length = 0; // seconds, at speed 1
    float speed = 1;  // the state's speed
    float speedMultiplier = 1;
    bool loop = false;
    bool valid = false;

    // The full path ("Base Layer.Locomotion.Walk"), the path in the layer or the short name.
    bool IsName(std::string_view name) const {
        int h = AnimatorStringToHash(name);
        return valid && (h == fullPathHash || h == pathHash || h == shortNameHash);
    }
    bool IsTag(std::string_view tag) const { return valid && AnimatorStringToHash(tag) == tagHash; }
};

} // namespace Engine
