#pragma once
// A stat shown as a whole number in the text widget on the same object.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "progression/CharacterStatDisplay.h"

namespace Game {

class StatText : public CharacterStatDisplay {
    VANTAGE_COMPONENT("StatText")
public:
    // Found on first use; without one the display reports it and switches off.
    Engine::Text* Text();

    void UpdateDisplayValue() override;
    void OnChanged(float /*amount*/) override {}

    // No decimals, halves away from zero: 37.5 reads "38".
    static std::string Format(float value);

    template <class B> static void Describe(B& t) { DescribeDisplay(t); }

private:
    Engine::Ref<Engine::Text> text_;
    bool textReported_ = false;
};

} // namespace Game
