#pragma once
// A timed, stackable buff a combo starts: the buff of the hero's powers with the combo's own start and
// stop. The heal and the experience bonus act once per combo event instead.
#include "character/powers/BaseBuff.h"
#include "combat/combos/ComboInfo.h"

namespace Game {

class BaseComboEffect : public BaseBuff {
    VANTAGE_COMPONENT("BaseComboEffect")
public:
    // The stack count follows the combo multiplier.
    bool MultAsStackCount = false;
    // Ends the controller's other buffs and locks it for this buff's duration.
    bool IsFinisher = false;

    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;
    virtual void StartEffect(const ComboInfo& comboInfo);
    virtual void StopEffect(const ComboInfo& comboInfo);

    template <class B> static void Describe(B& t) { DescribeComboEffect(t); }
    template <class B> static void DescribeComboEffect(B& t) {
        DescribeBuff(t);
        t.Field("MultAsStackCount", &BaseComboEffect::MultAsStackCount);
        t.Field("IsFinisher", &BaseComboEffect::IsFinisher);
    }
};

} // namespace Game
