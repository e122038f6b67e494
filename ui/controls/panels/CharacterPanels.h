/*
 * Gives three panel classes the same widgets by inheriting CharacterWidgets next to their panel
 * base. Their OnOpen and OnClose overrides forward to the shared Open and Close, and Describe
 * lists the base's fields first, then the widget fields. CharacterWidgets is not a component
 * itself; it holds the references and switches the widgets they point to.
 */
#pragma once
// The on-foot panels: a move stick, a look pad and an aim joypad that stays off until something swaps it
// in for the look pad.
#include "engine/scene/Ref.h"
#include "ui/controls/panels/ControlPanel.h"
#include "ui/controls/panels/SubPanel.h"
#include "ui/controls/widgets/JoyPad.h"
#include "ui/controls/widgets/Joystick.h"
#include "ui/controls/widgets/TouchPad.h"

namespace Game {

struct CharacterWidgets {
    Engine::Ref<JoyPad> AimJoystick;
    Engine::Ref<TouchPad> RotatePad;
    Engine::Ref<Joystick> MoveJoystick;

    // P is the panel being described, so one list of field names serves all three classes and a
    // widget added here reaches each of them.
    template <class P, class B> static void DescribeIn(B& t) {
        t.Field("AimJoystick", &P::AimJoystick);
        t.Field("RotatePad", &P::RotatePad);
        t.Field("MoveJoystick", &P::MoveJoystick);
    }
    // Const fits because the call changes the widgets, not the references held here.
    void Open() const;
    void Close() const;
};

class CharacterControlPanel : public ControlPanel, public CharacterWidgets {
    VANTAGE_COMPONENT("CharacterControlPanel")
public:
    template <class B> static void Describe(B& t) {
        DescribePanel(t);
        CharacterWidgets::DescribeIn<CharacterControlPanel>(t);
    }
    void OnOpen() override { Open(); }
    void OnClose() override { Close(); }
};

class CharacterFlyControlPanel : public ControlPanel, public CharacterWidgets {
    VANTAGE_COMPONENT("CharacterFlyControlPanel")
public:
    template <class B> static void Describe(B& t) {
        DescribePanel(t);
        CharacterWidgets::DescribeIn<CharacterFlyControlPanel>(t);
    }
    void OnOpen() override { Open(); }
    void OnClose() override { Close(); }
};

class SubCharacterPanel : public SubPanel, public CharacterWidgets {
    VANTAGE_COMPONENT("SubCharacterPanel")
public:
    template <class B> static void Describe(B& t) {
        DescribePanel(t);
        CharacterWidgets::DescribeIn<SubCharacterPanel>(t);
    }
    void OnOpen() override { Open(); }
    void OnClose() override { Close(); }
};

} // namespace Game
