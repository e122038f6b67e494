/*
 * Keeps a short list of absorbed fractions by damage type and merges, adds, subtracts or scales
 * whole tables. The merging methods take over the limits before the values, because SetValue
 * clamps each value to the limits in force at that moment.
 */
#include "character/body/Defence.h"

#include <algorithm>

namespace Game {

void Defence::Init(int capacity) {
    // A negative capacity would turn into a huge size_t, so it counts as zero.
    defencePrimitives.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

float Defence::GetValue(DamageType type) const {
    for (auto it = defencePrimitives.rbegin(); it != defencePrimitives.rend(); ++it)
        if (it->DamageType == type) return it->DefenceMultiplier;
    return 0.f;
}

void Defence::SetValue(DamageType type, float defValue) {
    // std::clamp needs lo <= hi; a table whose limits crossed keeps the lower bound's word.
    const float value = std::max(MinLimit, std::min(defValue, MaxLimit));
    for (DefencePrimitive& p : defencePrimitives)
        if (p.DamageType == type) {
            p.DefenceMultiplier = value;
            return;
        }
    defencePrimitives.emplace_back(type, value);
}

// Types that the other table lacks keep their entry here, so this merges and does not replace.
void Defence::Set(const Defence& additionalDefence) {
    MinLimit = additionalDefence.MinLimit;
    MaxLimit = additionalDefence.MaxLimit;
    for (const DefencePrimitive& p : additionalDefence.defencePrimitives)
        SetValue(p.DamageType, p.DefenceMultiplier);
}

void Defence::Add(const Defence& additionalDefence) {
    // With upper limits of 1, two values of 0.6 add up to 1.2 under a limit of 2.
    MinLimit += additionalDefence.MinLimit;
    MaxLimit += additionalDefence.MaxLimit;
    for (const DefencePrimitive& p : additionalDefence.defencePrimitives)
        SetValue(p.DamageType, GetValue(p.DamageType) + p.DefenceMultiplier);
}

void Defence::Sub(const Defence& additionalDefence) {
    MinLimit += additionalDefence.MinLimit;
    MaxLimit += additionalDefence.MaxLimit;
    for (const DefencePrimitive& p : additionalDefence.defencePrimitives)
        SetValue(p.DamageType, GetValue(p.DamageType) - p.DefenceMultiplier);
}

Defence operator+(const Defence& a, const Defence& b) {
    Defence r;
    r.Set(a);
    r.Add(b);
    return r;
}

Defence operator-(const Defence& a, const Defence& b) {
    Defence r;
    r.Set(a);
    r.Sub(b);
    return r;
}

Defence operator*(const Defence& a, float k) {
    Defence r;
    r.Set(a);
    // Scaling leaves the limits alone: 0.6 times 2 ends at 1 under an upper limit of 1.
    for (Defence::DefencePrimitive& p : r.defencePrimitives)
        r.SetValue(p.DamageType, p.DefenceMultiplier * k);
    return r;
}

} // namespace Game
