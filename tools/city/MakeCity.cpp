// Writes the demo city into assets/: the City template, its meshes, textures and materials, the road and
// sidewalk graphs, the traffic-light groups and the traffic manager that reads the graphs.
//   make_city [assets folder] [--seed N]
// Everything under meshes/city, textures/city and materials/city is this program's and is written afresh;
// the same seed gives the same files.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/EngineTypes.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneLoader.h"
#include "tools/city/CityLayout.h"
#include "tools/city/CityMeshes.h"
#include "tools/city/CityTextures.h"
#include "tools/city/GroundMeshes.h"
#include "tools/city/Junctions.h"
#include "tools/city/StreetMarkings.h"
#include "tools/city/StreetProps.h"
#include "tools/city/TrafficLights.h"
#include "tools/city/TrafficNetwork.h"
#include "world/WorldTypes.h"

namespace {

using City::Area;
using City::Block;
using Engine::Color;
using Engine::Mesh;
using Engine::Vector3;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr const char* kTemplate = "templates/world/City.json";
constexpr const char* kTrafficTemplate = "templates/world/Traffic.json";
constexpr const char* kVehicleMap = "roads/VehicleMap.json";
constexpr const char* kPedestrianMap = "roads/PedestrianMap.json";
constexpr uint32_t kDefaultSeed = 19;
constexpr const char* kMeshes = "meshes/city";
constexpr const char* kTextures = "textures/city";
constexpr const char* kMaterials = "materials/city";

const Vector3 kTreeCollider(1.2f, City::kTreeHeight, 1.2f);

double Round(double v) {
    const double r = std::round(v * 1e4) / 1e4;
    return r == 0 ? 0.0 : r;
}
Json Vec(const Vector3& v) {
    return Json::array({Round(v.x), Round(v.y), Round(v.z)});
}

std::string Slug(const std::string& name) {
    std::string s;
    for (char c : name)
        s += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class Writer {
public:
    explicit Writer(fs::path assets) : assets_(std::move(assets)) {
        for (const char* folder : {kMeshes, kTextures, kMaterials}) {
            fs::remove_all(assets_ / folder);
            fs::create_directories(assets_ / folder);
        }
        fs::create_directories(assets_ / "roads");
        fs::create_directories(assets_ / "templates/world");
    }

    std::string Mesh(const std::string& name, const Engine::Mesh& mesh) {
        const std::string path = std::string(kMeshes) + "/" + Slug(name) + ".json";
        Text(path, mesh.ToJson(4).dump() + "\n");
        return path;
    }
    std::string Texture(const std::string& name, const City::Canvas& canvas) {
        const std::string path = std::string(kTextures) + "/" + name + ".png";
        if (!canvas.WritePng((assets_ / path).string())) Fail(path);
        ++files_;
        return path;
    }
    std::string Material(const std::string& name, const Json& material) {
        const std::string path = std::string(kMaterials) + "/" + name + ".json";
        Text(path, material.dump(1) + "\n");
        return path;
    }
    void Text(const std::string& path, const std::string& text) {
        std::ofstream out(assets_ / path);
        out << text;
        if (!out) Fail(path);
        ++files_;
    }
    int files() const { return files_; }
    bool failed() const { return failed_; }

private:
    void Fail(const std::string& path) {
        std::fprintf(stderr, "make_city: could not write %s\n", path.c_str());
        failed_ = true;
    }
    fs::path assets_;
    int files_ = 0;
    bool failed_ = false;
};

Json Lit(const Color& colour, const std::string& texture = "", bool transparent = false) {
    Json m{{"shader", "Lit"}, {"color", {colour.r, colour.g, colour.b, colour.a}}};
    if (!texture.empty()) m["mainTexture"] = texture;
    if (transparent) m["renderMode"] = "Transparent";
    return m;
}

Json Renderer(const std::string& mesh, const std::string& material) {
    return {{"type", "MeshRenderer"}, {"mesh", mesh}, {"material", material}};
}

// A solid piece of the city: seen, stood on and bumped into.
Json Solid(const std::string& name, const char* layer, const Vector3& position, const Vector3& scale,
           Json renderer) {
    return {
        {"name", name},        {"layer", layer},
        {"static", true},      {"position", Vec(position)},
        {"scale", Vec(scale)}, {"components", Json::array({std::move(renderer), {{"type", "BoxCollider"}}})}};
}

// Only seen: paint, paving and grass lie over the colliding ground.
Json Visual(const std::string& name, const Vector3& position, Json renderer) {
    return {{"name", name},
            {"static", true},
            {"position", Vec(position)},
            {"components", Json::array({std::move(renderer)})}};
}

Vector3 Centre(const Area& a, float y) {
    return {(a.x0 + a.x1) * 0.5f, y, (a.z0 + a.z1) * 0.5f};
}

City::Facade FacadeOf(const City::Building& b, size_t index) {
    if (b.tower) return b.size.y >= 16 ? City::Facade::Glass : City::Facade::Concrete;
    return index % 2 ? City::Facade::Plaster : City::Facade::Brick;
}

const char* TreeKindName(City::TreeKind kind) {
    switch (kind) {
    case City::TreeKind::Round:
        return "round";
    case City::TreeKind::Tall:
        return "tall";
    case City::TreeKind::Conifer:
        return "conifer";
    }
    return "";
}

// The layer names of the project, which the templates written here name their objects' layers by.
void LoadLayers(const fs::path& assets) {
    std::ifstream in(assets / "project.json");
    const Json project = Json::parse(in, nullptr, false);
    if (project.is_object() && project.contains("layers"))
        for (const auto& [index, name] : project["layers"].items())
            Engine::Layers::SetName(std::stoi(index), name.get<std::string>());
}

} // namespace

int main(int argc, char** argv) {
    fs::path assets = VANTAGE_ASSETS_DIR;
    uint32_t seed = kDefaultSeed;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<uint32_t>(std::stoul(argv[++i]));
        else
            assets = arg;
    }
    Writer out(assets);
    LoadLayers(assets);
    const City::CityPlan plan = City::MakePlan(seed);
    Json children = Json::array();

