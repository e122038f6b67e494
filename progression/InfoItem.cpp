#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "progression/PlayerInfoManager.h"

namespace Game {
namespace {

int Saturated(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Toward zero; a result beyond the int range stops at its end instead of wrapping.
int Truncated(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace

PlayerInfoManager::InfoItem::InfoItem(int startValue, int min, int max, float vipMultipler, int changeToSave)
    : minValue(min), maxValue(max), vipMultipler(vipMultipler), changeToSave(changeToSave),
      currentValue(startValue), lastSavedValue(startValue) {}

PlayerInfoManager::InfoItem::InfoItem(const InfoItem& other)
    : minValue(other.minValue), maxValue(other.maxValue), vipMultipler(other.vipMultipler),
      changeToSave(other.changeToSave), currentValue(other.currentValue), lastSavedValue(other.currentValue) {}

void PlayerInfoManager::InfoItem::SetValue(int value) {
    ChangeBy(static_cast<int64_t>(value) - currentValue);
}

void PlayerInfoManager::InfoItem::ChangeCurrentValue(int amount, bool useVipMultipler) {
    ChangeBy(useVipMultipler ? CalculateAmountWithVipBonus(amount) : amount);
}

void PlayerInfoManager::InfoItem::ChangeBy(int64_t amount) {
    lastValueChange = Saturated(amount);
    // In 64 bits, so a gain near the top ends at the maximum instead of wrapping below the minimum.
    currentValue = static_cast<int>(std::clamp<int64_t>(currentValue + amount, minValue, maxValue));
}

int PlayerInfoManager::InfoItem::CalculateAmountWithVipBonus(int amount) const {
    // Single precision throughout, as the bonuses were tuned: VIP 3 turns a gain of 1 into 1.3, kept as 1.
    const float a = static_cast<float>(amount);
    const float vip = static_cast<float>(PlayerInfoManager::VipLevel());
    return Truncated(a + a * (vipMultipler * vip) / 100.f);
}

bool PlayerInfoManager::InfoItem::AvaibleToSave() const {
    const int64_t moved = static_cast<int64_t>(currentValue) - lastSavedValue;
    return (moved < 0 ? -moved : moved) >= changeToSave;
}

} // namespace Game
