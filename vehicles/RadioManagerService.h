#pragma once
// What the music object needs of the car radio: silencing it for the timed-quest loop and bringing it
// back afterwards. The radio manager registers itself here while it lives.

namespace Game::Vehicle {

class IRadioManager {
public:
    virtual ~IRadioManager() = default;
    // While set, EnableRadio does nothing.
    virtual bool BlockRadio() const = 0;
    virtual void SetBlockRadio(bool block) = 0;
    // Starts a random station unless blocked.
    virtual void EnableRadio() = 0;
    // Stops the radio when it plays.
    virtual void DisableRadio() = 0;

    static IRadioManager* Instance() { return instance_; }
    static void SetInstance(IRadioManager* radio) { instance_ = radio; }
    static void ClearInstance(IRadioManager* radio) {
        if (instance_ == radio) instance_ = nullptr;
    }

private:
    static inline IRadioManager* instance_ = nullptr;
};

} // namespace Game::Vehicle
