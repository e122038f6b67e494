#pragma once
// What vehicles report to the faction manager: a crime of the hero's, and his attack on somebody (the
// first one on a victim the police protect is a crime). The manager registers itself here while it lives.

namespace Game {

class HitEntity;

class IFactionReports {
public:
    virtual ~IFactionReports() = default;
    virtual void CommitedACrime() = 0;
    virtual void PlayerAttackHuman(HitEntity* victim) = 0;

    static IFactionReports* Instance() { return instance_; }
    static void SetInstance(IFactionReports* reports) { instance_ = reports; }
    static void ClearInstance(IFactionReports* reports) {
        if (instance_ == reports) instance_ = nullptr;
    }

private:
    static inline IFactionReports* instance_ = nullptr;
};

} // namespace Game
