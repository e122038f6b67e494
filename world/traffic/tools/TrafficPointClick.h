#pragma once
// Placing road and sidewalk nodes one after another: remembers what was placed so the last one can
// be taken back or have its links cleared.
#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "world/traffic/Node.h"

namespace Game::Traffic {

class TrafficPointClick : public Engine::Component {
    VANTAGE_COMPONENT("TrafficPointClick")
public:
    // The editor's choices, shared by every placing tool.
    static inline bool SelectCarTraffic = false;
    static inline bool SelectPedestrianTraffic = false;
    static inline bool SelectPedestrianNodeNet = false;
    static inline int netLenth = 5;
    static inline float distanceBetweenNodes = 10;
    static inline bool connectNextNode = true;

    Engine::Ref<Node> CarsNode;       // the last road node placed
    Engine::Ref<Node> PedestrainNode; // the last sidewalk node placed
    bool CarTrafficSelected = false;
    bool PedestrianTrafficSelected = false;
    bool PedestrianNodeNetSelected = false;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5;
    bool ConnectNextNode = true;
    std::string DeleteLastPoint, ClearLastPoint;            // button labels
    std::vector<Engine::Ref<Engine::SceneObject>> tmpArray; // the node objects placed, in order
    std::vector<Engine::Ref<Engine::SceneObject>> pedestrianList;

    ~TrafficPointClick() override;

    // The registered tool, else the scene's; none (with an error line) when the scene has none.
    static TrafficPointClick* Instance();

    // Takes the last placed node back: destroys it at once and makes the one before it the last.
    void CtrlZ();
    void ClearLastLinks();

    void OnCreate() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("CarsNode", &TrafficPointClick::CarsNode);
        t.Field("PedestrainNode", &TrafficPointClick::PedestrainNode);
        t.Field("CarTrafficSelected", &TrafficPointClick::CarTrafficSelected);
        t.Field("PedestrianTrafficSelected", &TrafficPointClick::PedestrianTrafficSelected);
        t.Field("PedestrianNodeNetSelected", &TrafficPointClick::PedestrianNodeNetSelected);
        t.Field("NodeNetLenth", &TrafficPointClick::NodeNetLenth);
        t.Field("DistanceBetweenNodes", &TrafficPointClick::DistanceBetweenNodes);
        t.Field("ConnectNextNode", &TrafficPointClick::ConnectNextNode);
        t.Field("DeleteLastPoint", &TrafficPointClick::DeleteLastPoint);
        t.Field("ClearLastPoint", &TrafficPointClick::ClearLastPoint);
        t.Field("tmpArray", &TrafficPointClick::tmpArray);
        t.Operation("CtrlZ", &TrafficPointClick::CtrlZ);
        t.Operation("ClearLastLinks", &TrafficPointClick::ClearLastLinks);
    }

private:
    static inline TrafficPointClick* instance = nullptr;
};

} // namespace Game::Traffic
