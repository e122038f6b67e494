/*
 * Picks a clip for the wanted phrase type, plays it by chance and sets the time before which
 * further requests are ignored.
 */
#include "npc/TalkingObject.h"

#include "engine/time/Clock.h"
#include "npc/BaseNPC.h"

namespace Game {

void TalkingObject::OnCreate() {
    audioSource = GetComponent<Engine::AudioSource>();
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    const float now = static_cast<float>(Engine::Time::time());
    if (now < nextAvaibleTalkTime) return;
    const Phrase* phrase = nullptr;
    // The first entry of the type wins; a second entry of the same type is never reached.
    for (const Phrase& p : Phrases)
        if (p.Type == type) {
            phrase = &p;
            break;
        }
    if (!phrase || phrase->Clips.empty()) return;
    const auto& clip = phrase->Clips[std::uniform_int_distribution<size_t>(0, phrase->Clips.size() - 1)(random_)];
    if (!clip) return;
    float wait = clip->length();
    // Draws lie in [0, 1): a chance of 0 never plays, a chance of 1 always does.
    if (std::uniform_real_distribution<float>(0.f, 1.f)(random_) < phrase->ChanceToProc) {
        if (Engine::AudioSource* source = audioSource.get()) source->PlayOneShot(clip);
        // For a 3 second clip a failed draw blocks talk for 3 seconds, a successful one for 6.
        wait *= static_cast<float>(SuccessfulPhraseCooldownCounter);
    }
    nextAvaibleTalkTime = now + wait;
}

bool TalkingObject::IsGreetingAvaible() const {
    // Looked up on first use and again as long as no parent is found.
    if (!parentNPC) parentNPC = GetComponentInParent<BaseNPC>();
    const BaseNPC* npc = parentNPC.get();
    return npc && npc->CurrentControllerType() == NPCControllerType::Simple;
}

} // namespace Game
