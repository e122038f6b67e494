#pragma once
// One kind of time-sliced search run by SearchProcessing.

namespace Game {

class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;
    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

} // namespace Game
