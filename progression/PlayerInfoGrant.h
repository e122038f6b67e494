#pragma once
// Adds an authored amount to one of the player's values: once when it starts (a gift placed in a
// scene), and on every call of Grant (for a button).
#include "engine/scene/ComponentType.h"
#include "progression/PlayerInfoType.h"

namespace Game {

class PlayerInfoGrant : public Engine::Component {
    VANTAGE_COMPONENT("PlayerInfoGrant")
public:
    PlayerInfoType InfoType = PlayerInfoType::Money;
    int Amount = 0;
    bool UseVipBonus = false;
    bool GrantOnStart = true;

    void Grant();
    void OnStart() override;

    template <class B> static void Describe(B& t) {
        t.Field("InfoType", &PlayerInfoGrant::InfoType);
        t.Field("Amount", &PlayerInfoGrant::Amount);
        t.Field("UseVipBonus", &PlayerInfoGrant::UseVipBonus);
        t.Field("GrantOnStart", &PlayerInfoGrant::GrantOnStart);
        t.Operation("Grant", &PlayerInfoGrant::Grant);
    }
};

} // namespace Game
