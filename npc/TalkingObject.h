/*
 * Declares the voice component and its phrase data. Phrases come from data, while the pause, the
 * cached references and the random generator are runtime state kept per object and not described.
 */
#pragma once
// An NPC's voice: a random clip of a phrase type, played by chance, with a pause after every try.
#include <memory>
#include <random>
#include <vector>

#include "core/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "npc/TalkingObjectService.h"

namespace Game {

class BaseNPC;

class TalkingObject : public Engine::Component, public ITalkingObject {
    VANTAGE_COMPONENT("TalkingObject")
public:
    // Multiplies the clip's length after a phrase is played; a try that stays silent waits for one
    // length only.
    static constexpr int SuccessfulPhraseCooldownCounter = 2;

    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        std::vector<std::shared_ptr<Engine::AudioClip>> Clips;
        float ChanceToProc = 1.f;
        template <class B> static void Describe(B& t) {
            t.Field("Type", &Phrase::Type);
            t.Field("Clips", &Phrase::Clips);
            t.Field("ChanceToProc", &Phrase::ChanceToProc);
        }
    };

    std::vector<Phrase> Phrases;

    float NextAvaibleTalkTime() const { return nextAvaibleTalkTime; }
    void TalkPhraseOfType(PhraseType type) override;
    bool IsGreetingAvaible() const override;
    // The same seed followed by the same requests gives the same draws, which makes clip and
    // chance repeatable.
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

    void OnCreate() override;

    template <class B> static void Describe(B& t) { t.Field("Phrases", &TalkingObject::Phrases); }

private:
    // On the clock of Engine::Time; starting at 0 it lets the first request through.
    float nextAvaibleTalkTime = 0.f;
    Engine::Ref<Engine::AudioSource> audioSource;
    // Mutable because the const IsGreetingAvaible fills it on demand.
    mutable Engine::Ref<BaseNPC> parentNPC;
    std::mt19937 random_{std::random_device{}()};
};

} // namespace Game
