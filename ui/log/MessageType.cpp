/*
 * Keeps the text patterns and colour of each message kind in one table and finds a kind by using
 * its numeric value as the index. Row n must therefore be the kind whose value is n.
 */
#include "ui/log/MessageType.h"

namespace Game::GlobalComponent {

// Built on the first call and shared afterwards. The length is part of the return type, so a new
// kind needs its row at the end and a new count here, in the header and in FindMessagePreset.
const MessagePreset (&MessagePresets())[15] {
    static const MessagePreset presets[15] = {
        {MessageType::Money, "{0} 金币", "{0} money", {0.8f, 1.f, 0.8f, 1.f}},
        {MessageType::HealthPack, "+{0}生命", "+{0}HP", {1.f, 0.8f, 0.8f, 1.f}},
        {MessageType::Item, "{0}", "{0}", {0.7f, 0.4f, 0.7f, 1.f}},
        {MessageType::Bullets, "{0} 弹药", "{0} ammo", {0.8f, 0.8f, 0.8f, 1.f}},
        {MessageType::QuestItem, "{0}", "{0}", {0.8f, 0.8f, 1.f, 1.f}},
        {MessageType::QuestStart, "“{0}”开始。", "'{0}' starting.", {1.f, 1.f, 0.8f, 1.f}},
        {MessageType::QuestFinished, "“{0}”完成！", "'{0}' complete!", {1.f, 1.f, 0.8f, 1.f}},
        {MessageType::QuestFailed, "“{0}”失败！", "'{0}' failed!", {1.f, 0.f, 0.f, 1.f}},
        {MessageType::SitInCar, "{0}", "{0}", {1.f, 0.8f, 0.1f, 1.f}},
        {MessageType::AddQuestTime, "+{0} 秒", "+{0} seconds", {1.f, 0.5f, 0.5f, 1.f}},
        {MessageType::RadioName, "{0}", "{0}", {0.f, 0.5f, 1.f, 1.f}},
        {MessageType::Enegry, "+{0} 能量", "+{0} enegry", {1.f, 0.5f, 1.f, 1.f}},
        {MessageType::Experience, "+{0} 经验", "+{0} EXP", {0.f, 0.8f, 0.f, 1.f}},
        {MessageType::Gems, "+{0} 宝石", "+{0} Gems", {1.f, 1.f, 1.f, 1.f}},
        {MessageType::Collect, "+{0}", "+{0}", {1.f, 1.f, 1.f, 1.f}},
    };
    return presets;
}

const MessagePreset* FindMessagePreset(MessageType type) {
    const auto index = static_cast<int32_t>(type);
    // A cast integer can hold any value, so both ends are checked: 7 gives the QuestFailed row,
    // while -1 and 15 give null.
    if (index < 0 || index >= 15) return nullptr;
    return &MessagePresets()[index];
}

} // namespace Game::GlobalComponent
