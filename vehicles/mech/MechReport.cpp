/*
 * Builds a JSON object with one entry per mech found in the scene, keyed by the object's name.
 * MechReport reads each mech's transform, controller, animator and gun controller, and passes the
 * last to GunsOf, which describes each weapon through Cartridge. Parts that are absent become null
 * or false, so the keys stay the same for every mech. Nothing is changed in the scene.
 */
#include "vehicles/mech/MechReport.h"

#include "combat/RangeWeaponProjectile.h"
#include "combat/RangedWeapon.h"
#include "engine/scene/Scene.h"
#include "vehicles/mech/DrivableMech.h"
#include "vehicles/mech/MechAnimationController.h"
#include "vehicles/mech/MechController.h"
#include "vehicles/mech/MechGunController.h"

namespace Game::Mech {

namespace {

nlohmann::json Vec(const Engine::Vector3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

nlohmann::json Cartridge(const Weapons::RangedWeapon* w) {
    if (!w) return nullptr;
    // A braced list of pairs that each start with a string becomes a JSON object, not an array.
    return {{"cartridge", w->AmmoInCartridgeCount()}, {"capacity", w->AmmoCartridgeCapacity}};
}

nlohmann::json GunsOf(const MechGunController& guns) {
    nlohmann::json g;
    g["gun1"] = Cartridge(guns.Gun(0));
    g["gun2"] = Cartridge(guns.Gun(1));
    const Weapons::RangeWeaponProjectile* launcher = guns.Launcher();
    g["launcher"] = Cartridge(launcher);
    // Both branches are wrapped as json because the conditional needs one common type.
    g["reload"] = launcher ? nlohmann::json(launcher->GetRechargeStatus()) : nlohmann::json(nullptr);
    return g;
}

} // namespace

nlohmann::json MechReport(const Engine::Scene& scene) {
    nlohmann::json mechs = nlohmann::json::object();
    for (DrivableMech* mech : scene.FindObjectsOfType<DrivableMech>()) {
        nlohmann::json m;
        m["position"] = Vec(mech->transform().position());
        m["forward"] = Vec(mech->transform().forward());
        m["euler"] = Vec(mech->transform().eulerAngles());
        const auto* controller = dynamic_cast<const MechController*>(mech->Controller());
        // True only for a MechController or a class derived from it; no controller, or one of
        // another kind, counts as not driven.
        m["driven"] = controller != nullptr;
        m["initialized"] = controller && controller->IsInitialized;
        const MechAnimationController* animation = mech->AnimationController.get();
        const Engine::Animator* animator = animation ? animation->animator() : nullptr;
        m["animating"] = animator && animator->isActiveAndEnabled();
        m["guns"] = mech->GunController() ? GunsOf(*mech->GunController()) : nlohmann::json(nullptr);
        // Mechs that share a name share a key, so the last one found replaces the earlier ones.
        mechs[mech->gameObject().name()] = m;
    }
    return mechs;
}

} // namespace Game::Mech
