/*
 * Registers the menu, localisation and log component types with the engine, which has to happen
 * before scene data that names them is loaded.
 */
#include "ui/FrontEndTypes.h"

#include "ui/localization/ButtonClick.h"
#include "ui/localization/LocalizationImage.h"
#include "ui/localization/LocalizationText.h"
#include "ui/log/LogTypes.h"
#include "ui/menu/LoadSceneController.h"
#include "ui/menu/MenuPanelManager.h"
#include "ui/menu/MenuPreSetter.h"

namespace Game {

void RegisterFrontEndTypes() {
    Engine::ComponentType::Register<LoadSceneController>();
    Engine::ComponentType::Register<MenuPanelManager>();
    Engine::ComponentType::Register<MenuPreSetter>();
    Engine::ComponentType::Register<LocalizationText>();
    Engine::ComponentType::Register<LocalizationImage>();
    Engine::ComponentType::Register<ButtonClick>();
    // Log components have their own registration function, so new ones belong there.
    RegisterLogTypes();
}

} // namespace Game
