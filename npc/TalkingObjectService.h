#pragma once
// What the hero's trigger probe needs of an NPC's voice: whether it may greet, and the greeting. The
// talking-object component implements this.

namespace Game {

enum class PhraseType { Greeting = 0 };

class ITalkingObject {
public:
    virtual ~ITalkingObject() = default;
    virtual bool IsGreetingAvaible() const = 0;
    virtual void TalkPhraseOfType(PhraseType type) = 0;
};

} // namespace Game
