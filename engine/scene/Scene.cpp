/*
 * Owns the objects and takes their components through creation, enabling, start, per-frame hooks
 * and destruction. Activation makes a component live, which puts it in the dispatch lists for its
 * hooks and in the start queue; RunStarts must run before Dispatch will call it. Hooks may change
 * the scene while it is being walked, so list entries are nulled and compacted later, child lists
 * are copied before walking, and Destroy only queues work for ProcessDestroyQueue. An object's
 * index_ and a component's slot_ record their places in the scene's lists and must be updated
 * whenever those lists are rearranged.
 */
#include "engine/scene/Scene.h"

#include <exception>

#include "engine/platform/Log.h"

namespace Engine {
namespace {

// A hook that throws is logged and the frame goes on, as a player would want.
template <class F>
void Guarded(Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(std::string(c.type().name()) + ": " + e.what(), c.gameObject().name());
    }
}

// The position here is also the index into lists_, slot_, listDirty_ and dispatching_, and the
// number the Dispatch calls pass: 0 physics step, 1 frame, 2 after frame.
constexpr uint32_t kListBits[3] = {kHookPhysicsStep, kHookFrame, kHookAfterFrame};

} // namespace

Scene::Scene(Clock& clock, bool running) : clock_(clock), running_(running), routines_(clock) {}

Scene::~Scene() {
    // Comes first because destroying objects runs hooks and stops routines, which need the
    // routines and systems to still exist.
    Clear();
    routines_.StopEverything();
    systemOrder_.clear();
    systems_.clear();
    // Newest first: a system made later may lean on one made before it.
    while (!ownedSystems_.empty()) ownedSystems_.pop_back();
}

void Scene::Register(std::unique_ptr<SceneObject> o) {
    // Lets Free find the object without a search.
    o->index_ = static_cast<int32_t>(objects_.size());
    objects_.push_back(std::move(o));
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    auto o = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = o.get();
    Register(std::move(o));
    if (parent) {
        raw->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&raw->transform_);
    } else {
        roots_.push_back(raw);
    }
    // Runs after linking, because whether the object is active in the hierarchy depends on its
    // parent.
    raw->RefreshActive();
    return raw;
}

void Scene::AddRoot(SceneObject* o) { roots_.push_back(o); }

void Scene::RemoveRoot(SceneObject* o) {
    // Searches from the back, where Clear takes its roots. In A, B, C a search for B stops at a
    // reverse iterator whose base() is C, so one step further is needed to erase B itself.
    auto it = std::find(roots_.rbegin(), roots_.rend(), o);
    if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

int Scene::RootIndex(const SceneObject& o) const {
    auto it = std::find(roots_.begin(), roots_.end(), &o);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::SetRootIndex(SceneObject& o, int index) {
    RemoveRoot(&o);
    // Clamped after the removal, so the index counts the other roots: with three roots, index 9
    // becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, &o);
}

// --- activation -------------------------------------------------------------------------------------------

void Scene::ActivateTree(SceneObject& o) {
    // Set before any hook runs, because ComponentCreated makes a component live only when its
    // owner is active.
    o.activeInHierarchy_ = true;
    if (running_) {
        // Goes by index and reads the size again each time, since a hook may add components and
        // reallocate the vector.
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.destroyed_) continue;
            ComponentCreated(c);
            if (!o.activeInHierarchy_) return; // a hook deactivated the object
        }
    }
    auto children = o.transform_.children_;
    for (Transform* t : children) {
        SceneObject& child = t->gameObject();
        // Checked again for each child, because hooks of the parent or an earlier sibling may have
        // activated, destroyed or switched off something in the meantime.
        if (child.activeSelf_ && !child.destroyed_ && !child.activeInHierarchy_ && o.activeInHierarchy_)
            ActivateTree(child);
    }
}

void Scene::ComponentCreated(Component& c) {
    if (!c.created_) {
        // Set before the call so that OnCreate runs only once, even if the hook leads back here.
        // It runs for disabled components too.
        c.created_ = true;
        Guarded(c, [&] { c.OnCreate(); });
    }
    // Tested after OnCreate, which may have disabled or destroyed the component or deactivated its
    // owner.
    if (c.enabled_ && !c.live_ && !c.destroyed_ && c.owner_->activeInHierarchy_) MakeLive(c);
}

void Scene::DeactivateTree(SceneObject& o) {
    o.activeInHierarchy_ = false;
    if (running_) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.live_) MakeDormant(c);
            // Stops routines of components that are not live as well; MakeDormant itself stops
            // none.
            routines_.StopAll(&c);
        }
    }
    auto children = o.transform_.children_;
    for (Transform* t : children) {
        SceneObject& child = t->gameObject();
        if (child.activeInHierarchy_) DeactivateTree(child);
    }
}

