/*
 * Turns queued pointer changes into handler calls on UI objects. Each frame the queue is filled
 * from pointerSource or the input, the layout is refreshed, and each event goes through Deliver,
 * which hit-tests it, updates hover and then drives the press, click and drag state of its
 * pointer. That state sits in one slot per pointer id, so several touches proceed independently.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

// Disabled or dying components do not count, so FindHandler walks on past an object whose only H
// is switched off.
template <class H> bool Has(const SceneObject& o) {
    for (auto& c : o.components())
        if (!c->destroying() && c->enabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor with an H.
template <class H> SceneObject* FindHandler(SceneObject* o) {
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().activeInHierarchy() && Has<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every enabled H on the object; the list is re-read by index as handlers may add components.
template <class H, class Fn> void Execute(SceneObject* o, Fn&& fn) {
    if (!o || !o->activeInHierarchy()) return;
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (c->destroying() || !c->enabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) fn(*h);
    }
}

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* o) {
    return ancestor && o && o->transform().IsChildOf(ancestor->transform());
}

} // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene), ui_(scene.System<UiSystem>()) {
    queue_.reserve(16);
    processing_.reserve(16);
}

void EventSystem::BeforeFrame() {
    if (pointerSource)
        pointerSource(*this);
    else if (Input::Current())
        PostFromInput();
    Process();
}

void EventSystem::PostFromInput() {
    // Input ids are passed on unchanged, so both sides must agree on which one is the mouse.
    static_assert(InputState::kMousePointer == kMousePointerId);
    InputState* in = Input::Current();
    if (!in) return;
    // A new input or frame restarts the count. Within one frame, a call that sees 5 changes after
    // an earlier one posted 3 posts just the last two.
    if (in != postedInput_ || in->frame() != postedFrame_) {
        postedInput_ = in;
        postedFrame_ = in->frame();
        posted_ = 0;
    }
    const std::vector<PointerChange>& changes = in->pointerChanges();
    for (; posted_ < changes.size(); ++posted_) {
        const PointerChange& c = changes[posted_];
        switch (c.kind) {
        case PointerChange::Kind::Down:
            PointerDown(c.pointerId, c.position);
            break;
        case PointerChange::Kind::Move:
            PointerMove(c.pointerId, c.position);
            break;
        case PointerChange::Kind::Up:
            PointerUp(c.pointerId, c.position);
            break;
        case PointerChange::Kind::Cancel:
            Post({c.pointerId, PointerAction::Cancel, c.position});
            break;
        }
    }
}

void EventSystem::Process() {
    beforePointers.Raise();
    // Runs even with nothing queued, and before delivery, since hit tests use the last layout.
    ui_.UpdateLayout();
    if (queue_.empty()) return;
    // Handlers may post while events are delivered: those land in the other vector and wait for
    // the next Process. Swapping also reuses both buffers.
    processing_.swap(queue_);
    for (const PointerEvent& e : processing_)
        Deliver(e);
    processing_.clear();
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.inUse && p.data.pointerId == id) return p;
    for (Pointer& p : pointers_)
        if (!p.inUse) {
            // Wiped on reuse, so a new finger does not inherit the press, drag or hover of the one
            // that had the slot.
            p = Pointer{};
            p.inUse = true;
            p.data.pointerId = id;
            return p;
        }
    pointers_.push_back({});
    pointers_.back().inUse = true;
    pointers_.back().data.pointerId = id;
    return pointers_.back();
}

const PointerEventData* EventSystem::pointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.inUse && p.data.pointerId == id) return &p.data;
    return nullptr;
}

SceneObject* EventSystem::RaycastObject(Vector2 screen) const {
    Graphic* g = ui_.Raycast(screen);
    return g ? &g->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverUI(int id) const {
    const PointerEventData* d = pointer(id);
    return d && d->hovered.get() != nullptr;
}

// Moves the hover from the old object to the hit one, either of which may be null. Ancestors
// shared by both hear nothing: going from A/B/C to A/D exits C, then B, and enters D. The new
// object is stored first, so handlers already see it in the event data.
void EventSystem::UpdateHover(Pointer& p, SceneObject* hit) {
    SceneObject* old = p.data.hovered.get();
    if (old == hit) return;
    p.data.hovered = hit;
    // Exit what is no longer under the pointer, innermost first; then enter what newly is.
    for (Transform* t = old ? &old->transform() : nullptr; t; t = t->parent()) {
        SceneObject* o = &t->gameObject();
        if (IsAncestorOrSelf(o, hit)) break;
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        SceneObject* o = &t->gameObject();
        if (IsAncestorOrSelf(o, old)) break;
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
}

// Ends a press in a fixed order: up, click, end of drag. The fields are cleared only afterwards,
// because the handlers receive this same data.
void EventSystem::Release(Pointer& p, SceneObject* hit, bool allowClick) {
    PointerEventData& d = p.data;
    SceneObject* pressed = d.pressed.get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Compares handlers, not the graphics hit, so pressing a button's background and releasing
    // over its label still clicks.
    if (allowClick && pressed && d.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging) Execute<IEndDragHandler>(d.dragged.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.pressed.reset();
    d.dragged.reset();
    d.dragging = false;
    d.isPressed = false;
    d.eligibleForClick = false;
}

void EventSystem::Deliver(const PointerEvent& e) {
    Pointer& p = PointerFor(e.pointerId);
    PointerEventData& d = p.data;
    SceneObject* hit = RaycastObject(e.position);
    // A down starts afresh: a new touch has no earlier position to measure from.
    d.delta = e.action == PointerAction::Down ? Vector2(0, 0) : e.position - d.position;
    d.position = e.position;
    UpdateHover(p, hit);

    switch (e.action) {
    case PointerAction::Down: {
        if (d.isPressed) Release(p, hit, false); // a down without an up: the old press is lost
        d.isPressed = true;
        d.pressPosition = e.position;
        d.eligibleForClick = true;
        SceneObject* target = FindHandler<IPointerDownHandler>(hit);
        Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        // An object that handles only clicks can still own the press; a down handler at or above
        // the hit takes precedence.
        if (!target) target = FindHandler<IPointerClickHandler>(hit);
        d.pressed = target;
        d.dragged = FindHandler<IDragHandler>(hit);
        d.dragging = false;
        break;
    }
    case PointerAction::Move: {
        SceneObject* dragged = d.dragged.get();
        if (!d.isPressed || !dragged) break;
        // Measured from the press point, not the last move. With a threshold of 8, moving by (5,
        // 6) is about 7.8 and does nothing, while (6, 6) is about 8.5 and starts the drag. The
        // same move then also sends OnDrag.
        if (!d.dragging && Math::Distance(e.position, d.pressPosition) >= dragThreshold) {
            d.dragging = true;
            Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            // A drag taken by another object (a scroll view over a button) cancels the press.
            if (d.pressed.get() && d.pressed.get() != dragged) {
                Execute<IPointerUpHandler>(d.pressed.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                // With the press cleared, the later Release sends neither a second up nor a click,
                // only the end of the drag.
                d.pressed.reset();
                d.eligibleForClick = false;
            }
        }
        if (d.dragging) Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(d); });
        break;
    }
    case PointerAction::Up:
    case PointerAction::Cancel:
        if (d.isPressed) Release(p, hit, e.action == PointerAction::Up);
        // A lifted finger is gone; the mouse stays where it is.
        if (e.pointerId != kMousePointerId) {
            // Sends the exits while the slot still holds the pointer's data, then frees it for the
            // next finger.
            UpdateHover(p, nullptr);
            p.inUse = false;
        }
        break;
    }
}

} // namespace Engine
