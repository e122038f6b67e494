/*
 * Hands the component types of the combat extras to Engine::ComponentType in one straight run,
 * with no branches, no result and no state kept here. Each type is named as a template argument,
 * so adding one takes both a line in the function and the include of its header above.
 */
#include "combat/FightExtrasTypes.h"

#include "combat/areas/DamageOverTimeArea.h"
#include "combat/areas/EffectArea.h"
#include "combat/combos/ComboManager.h"
#include "combat/combos/RewardComboEffects.h"
#include "combat/combos/SpecialWeaponComboController.h"
#include "combat/combos/StatComboEffects.h"
#include "combat/effects/DPSMeter.h"
#include "combat/effects/PostEffectDrawingCrosshatch.h"
#include "combat/effects/SmallEffectHelpers.h"
#include "combat/special/EnergyAmmoRangedWeapon.h"
#include "combat/special/FireEyes.h"
#include "combat/special/MinigunRangedWeapon.h"
#include "engine/scene/ComponentType.h"

namespace Game {

// The header that declares this function includes nothing, so code that calls it does not come to
// depend on the combo, area and weapon classes pulled in here.
void RegisterFightExtrasTypes() {
    using Engine::ComponentType;
    ComponentType::Register<ComboManager>();
    ComponentType::Register<CombosPlaceholder>();
    ComponentType::Register<BaseComboEffect>();
    ComponentType::Register<SpeedBurstCombo>();
    ComponentType::Register<DamageBurstCombo>();
    ComponentType::Register<DefenceBurstCombo>();
    ComponentType::Register<ImuneToFallCombo>();
    ComponentType::Register<HPRegenCombo>();
    ComponentType::Register<ExperienceBurstCombo>();
    ComponentType::Register<EnrageCombo>();
    ComponentType::Register<SpecialWeaponComboController>();
    // Weapons, Particles and PostEffect are found as namespaces inside Game, so these names need
    // no Game:: in front.
    ComponentType::Register<Weapons::EnergyAmmoRangedWeapon>();
    ComponentType::Register<Weapons::MinigunRangedWeapon>();
    ComponentType::Register<Weapons::FireEyes>();
    ComponentType::Register<EffectArea>();
    ComponentType::Register<EffectGrowingArea>();
    ComponentType::Register<DamageOverTimeArea>();
    ComponentType::Register<Particles::EmitOnEnable>();
    ComponentType::Register<Particles::FadeOutParticles>();
    ComponentType::Register<Particles::DelayedDisableObject>();
    ComponentType::Register<TurnOffIn10sec>();
    ComponentType::Register<SkyboxRotate>();
    ComponentType::Register<PostEffect::PostEffectDrawingCrosshatch>();
    ComponentType::Register<DPSMeter>();
}

} // namespace Game
