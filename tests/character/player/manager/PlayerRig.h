/*
 * Builds the small world in which the player set-up and player switch tests run. The PlayerRig
 * constructor adds the templates first, then the camera, map and control panels, then the hero,
 * and the player manager last. The scene hero and the robot template both get their parts from
 * BuildHeroParts, so a switched-in model has the same structure as the hero it replaces. Probe
 * components stand in for the game's own and either write to the world's log or count calls; tests
 * read these back through InitLines and the counters.
 */
#pragma once
// A default hero standing in the scene with its set-up record, initializer, sensor, super kick and
// ragdoll template; a robot template to switch in; a camera rig with an on-foot and a flight mode.
// Set-up calls are written to the log as "init <part> <object>" so their order can be read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/body/SurfaceSensor.h"
#include "character/interaction/SuperKick.h"
#include "character/player/PlayerInitializer.h"
#include "character/player/PlayerManager.h"
#include "character/player/PlayerSetupTypes.h"
#include "character/tools/PlayerSetuperHelper.h"
#include "combat/WeaponController.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "items/StuffHelper.h"
#include "quests/QwestArrow.h"
#include "tests/support/Harness.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/minimap/MiniMap.h"
#include "vehicles/DontGoThroughThings.h"

namespace PlayerManagerTest {

using Engine::Vector3;

// Goes up to the top of the hierarchy, so a sensor on the child "Sensor" is logged under its
// hero's name and its line can be matched with the hero's.
inline std::string RootName(const Engine::Component& c) { return c.transform().root().gameObject().name(); }

// Initialization does not call the base class: the set-up leaves a log line and nothing else. On
// the scene hero, true gives "init Player Hero full" and false gives "init Player Hero kept".
class ProbeHero : public Game::Player {
    VANTAGE_COMPONENT("TestProbeHero")
public:
    // Whether the animation controller had been set up when the hero was.
    bool animationReadyAtInit = false;
    void Initialization(bool setUpHealth) override {
        // The controller's isPlayer flag is read as the sign that its set-up has run. A hero
        // without a controller counts as not ready.
        const Game::AnimationController* am = GetComponent<Game::AnimationController>();
        animationReadyAtInit = am && am->isPlayer;
        Engine::Log::Info(std::string("init Player ") + RootName(*this) + (setUpHealth ? " full" : " kept"));
    }
    // Lying as that ragdoll, without the fall that leads there.
    void LieAs(Engine::SceneObject* ragdoll) { currentRagdoll = ragdoll; }
};

class ProbeSensor : public Game::SurfaceSensor {
    VANTAGE_COMPONENT("TestProbeSensor")
public:
    // Replaces the sensor's own Init, so the one trace of the call is this line and its place
    // after or before the hero's line.
    void Init() override { Engine::Log::Info("init SurfaceSensor " + RootName(*this)); }
};

class ProbeKick : public Game::SuperKick {
    VANTAGE_COMPONENT("TestProbeKick")
public:
    // Counts calls instead of resetting anything. BuildHeroParts adds no kick, so a model made
    // from the robot template has none and the count belongs to the scene hero's kick.
    int resets = 0;
    void Reset() override { ++resets; }
};

class StubMode : public Game::CameraMode {
    VANTAGE_COMPONENT("TestStubMode")
public:
    // Settable, so that one class can serve as both modes of the rig; BuildCamera changes it for
    // the flight mode.
    Game::CameraModes::Type kind = Game::CameraModes::Type::ThirdPerson;
    Game::CameraModes::Type Type() const override { return kind; }
};

// Registers itself as the arrow instance on construction and withdraws on destruction, so no
// pointer to a finished test's journal is left registered.
struct ArrowJournal : Game::IQwestArrow {
    int refreshes = 0;
    ArrowJournal() { SetInstance(this); }
    ~ArrowJournal() override { ClearInstance(this); }
    void RefreshQwestArrow() override { ++refreshes; }
};

// The parts every hero model carries, on `root`.
inline Game::PlayerSetuperHelper* BuildHeroParts(Engine::SceneObject& root, Engine::SceneObject* ragdoll) {
    Engine::Scene& scene = root.scene();
    auto* capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule->height = 2.f;
    capsule->radius = 0.4f;
    // A kinematic body is not pulled by gravity, so the hero stays at the position a test gives
    // him.
    root.AddComponent<Engine::Rigidbody>()->isKinematic = true;
    auto* am = root.AddComponent<Game::AnimationController>();
    auto* wc = root.AddComponent<Game::WeaponController>();
    auto* hero = root.AddComponent<ProbeHero>();
    hero->Ragdoll = ragdoll;
    auto* initializer = root.AddComponent<Game::PlayerInitializer>();
    auto* helper = root.AddComponent<Game::PlayerSetuperHelper>();
    // The record points at the parts of this same object, which is why they are added before it is
    // filled in.
    helper->PlayerScript = hero;
    helper->WeaponController = wc;
    helper->AnimationController = am;
    helper->Initializer = initializer;
    // The sensor and the stuff helper sit on children, so code that looks for them has to search
    // below the root.
    scene.CreateObject("Sensor", &root)->AddComponent<ProbeSensor>();
    scene.CreateObject("Stuff", &root)->AddComponent<Game::StuffHelper>();
    return helper;
}

struct PlayerRig {
    // Declared first, so it is destroyed last, after the arrow has withdrawn. The plain pointers
    // below refer to objects that live in this world and are not deleted by the rig.
    Engine::Testing::World w;
    ArrowJournal arrow;
    Engine::SceneObject* heroRagdoll = nullptr;
    Engine::SceneObject* robotRagdoll = nullptr;
    Engine::SceneObject* robot = nullptr;
    Engine::SceneObject* heroObject = nullptr;
    ProbeHero* hero = nullptr;
    ProbeKick* kick = nullptr;
    Game::CameraManager* camera = nullptr;
    StubMode* onFoot = nullptr;
    StubMode* flight = nullptr;
    Game::MiniMap* map = nullptr;
    Game::ControlsPanelManager* panels = nullptr;
    Game::PlayerManager* manager = nullptr;

