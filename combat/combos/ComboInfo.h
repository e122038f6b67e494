#pragma once
// One running combo as its listeners see it: what made the last counted kill, how many kills, and who died.
#include "combat/WeaponNameList.h"
#include "engine/scene/Ref.h"

namespace Game {

class HitEntity;

struct ComboInfo {
    Weapons::WeaponNameList WeaponNameInList = Weapons::WeaponNameList::None;
    int ComboMultiplier = 0;
    Engine::Ref<HitEntity> LastVictim;
};

} // namespace Game
