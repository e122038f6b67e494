/*
 * Kinds of damage that hits carry and defence tables distinguish.
 */
#pragma once

namespace Game {

enum class DamageType {
    Instant = 0,
    MeleeHit = 1,
    Bullet = 2,
    Explosion = 3,
    Water = 4,
    Collision = 5,
    Energy = 6
};

} // namespace Game
