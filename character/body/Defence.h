#pragma once
// Defence by damage type: each value is the fraction of a hit's damage that is absorbed.
#include <vector>

#include "character/body/DamageType.h"

namespace Game {

class Defence {
public:
    struct DefencePrimitive {
        Game::DamageType DamageType = Game::DamageType::Instant;
        float DefenceMultiplier = 0.f;

        DefencePrimitive() = default;
        DefencePrimitive(Game::DamageType type, float multiplier)
            : DamageType(type), DefenceMultiplier(multiplier) {}

        template <class B> static void Describe(B& t) {
            t.Field("DamageType", &DefencePrimitive::DamageType);
            t.Field("DefenceMultiplier", &DefencePrimitive::DefenceMultiplier);
        }
    };

    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0.f;
    float MaxLimit = 1.f;

    void Init(int capacity);
    // The last entry of the type wins; a missing type counts as 0.
    float GetValue(DamageType type) const;
    // Clamped to the limits; writes the first entry of the type or appends one.
    void SetValue(DamageType type, float defValue);

    void Set(const Defence& additionalDefence);
    void Add(const Defence& additionalDefence);
    // Adds the other's limits like Add does: a difference of two tables may hold up to twice a limit.
    void Sub(const Defence& additionalDefence);

    friend Defence operator+(const Defence& a, const Defence& b);
    friend Defence operator-(const Defence& a, const Defence& b);
    friend Defence operator*(const Defence& a, float k);

    template <class B> static void Describe(B& t) {
        t.Field("defencePrimitives", &Defence::defencePrimitives);
        t.Field("MinLimit", &Defence::MinLimit);
        t.Field("MaxLimit", &Defence::MaxLimit);
    }
};

} // namespace Game
