#pragma once
// Profile keys cleared with the player's progress: the value names of the stat list, the weapon
// name list and the quest profile list, in declaration order. They are stored data and never change.
#include <array>
#include <string_view>

namespace Game::ProfileKeys {

inline constexpr std::array<std::string_view, 23> StatsListNames{
    "none",
    "Health",
    "HealthRegeneration",
    "Stamina",
    "StaminaRegeneration",
    "DrivingMaxSpeed",
    "CarAcceleration",
    "MeleeWeaponDamage",
    "MeleeWeaponAttackSpeed",
    "ScatterBullets",
    "SpecialWeaponDamage",
    "SpecialWeaponStaminaCost",
    "SuperFlySpeedMult",
    "SuperFlySprintStaminaCost",
    "ExplosionDamageMult",
    "ExplosionForceMult",
    "BulletsDefence",
    "EnergyDefence",
    "ExplosionsDefence",
    "SpecialStat1",
    "SpecialStat2",
    "SpecialStat3",
    "CarHealth",
};

inline constexpr std::array<std::string_view, 30> WeaponNameListNames{
    "SuperKick", "Ability",      "Any",         "None",     "Fists",    "Baton",
    "Bat",       "SmallKnife",   "Crowbar",     "GolfClub", "Knife",    "Axe",
    "Glock",     "Magnum",       "DesertEagle", "Ak74",     "M4A1",     "PKM",
    "Shotgun",   "ShortShotgun", "SPAS",        "Uzi",      "Launcher", "Blaster",
    "Lasergun",  "Railgun",      "FLASH",       "RPG",      "Minigun",  "PlasmaBlades",
};

inline constexpr std::array<std::string_view, 2> QwestProfileListNames{"QwestStatus", "QwestArrow"};

} // namespace Game::ProfileKeys
