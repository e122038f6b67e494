/*
 * Passes the click on to ChangeLanguage, which switches the stored language.
 */
#include "ui/localization/ButtonClick.h"

#include "ui/localization/LocalizationManager.h"

namespace Game {

void ButtonClick::onChangeLangClick() {
    ChangeLanguage();
}

} // namespace Game
