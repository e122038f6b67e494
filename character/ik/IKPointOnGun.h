#pragma once
// The grip marker on the hero's guns.
#include "character/ik/GripPoint.h"
#include "character/ik/ShootinIKHandler.h"

namespace Game {

class IKPointOnGun : public GripPoint<ShootinIKHandler> {
    VANTAGE_COMPONENT("IKPointOnGun")
public:
    template <class B> static void Describe(B& t) { DescribeGrip(t); }
};

} // namespace Game
