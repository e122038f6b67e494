/*
 * Sets up the engine, loads the start scene, steps it frame by frame and takes everything down
 * again in a set order. The options choose between a window on the real clock and headless frames
 * of fixed length. Bindings, display, cheats or a scene that fail to load end the run early with
 * exit code 1. Scene callbacks are subscribed before the first load, so the start scene reaches
 * them too. The per-frame callback feeds SDL events to the debug GUI, the input and the window
 * handling, while cheats, the soak monitor and the outputs run after each step.
 */
#include "app/Game.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "app/ProjectSettings.h"
#include "app/debug/CheatPanel.h"
#include "app/debug/CheatScript.h"
#include "app/RunOutputs.h"
#include "app/Soak.h"
#include "app/WindowSettings.h"
#include "camera/config/Config.h"
#include "camera/config/LiveConfigEditor.h"
#include "character/factions/FactionsManager.h"
#include "character/player/PlayerManager.h"
#include "core/profile/BaseProfileExecutor.h"
#include "core/quality/QualityManager.h"
#include "core/tools/ToolsPanel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"
#include "engine/render/Display.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/EventSystem.h"

namespace Vantage {
namespace {

// Events the game reacts to beyond input: quitting, focus, fullscreen.
// Sets the hero's standing with the police, as a wanted hero would start the level.
void ApplyPoliceStanding(float standing) {
    if (!Game::FactionsManager::InstanceExists()) {
        Engine::Log::Error("--police-standing: the scene has no FactionsManager");
        return;
    }
    Game::FactionsManager& factions = Game::FactionsManager::Instance();
    // The call takes a change, not a target, so the present value is subtracted first: with 2 now
    // and -5 wanted it passes -7.
    factions.ChangePlayerRelations(Game::Faction::Police,
                                   standing - factions.GetPlayerRelationsValue(Game::Faction::Police));
}

void HandleWindowEvent(const SDL_Event& e, Engine::Runtime& runtime, Engine::Display& display) {
    // SDL_Event is a union, so its window fields have a meaning only for this event type.
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SendApplicationFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SendApplicationFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) runtime.SendApplicationPause(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) runtime.SendApplicationPause(false);
    }
    // A held key keeps sending key-down events with a non-zero repeat, so holding F11 toggles
    // once.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) display.ToggleFullscreen();
}

} // namespace

