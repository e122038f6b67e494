// The Game scene rendered headless from the hero's camera: facades show windows and the avenue its paint.
// With VANTAGE_SHOTS set to a folder, each view is also written there as a PNG.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "camera/CameraManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "tests/world/CityFixture.h"
#include "core/pool/PoolManager.h"
#include "npc/BaseNPC.h"
#include "vehicles/DrivableVehicle.h"
#include "world/TrafficManager.h"
#include "world/traffic/TrafficLight.h"

namespace Vantage::Testing {
namespace {

using Engine::Vector3;

class CityLook : public CityScene {
public:
    static void SetUpTestSuite() {
        display_ = Engine::Display::Create({1280, 720, true, "city look", false});
    }
    static void TearDownTestSuite() { display_.reset(); }

protected:
    void SetUp() override {
        ASSERT_NE(display_, nullptr) << "no headless GL context";
        CityScene::SetUp();
        hero = Game::PlayerManager::Instance()->Player.get();
        ASSERT_NE(hero, nullptr);
    }

    // The hero standing at `at` facing `yaw` degrees; the camera settles behind him, then a frame is read.
    void LookFrom(const Vector3& at, float yaw, const char* shot) {
        hero->transform().SetPositionAndRotation(at, Engine::Math::Euler(0, yaw, 0));
        if (auto* body = hero->GetComponent<Engine::Rigidbody>()) body->SetVelocity(Vector3(0.f));
        world->Step(120);
        display_->ReadPixels(pixels);
        camera = Engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        if (const char* folder = std::getenv("VANTAGE_SHOTS"))
            Engine::ScreenCapture::WritePng((std::filesystem::path(folder) / shot).string(),
                                            display_->width(), display_->height(), pixels);
    }

    struct Pixel {
        int x, y; // from the top-left
        bool seen;
    };
    // Where a world point lands in the picture: in front of the camera, on screen and not behind the hero.
    Pixel Project(const Vector3& p) const {
        const Vector3 s = camera->WorldToScreenPoint(p);
        const int x = static_cast<int>(s.x), y = display_->height() - 1 - static_cast<int>(s.y);
        const bool onScreen = s.z > camera->nearClipPlane && x >= 0 && y >= 0 && x < display_->width() &&
                              y < display_->height();
        return {x, y, onScreen && !OverHero(p, s.z)};
    }
    bool OverHero(const Vector3& p, float depth) const {
        const Engine::Bounds body{hero->transform().position() + Vector3(0, 0.9f, 0),
                                  Vector3(0.6f, 1.f, 0.6f)};
        const Vector3 eye = camera->transform().position();
        // Sample along the line of sight: a point is hidden by the hero when the line passes through him.
        for (float t = 0.05f; t < 1.f; t += 0.05f)
            if (body.Contains(eye + (p - eye) * t)) return depth > 0;
        return false;
    }
    float Luma(const Pixel& px) const {
        const size_t i =
            (static_cast<size_t>(px.y) * static_cast<size_t>(display_->width()) + static_cast<size_t>(px.x)) *
            4;
        return (0.299f * pixels[i] + 0.587f * pixels[i + 1] + 0.114f * pixels[i + 2]) / 255.f;
    }

