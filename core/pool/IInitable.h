#pragma once
// Components of pooled objects that want to know when their object is handed out and given back.

namespace Game {

class IInitable {
public:
    virtual ~IInitable() = default;
    // Right after the object is handed out and activated.
    virtual void Init() = 0;
    // Right after the object is given back and deactivated.
    virtual void DeInit() = 0;
};

} // namespace Game
