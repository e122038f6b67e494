/*
 * Polls the virtual buttons once per frame and turns each press into a call on the weapon
 * controller of its own object. The controller is looked up when the reference is empty, and
 * nothing is read while there is none or the hero is in a vehicle.
 */
#include "combat/WeaponInput.h"

#include <array>
#include <string>

#include "character/interaction/PlayerInteractionsManager.h"
#include "combat/WeaponController.h"
#include "ui/controls/Controls.h"

namespace Game {

namespace {
const std::array<std::string, WeaponInput::SlotButtons>& SlotButtonNames() {
    // Built on the first call and kept, so polling the slots creates no strings per frame.
    static const std::array<std::string, WeaponInput::SlotButtons> names = [] {
        std::array<std::string, WeaponInput::SlotButtons> n;
        for (int i = 0; i < WeaponInput::SlotButtons; ++i) n[static_cast<size_t>(i)] = WeaponInput::SlotButtonPrefix + std::to_string(i + 1);
        return n;
    }();
    return names;
}
} // namespace

void WeaponInput::OnFrame() {
    if (!Weapons) Weapons = GetComponent<Game::WeaponController>();
    Game::WeaponController* weapons = Weapons.get();
    if (!weapons) return;
    // In a vehicle the weapon is put away; the keys then belong to the vehicle.
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance(); interactions && interactions->inVehicle)
        return;
    if (Controls::GetButtonDown(ReloadButton)) weapons->Reload();
    const auto& names = SlotButtonNames();
    for (int i = 0; i < SlotButtons; ++i)
        if (Controls::GetButtonDown(names[static_cast<size_t>(i)])) weapons->ChooseSlot(i);
    const float scroll = Controls::GetAxis(ScrollAxis);
    // One wheel movement gives one step: readings of 0, 0.3, 0.5, 0 switch once, at 0.3, and the
    // axis must return to 0 before it can switch again.
    const bool scrolled = scroll != 0.f && lastScroll == 0.f;
    lastScroll = scroll;
    if (Controls::GetButtonDown(NextButton) || (scrolled && scroll > 0.f)) weapons->ChooseNextSlot(true);
    if (Controls::GetButtonDown(PreviousButton) || (scrolled && scroll < 0.f)) weapons->ChooseNextSlot(false);
}

} // namespace Game
