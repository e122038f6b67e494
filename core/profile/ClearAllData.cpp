/*
 * Two reset components whose operations both wipe the whole profile.
 */
#include "core/profile/ClearAllData.h"

#include "core/profile/BaseProfile.h"

namespace Game {

void ClearAllData::ClearAll() {
    BaseProfile::ClearProfile();
}

void ClearPrefsButton::Click() {
    BaseProfile::ClearProfile();
}

} // namespace Game
