#pragma once
// A panel a scene has one of: it records itself when created and drops the record when it goes, so the
// vehicle it serves finds it without a search.
#include <stdexcept>

namespace Game {

template <class Panel, class Base> class RegisteredPanel : public Base {
public:
    ~RegisteredPanel() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // Throws std::logic_error with Panel::kNotInitializedError when no panel registered itself; only a panel
    // that names that text can be asked for this way.
    static Panel& Instance() {
        if (!instance_) throw std::logic_error(Panel::kNotInitializedError);
        return static_cast<Panel&>(*instance_);
    }
    // The registered panel, or none (a scene without on-screen controls).
    static Panel* Registered() { return static_cast<Panel*>(instance_); }

    void OnCreate() override { instance_ = this; }

private:
    // Kept as the base so the destructor compares without casting to a panel already torn down.
    static inline RegisteredPanel* instance_ = nullptr;
};

} // namespace Game
