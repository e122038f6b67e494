#pragma once
// The quest arrow of the game-event bus: re-points the HUD's quest mark at the current hero's
// target. The bus registers itself here while it lives.

namespace Game {

class IQwestArrow {
public:
    virtual ~IQwestArrow() = default;
    virtual void RefreshQwestArrow() = 0;

    static IQwestArrow* Instance() { return instance_; }
    static void SetInstance(IQwestArrow* arrow) { instance_ = arrow; }
    static void ClearInstance(IQwestArrow* arrow) {
        if (instance_ == arrow) instance_ = nullptr;
    }

private:
    static inline IQwestArrow* instance_ = nullptr;
};

} // namespace Game
