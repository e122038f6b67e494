/*
 * Builds the light groups as JSON templates, stands them on the junctions and makes the pole and
 * lamp meshes. LightGroupTemplate composes four arms and two lights, and the lights refer to the
 * arms' lamps and blockers by name path. PlaceLights has the generator set out the loaded
 * templates, then Fit moves each group's parts to its junction's measures and drops the arms the
 * junction lacks. Template and fitting share the same name tables and position helpers, so object
 * names and offsets have to stay in step on both sides.
 */
#include "tools/city/TrafficLights.h"

#include <cmath>

#include "engine/physics/Colliders.h"
#include "engine/scene/SceneLoader.h"
#include "world/traffic/TrafficLight.h"
#include "world/traffic/tools/TrafficLightsGenerator.h"

namespace City {
namespace {

// Indexed by Direction, both to name the arms and to find them again in Fit, so the order has to
// follow the enum's values.
const char* const kArmNames[] = {"North", "East", "South", "West"};
const char* const kLampNames[] = {"Red", "Yellow", "Green"};
// Seconds each colour shows; the end colours are halved by the light, one half at each end of its cycle.
const float kLampTimes[] = {20, 3, 20};
constexpr float kPoleFromKerb = 0.6f, kBlockerDepth = 1.f, kBlockerHeight = 2.f;
// Measured from the pole's foot. The steps of 0.25 leave 0.03 between lamps that are 0.22 high.
constexpr float kLampHeights[] = {3.3f, 3.05f, 2.8f};
constexpr float kLampFront = 0.18f;

float Yaw(Direction d) {
    return 90.f * static_cast<float>(d);
}

// In an arm's frame (z along the arm, away from the junction) the lanes coming in lie at negative x.
Vector3 PoleAt(const Arm& arm) {
    return {-(arm.halfWidth + kPoleFromKerb), 0, arm.edge + kPoleFromKerb};
}
// The box ends at arm.stop and reaches one metre back towards the junction: with halfWidth 5 and
// stop 9 its middle is at (-2.5, 1, 8.5).
Vector3 BlockerAt(const Arm& arm) {
    return {-arm.halfWidth * 0.5f, kBlockerHeight * 0.5f, arm.stop - kBlockerDepth * 0.5f};
}
// A tenth of a metre stays free at each side: for halfWidth 5 the box is 4.8 wide and spans x from
// -4.9 to -0.1, so it keeps off the lanes going out.
Vector3 BlockerSize(const Arm& arm) {
    return {arm.halfWidth - 0.2f, kBlockerHeight, kBlockerDepth};
}

OrderedJson V(const Vector3& v) {
    return OrderedJson::array({v.x, v.y, v.z});
}

OrderedJson ArmJson(Direction d, const LightAssets& a) {
    // Laid out for two ten-metre streets: the fitting moves pole and box to each junction's own.
    Arm street;
    street.halfWidth = 5;
    street.edge = 5;
    street.stop = 5 + kStopAfterZebra;
    // The lamps become children of the pole, so they follow when Fit moves it and need no fitting
    // of their own.
    OrderedJson lamps = OrderedJson::array();
    for (int c = 0; c < 3; ++c)
        lamps.push_back({{"name", kLampNames[c]},
                         {"position", V({0, kLampHeights[c], kLampFront})},
                         {"components", OrderedJson::array({{{"type", "MeshRenderer"},
                                                             {"mesh", a.lampMesh},
                                                             {"material", a.lampMaterial[c]}}})}});
    OrderedJson pole{
        {"name", "Pole"},
        {"layer", "SimpleStaticObject"},
        {"static", true},
        {"position", V(PoleAt(street))},
        {"components",
         OrderedJson::array(
             {{{"type", "MeshRenderer"}, {"mesh", a.poleMesh}, {"material", a.poleMaterial}},
              {{"type", "BoxCollider"}, {"center", V({0, 1.8f, 0})}, {"size", V({0.3f, 3.6f, 0.3f})}}})},
        {"children", lamps}};
    OrderedJson blocker{{"name", "Blocker"},
                        {"layer", kObstacleLayer},
                        {"static", true},
                        {"position", V(BlockerAt(street))},
                        {"components", OrderedJson::array({{{"type", "BoxCollider"},
                                                            {"isTrigger", true},
                                                            {"size", V(BlockerSize(street))}}})}};
    return {{"name", kArmNames[d]},
            {"rotation", V({0, Yaw(d), 0})},
            {"children", OrderedJson::array({pole, blocker})}};
}

// Makes one light that drives arms a and b together. For north and south, the red entry lists
// North/Pole/Red, South/Pole/Red and both blockers, while the green entry lists just its two
// lamps.
OrderedJson LightJson(const char* name, bool redFirst, Direction a, Direction b) {
    OrderedJson entries = OrderedJson::array();
    for (int c = 0; c < 3; ++c) {
        OrderedJson objects = OrderedJson::array();
        for (Direction d : {a, b})
            objects.push_back(std::string(kArmNames[d]) + "/Pole/" + kLampNames[c]);
        if (c != 2) // drivers stop through red and through yellow
            for (Direction d : {a, b})
                objects.push_back(std::string(kArmNames[d]) + "/Blocker");
        entries.push_back(
            {{"TrafficLight", kLampNames[c]}, {"ActiveTime", kLampTimes[c]}, {"Objects", objects}});
    }
    return {{"name", name},
            {"components",
             OrderedJson::array(
                 {{{"type", "TrafficLight"}, {"RedFirst", redFirst}, {"LightAndObjects", entries}}})}};
}

// Arms are found by name, so one the group doesn't have is skipped. Positions are in the arm's own
// frame, which is why the same helpers serve all directions once the arm is turned.
void Fit(Engine::SceneObject& group, const Junction& j, Engine::Scene& scene) {
    for (Direction d : kDirections) {
        Engine::Transform* armT = group.transform().Find(kArmNames[d]);
        if (!armT) continue;
        const Arm& arm = j.arms[d];
        if (!arm.exists) {
            // Destroyed at once, so that the arm is already gone when PlaceLights writes the
            // container out.
            scene.DestroyImmediate(&armT->gameObject());
            continue;
        }
        armT->SetLocalRotation(Engine::Math::Euler(0, Yaw(d), 0));
        if (Engine::Transform* pole = armT->Find("Pole")) pole->SetLocalPosition(PoleAt(arm));
        if (Engine::Transform* blocker = armT->Find("Blocker")) {
            blocker->SetLocalPosition(BlockerAt(arm));
            if (auto* box = blocker->gameObject().GetComponent<Engine::BoxCollider>())
                box->size = BlockerSize(arm);
        }
    }
}

} // namespace

OrderedJson LightGroupTemplate(const std::string& name, const LightAssets& assets) {
    OrderedJson children = OrderedJson::array();
    for (Direction d : kDirections)
        children.push_back(ArmJson(d, assets));
    // The two lights of a crossing run half a cycle apart: one for the roads along z, one along x.
    children.push_back(LightJson("Along Z", false, kNorth, kSouth));
    children.push_back(LightJson("Along X", true, kEast, kWest));
    return {{"name", name}, {"static", true}, {"children", children}};
}

OrderedJson PlaceLights(Engine::Scene& scene, Engine::TemplateLibrary& templates, const TrafficNetwork& net,
                        int& count) {
    Engine::SceneObject* tool = scene.CreateObject("Lights Tool");
    auto* generator = tool->AddComponent<Game::Traffic::TrafficLightsGenerator>();
    generator->VehicleNodesContainer = net.vehicleNodes;
    generator->FourthTrafficLights = templates.Load(kLightsFour);
    generator->TripleTrafficLights = templates.Load(kLightsThree);
    generator->GenerateTrafficLightsPacks();

    Engine::SceneObject* container = generator->trafficLightsContainer.get();
    count = container->transform().childCount();
    // Walks a copy of the child list, so the loop doesn't depend on the live one while Fit
    // destroys objects.
    for (Engine::Transform* t : std::vector<Engine::Transform*>(container->transform().children())) {
        const std::string& name = t->gameObject().name();
        // A group's name up to its last underscore is the road node's name, the key of junctionOf:
        // "A x B_2" gives "A x B". A name without an underscore is looked up whole, and a group
        // with no match keeps the template's layout.
        const auto junction = net.junctionOf.find(name.substr(0, name.rfind('_')));
        if (junction != net.junctionOf.end()) Fit(t->gameObject(), *junction->second, scene);
    }
    generator->ClearTrafficLightsLinks();
    container->isStatic = true;
    // Written after the fitting and the clearing of links, so the template holds their result, and
    // before the tool that made the groups is destroyed.
    OrderedJson out = WriteTemplate(*container);
    scene.DestroyImmediate(tool);
    return out;
}

std::shared_ptr<Mesh> BuildLightPole() {
    auto m = std::make_shared<Mesh>();
    const Color pole(0.32f, 0.33f, 0.35f), housing(0.12f, 0.12f, 0.13f);
    AddBlock(*m, {-0.07f, 0, -0.07f}, {0.07f, 2.6f, 0.07f}, pole);
    AddBlock(*m, {-0.18f, 2.6f, -0.15f}, {0.18f, 3.55f, 0.15f}, housing);
    // The lamps' dark glass, lit over by the lamp of the colour showing.
    const Color glass[] = {{0.25f, 0.05f, 0.04f}, {0.25f, 0.2f, 0.04f}, {0.04f, 0.2f, 0.08f}};
    // Each glass stands out from the housing's front at z 0.15 to 0.165, where the back of the
    // lamp begins.
    for (int c = 0; c < 3; ++c)
        AddBlock(*m, {-0.1f, kLampHeights[c] - 0.1f, 0.15f}, {0.1f, kLampHeights[c] + 0.1f, 0.165f},
                 glass[c]);
    return m;
}

// Centred on its origin, with 0.015 of depth either way: placed at kLampFront its back is at
// 0.165, flush with the glass, and its 0.22 square covers the glass's 0.2.
std::shared_ptr<Mesh> BuildLamp() {
    auto m = std::make_shared<Mesh>();
    AddBlock(*m, {-0.11f, -0.11f, -0.015f}, {0.11f, 0.11f, 0.015f}, Color::White());
    return m;
}

} // namespace City
