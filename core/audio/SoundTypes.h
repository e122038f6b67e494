#pragma once
// The volume kinds the sound manager keeps and the kinds of point sounds.
#include "engine/scene/FieldCodec.h"

namespace Game {

// Game sound is the sound volume as heard by the running game, silenced on its own while paused.
enum class SoundType : int { Sound = 0, Music = 1, GameSound = 2 };

enum class TypeOfSound : int {
    None = -1,
    Explosion = 0,
    hit = 1,
    CarHit = 2,
    CarHitHuman = 3,
    CarHitCar = 4,
    Klaxon = 5,
    StrongCarHit = 6,
    KickHumen = 7,
    KickCar = 8,
    KickObj = 9,
    NormalLanding = 10,
    HardLanding = 11,
    RopeShoot = 12,
    Mech = 13,
    TransformationMain = 14,
    GetAchievment = 15,
    GetCollectionItem = 16,
    Fail = 17,
};

} // namespace Game

VANTAGE_ENUM_NAMES(Game::SoundType, {Game::SoundType::Sound, "Sound"}, {Game::SoundType::Music, "Music"},
                   {Game::SoundType::GameSound, "GameSound"})

VANTAGE_ENUM_NAMES(
    Game::TypeOfSound, {Game::TypeOfSound::None, "None"}, {Game::TypeOfSound::Explosion, "Explosion"},
    {Game::TypeOfSound::hit, "hit"}, {Game::TypeOfSound::CarHit, "CarHit"},
    {Game::TypeOfSound::CarHitHuman, "CarHitHuman"}, {Game::TypeOfSound::CarHitCar, "CarHitCar"},
    {Game::TypeOfSound::Klaxon, "Klaxon"}, {Game::TypeOfSound::StrongCarHit, "StrongCarHit"},
    {Game::TypeOfSound::KickHumen, "KickHumen"}, {Game::TypeOfSound::KickCar, "KickCar"},
    {Game::TypeOfSound::KickObj, "KickObj"}, {Game::TypeOfSound::NormalLanding, "NormalLanding"},
    {Game::TypeOfSound::HardLanding, "HardLanding"}, {Game::TypeOfSound::RopeShoot, "RopeShoot"},
    {Game::TypeOfSound::Mech, "Mech"}, {Game::TypeOfSound::TransformationMain, "TransformationMain"},
    {Game::TypeOfSound::GetAchievment, "GetAchievment"},
    {Game::TypeOfSound::GetCollectionItem, "GetCollectionItem"}, {Game::TypeOfSound::Fail, "Fail"})