    // Pictures and the materials that show them.
    std::map<City::Facade, std::string> facades;
    for (City::Facade f : City::kFacades) {
        const std::string name = std::string("facade_") + City::FacadeName(f);
        facades[f] = out.Material(name, Lit(Color::White(), out.Texture(name, City::PaintFacade(f))));
    }
    const std::string asphalt =
        out.Material("asphalt", Lit(Color::White(), out.Texture("asphalt", City::PaintAsphalt())));
    const std::string paving =
        out.Material("paving", Lit(Color::White(), out.Texture("paving", City::PaintPaving())));
    const std::string promenade =
        out.Material("promenade", Lit(Color::White(), out.Texture("promenade", City::PaintPromenade())));
    const std::string grass =
        out.Material("grass", Lit(Color::White(), out.Texture("grass", City::PaintGrass())));
    const std::string painted = out.Material("painted", Lit(Color::White())); // colours are the mesh's own
    const std::string water = out.Material("water", Lit(Color(0.16f, 0.38f, 0.52f, 0.72f), "", true));
    const std::string lakeWall = out.Material("lake_wall", Lit(Color(0.56f, 0.54f, 0.5f)));
    const std::string lakeBed = out.Material("lake_bed", Lit(Color(0.2f, 0.23f, 0.19f)));

