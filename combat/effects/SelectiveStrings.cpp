/*
 * Holds fixed lists of the strings that may be chosen for effects, weapon types, phases and marks,
 * and looks them up by list name. The accessors hand out views of constant tables, Find maps a
 * name to one of them, and Contains searches the list that Find returns. The two choice functions
 * at the end each keep one attribute made with such a list name.
 */
#include "combat/effects/SelectiveStrings.h"

#include <algorithm>
#include <array>

namespace Game::Weapons {

namespace {

// In the order of the effects manager's key table.
constexpr std::array<std::string_view, 46> kVisualEffect = {
    "None",
    "Shot_Tracer/Bullet/Bullet_Light",
    "Shot_Tracer/Bullet/Bullet_Medium",
    "Shot_Tracer/Bullet/Bullet_Heavy",
    "Shot_Tracer/Laser/Laser_Light",
    "Shot_Tracer/Laser/Laser_Medium",
    "Shot_Tracer/Lined_Tracer/Laser_Light",
    "Shot_Tracer/Lined_Tracer/Laser_Medium",
    "Shot_Tracer/Lined_Tracer/Laser_Heavy",
    "Muzzle_Effect/Simple_Fire/Fire_Light",
    "Muzzle_Effect/Simple_Fire/Fire_Medium",
    "Muzzle_Effect/Simple_Fire/Fire_Heavy",
    "Muzzle_Effect/Launching/Ejection_Launcher",
    "Muzzle_Effect/Launching/Ejection_Canon",
    "Muzzle_Effect/Laser/Laser_Light",
    "Muzzle_Effect/Laser/Laser_Medium",
    "Muzzle_Effect/Laser/Laser_Heavy",
    "Hit_Effect/Blood",
    "Hit_Effect/Sparks",
    "Explosion/Simple_Explosion/Explosion_Small",
    "Explosion/Simple_Explosion/Explosion_Medium",
    "Explosion/Simple_Explosion/Explosion_Large",
    "Explosion/Plasma_Explosion/Plasma_Small",
    "Explosion/Plasma_Explosion/Plasma_Medium",
    "Explosion/Plasma_Explosion/Plasma_Large",
    "Explosion/Landing_Explosion/Landing_Small",
    "Explosion/Landing_Explosion/Landing_Medium",
    "Explosion/Landing_Explosion/Landing_Large",
    "Object_Based/Character_Based/Level_Up/Small",
    "Object_Based/Character_Based/Level_Up/Big",
    "Object_Based/Character_Based/Water/Swim_Medium",
    "Object_Based/Character_Based/Enrage",
    "Object_Based/Vehicle_Based/Tank_Wheel_Dust",
    "Object_Based/Vehicle_Based/Water/Splash_Big",
    "Phased_Effect/Engine_Fire/Car",
    "Phased_Effect/Engine_Fire/Tank",
    "Phased_Effect/Engine_Fire/Helicopter",
    "Phased_Effect/Engine_Exhaust/Car",
    "Phased_Effect/Engine_Exhaust/Tank",
    "Phased_Effect/Engine_Exhaust/Helicopter",
    "Trailed_Effect/Projectile_Trail/Projectile_Light",
    "Trailed_Effect/Projectile_Trail/Projectile_Medium",
    "Trailed_Effect/Projectile_Trail/Projectile_Heavy",
    "Trailed_Effect/Item_Effect/Rocket_Suit/Boots_Fire",
    "Trailed_Effect/Item_Effect/Rocket_Suit/Boots_Smoke",
    "Trailed_Effect/Item_Effect/Rocket_Suit/Gloves_Fire",
};
// The size is written out, so it has to change along with the entries: too many do not compile,
// while too few leave empty strings at the end that Contains would accept as values.
constexpr std::array<std::string_view, 5> kWeaponTypeTag = {"None", "Pistol", "Rifle", "Shotgun", "Minigun"};
constexpr std::array<std::string_view, 8> kPhase = {"None",        "Damage/Low",   "Damage/Medium", "Damage/High",
                                                    "Damage/Critical", "Smoke/Light", "Smoke/Medium",  "Smoke/Heavy"};
constexpr std::array<std::string_view, 6> kMarkType = {"None", "Pickup", "Kill", "Enter", "Exit", "Use"};

} // namespace

// The spans point into tables that live as long as the program, so callers may keep them and
// nothing is copied.
std::span<const std::string_view> SelectiveStringTagsContainer::VisualEffect() { return kVisualEffect; }
std::span<const std::string_view> SelectiveStringTagsContainer::WeaponTypeTag() { return kWeaponTypeTag; }
std::span<const std::string_view> SelectiveStringTagsContainer::Phase() { return kPhase; }
std::span<const std::string_view> SelectiveStringTagsContainer::MarkType() { return kMarkType; }

// Names must match exactly, case included. An unknown name gives an empty span, not an error, so
// callers can loop over the result without a check.
std::span<const std::string_view> SelectiveStringTagsContainer::Find(std::string_view listName) {
    if (listName == "VisualEffect") return VisualEffect();
    if (listName == "WeaponTypeTag") return WeaponTypeTag();
    if (listName == "Phase") return Phase();
    if (listName == "MarkType") return MarkType();
    return {};
}

// Compares whole entries: in VisualEffect "Hit_Effect/Blood" is found but "Blood" is not. "None"
// is an entry of every list and so counts as contained. False can mean a missing value or an
// unknown list name.
bool SelectiveStringTagsContainer::Contains(std::string_view listName, std::string_view value) {
    const auto list = Find(listName);
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The attribute is built on the first call and the same object is returned from then on, so the
// reference stays valid. Its name is spelled as Find expects it; renaming the list means changing
// both.
const SelectiveStringAttribute& SelectiveStringTest::VisualEffectTypeChoices() {
    static const SelectiveStringAttribute attribute("VisualEffect");
    return attribute;
}

const SelectiveStringAttribute& SelectiveStringTest::WeaponTypeChoices() {
    static const SelectiveStringAttribute attribute("WeaponTypeTag");
    return attribute;
}

} // namespace Game::Weapons
