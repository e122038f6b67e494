#pragma once
// A world for the audio services: null sound device, fresh profile and settings, a pool manager,
// code-built sound-player templates and stand-ins for the hero's interactions and the car radio.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/interaction/PlayerInteractionsService.h"
#include "core/Settings.h"
#include "core/audio/AudioGameTypes.h"
#include "core/audio/SoundManager.h"
#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/ProfileTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/Harness.h"
#include "vehicles/RadioManagerService.h"

namespace AudioTest {

class FakeInteractions : public Game::IPlayerInteractions {
public:
    Engine::Ref<Engine::SceneObject> player;
    bool inVehicle = false;
    bool vehicleHasRadio = false;
    Engine::SceneObject* PlayerObject() const override { return player.get(); }
    bool InVehicle() const override { return inVehicle; }
    bool LastDrivableVehicleHasRadio() const override { return vehicleHasRadio; }
};

class FakeRadio : public Game::Vehicle::IRadioManager {
public:
    bool blocked = false;
    bool playing = false;
    std::vector<std::string> calls;
    bool BlockRadio() const override { return blocked; }
    void SetBlockRadio(bool block) override {
        blocked = block;
        calls.push_back(block ? "block" : "unblock");
    }
    void EnableRadio() override {
        calls.push_back("enable");
        if (!blocked) playing = true;
    }
    void DisableRadio() override {
        calls.push_back("disable");
        playing = false;
    }
};

// Fresh profile state around the world, so that the sound manager reads this test's profile.
struct ProfileReset {
    ProfileReset() { Reset(); }
    ~ProfileReset() { Reset(); }
    static void Reset() {
        Game::SoundManager::ResetInstance();
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
    }
};

class AudioWorld : public ::testing::Test {
protected:
    ProfileReset profileReset;
    Engine::Testing::World w;
    Game::PoolManager* pool = nullptr;

    AudioWorld() {
        Game::RegisterProfileTypes();
        Game::RegisterAudioGameTypes();
        Game::BaseProfile::Load();
        w.scene().System<Engine::AudioSystem>().UseNullDevice();
        pool = w.Create("Pools")->AddComponent<Game::PoolManager>();
    }
    ~AudioWorld() override {
        Game::IPlayerInteractions::ClearInstance(&interactions);
        Game::Vehicle::IRadioManager::ClearInstance(&radio);
    }

    static Game::SoundManager& Sounds() { return Game::SoundManager::instance(); }

    // A sound-player template: an audio source that waits to be told what to play.
    Engine::SceneObject* PlayerTemplate(const std::string& path, bool loop = false) {
        return w.templates().Add(path, [loop](Engine::SceneObject& root) {
            auto* s = root.AddComponent<Engine::AudioSource>();
            s->playOnAwake = false;
            s->loop = loop;
            s->spatialBlend = 1.f;
        });
    }
    static std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds) {
        return Engine::AudioClip::Create(name, static_cast<int>(seconds * 22050), 1, 22050);
    }
    // Sound players handed out by the pool now, oldest first.
    std::vector<Engine::AudioSource*> PlayersInUse() const {
        std::vector<Engine::AudioSource*> out(64, nullptr);
        out.resize(static_cast<size_t>(pool->GetItemInUse<Engine::AudioSource>(std::span(out))));
        return out;
    }
    void UseFakeInteractions() { Game::IPlayerInteractions::SetInstance(&interactions); }
    void UseFakeRadio() { Game::Vehicle::IRadioManager::SetInstance(&radio); }

    FakeInteractions interactions;
    FakeRadio radio;
};

} // namespace AudioTest
