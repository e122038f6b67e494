/*
 * Enters the weapon-related classes into the engine's registries by type, through one function
 * with no state of its own. Scene components go to ComponentType, while the animator behaviour
 * goes to StateBehaviourRegistry.
 */
#include "combat/WeaponComponentTypes.h"

#include "combat/AmmoManager.h"
#include "combat/DialogSlotHelpers.h"
#include "combat/ExplosionSFX.h"
#include "combat/MeleeHitAssistant.h"
#include "combat/MeleeWeapon.h"
#include "combat/RangeWeaponProjectile.h"
#include "combat/RangedWeapon.h"
#include "combat/WeaponController.h"
#include "combat/WeaponInput.h"
#include "combat/WeaponManager.h"
#include "combat/effects/LineController.h"
#include "combat/effects/ParticleSystemsPack.h"
#include "combat/effects/SelectiveStrings.h"
#include "combat/effects/SpeedEffect.h"
#include "combat/effects/TriggerableVFX.h"
#include "combat/effects/VfxKinds.h"
#include "combat/effects/VisualEffectsManager.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/scene/ComponentType.h"

namespace Game {

// The list mixes classes of Game, such as WeaponController, with classes of Game::Weapons, such as
// RangedWeapon. The local using directive lets both be named without a qualifier and keeps that
// convenience inside this function.
void RegisterWeaponComponentTypes() {
    using namespace Weapons;
    // Weapon itself is not listed: its Attack overloads are pure virtual, so no object of it can
    // be made, and concrete kinds such as RangedWeapon and MeleeWeapon stand here instead.
    Engine::ComponentType::Register<RangedWeapon>();
    Engine::ComponentType::Register<RangeWeaponProjectile>();
    Engine::ComponentType::Register<ExplosionSFX>();
    Engine::ComponentType::Register<MeleeWeapon>();
    Engine::ComponentType::Register<MeleeDamageTrigger>();
    Engine::ComponentType::Register<WeaponController>();
    Engine::ComponentType::Register<WeaponInput>();
    Engine::ComponentType::Register<AmmoManager>();
    Engine::ComponentType::Register<JointAmmoContainer>();
    Engine::ComponentType::Register<EnergyAmmoContainer>();
    Engine::ComponentType::Register<WeaponManager>();
    Engine::ComponentType::Register<UIWeaponHelper>();
    Engine::ComponentType::Register<DialogWeaponSlotHelper>();
    Engine::ComponentType::Register<DialogSuperpowerSlotHelper>();
    Engine::ComponentType::Register<LineController>();
    Engine::ComponentType::Register<ParticleSystemsPack>();
    Engine::ComponentType::Register<LineControllersPack>();
    Engine::ComponentType::Register<BaseVFX>();
    Engine::ComponentType::Register<LinedVFX>();
    Engine::ComponentType::Register<PhasedVFX>();
    Engine::ComponentType::Register<TracerVFX>();
    Engine::ComponentType::Register<TrailedVFX>();
    Engine::ComponentType::Register<ExtendedVFX>();
    Engine::ComponentType::Register<Effect>();
    Engine::ComponentType::Register<VisualEffectsManager>();
    Engine::ComponentType::Register<TriggerableVFX>();
    Engine::ComponentType::Register<VFXTriggerableOnFly>();
    Engine::ComponentType::Register<SpeedEffect>();
    Engine::ComponentType::Register<SelectiveStringTest>();
    // A state behaviour goes to a separate registry, under the name held in its own TypeName
    // constant.
    Engine::StateBehaviourRegistry::Register<MeleeHitAssistant>(MeleeHitAssistant::TypeName);
}

} // namespace Game
