#pragma once
// The HUD's warning panel. For now only its switch and text; the panel's look comes with the HUD work.
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace Game {

class DangerIndicator : public Engine::Component {
    VANTAGE_COMPONENT("DangerIndicator")
public:
    ~DangerIndicator() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The registered indicator, else the scene's one; may be none.
    static DangerIndicator* Instance() {
        if (!instance_)
            if (Engine::Runtime* rt = Engine::Runtime::Current())
                instance_ = rt->scene().FindObjectOfType<DangerIndicator>();
        return instance_;
    }

    bool IsActive() const { return active; }
    const std::string& Message() const { return message; }

    // An active panel keeps the text it shows.
    void Activate(const std::string& text) {
        if (active) return;
        active = true;
        message = text;
    }
    void Deactivate() { active = false; }

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B&) {}

private:
    static inline DangerIndicator* instance_ = nullptr;
    bool active = false;
    std::string message;
};

} // namespace Game
