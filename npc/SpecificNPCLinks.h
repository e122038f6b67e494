/*
 * Holds links and settings that differ between NPC models, filled from data through Describe; it
 * has no behaviour of its own.
 */
#pragma once
// The per-model record of an NPC: where its hands are, which weapon case it carries and how it behaves
// once it fights.
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "npc/ActionType.h"

namespace Game {

// Declared only, which is enough for a Ref member here; code that uses the weapon case must
// include its header.
class WeaponForSmartHumanoidNPC;

class SpecificNPCLinks : public Engine::Component {
    VANTAGE_COMPONENT("SpecificNPCLinks")
public:
    Engine::Ref<Engine::SceneObject> Hips;
    Engine::Ref<Engine::SceneObject> Head;
    Engine::Ref<Engine::SceneObject> LeftHand;
    Engine::Ref<Engine::SceneObject> RightHand;
    std::vector<Engine::Ref<Engine::Collider>> ModelColliders;
    Engine::Ref<WeaponForSmartHumanoidNPC> UsingWeapons;
    // A model whose data sets no action type falls back to Coward.
    ActionType SmartActionType = ActionType::Coward;
    float SmartSprintTime = 2.f;

    // Lists every data member above under its own name. A new member needs a line here too, or
    // data cannot set it.
    template <class B> static void Describe(B& t) {
        t.Field("Hips", &SpecificNPCLinks::Hips);
        t.Field("Head", &SpecificNPCLinks::Head);
        t.Field("LeftHand", &SpecificNPCLinks::LeftHand);
        t.Field("RightHand", &SpecificNPCLinks::RightHand);
        t.Field("ModelColliders", &SpecificNPCLinks::ModelColliders);
        t.Field("UsingWeapons", &SpecificNPCLinks::UsingWeapons);
        t.Field("SmartActionType", &SpecificNPCLinks::SmartActionType);
        t.Field("SmartSprintTime", &SpecificNPCLinks::SmartSprintTime);
    }
};

} // namespace Game