int RunGame(const Options& options) {
    if (options.headless) {
        // No display and no sound card needed.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The final 0 keeps a value already in the environment, so a caller can still pick another
        // driver. SDL reads these names when it starts video and audio, so they are set first.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Must come before the bindings are read, since the path of the user's bindings is built from
    // ProfileFolder().
    if (!options.profileFolder.empty()) Engine::Paths::SetProfileFolder(options.profileFolder);

    Engine::Runtime runtime;
    RegisterAllTypes();
    ProjectSettings project = LoadProjectSettings();

    // 600 frames of 0.5 s make 300 s. The scripted soak input and the monitor share this value, so
    // both cover the same stretch.
    const double soakSeconds = options.frames * static_cast<double>(options.frameSeconds); // the whole run
    Engine::InputSystem input;
    // A std::exception from the bindings or the scripts is logged and ends the run here, before a
    // display is created.
    try {
        input.LoadBindings();
        input.LoadUserBindings(Engine::Paths::ProfileFolder() / Engine::InputSystem::kUserBindingsFile);
        if (!options.inputScript.empty()) input.LoadScript(options.inputScript);
        if (options.soak) input.SetScript(SoakInputScript(options.soakSeed, soakSeconds));
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        return 1;
    }

    Engine::DisplayOptions displayOptions;
    displayOptions.headless = options.headless;
    displayOptions.vsync = !options.headless;
    std::optional<RememberedWindow> remembered = RememberWindow(options, displayOptions);
    std::unique_ptr<Engine::Display> display = Engine::Display::Create(displayOptions);
    if (!display) return 1;
    if (remembered) remembered->Restore(*display);
    // The window's mouse coordinates differ from its pixels on a high-density display.
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(display->window(), &windowWidth, &windowHeight);
    input.state().SetScreenSize(display->width(), display->height(), windowWidth, windowHeight);

    Engine::Scene& scene = runtime.scene();
    if (options.headless) scene.System<Engine::AudioSystem>().UseNullDevice();
    // Both draw over the 3D scene and must go before it.
    auto canvas = std::make_unique<Engine::CanvasRenderer>(scene);
    // The window's mouse and touches reach the UI only through the scene's event system.
    scene.System<Engine::EventSystem>();
    std::unique_ptr<Engine::DebugGui> debugGui;
    if (!options.headless) {
        debugGui = std::make_unique<Engine::DebugGui>(scene, *display);
        Game::RegisterToolsPanel(*debugGui);
        RegisterCheatPanel(*debugGui);
    }

    // Every camera configuration of a loaded scene gets its live editor on the debug GUI.
    Engine::Subscription liveEditors;
    if (debugGui)
        liveEditors = runtime.scenes().sceneLoaded.Subscribe([&](const std::string&) {
            for (Game::Config* config : scene.FindObjectsOfType<Game::Config>(true))
                Game::RegisterLiveGUI(*debugGui, *config);
        });

    // Stored as the settings screen stores it, once a scene has loaded the profile and before its quality
    // manager starts and applies the stored choice.
    Engine::Subscription qualityChoice;
    // The callback may run for several scenes. It passes over those without a profile executor and
    // stores the choice at the first that has one, so a later change by the player is not
    // overwritten at the next load.
    bool qualityStored = false;
    if (options.quality) {
        Engine::QualitySettings::SetQualityLevel(*options.quality);
        qualityChoice = runtime.scenes().sceneLoaded.Subscribe([&](const std::string&) {
            if (qualityStored || scene.FindObjectsOfType<Game::BaseProfileExecutor>(true).empty()) return;
            Game::QualityManager::SetQualityLevel(*options.quality);
            Game::QualityManager::SetFarClipPlane(Game::QualityManager::FarClipPlaneOf(*options.quality));
            qualityStored = true;
        });
    }

    std::vector<CheatRequest> cheatRequests;
    for (const std::string& text : options.cheats) {
        std::string error;
        // emplace_back adds an empty request that ParseCheat fills in place. One bad text ends the
        // run before a scene is loaded.
        if (!ParseCheat(text, cheatRequests.emplace_back(), error)) {
            Engine::Log::Error(error);
            return 1;
        }
    }
    CheatScript cheats(std::move(cheatRequests));

    std::string sceneName = options.scene.empty() ? project.startScene : options.scene;
    if (!runtime.scenes().LoadSceneNow(sceneName)) return 1;
    // Runs after the load because the FactionsManager is looked for in the loaded scene.
    if (options.policeStanding) ApplyPoliceStanding(*options.policeStanding);

    runtime.beforeFrame = [&] {
        input.BeginFrame();
        // An event the debug GUI takes stops there: the input, the F11 switch and the remembered
        // window do not see it.
        bool open = display->PollEvents([&](const SDL_Event& e) {
            if (debugGui && debugGui->HandleEvent(e)) return;
            input.HandleEvent(e);
            HandleWindowEvent(e, runtime, *display);
            if (remembered) remembered->HandleEvent(e, *display);
        });
        // This only raises a request. The loop tests it before the next frame, so the current pass
        // still reaches its outputs and Present.
        if (!open) runtime.RequestQuit();
        // With a hero to steer the mouse turns the camera, so it is captured; the menus and the debug GUI
        // need the pointer.
        if (!options.headless) {
            const bool capture = Game::PlayerManager::Instance() && !(debugGui && debugGui->visible());
            // SDL's own mode is compared first, so the mode is switched only when the wish
            // changes.
            if (capture != (SDL_GetRelativeMouseMode() == SDL_TRUE))
                SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
            input.state().SetMouseCaptured(capture);
        }
        input.Update(runtime.clock().time());
    };

    // Headless frames have the fixed length; a window follows the real clock.
    const bool counted = options.headless || options.framesGiven;
    std::unique_ptr<SoakMonitor> soak;
    if (options.soak) soak = std::make_unique<SoakMonitor>(soakSeconds, options.memoryEverySeconds);
    // Read after the scene load, so the loading time does not swell the first frame's length.
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    RunOutputs outputs(options);
    for (int i = 0; !runtime.quitRequested() && (!counted || i < options.frames); ++i) {
        float dt = options.frameSeconds;
        if (!options.headless) {
            uint64_t now = SDL_GetPerformanceCounter();
            // Ticks divided by ticks per second: 160000 ticks at 10000000 a second give 0.016 s.
            dt = static_cast<float>(static_cast<double>(now - last) / frequency);
            last = now;
        }
        runtime.Step(dt);
        cheats.AfterFrame(runtime.clock().time());
        // The monitor gets the number of frames done and the outputs get the frame's index: 1 and
        // 0 after the first frame.
        if (soak) soak->AfterFrame(runtime.clock().time(), i + 1);
        outputs.AfterFrame(i, *display);
        display->Present();
    }
    if (soak) soak->Finish();
    const bool outputsWritten = outputs.Finish();
    if (remembered) remembered->Save(*display);
    runtime.SendApplicationQuit();
    // The callbacks hold references to the display, the input and the debug GUI, so they are
    // dropped before those objects go. The GUI and the canvas were built on the scene and are
    // destroyed before it is cleared.
    runtime.beforeFrame = nullptr;
    liveEditors.Unsubscribe();
    debugGui.reset();
    canvas.reset();
    runtime.scene().Clear();

    int errors = Engine::Log::ErrorCount();
    // A run that reached its end still fails if an error was logged on the way. With no errors but
    // an unwritten output it logs a count of 0 and returns 1 as well.
    if (errors > 0 || !outputsWritten) {
        Engine::Log::Info("vantage: " + std::to_string(errors) + " error line(s) were logged");
        return 1;
    }
    return 0;
}

} // namespace Vantage
