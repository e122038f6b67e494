#pragma once
// Static city objects the stash's authoring tool collects: the props, respawners, traffic lights
// and effect areas implement this so core code can find them without knowing their classes.

namespace Game {

enum class StashableKind { PhysicalProp = 0, Respawner = 1, TrafficLight = 2, EffectArea = 3 };

class IStashable {
public:
    virtual ~IStashable() = default;
    virtual StashableKind StashKind() const = 0;
};

} // namespace Game
