// Pointers as the window delivers them: SDL events into the input state, the event system replaying
// them to the UI each frame. Nothing here posts to the event system by hand.
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// An 800 x 600 canvas fed by an input state the way the runtime feeds it: BeginFrame, the frame's
// events, then the scene's frame.
class PointerInputTest : public UiFixture {
protected:
    PointerInputTest() : previous(Input::Current()) {
        Input::SetCurrent(&input);
        input.SetScreenSize(800, 600);
        events(); // the owner of the input makes the event system, as the game does
        w.runtime().beforeFrame = [this] {
            input.BeginFrame();
            for (const SDL_Event& e : pending)
                input.HandleEvent(e);
            pending.clear();
        };
    }
    ~PointerInputTest() override {
        w.runtime().beforeFrame = nullptr;
        Input::SetCurrent(previous);
    }

    // A button of 100 x 100 at the canvas centre offset by pos, counting its clicks.
    Button* CountingButton(Vector2 pos, int& clicks) {
        auto* b = ImageBox("Button", pos, {100, 100})->gameObject().AddComponent<Button>();
        b->onClick.Add([&clicks] { ++clicks; });
        return b;
    }
    void Frame(std::vector<SDL_Event> events = {}) {
        pending = std::move(events);
        w.Step();
    }

    InputState input;
    InputState* previous;
    std::vector<SDL_Event> pending;
};

TEST_F(PointerInputTest, MouseClicksReachButtonsWhateverTheFramesThePressSpans) {
    int clicks = 0;
    CountingButton({0, 0}, clicks); // window pixels 350..450 across, 250..350 down
    struct Case {
        const char* what;
        std::vector<std::vector<SDL_Event>> frames;
        int clicks;
    } cases[] = {
        {"down and up in two frames",
         {{MouseMotion(400, 300), MouseButton(SDL_MOUSEBUTTONDOWN, 400, 300)},
          {MouseButton(SDL_MOUSEBUTTONUP, 400, 300)}},
         1},
        {"down and up within one frame",
         {{MouseButton(SDL_MOUSEBUTTONDOWN, 420, 280), MouseButton(SDL_MOUSEBUTTONUP, 420, 280)}},
         1},
        {"beside the button",
         {{MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300), MouseButton(SDL_MOUSEBUTTONUP, 100, 300)}},
         0},
        // The window counts from the top: a click mirrored top to bottom misses.
        {"at the mirrored height",
         {{MouseButton(SDL_MOUSEBUTTONDOWN, 400, 100), MouseButton(SDL_MOUSEBUTTONUP, 400, 100)}},
         0},
        {"pressed, slid off and released",
         {{MouseButton(SDL_MOUSEBUTTONDOWN, 400, 300)},
          {MouseMotion(700, 300)},
          {MouseButton(SDL_MOUSEBUTTONUP, 700, 300)}},
         0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        for (const auto& frame : c.frames)
            Frame(frame);
        Frame();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(PointerInputTest, TapsReachButtonsEvenWhenTheFingerLiftsWithinTheFrame) {
    int left = 0, right = 0;
    CountingButton({-200, 0}, left); // window 150..250 across
    CountingButton({200, 0}, right); // window 550..650 across
    // Fractions of the window: 0.25 across is 200 pixels, 0.5 down is 300.
    Frame({Finger(SDL_FINGERDOWN, 41, 0.25f, 0.5f), Finger(SDL_FINGERUP, 41, 0.25f, 0.5f)});
    EXPECT_EQ(left, 1) << "a quick tap is still a tap";
    Frame({Finger(SDL_FINGERDOWN, 41, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f)});
    Frame({Finger(SDL_FINGERUP, 42, 0.75f, 0.5f)});
    EXPECT_EQ(right, 1);
    Frame({Finger(SDL_FINGERUP, 41, 0.25f, 0.5f)});
    EXPECT_EQ(left, 2);
}

TEST_F(PointerInputTest, AHighDensityWindowScalesItsPointToThePixelsTheUiUses) {
    // The frame has twice the pixels of the window's coordinates; the canvas lays out in pixels.
    ui().SetScreenSize({1600, 1200});
    input.SetScreenSize(1600, 1200, 800, 600);
    int clicks = 0;
    CountingButton({300, 0}, clicks); // pixels 1050..1150 across: window 525..575
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 550, 300), MouseButton(SDL_MOUSEBUTTONUP, 550, 300)});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(input.mousePosition(), Vector2(1100, 600));
}

TEST_F(PointerInputTest, AFrameProcessedTwiceDeliversItsChangesOnce) {
    int clicks = 0;
    CountingButton({0, 0}, clicks);
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 400, 300), MouseButton(SDL_MOUSEBUTTONUP, 400, 300)});
    // Another delivery within the same input frame, as a scene step without new input would make.
    events().BeforeFrame();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Engine::Testing