    // The ground the hero walks on, as it always was: four slabs round the lake's hole.
    const struct {
        const char* name;
        Vector3 position, scale;
    } grounds[] = {{"Ground West", {-35, -0.5f, 80}, {130, 1, 360}},
                   {"Ground East", {80, -0.5f, 80}, {40, 1, 360}},
                   {"Ground South", {45, -0.5f, -70}, {30, 1, 60}},
                   {"Ground North", {45, -0.5f, 125}, {30, 1, 270}},
                   // The districts and roads round the first one.
                   {"Ground Far West", {-139, -0.5f, 82}, {78, 1, 392}},
                   {"Ground Far East", {139, -0.5f, 82}, {78, 1, 392}},
                   {"Ground Far South", {0, -0.5f, -107}, {200, 1, 14}},
                   {"Ground Far North", {0, -0.5f, 269}, {200, 1, 18}}};
    for (const auto& g : grounds)
        children.push_back(
            Solid(g.name, "Ground", g.position, g.scale,
                  Renderer(out.Mesh(g.name, *City::GroundSlab(plan, g.position, g.scale)), asphalt)));

    // The lake: floor and walls below the street, and the water volume the swimming hero floats in.
    const Area& lake = plan.lake;
    const Vector3 lakeCentre = Centre(lake, 0);
    const float lakeX = lake.width() - 2, lakeZ = lake.depth() - 2;
    children.push_back(Solid("Lake Floor", "Ground", {lakeCentre.x, -6.5f, lakeCentre.z}, {lakeX, 1, lakeZ},
                             Renderer("Box", lakeBed)));
    children.push_back(Solid("Lake Wall W", "Ground", {lake.x0 + 0.5f, -3, lakeCentre.z}, {1, 6, lakeZ},
                             Renderer("Box", lakeWall)));
    children.push_back(Solid("Lake Wall E", "Ground", {lake.x1 - 0.5f, -3, lakeCentre.z}, {1, 6, lakeZ},
                             Renderer("Box", lakeWall)));
    children.push_back(Solid("Lake Wall S", "Ground", {lakeCentre.x, -3, lake.z0 + 0.5f}, {lakeX, 6, 1},
                             Renderer("Box", lakeWall)));
    children.push_back(Solid("Lake Wall N", "Ground", {lakeCentre.x, -3, lake.z1 - 0.5f}, {lakeX, 6, 1},
                             Renderer("Box", lakeWall)));
    children.push_back({{"name", "Lake Water"},
                        {"layer", "Water"},
                        {"static", true},
                        {"position", Vec({lakeCentre.x, -0.4f, lakeCentre.z})},
                        {"children", Json::array({{{"name", "Surface"},
                                                   {"position", Vec({0, -0.02f, 0})},
                                                   {"scale", Vec({lakeX, 0.04f, lakeZ})},
                                                   {"components", Json::array({Renderer("Box", water)})}}})},
                        {"components", Json::array({{{"type", "BoxCollider"},
                                                     {"isTrigger", true},
                                                     {"center", Vec({0, -2.8f, 0})},
                                                     {"size", Vec({lakeX, 5.6f, lakeZ})}}})}});

    // Buildings, each with its own facade mesh: the atlas phases vary from one to the next.
    for (size_t i = 0; i < plan.buildings.size(); ++i) {
        const City::Building& b = plan.buildings[i];
        const std::string name = "Building " + std::to_string(i + 1);
        const auto mesh =
            City::BuildFacade(b.size, static_cast<int>(i % 4), static_cast<int>((i * 3 + 1) % 4));
        Json building = Solid(name, "SimpleStaticObject", {}, b.size,
                              Renderer(out.Mesh(name, *mesh), facades[FacadeOf(b, i)]));
        building["position"] = Json::array({b.x, b.y, b.z});
        children.push_back(std::move(building));
    }

    // Street furniture the camera and the hero know: a planter by the start and a kiosk up the promenade.
    const Vector3 planterSize(3, 0.8f, 3), kioskSize(4, 3, 4);
    children.push_back(Solid("Planter", "SimpleStaticObject", {6, 0.4f, 14}, planterSize,
                             Renderer(out.Mesh("Planter", *City::BuildPlanter(planterSize)), painted)));
    children.push_back(Solid("Kiosk", "SimpleStaticObject", {-7, 1.5f, 30}, kioskSize,
                             Renderer(out.Mesh("Kiosk", *City::BuildKiosk(kioskSize)), painted)));