    Game::Player* hero = nullptr;
    Engine::Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    static inline std::unique_ptr<Engine::Display> display_;
};

// From the promenade, looking east across the avenue at the tower on the far pavement.
const Vector3 kPromenade(0, 0.05f, 20);
constexpr float kEast = 90;
// On the east carriageway, looking up it: its lane lines run away from the camera.
const Vector3 kEastLanes(12, 0.05f, 20);
constexpr float kNorth = 0;

TEST_F(CityLook, AFacadeShowsWindowsNotAFlatWall) {
    LookFrom(kPromenade, kEast, "city-facade.png");
    Engine::SceneObject* tower = world->scene().Find("City/Building 15");
    ASSERT_NE(tower, nullptr);
    const Engine::Bounds b = tower->GetComponent<Engine::BoxCollider>()->bounds();
    // A grid over three storeys of the wall that faces the avenue, just in front of it.
    std::vector<float> lumas;
    for (float y = 6; y < 16; y += 0.2f)
        for (float z = b.min().z + 1; z < b.max().z - 1; z += 0.2f) {
            const Pixel px = Project({b.min().x - 0.02f, y, z});
            if (px.seen) lumas.push_back(Luma(px));
        }
    ASSERT_GT(lumas.size(), 500u) << "the wall is not in view";
    float mean = 0;
    for (float l : lumas)
        mean += l / static_cast<float>(lumas.size());
    float variance = 0;
    for (float l : lumas)
        variance += (l - mean) * (l - mean) / static_cast<float>(lumas.size());
    const auto [darkest, lightest] = std::minmax_element(lumas.begin(), lumas.end());
    EXPECT_GT(std::sqrt(variance), 0.05f) << "mean " << mean;
    EXPECT_GT(*lightest - *darkest, 0.3f) << "panes and frames should stand apart";
}

TEST_F(CityLook, TheAvenueShowsWhitePaintOnDarkAsphalt) {
    LookFrom(kEastLanes, kNorth, "city-avenue.png");
    Engine::SceneObject* paint = world->scene().Find("City/Streets/Avenue East Lanes Markings");
    ASSERT_NE(paint, nullptr);
    const Engine::Mesh& mesh = *paint->GetComponent<Engine::MeshRenderer>()->mesh;
    const Vector3 eye = camera->transform().position();
    // Down the middle of the outer lane, short of the crossing: the bare carriageway.
    std::vector<float> asphalt;
    for (float z = 22; z < 42; z += 1) {
        const Pixel px = Project({15.1f, 0.f, z});
        if (px.seen) asphalt.push_back(Luma(px));
    }
    ASSERT_GT(asphalt.size(), 5u);
    std::nth_element(asphalt.begin(), asphalt.begin() + static_cast<long>(asphalt.size() / 2), asphalt.end());
    const float road = asphalt[asphalt.size() / 2];
    EXPECT_LT(road, 0.45f) << "asphalt is dark";
    // Points along the middle of each painted strip, near enough to be more than a pixel wide: each stands
    // out from the road as paint does, whatever light falls on both.
    int bright = 0, seen = 0;
    for (size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
        const Vector3 a = (mesh.vertices[q] + mesh.vertices[q + 3]) * 0.5f;
        const Vector3 b = (mesh.vertices[q + 1] + mesh.vertices[q + 2]) * 0.5f;
        const Vector3 c = (mesh.vertices[q] + mesh.vertices[q + 1]) * 0.5f;
        const Vector3 d = (mesh.vertices[q + 2] + mesh.vertices[q + 3]) * 0.5f;
        const bool alongAB = Engine::Math::Magnitude(b - a) > Engine::Math::Magnitude(d - c);
        const Vector3 from = alongAB ? a : c, to = alongAB ? b : d;
        const float length = Engine::Math::Magnitude(to - from);
        for (float t = 0; t <= length; t += 0.5f) {
            const Vector3 p = from + (to - from) * (t / std::max(length, 1e-3f));
            const float distance = Engine::Math::Magnitude(p - eye);
            if (distance < 5 || distance > 30) continue;
            const Pixel px = Project(p);
            if (!px.seen) continue;
            ++seen;
            bright += Luma(px) > road * 2.f;
        }
    }
    ASSERT_GT(seen, 5) << "no lane paint in view";
    EXPECT_GT(bright, seen * 3 / 4);
}

// A crossing of two streets seen from above and to its south-west, with the rig let go of the camera:
// the lamps facing this way show the two roads' opposite colours.
TEST_F(CityLook, FromAboveACrossingItsLampsShowBothRoadsOppositeColours) {
    Engine::SceneObject* group =
        world->scene().Find("City/Traffic Lights/West Street x Cross Street 3 West_TrafficLights4(Clone)");
    ASSERT_NE(group, nullptr);
    const Vector3 crossing = group->transform().position();
    Game::CameraManager::Instance()->SetEnabled(false);
    camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const Vector3 eye = crossing + Vector3(-16, 22, -24);
    camera->transform().SetPositionAndRotation(eye, Engine::Math::LookRotation(crossing - eye));
    world->Step(3);
    display_->ReadPixels(pixels);
    if (const char* folder = std::getenv("VANTAGE_SHOTS"))
        Engine::ScreenCapture::WritePng((std::filesystem::path(folder) / "city-crossing.png").string(),
                                        display_->width(), display_->height(), pixels);

    using Game::Traffic::TrafficLightColor;
    int red = 0, green = 0;
    for (auto* light : group->GetComponentsInChildren<Game::Traffic::TrafficLight>(true)) {
        const TrafficLightColor shown = light->currentColor();
        for (const auto& entry : light->LightAndObjects)
            for (const auto& lamp : entry.Objects) {
                // Lit lamps turned towards the camera; the boxes that stop cars are not drawn.
                if (!lamp || !lamp->activeInHierarchy() || lamp->name() == "Blocker") continue;
                if (Engine::Math::Dot(lamp->transform().forward(), eye - lamp->transform().position()) <= 0)
                    continue;
                EXPECT_EQ(entry.TrafficLight, shown) << lamp->transform().Path();
                const Pixel px = Project(lamp->transform().position());
                ASSERT_TRUE(px.seen);
                const size_t i = (static_cast<size_t>(px.y) * static_cast<size_t>(display_->width()) +
                                  static_cast<size_t>(px.x)) *
                                 4;
                const float r = pixels[i], g = pixels[i + 1];
                if (shown == TrafficLightColor::Red && r > 150 && r > 2.5f * g) ++red;
                if (shown == TrafficLightColor::Green && g > 150 && g > 1.5f * r) ++green;
            }
    }
    EXPECT_GE(red, 1) << "a lit red lamp in view";
    EXPECT_GE(green, 1) << "a lit green lamp in view";
}


// The same crossing from above, first empty, then with two cars coming in and two people on its corners:
// where each stands, the picture changes.
TEST_F(CityLook, FromAboveACrossingItsCarsAndPedestriansShow) {
    using Game::Traffic::RoadPoint;
    using Game::Traffic::TrafficManager;
    TrafficManager& traffic = TrafficManager::Instance();
    traffic.ChangeTrafficDensity(0);
    Engine::SceneObject* group =
        world->scene().Find("City/Traffic Lights/West Street x Cross Street 3 West_TrafficLights4(Clone)");
    ASSERT_NE(group, nullptr);
    const Vector3 centre = group->transform().position();
    RoadPoint* crossing = nullptr;
    for (RoadPoint* p : traffic.listRoadPoints())
        if (Engine::Math::Distance(p->Point, centre) < 0.01f) crossing = p;
    ASSERT_NE(crossing, nullptr);
    Game::CameraManager::Instance()->SetEnabled(false);
    camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const Vector3 eye = centre + Vector3(0, 45, -20);
    camera->transform().SetPositionAndRotation(eye, Engine::Math::LookRotation(centre - eye));
    world->Step(3);
    std::vector<unsigned char> empty;
    display_->ReadPixels(empty);

    std::vector<Vector3> placed;
    Engine::SceneObject* sedan = world->runtime().templates().Load("vehicles/Sedan");
    ASSERT_NE(sedan, nullptr);
    for (size_t arm = 0; arm < 2 && arm < crossing->RoadLinks.size(); ++arm) {
        RoadPoint* from = crossing->RoadLinks[arm].Link.get();
        Game::Vehicle::DrivableVehicle* car = traffic.SpawnVehicle(*sedan, *from, *crossing, 1);
        ASSERT_NE(car, nullptr);
        Vector3 start, end;
        traffic.CalcTargetPoint(*from, *crossing, 1, start, end);
        const Vector3 at = end - Engine::Math::Normalized(end - start) * 10.f;
        car->MainRigidbody()->transform().SetPosition(Vector3(at.x, 0.34f, at.z));
        car->MainRigidbody()->SetVelocity(Vector3(0.f));
        placed.push_back(Vector3(at.x, 0.8f, at.z));
    }
    Engine::SceneObject* walker = world->runtime().templates().Load("npc/Pedestrian");
    ASSERT_NE(walker, nullptr);
    for (const Vector3& corner : {Vector3(9, 0, 9), Vector3(-9, 0, -9)}) {
        RoadPoint* p = traffic.FindClosestPedestrianPoint(centre + corner);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(Game::PoolManager::Instance().GetFromPool(*walker, p->Point, Engine::Math::Identity()), nullptr);
        placed.push_back(p->Point + Vector3(0, 1.f, 0));
    }
    world->Step(3);
    display_->ReadPixels(pixels);
    if (const char* folder = std::getenv("VANTAGE_SHOTS"))
        Engine::ScreenCapture::WritePng((std::filesystem::path(folder) / "city-crossing-traffic.png").string(),
                                        display_->width(), display_->height(), pixels);
    for (const Vector3& at : placed) {
        const Pixel px = Project(at);
        ASSERT_TRUE(px.seen) << at.x << ", " << at.z;
        int changed = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                const int x = std::clamp(px.x + dx, 0, display_->width() - 1);
                const int y = std::clamp(px.y + dy, 0, display_->height() - 1);
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(display_->width()) + static_cast<size_t>(x)) * 4;
                int d = 0;
                for (int c = 0; c < 3; ++c) d += std::abs(int(pixels[i + c]) - int(empty[i + c]));
                changed += d > 60;
            }
        EXPECT_GT(changed, 20) << "nothing drawn where it stands: " << at.x << ", " << at.z;
    }
}

} // namespace
} // namespace Vantage::Testing
