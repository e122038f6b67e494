/*
 * Tracks the live tank panel in instance_: creation sets it, destruction clears it, and Instance()
 * throws while it is null.
 */
#include "ui/controls/panels/TankControlPanel.h"

#include <stdexcept>

namespace Game {

TankControlPanel::~TankControlPanel() {
    // A newer panel may have taken the slot; its entry must survive this one's destruction.
    if (instance_ == this) instance_ = nullptr;
}

TankControlPanel& TankControlPanel::Instance() {
    if (!instance_) throw std::logic_error(kNotInitializedError);
    return *instance_;
}

void TankControlPanel::OnCreate() {
    instance_ = this;
}

} // namespace Game
