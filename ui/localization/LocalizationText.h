#pragma once
// A scene label that shows the text of its key in the current language, following every switch.
#include <string>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"

namespace Game {

class LocalizationText : public Engine::Component {
    VANTAGE_COMPONENT("LocalizationText")
public:
    std::string key = " ";

    template <class B> static void Describe(B& t) { t.Field("key", &LocalizationText::key); }

    void OnStart() override;
    void OnFrame() override;

private:
    void Apply();
};

} // namespace Game
