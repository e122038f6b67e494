#pragma once
// A scene picture with one sprite per language.
#include <string>

#include "engine/scene/ComponentType.h"

namespace Game {

class LocalizationImage : public Engine::Component {
    VANTAGE_COMPONENT("LocalizationImage")
public:
    // The language last applied.
    std::string key;
    // Sprite asset paths for Chinese and English.
    std::string zh;
    std::string en;

    template <class B> static void Describe(B& t) {
        t.Field("key", &LocalizationImage::key);
        t.Field("zh", &LocalizationImage::zh);
        t.Field("en", &LocalizationImage::en);
    }

    void OnEnable() override;
    void OnStart() override;
    void OnAfterFrame() override;

private:
    void Apply();
};

} // namespace Game
