#pragma once
// A scene label that shows the text of its key in the current language, following every switch.
#include <string>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Game {

class LocalizationText : public Engine::Component {
    VANTAGE_COMPONENT("LocalizationText")
public:
    std::string key = " ";

    template <class B> static void Describe(B& t) { t.Field("key", &LocalizationText::key); }

    void OnEnable() override;
    void OnStart() override;
    void OnAfterFrame() override;

private:
    void Apply();

    Engine::Ref<Engine::Text> label_;
    bool looked_ = false;
    // The language whose table was last found to lack the key, and that key.
    std::string reportedFor_;
    std::string reportedKey_;
};

} // namespace Game