    // Street props: they stand until hit hard enough, then fly; the stash puts them back with their sector.
    std::map<City::PropKind, std::string> propMeshes;
    std::map<City::PropKind, int> propCounts;
    Json props = Json::array();
    for (const City::PropSpot& spot : City::PlaceStreetProps(plan)) {
        const City::PropLook& look = City::LookOf(spot.kind);
        if (!propMeshes.count(spot.kind)) propMeshes[spot.kind] = out.Mesh(look.name, *City::BuildProp(spot.kind));
        props.push_back(
            {{"name", std::string(look.name) + " " + std::to_string(++propCounts[spot.kind])},
             {"layer", look.layer},
             {"position", Vec(spot.position)},
             {"rotation", Json::array({0, spot.yaw, 0})},
             {"components",
              Json::array({Renderer(propMeshes[spot.kind], painted),
                           {{"type", "BoxCollider"}, {"center", Vec(look.colliderCentre)}, {"size", Vec(look.colliderSize)}},
                           {{"type", "PseudoDynamicObject"},
                            {"BodyMass", look.bodyMass},
                            {"StayImpulse", look.stayImpulse},
                            {"MaxVelocity", 75}}})}});
    }
    children.push_back({{"name", "Street Props"}, {"children", std::move(props)}});

    // Trees: the camera looks through them (it fades what is tagged so), each fading on its own material.
    std::map<std::string, std::string> treeMeshes;
    for (size_t i = 0; i < plan.trees.size(); ++i) {
        const City::TreeSpot& t = plan.trees[i];
        const std::string variant =
            std::string("Tree ") + TreeKindName(t.kind) + " " + std::to_string(t.seed % 2 + 1);
        if (!treeMeshes.count(variant))
            treeMeshes[variant] =
                out.Mesh(variant, *City::BuildTree(t.kind, static_cast<uint32_t>(t.seed % 2 + 1)));
        const std::string name = "Tree " + std::to_string(i + 1);
        const std::string material = out.Material(Slug(name), Lit(Color::White(), "", true));
        children.push_back(
            {{"name", name},
             {"tag", "CameraTransparent"},
             {"layer", "SimpleStaticObject"},
             {"static", true},
             {"position", Vec(t.position)},
             {"components", Json::array({Renderer(treeMeshes[variant], material),
                                         {{"type", "BoxCollider"}, {"size", Vec(kTreeCollider)}}})}});
    }

    // Paving, kerbs and parks beside the asphalt; the roads are the asphalt between them.
    Json blocks = Json::array();
    for (const Block& b : plan.blocks) {
        const Vector3 origin = Centre(b.area, 0);
        Json block = Visual(b.name, origin, Renderer(out.Mesh(b.name, *City::PavedBlock(b, origin)), paving));
        if (b.park)
            block["children"] = Json::array(
                {Visual("Lawn", {}, Renderer(out.Mesh(b.name + " Lawn", *City::Lawn(b, origin)), grass))});
        blocks.push_back(std::move(block));
    }
    children.push_back({{"name", "Blocks"}, {"static", true}, {"children", std::move(blocks)}});

    // The promenade down the avenue's middle.
    const Vector3 walkCentre = Centre(plan.promenade, 0);
    children.push_back(
        Visual("Promenade", walkCentre,
               Renderer(out.Mesh("Promenade", *City::PromenadeWalk(plan, walkCentre)), promenade)));

    Json markings = Json::array();
    for (const City::Road& road : plan.roads)
        markings.push_back(
            Visual(road.name + " Markings", {},
                   Renderer(out.Mesh(road.name + " Markings", *City::PaintRoad(road, plan)), painted)));
    children.push_back({{"name", "Streets"}, {"static", true}, {"children", std::move(markings)}});