    explicit PlayerRig(bool withManager = true) {
        Game::RegisterPlayerSetupTypes();
        heroRagdoll = w.templates().Add("test/HeroRagdoll", [](Engine::SceneObject& r) {
            r.scene().CreateObject("hips", &r);
        });
        robotRagdoll = w.templates().Add("test/RobotRagdoll", [](Engine::SceneObject& r) {
            r.scene().CreateObject("hips", &r);
        });
        // The builder reads robotRagdoll through the captured rig, so the ragdoll template has to
        // be assigned before this one is added.
        robot = w.templates().Add("test/Robot", [this](Engine::SceneObject& r) {
            Game::PlayerSetuperHelper* helper = BuildHeroParts(r, robotRagdoll);
            // Differs from the on-foot mode the camera starts in, so that switching to the robot
            // shows as a change of mode.
            helper->CameraModeType = Game::CameraModes::Type::Fly;
            helper->CollisionConfigName = "Robot";
            r.AddComponent<Game::DontGoThroughThings>();
        });

        BuildCamera();
        map = w.Create("MiniMap")->AddComponent<Game::MiniMap>();
        panels = w.Create("Controls")->AddComponent<Game::ControlsPanelManager>();
        heroObject = w.Create("Hero");
        // Inactive while ragdoll, record and kick are put in place, then switched on as a whole.
        // Activating earlier would start the hero half wired.
        heroObject->SetActive(false);
        heroObject->transform().SetPosition(Vector3(5, 0, 3));
        BuildHeroParts(*heroObject, heroRagdoll);
        hero = heroObject->GetComponent<ProbeHero>();
        kick = w.Create("Kick", heroObject)->AddComponent<ProbeKick>();
        heroObject->SetActive(true);
        // With withManager false the pointer stays null, and such a test must not go through it.
        if (withManager) manager = w.Create("Players")->AddComponent<Game::PlayerManager>();
    }

    void BuildCamera() {
        Engine::SceneObject* root = w.Create("GameCamera");
        onFoot = w.Create("OnFoot", root)->AddComponent<StubMode>();
        flight = w.Create("Flight", root)->AddComponent<StubMode>();
        flight->kind = Game::CameraModes::Type::Fly;
        Engine::SceneObject* o = w.Create("CameraManager", root);
        // The same pattern as for the hero: the start mode is assigned while the object is
        // inactive, so the camera manager already has it when it is switched on.
        o->SetActive(false);
        o->AddComponent<Engine::Camera>();
        camera = o->AddComponent<Game::CameraManager>();
        camera->ActivateModeOnStart = onFoot;
        o->SetActive(true);
    }

    // The set-up lines logged so far, oldest first.
    std::vector<std::string> InitLines() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test: "init Player Hero full" is kept, a message with "init " further in is not.
        for (const Engine::LogEntry& e : w.log.Entries())
            if (e.level == Engine::LogLevel::Info && e.message.rfind("init ", 0) == 0) out.push_back(e.message);
        return out;
    }
    // What a frame's end does to queued destructions.
    void EndFrame() { w.scene().ProcessDestroyQueue(); }
    Game::CameraModeInterface* CurrentMode() const {
        Game::CameraMode* mode = camera->GetCurrentCameraMode();
        return mode;
    }
};

} // namespace PlayerManagerTest
