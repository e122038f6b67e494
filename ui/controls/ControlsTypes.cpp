/*
 * Makes the component classes of the on-screen controls known to the engine's type registry in a
 * single call, one class per line. The classes registered are the concrete ones that carry a
 * component name; shared bases and helpers without one stay out.
 */
#include "ui/controls/ControlsTypes.h"

#include "ui/controls/ControlsPanelManager.h"
#include "ui/controls/buttons/ButtonHandler.h"
#include "ui/controls/buttons/ButtonPointerEvents.h"
#include "ui/controls/buttons/ControlButtonManager.h"
#include "ui/controls/buttons/InputButton.h"
#include "ui/controls/buttons/KeyHint.h"
#include "ui/controls/panels/BikeControlPanel.h"
#include "ui/controls/panels/CarControlPanel.h"
#include "ui/controls/panels/CharacterPanels.h"
#include "ui/controls/panels/KeyHeldButton.h"
#include "ui/controls/panels/SubPanelsController.h"
#include "ui/controls/panels/TankControlPanel.h"
#include "ui/controls/widgets/JoyPad.h"
#include "ui/controls/widgets/Joystick.h"
#include "ui/controls/widgets/LookControlsSwitcher.h"
#include "ui/controls/widgets/TouchPad.h"
#include "ui/controls/widgets/TouchWidgetsSwitch.h"
#include "ui/controls/widgets/Wheel.h"

namespace Game {

void RegisterControlsTypes() {
    Engine::ComponentType::Register<ControlsPanelManager>();
    // The base panel is registered as well as the panels derived from it, because it is a complete
    // component by itself: its OnOpen and OnClose do nothing.
    Engine::ComponentType::Register<ControlPanel>();
    Engine::ComponentType::Register<SubPanel>();
    Engine::ComponentType::Register<SubPanelsController>();
    Engine::ComponentType::Register<CharacterControlPanel>();
    Engine::ComponentType::Register<CharacterFlyControlPanel>();
    Engine::ComponentType::Register<SubCharacterPanel>();
    Engine::ComponentType::Register<CarControlPanel>();
    // RideControlPanel, the base of this class, has no line here: it declares no component name
    // and lends its fields through DescribeRide.
    Engine::ComponentType::Register<BikeControlPanel>();
    Engine::ComponentType::Register<TankControlPanel>();
    Engine::ComponentType::Register<Joystick>();
    Engine::ComponentType::Register<JoyPad>();
    Engine::ComponentType::Register<TouchPad>();
    Engine::ComponentType::Register<LookControlsSwitcher>();
    Engine::ComponentType::Register<Wheel>();
    Engine::ComponentType::Register<ButtonHandler>();
    Engine::ComponentType::Register<InputButton>();
    // This class, ButtonOnDown and ButtonOnUp are declared outside namespace Game; the plain names
    // still resolve because lookup goes on to the global namespace.
    Engine::ComponentType::Register<ControlButtonManager>();
    Engine::ComponentType::Register<ButtonOnDown>();
    Engine::ComponentType::Register<ButtonOnUp>();
    Engine::ComponentType::Register<KeyHint>();
    Engine::ComponentType::Register<TouchWidgetsSwitch>();
    Engine::ComponentType::Register<KeyHeldButton>();
}

} // namespace Game