void Scene::MakeLive(Component& c) {
    c.live_ = true;
    for (int k = 0; k < 3; ++k) {
        if (!(c.hooks_ & kListBits[k])) continue;
        // The lists are filled before OnEnable runs, so a component that disables itself there
        // already has slots for MakeDormant to clear.
        c.slot_[k] = static_cast<int32_t>(lists_[k].size());
        lists_[k].push_back(&c);
    }
    // A component starts once in its life, and the flag keeps it from being queued twice when it
    // is switched off and on before RunStarts.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
    Guarded(c, [&] { c.OnEnable(); });
}

void Scene::MakeDormant(Component& c) {
    c.live_ = false;
    for (int k = 0; k < 3; ++k) {
        if (c.slot_[k] < 0) continue;
        // Leaves a hole instead of erasing, because Dispatch may be walking this list and erasing
        // would shift the entries after it.
        lists_[k][static_cast<size_t>(c.slot_[k])] = nullptr;
        c.slot_[k] = -1;
        listDirty_[k] = true;
    }
    Guarded(c, [&] { c.OnDisable(); });
}

// --- dispatch ---------------------------------------------------------------------------------------------

void Scene::CompactList(int k) {
    auto& l = lists_[k];
    // Closes the holes and keeps the order: [A, null, B] becomes [A, B] and B's slot changes from
    // 2 to 1.
    size_t w = 0;
    for (size_t r = 0; r < l.size(); ++r) {
        if (!l[r]) continue;
        l[r]->slot_[k] = static_cast<int32_t>(w);
        l[w++] = l[r];
    }
    l.resize(w);
    listDirty_[k] = false;
}

void Scene::Dispatch(int k, void (Component::*hook)()) {
    // Waits until no dispatch of this list is under way, since a hook may start another one and
    // compacting would move entries under the outer loop.
    if (listDirty_[k] && dispatching_[k] == 0) CompactList(k);
    ++dispatching_[k];
    auto& l = lists_[k];
    // Fixed before the loop, so components that go live during this pass wait for the next one.
    const size_t n = l.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = l[i];
        if (!c || !c->started_) continue;
        try {
            (c->*hook)();
        } catch (const std::exception& e) {
            Log::Exception(std::string(c->type().name()) + ": " + e.what(), c->gameObject().name());
        }
    }
    --dispatching_[k];
}

void Scene::RunStarts() {
    while (!startQueue_.empty()) {
        std::vector<Component*> batch;
        // Takes the queue away first, because OnStart may bring more components to life; those
        // join a new batch in the same call.
        batch.swap(startQueue_);
        for (Component* c : batch) {
            c->startQueued_ = false;
            if (!c->live_ || c->started_ || c->destroyed_) continue; // queued again when it next goes live
            c->started_ = true;
            Guarded(*c, [&] { c->OnStart(); });
        }
    }
}

void Scene::DispatchPhysicsStep() { Dispatch(0, &Component::OnPhysicsStep); }
void Scene::DispatchFrame() { Dispatch(1, &Component::OnFrame); }
void Scene::DispatchAfterFrame() { Dispatch(2, &Component::OnAfterFrame); }

void Scene::ForEachComponent(const std::function<void(Component&)>& fn) {
    // A snapshot of weak handles: components that fn destroys are skipped later and ones it adds
    // are not visited. Components on inactive objects are included.
    std::vector<Ref<Component>> all;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (!c->destroyed_) all.emplace_back(c.get());
    for (auto& r : all)
        if (Component* c = r.get()) Guarded(*c, [&] { fn(*c); });
}

// --- destruction ------------------------------------------------------------------------------------------

void Scene::Destroy(SceneObject* o, float delay) {
    if (!o || o->destroyed_) return;
    if (delay > 0.f) {
        // Does not set pendingDestroy_, so a plain Destroy can still take the object before the
        // delay ends.
        delayed_.push_back({Ref<SceneObject>(o), clock_.time() + delay});
        return;
    }
    if (o->pendingDestroy_) return;
    o->pendingDestroy_ = true;
    destroyQueue_.emplace_back(o);
}

void Scene::Destroy(Component* c) {
    if (!c || c->destroyed_ || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    componentDestroyQueue_.emplace_back(c);
}

void Scene::DestroyImmediate(SceneObject* o) {
    // Frees the object before returning, so the caller's pointers to it and its children are
    // invalid afterwards.
    if (o) DestroyNow(*o);
}

void Scene::ProcessDestroyQueue() {
    if (!delayed_.empty()) {
        double now = clock_.time();
        for (auto& d : delayed_)
            if (d.at <= now) {
                // Moves a due object into destroyQueue_, which the loop below empties in this same
                // call.
                if (SceneObject* o = d.object.get()) Destroy(o);
                d.object.reset();
            }
        // Removes the entries just reset and also those whose object was destroyed some other way,
        // as their Ref reads as none.
        delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.object; }),
                       delayed_.end());
    }
    // Repeats because OnDisable and OnDestroy may queue more. In each round components go before
    // objects.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(componentDestroyQueue_);
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyComponentNow(*c);
        std::vector<Ref<SceneObject>> objs;
        objs.swap(destroyQueue_);
        for (auto& r : objs)
            if (SceneObject* o = r.get()) DestroyNow(*o);
    }
}

