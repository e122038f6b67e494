#pragma once
// The root of every NPC on foot. It has no behaviour of its own: exactly one pooled behaviour controller
// at a time decides what the NPC does. The root swaps controllers on demand, turns an alarm into a
// switch chosen by the NPC's temperament, and sends the NPC back to the pool once it is left outside the
// active world sectors.
#include <optional>
#include <random>
#include <vector>

#include "character/body/WaterSensor.h"
#include "core/pool/IInitable.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "npc/BaseControllerNPC.h"
#include "npc/TalkingObjectService.h"

namespace Game {

class HitEntity;
class BaseStatusNPC;
class SpecificNPCLinks;
class TalkingObject;

enum class NPCControllerType { None = -1, Simple = 0, Smart = 1, Pedestrian = 2, Runner = 3, Waiting = 4,
                               VehicleInteractions = 5 };

class BaseNPC : public Engine::Component, public IInitable {
    VANTAGE_COMPONENT("BaseNPC")
public:
    static constexpr int ToCheckSectorTime = 1;
    // Of seven draws a frightened coward flees on five and dances on the rest.
    static constexpr int CowardDrawCount = 7;
    static constexpr int CowardRunDraws = 5;

    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::None;
        Engine::Ref<BaseControllerNPC> Controller;
        template <class B> static void Describe(B& t) {
            t.Field("ControllerType", &NPCControllerLink::ControllerType);
            t.Field("Controller", &NPCControllerLink::Controller);
        }
    };

    Engine::Ref<HitEntity> LastDesturber;
    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    Engine::Ref<Engine::Rigidbody> NPCRigidbody;
    Engine::Ref<Engine::Animator> NPCAnimator;
    Engine::Ref<Engine::SceneObject> RootModel;
    Engine::Ref<SpecificNPCLinks> SpecificNpcLinks;
    Engine::Ref<BaseStatusNPC> StatusNpc;
    Engine::Ref<TalkingObject> NPCPhrases;
    Engine::Ref<Game::WaterSensor> WaterSensor;
    bool BlockChangeController = false;

    NPCControllerType CurrentControllerType() const { return currentControllerType; }
    BaseControllerNPC* CurrentController() const { return currentNpcController.get(); }
    float ToCheckSectorTimer() const { return toCheckSectorTimer; }

    virtual void OnAlarm(HitEntity* disturber);
    void Init() override;
    void DeInit() override;
    virtual BaseControllerNPC* ChangeController(NPCControllerType newControllerType);
    virtual BaseControllerNPC* ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller);

    void TryTalk(PhraseType type);
    void DeInitCurrentController();
    void InitController(BaseControllerNPC& newController);
    void SlowUpdate();
    // The temperament from the model's links; a coward without them.
    bool IsCoward() const;
    // A coward's reaction to a scare: flee from the disturber, or dance on the spot.
    void Frighten(HitEntity* disturber);
    // An armed NPC's reaction: aim at the disturber while it waits for a fighter's slot.
    void PrepareToFight();
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

    void OnCreate() override;
    void OnPhysicsStep() override;
    // The root carries the animator: its motion and look-at pass go to the running controller.
    void OnAnimatorMove() override;
    void OnAnimatorIK(int layer) override;

    template <class B> static void Describe(B& t) {
        t.Field("Controllers", &BaseNPC::Controllers);
        t.Field("QuietControllerType", &BaseNPC::QuietControllerType);
        t.Field("NPCRigidbody", &BaseNPC::NPCRigidbody);
        t.Field("NPCAnimator", &BaseNPC::NPCAnimator);
        t.Field("RootModel", &BaseNPC::RootModel);
        t.Field("SpecificNpcLinks", &BaseNPC::SpecificNpcLinks);
        t.Field("StatusNpc", &BaseNPC::StatusNpc);
        t.Field("NPCPhrases", &BaseNPC::NPCPhrases);
        t.Field("WaterSensor", &BaseNPC::WaterSensor);
    }

private:
    NPCControllerType currentControllerType = NPCControllerType::None;
    Engine::Ref<BaseControllerNPC> currentNpcController;
    std::optional<SlowUpdateProc> slowUpdateProc;
    float toCheckSectorTimer = 0.f;
    std::mt19937 random_{std::random_device{}()};
};

class HumanoidNPC : public BaseNPC {
    VANTAGE_COMPONENT("HumanoidNPC")
public:
    // Called by name from the smash attack animation.
    void Smash();

    template <class B> static void Describe(B& t) {
        BaseNPC::Describe(t);
        t.Operation("Smash", &HumanoidNPC::Smash);
    }
};

} // namespace Game

VANTAGE_ENUM_NAMES(Game::NPCControllerType, {Game::NPCControllerType::None, "None"},
                   {Game::NPCControllerType::Simple, "Simple"}, {Game::NPCControllerType::Smart, "Smart"},
                   {Game::NPCControllerType::Pedestrian, "Pedestrian"}, {Game::NPCControllerType::Runner, "Runner"},
                   {Game::NPCControllerType::Waiting, "Waiting"},
                   {Game::NPCControllerType::VehicleInteractions, "VehicleInteractions"})
