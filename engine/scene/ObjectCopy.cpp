/*
 * Copies an object tree in two passes. CopyObject first builds the objects and components and
 * records each original with its copy; CopyInactive then copies the fields using that map. The
 * order matters, because a field may refer to an object that comes later in the tree. The root
 * stays inactive until Instantiate gives it the original's own active state.
 */
#include "engine/scene/ObjectCopy.h"

#include <unordered_map>

#include "engine/platform/Log.h"

namespace Engine {
namespace {

struct CopyState {
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> pairs;
};

void CopyObject(Scene& target, const SceneObject& src, SceneObject& dst, CopyState& st) {
    st.map[&src] = &dst;
    dst.SetTag(src.tag());
    dst.SetLayer(src.layer());
    dst.isStatic = src.isStatic;
    const Transform& t = src.transform();
    dst.transform().SetLocalPose(t.localPosition(), t.localRotation(), t.localScale());
    for (auto& c : src.components()) {
        const ComponentType& type = c->type();
        if (!type.creatable()) {
            Log::Error("Component '" + type.name() + "' cannot be copied: it has no default constructor",
                       src.name());
            // A skipped component never enters the map, so a Ref to it inside the copy keeps
            // pointing at the original's component.
            continue;
        }
        Component* copy = dst.AddComponent(type);
        copy->SetEnabled(c->enabled());
        st.map[c.get()] = copy;
        st.pairs.emplace_back(c.get(), copy);
    }
    for (Transform* ct : t.children()) {
        const SceneObject& child = ct->gameObject();
        SceneObject* dc = target.CreateObject(child.name(), &dst);
        // Children take their own active flag here; the root's is left to the caller.
        dc->SetActive(child.activeSelf());
        CopyObject(target, child, *dc, st);
    }
}

} // namespace

SceneObject* CopyInactive(Scene& target, const SceneObject& original, const CopyOptions& options) {
    SceneObject* root = target.CreateObject(original.name() + (options.cloneSuffix ? "(Clone)" : ""));
    root->SetActive(false);
    CopyState st;
    CopyObject(target, original, *root, st);
    // Built only after the whole tree exists, so that the map is complete before any field is
    // copied.
    FieldCopyContext ctx{&st.map};
    for (auto& [src, dst] : st.pairs) {
        const ComponentType& type = src->type();
        for (const FieldInfo& f : type.fields()) f.copy(type.Self(dst), type.Self(src), ctx);
    }
    // The parent comes first, since the position and rotation below are world values and a later
    // change of parent could move the copy.
    if (options.parent) root->transform().SetParent(options.parent, options.keepWorldPose);
    if (options.position && options.rotation)
        root->transform().SetPositionAndRotation(*options.position, *options.rotation);
    else if (options.position)
        root->transform().SetPosition(*options.position);
    else if (options.rotation)
        root->transform().SetRotation(*options.rotation);
    return root;
}

SceneObject* Instantiate(Scene& target, const SceneObject& original, const CopyOptions& options) {
    SceneObject* root = CopyInactive(target, original, options);
    root->SetActive(original.activeSelf());
    return root;
}

SceneObject* Instantiate(Scene& target, const SceneObject& original, const Vector3& position,
                         const Quaternion& rotation, Transform* parent) {
    CopyOptions o;
    o.parent = parent;
    // Pointers to the caller's arguments are enough, because the options are used only during this
    // call.
    o.position = &position;
    o.rotation = &rotation;
    return Instantiate(target, original, o);
}

} // namespace Engine