namespace {
// Only collects the tree, parents before children; DestroyNow sets the flags.
void MarkDestroyed(SceneObject& o, std::vector<SceneObject*>& order) {
    order.push_back(&o);
    for (Transform* t : o.transform().children()) MarkDestroyed(t->gameObject(), order);
}
} // namespace

void Scene::DestroyNow(SceneObject& o) {
    if (o.destroyed_) return;
    // Runs before the flags are set, so OnDisable still sees objects that are not marked
    // destroyed.
    if (o.activeInHierarchy_) DeactivateTree(o);
    std::vector<SceneObject*> order;
    MarkDestroyed(o, order);
    // The whole tree is marked before the first OnDestroy, so a lookup from that hook finds no
    // part of it.
    for (SceneObject* so : order) so->destroyed_ = true;
    if (running_) {
        for (SceneObject* so : order)
            for (size_t i = 0; i < so->components_.size(); ++i) {
                Component& c = *so->components_[i];
                if (c.destroyed_) continue;
                routines_.StopAll(&c);
                if (c.live_) MakeDormant(c);
                c.destroyed_ = true;
                // A component whose object was never active has had no OnCreate and gets no
                // OnDestroy.
                if (c.created_) Guarded(c, [&] { c.OnDestroy(); });
            }
    }
    if (Transform* p = o.transform_.parent_) {
        p->RemoveChild(&o.transform_);
        o.transform_.parent_ = nullptr;
    } else {
        RemoveRoot(&o);
    }
    Free(o);
}

void Scene::Free(SceneObject& o) {
    auto children = o.transform_.children_;
    for (Transform* t : children) {
        // Cut before the recursion, so the child holds no pointer to a parent that is about to go.
        t->parent_ = nullptr;
        Free(t->gameObject());
    }
    o.transform_.children_.clear();
    for (auto& c : o.components_) {
        // The start queue and the dispatch lists hold raw pointers, so each must forget the
        // component before it is freed.
        if (c->startQueued_) startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), c.get()), startQueue_.end());
        for (int k = 0; k < 3; ++k)
            if (c->slot_[k] >= 0) {
                lists_[k][static_cast<size_t>(c->slot_[k])] = nullptr;
                listDirty_[k] = true;
            }
    }
    // Read only after the children are freed, since freeing them may have moved this object to
    // another index.
    size_t idx = static_cast<size_t>(o.index_);
    if (idx != objects_.size() - 1) {
        // Fills the gap with the last object: freeing B from A, B, C, D gives A, D, C with D's
        // index_ set to 1. Other code can't rely on objects_ staying in creation order.
        std::swap(objects_[idx], objects_.back());
        objects_[idx]->index_ = static_cast<int32_t>(idx);
    }
    objects_.pop_back(); // frees the object and its components
}

void Scene::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    routines_.StopAll(&c);
    // Runs OnDisable before OnDestroy and takes the component out of the dispatch lists.
    if (c.live_) MakeDormant(c);
    c.destroyed_ = true;
    if (c.created_ && running_) Guarded(c, [&] { c.OnDestroy(); });
    if (c.startQueued_) startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), &c), startQueue_.end());
    auto& list = c.owner_->components_;
    // This frees the component, so it must be the last step that uses c.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const std::unique_ptr<Component>& p) { return p.get() == &c; }),
               list.end());
}

void Scene::Clear() {
    clearing_ = true;
    while (!roots_.empty()) DestroyNow(*roots_.back());
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayed_.clear();
    clearing_ = false;
}

// --- lookup -----------------------------------------------------------------------------------------------

SceneObject* Scene::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/A/B/C" is split into the root name "A" and the rest "B/C", which the root's Transform
    // looks up.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (SceneObject* r : roots_) {
        if (r->destroyed_ || r->name() != first) continue;
        if (slash == std::string_view::npos) {
            if (r->activeInHierarchy()) return r;
            // Goes on to the next root, as several may share a name and this one is inactive.
            continue;
        }
        Transform* t = r->transform().Find(path.substr(slash + 1));
        if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    if (slash == std::string_view::npos) {
        // A bare name finds any active object of that name.
        for (auto& o : objects_)
            if (!o->destroyed_ && o->activeInHierarchy() && o->name() == path) return o.get();
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    // With several matches the first in objects_ wins, and that order changes when objects are
    // freed.
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

void Scene::SortSystems() {
    // Stable, so systems with equal Order() keep their present sequence.
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](const SceneSystem* a, const SceneSystem* b) { return a->Order() < b->Order(); });
}

} // namespace Engine
