#pragma once
// The civilian driver of a traffic car, a pooled child of the car. For now only the type the vehicle body
// looks for: a car that carries one stays under the traffic's control; the driving comes with the traffic.
#include "engine/scene/ComponentType.h"

namespace Game {

class TrafficDriver : public Engine::Component {
    VANTAGE_COMPONENT("TrafficDriver")
public:
    template <class B> static void Describe(B&) {}
};

} // namespace Game
