#pragma once
#include "engine/scene/FieldCodec.h"
// What the hero's trigger probe needs of an NPC's voice: whether it may greet, and the greeting. The
// talking-object component implements this.

namespace Game {

enum class PhraseType { Greeting = 0, Alarm = 1, RunOut = 2, Attack = 3 };

class ITalkingObject {
public:
    virtual ~ITalkingObject() = default;
    virtual bool IsGreetingAvaible() const = 0;
    virtual void TalkPhraseOfType(PhraseType type) = 0;
};

} // namespace Game

VANTAGE_ENUM_NAMES(Game::PhraseType, {Game::PhraseType::Greeting, "Greeting"}, {Game::PhraseType::Alarm, "Alarm"},
                   {Game::PhraseType::RunOut, "RunOut"}, {Game::PhraseType::Attack, "Attack"})
