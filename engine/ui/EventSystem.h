#pragma once
// Routes pointers (the mouse and every touch, at once) to the UI: each pointer event is hit-tested against
// the topmost raycastable graphic and delivered to the handlers above it.
//
// Whoever owns the input (the game's executable, a test) makes it with scene.System<EventSystem>(): a
// scene without one draws its UI but no pointer ever reaches it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class UiSystem;

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
    int pointerId = kMousePointerId;
    PointerAction action = PointerAction::Move;
    Vector2 position{0, 0}; // screen pixels, origin bottom-left
};

class EventSystem : public SceneSystem {
public:
    explicit EventSystem(Scene& scene);
    int Order() const override { return -90; }
    // Delivers what was posted since the last frame (after asking pointerSource for more).
    void BeforeFrame() override;

    // Queued until the next frame's input phase (or Process()).
    void Post(const PointerEvent& e) { queue_.push_back(e); }
    void PointerDown(int id, Vector2 position) { Post({id, PointerAction::Down, position}); }
    void PointerMove(int id, Vector2 position) { Post({id, PointerAction::Move, position}); }
    void PointerUp(int id, Vector2 position) { Post({id, PointerAction::Up, position}); }

    // Lays the UI out and delivers the queued events now.
    void Process();
    // Raised at the start of every Process(), before the layout: what the UI shows may still change with
    // this frame's input, and the frame's pointers then land on what it shows.
    Event<> beforePointers;

    // Whether the pointer is over a raycastable UI graphic (for the mouse: where it last was; for a touch:
    // while it is down). Game code uses it to ignore touches that land on the HUD.
    bool IsPointerOverUI(int pointerId = kMousePointerId) const;
    // The object of the topmost raycastable graphic at a screen point, from the last layout.
    SceneObject* RaycastObject(Vector2 screen) const;
    const PointerEventData* pointer(int pointerId) const;

    // Pixels a pressed pointer moves before a drag begins.
    float dragThreshold = 8.f;
    // Called at the start of each frame to post pointer changes; when unset, the running game's Input is
    // read.
    std::function<void(EventSystem&)> pointerSource;
    // Posts the mouse and touch changes of Engine::Input's current frame not posted yet, in the order they
    // happened.
    void PostFromInput();

private:
    struct Pointer {
        PointerEventData data;
        bool inUse = false;
    };
    Pointer& PointerFor(int id);
    void Deliver(const PointerEvent& e);
    void UpdateHover(Pointer& p, SceneObject* hit);
    void Release(Pointer& p, SceneObject* hit, bool allowClick);

    Scene& scene_;
    UiSystem& ui_;
    std::vector<PointerEvent> queue_;
    std::vector<PointerEvent> processing_;
    std::vector<Pointer> pointers_;
    // How far into which input frame's changes PostFromInput has come.
    const void* postedInput_ = nullptr;
    uint64_t postedFrame_ = 0;
    size_t posted_ = 0;
};

} // namespace Engine