    // Where the hero is put back on his feet.
    for (const City::NamedPoint& p : plan.points)
        children.push_back(
            {{"name", p.name}, {"position", Vec(p.position)}, {"rotation", Json::array({0, p.yaw, 0})}});

    // The road and sidewalk graphs, authored as nodes in an editing scene and preprocessed into text.
    Engine::RegisterEngineTypes();
    Game::RegisterWorldTypes();
    Engine::Clock clock;
    Engine::Scene editing(clock, false);
    const std::vector<City::Junction> junctions = City::FindJunctions(plan);
    const City::TrafficNetwork network(plan, junctions, editing);
    for (const std::string& problem : network.problems)
        std::fprintf(stderr, "make_city: %s\n", problem.c_str());
    int roadDepth = 0, walkDepth = 0;
    out.Text(kVehicleMap, City::BuildRoadText(editing, network.roadNodes, roadDepth) + "\n");
    out.Text(kPedestrianMap, City::BuildRoadText(editing, network.walkNodes, walkDepth) + "\n");
    out.Text(kTrafficTemplate,
             Json{{"name", "Traffic"},
                  {"components", Json::array({{{"type", "TrafficManager"},
                                               {"SerializedMapForVehicle", kVehicleMap},
                                               {"SerializedMapForPedestrian", kPedestrianMap}}})}}
                     .dump(1) +
                 "\n");

    // The light groups: the two templates, put on the crossings by the light-group tool and fitted.
    City::LightAssets lights;
    lights.poleMesh = out.Mesh("Traffic Light Pole", *City::BuildLightPole());
    lights.lampMesh = out.Mesh("Traffic Light Lamp", *City::BuildLamp());
    lights.poleMaterial = painted;
    const Color lampColours[] = {{1.f, 0.12f, 0.08f}, {1.f, 0.72f, 0.1f}, {0.2f, 1.f, 0.35f}};
    const char* lampNames[] = {"lamp_red", "lamp_yellow", "lamp_green"};
    for (int c = 0; c < 3; ++c) {
        Json lamp = Lit(lampColours[c]);
        lamp["shader"] = "Unlit";
        lights.lampMaterial[c] = out.Material(lampNames[c], lamp);
    }
    out.Text(std::string("templates/") + City::kLightsFour + ".json",
             City::LightGroupTemplate("TrafficLights4", lights).dump(1) + "\n");
    out.Text(std::string("templates/") + City::kLightsThree + ".json",
             City::LightGroupTemplate("TrafficLights3", lights).dump(1) + "\n");
    Engine::TemplateLibrary templates(clock, [&](const std::string& path) {
        std::ifstream in(assets / path);
        return Engine::Json::parse(in);
    });
    int groups = 0;
    const Json placed = City::PlaceLights(editing, templates, network, groups);
    out.Text(std::string("templates/") + City::kLightsAll + ".json", placed.dump(1) + "\n");
    children.push_back({{"template", City::kLightsAll}, {"name", "Traffic Lights"}});

    // The navigation mesh bakes over all of it when the scene starts.
    Json navigation{{"type", "NavMeshBaker"},
                    {"Settings", {{"cellSize", 0.3}, {"cellHeight", 0.2}, {"tileSize", 64}}},
                    {"Layers", Json::array({"Ground", "SimpleStaticObject", "ComplexStaticObject"})}};
    out.Text(kTemplate, Json{{"name", "City"},
                             {"components", Json::array({std::move(navigation)})},
                             {"children", std::move(children)}}
                                .dump(1) +
                            "\n");
    if (out.failed()) return 1;
    std::printf(
        "make_city: wrote %d files under %s: %zu junctions, %d light groups, %zu road and %zu walk nodes "
        "(texts %d and %d points deep)\n",
        out.files(), assets.string().c_str(), junctions.size(), groups, network.roadNodes.size(),
        network.walkNodes.size(), roadDepth, walkDepth);
    return network.problems.empty() ? 0 : 1;
}
