#pragma once
// Metro stations as the hero's trigger probe meets them, and the manager told where the hero stands.
// The station component implements the marker; the manager registers itself while it lives.

namespace Game {

class IMetroStation {
public:
    virtual ~IMetroStation() = default;
};

class IMetroManager {
public:
    virtual ~IMetroManager() = default;
    virtual void SetCurrentMetro(IMetroStation* metro) = 0;

    static IMetroManager* Instance() { return instance_; }
    static void SetInstance(IMetroManager* manager) { instance_ = manager; }
    static void ClearInstance(IMetroManager* manager) {
        if (instance_ == manager) instance_ = nullptr;
    }

private:
    static inline IMetroManager* instance_ = nullptr;
};

} // namespace Game
