#pragma once
// The achievement for dying in a given way. For now only its kinds of death, which the hero's death
// report carries; the achievement itself comes with the achievements.

namespace Game {

class SuicideAchievment {
public:
    enum class DethType { None = 0, Drowing = 1, Falling = 2, Explosion = 3, CarAccident = 4, Shooting = 5 };
};

} // namespace Game
