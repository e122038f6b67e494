/*
 * Checks how a table of damage types and fractions is read, written and combined. The tests build
 * tables through one helper and read the values back, so the effects of repeated types, added
 * limits and clamping show in the numbers. A type without an entry reads as 0.
 */
#include <gtest/gtest.h>

#include "character/body/Defence.h"

namespace {

using Game::DamageType;
using Game::Defence;

// Fills the fields directly, because SetValue would clamp the values and write a repeated type
// into its first entry.
Defence Table(std::initializer_list<Defence::DefencePrimitive> entries, float lo = 0.f, float hi = 1.f) {
    Defence d;
    d.defencePrimitives = entries;
    d.MinLimit = lo;
    d.MaxLimit = hi;
    return d;
}

TEST(Defence, ReadsTheLastEntryOfATypeAndWritesTheFirst) {
    Defence d = Table({{DamageType::Bullet, 0.2f}, {DamageType::Bullet, 0.7f}});
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Bullet), 0.7f);
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Water), 0.f);
    // SetValue changes entry 0 while GetValue reads entry 1, so the value just written does not
    // read back.
    d.SetValue(DamageType::Bullet, 0.4f);
    EXPECT_FLOAT_EQ(d.defencePrimitives[0].DefenceMultiplier, 0.4f);
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Bullet), 0.7f);

    d.SetValue(DamageType::Energy, 3.f); // appended, clamped to the limits
    ASSERT_EQ(d.defencePrimitives.size(), 3u);
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Energy), 1.f);
    d.SetValue(DamageType::Energy, -3.f);
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Energy), 0.f);
}

TEST(Defence, SetTakesTheLimitsAndKeepsTypesTheOtherLacks) {
    Defence d = Table({{DamageType::Bullet, 0.5f}});
    d.Set(Table({}, 0.1f, 0.9f));
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Bullet), 0.5f);
    EXPECT_FLOAT_EQ(d.MinLimit, 0.1f);
    EXPECT_FLOAT_EQ(d.MaxLimit, 0.9f);
}

TEST(Defence, CombiningTablesAddsLimitsSoValuesMayPassOne) {
    const Defence a = Table({{DamageType::Bullet, 0.5f}, {DamageType::Energy, 0.2f}});
    const Defence b = Table({{DamageType::Bullet, 0.6f}});

    const Defence sum = a + b;
    EXPECT_FLOAT_EQ(sum.MaxLimit, 2.f);
    EXPECT_FLOAT_EQ(sum.GetValue(DamageType::Bullet), 1.1f);
    EXPECT_FLOAT_EQ(sum.GetValue(DamageType::Energy), 0.2f);

    // Limits add up even when subtracting: 1 + 1 = 2. Bullet comes to 0.5 - 0.6 = -0.1 and stops
    // at 0.
    const Defence diff = a - b;
    EXPECT_FLOAT_EQ(diff.MinLimit, 0.f);
    EXPECT_FLOAT_EQ(diff.MaxLimit, 2.f);
    EXPECT_FLOAT_EQ(diff.GetValue(DamageType::Bullet), 0.f); // clamped at the lower limit

    // The limits are not scaled, so Bullet's 0.5 * 3 = 1.5 stops at 1.
    const Defence scaled = a * 3.f;
    EXPECT_FLOAT_EQ(scaled.GetValue(DamageType::Bullet), 1.f);
    EXPECT_NEAR(scaled.GetValue(DamageType::Energy), 0.6f, 1e-6f);

    // Operands are left alone.
    EXPECT_FLOAT_EQ(a.GetValue(DamageType::Bullet), 0.5f);
    EXPECT_FLOAT_EQ(a.MaxLimit, 1.f);
}

TEST(Defence, ScalingATableWithRepeatedTypesScalesEachValueOnce) {
    // The entry that is read goes from 0.2 to 0.4; scaling it twice would give 0.8.
    const Defence a = Table({{DamageType::Bullet, 0.1f}, {DamageType::Bullet, 0.2f}});
    EXPECT_NEAR((a * 2.f).GetValue(DamageType::Bullet), 0.4f, 1e-6f);
}

} // namespace
