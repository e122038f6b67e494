#pragma once
// The kinds of line the HUD message log shows, each with its text pattern and colour.
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/FieldCodec.h"

namespace Game::GlobalComponent {

enum class MessageType : int32_t {
    Money = 0,
    HealthPack = 1,
    Item = 2,
    Bullets = 3,
    QuestItem = 4,
    QuestStart = 5,
    QuestFinished = 6,
    QuestFailed = 7,
    SitInCar = 8,
    AddQuestTime = 9,
    RadioName = 10,
    Enegry = 11,
    Experience = 12,
    Gems = 13,
    Collect = 14,
};

// What a kind of line looks like; "{0}" in a pattern stands for the sender's text.
struct MessagePreset {
    MessageType type;
    const char* patternZh;
    const char* patternEn;
    Engine::Color color;
};

// Every kind in value order; the preset of `type` is MessagePresets()[int(type)].
const MessagePreset (&MessagePresets())[15];
// Null for a value outside the enumeration.
const MessagePreset* FindMessagePreset(MessageType type);

} // namespace Game::GlobalComponent

VANTAGE_ENUM_NAMES(Game::GlobalComponent::MessageType, {Game::GlobalComponent::MessageType::Money, "Money"},
                   {Game::GlobalComponent::MessageType::HealthPack, "HealthPack"},
                   {Game::GlobalComponent::MessageType::Item, "Item"},
                   {Game::GlobalComponent::MessageType::Bullets, "Bullets"},
                   {Game::GlobalComponent::MessageType::QuestItem, "QuestItem"},
                   {Game::GlobalComponent::MessageType::QuestStart, "QuestStart"},
                   {Game::GlobalComponent::MessageType::QuestFinished, "QuestFinished"},
                   {Game::GlobalComponent::MessageType::QuestFailed, "QuestFailed"},
                   {Game::GlobalComponent::MessageType::SitInCar, "SitInCar"},
                   {Game::GlobalComponent::MessageType::AddQuestTime, "AddQuestTime"},
                   {Game::GlobalComponent::MessageType::RadioName, "RadioName"},
                   {Game::GlobalComponent::MessageType::Enegry, "Enegry"},
                   {Game::GlobalComponent::MessageType::Experience, "Experience"},
                   {Game::GlobalComponent::MessageType::Gems, "Gems"},
                   {Game::GlobalComponent::MessageType::Collect, "Collect"})
