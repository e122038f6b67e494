/*
 * Builds inactive object trees from JSON in two phases. The first creates objects, components and
 * template copies, and queues each component's JSON and each override. The second reads those
 * fields once the whole tree exists, so a reference may name an object that comes later in the
 * document. A scene runs Begin, Step until it returns true, then Finish; a template goes through
 * LoadObject in one call. The template library gives each template its own loader and keeps the
 * finished roots by path, and building a template can lead back into the library for the templates
 * it uses.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>

#include "engine/persist/JsonLimits.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectCopy.h"

namespace Engine {
namespace {

const char* const kObjectKeys[] = {"name",  "tag",      "layer",    "active",    "static", "position",
                                   "rotation", "scale", "components", "children", "template", "overrides"};

// A misspelled key such as "postion" is therefore an error instead of being silently ignored.
bool KnownObjectKey(const std::string& k) {
    for (const char* key : kObjectKeys)
        if (k == key) return true;
    return false;
}

// An empty parent means a root: "" and "City" give "City", while "City" and "Gate" give
// "City/Gate".
std::string ChildPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

const char* TypeName(const Json& j) { return j.type_name(); }

// Copying, dumping and building a document all recurse through its nesting.
void CheckDepth(const Json& doc, const std::string& file) {
    try {
        CheckJsonDepth(doc, file);
    } catch (const AssetError& e) {
        // Rethrown as ContentError so that a document nested too deeply fails with the same type
        // as any other content fault.
        throw ContentError(e.what());
    }
}

} // namespace

// Does not return, so callers use the value they have just checked without an else branch.
void SceneLoader::Fail(const std::string& objectPath, const std::string& what) const {
    throw ContentError(file_ + ": object '" + objectPath + "': " + what);
}

// A missing key reads as "", so callers cannot tell it from an authored empty string. A key that
// is present with null is an error, not a missing key.
std::string SceneLoader::String(const Json& j, const char* key, const std::string& objectPath) const {
    const auto it = j.find(key);
    if (it == j.end()) return {};
    if (!it->is_string()) Fail(objectPath, std::string("'") + key + "' must be a string, not " + TypeName(*it));
    return it->get<std::string>();
}

// Only JSON true and false pass; 0, 1 and "true" are errors. The fallback serves a missing key
// only.
bool SceneLoader::Bool(const Json& j, const char* key, bool fallback, const std::string& objectPath) const {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) Fail(objectPath, std::string("'") + key + "' must be true or false, not " + TypeName(*it));
    return it->get<bool>();
}

// Starts from the object's current pose, so a template instance that gives only "position" keeps
// the rotation and scale of its template.
void SceneLoader::ApplyPose(SceneObject& o, const Json& j, const std::string& path) {
    Transform& t = o.transform();
    Vector3 p = t.localPosition(), s = t.localScale();
    Quaternion r = t.localRotation();
    const char* key = "";
    try {
        // The assignment inside contains() records which key is being read, so the catch below can
        // name it.
        if (j.contains(key = "position")) p = j["position"].get<Vector3>();
        if (j.contains(key = "rotation")) r = j["rotation"].get<Quaternion>();
        if (j.contains(key = "scale")) s = j["scale"].get<Vector3>();
    } catch (const std::exception& e) {
        Fail(path, std::string("pose: '") + key + "': " + e.what());
    }
    t.SetLocalPose(p, r, s);
}

// Makes one object with everything below it. The authored active flag goes back to the caller
// instead of being applied to a root, because a root must stay inactive until its fields are read.
// If it throws for a root, that root is already destroyed; a failing child is left for its root to
// clean up.
SceneObject* SceneLoader::Build(const Json& j, SceneObject* parent, const std::string& parentPath, size_t index,
                                bool& authoredActive) {
    // An object whose name cannot be read is named by its place: "City/[3]".
    const std::string unnamed = ChildPath(parentPath, "[" + std::to_string(index) + "]");
    if (!j.is_object()) Fail(unnamed, "expected an object, got " + JsonSnippet(j));
    std::string name = String(j, "name", unnamed);
    const std::string ownPath = ChildPath(parentPath, name.empty() ? unnamed : name);
    authoredActive = Bool(j, "active", true, ownPath);

    if (j.contains("template")) {
        if (!templates_) Fail(ownPath, "templates are not available here");
        std::string tpath = String(j, "template", ownPath);
        SceneObject* tpl = nullptr;
        try {
            tpl = templates_->Load(tpath);
        } catch (const ContentError& e) {
            Fail(ownPath, std::string("template '") + tpath + "': " + e.what());
        } catch (const AssetError& e) {
            Fail(ownPath, std::string("template '") + tpath + "': " + e.what());
        }
        CopyOptions opt;
        opt.cloneSuffix = false;
        SceneObject* o = CopyInactive(scene_, *tpl, opt);
        if (!name.empty()) o->SetName(name);
        // An instance that does not mention "active" takes the flag of its template.
        if (!j.contains("active")) authoredActive = tpl->activeSelf();
        // Taken from the object, since an instance without a name goes by the name its copy has.
        std::string path = ChildPath(parentPath, o->name());
        if (parent) o->transform().SetParent(&parent->transform(), false);
        // Destroys the copy if a check below throws. It holds no root when there is a parent: the
        // copy already hangs in the parent's tree, which is destroyed from its own root.
        struct Cleanup {
            Scene& scene;
            SceneObject* root;
            bool armed = true;
            ~Cleanup() {
                if (armed && root) scene.DestroyImmediate(root);
            }
        } cleanup{scene_, parent ? nullptr : o};
        ApplyPose(*o, j, path);
        // An instance can be named, posed, switched and overridden, but cannot bring its own tag,
        // layer, components or children.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k != "template" && k != "name" && k != "active" && k != "position" && k != "rotation" &&
                k != "scale" && k != "overrides")
                Fail(path, "key '" + k + "' is not allowed on a template instance");
        }
        if (j.contains("overrides")) {
            if (!j["overrides"].is_array()) Fail(path, "'overrides' must be an array");
            for (const Json& ov : j["overrides"]) {
                if (!ov.is_object()) Fail(path, "each override must be an object, got " + JsonSnippet(ov));
                // Only queued here, with a pointer into the document, so the document must stay in
                // place until ReadAllFields.
                overrides_.push_back({o, &ov, path});
            }
        }
        cleanup.armed = false;
        return o;
    }

    // Checked before the object is created, so a failure here leaves nothing to clean up.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!KnownObjectKey(it.key())) Fail(ownPath, "unknown key '" + it.key() + "'");

    SceneObject* o = scene_.CreateObject(name, parent);
    // A new object starts active. Switching the root off before any component is added keeps
    // creation hooks from running on half-built objects; children are covered by their inactive
    // root.
    if (!parent) o->SetActive(false);
    else o->SetActive(authoredActive);
    try {
        BuildContents(*o, j, ownPath);
    } catch (...) {
        // Children and components go with their root; a partial object never stays behind.
        if (!parent) scene_.DestroyImmediate(o);
        throw;
    }
    return o;
}

void SceneLoader::BuildContents(SceneObject& object, const Json& j, const std::string& path) {
    SceneObject* o = &object;
    if (j.contains("tag")) {
        std::string tag = String(j, "tag", path);
        Tags::Add(tag);
        o->SetTag(tag);
    }
    if (j.contains("layer")) {
        const Json& l = j["layer"];
        // Stays -1 for whatever is not a known layer, fractions and booleans included. Numbers are
        // compared at 64 bits before narrowing; otherwise 4294967301 could be cut down to 5 and
        // pass as a valid layer.
        int layer = -1;
        if (l.is_number_unsigned())
            layer = l.get<uint64_t>() < uint64_t(Layers::kCount) ? static_cast<int>(l.get<uint64_t>()) : -1;
        else if (l.is_number_integer())
            layer = -1; // negative
        else if (l.is_string())
            layer = Layers::NameToLayer(l.get<std::string>());
        if (layer < 0 || layer >= Layers::kCount) Fail(path, "unknown layer " + JsonSnippet(l));
        o->SetLayer(layer);
    }
    o->isStatic = Bool(j, "static", false, path);
    ApplyPose(*o, j, path);

    if (j.contains("components")) {
        const Json& comps = j["components"];
        if (!comps.is_array()) Fail(path, "'components' must be an array");
        for (const Json& cj : comps) {
            // "component" names the type where the component has a field called "type" itself.
            const char* typeKey = cj.is_object() && cj.contains("component") ? "component" : "type";
            if (!cj.is_object() || !cj.contains(typeKey) || !cj[typeKey].is_string())
                Fail(path, "each component needs a \"type\"");
            std::string type = cj[typeKey].get<std::string>();
            const ComponentType* ct = ComponentType::Find(type);
            if (!ct) Fail(path, "unknown component type '" + type + "'");
            if (!ct->creatable()) Fail(path, "component type '" + type + "' cannot be authored");
            // Read before the component is added, and applied below only when the key is present,
            // so a component without it keeps the state it was created with.
            const bool enabled = Bool(cj, "enabled", true, path);
            Component* c = o->AddComponent(*ct);
            if (cj.contains("enabled")) c->SetEnabled(enabled);
            // The fields wait for ReadAllFields, because the objects they refer to may not be
            // built yet.
            pending_.push_back({c, &cj, path});
        }
    }
    if (j.contains("children")) {
        const Json& ch = j["children"];
        if (!ch.is_array()) Fail(path, "'children' must be an array");
        for (size_t i = 0; i < ch.size(); ++i) {
            bool childActive = true;
            SceneObject* c = Build(ch[i], o, path, i, childActive);
            // For a template instance this is the only place the flag is applied. Nothing becomes
            // active in the hierarchy yet, as the root is still off.
            c->SetActive(childActive);
        }
    }
}

// Second phase: reads the queued component fields, then the overrides. With sceneRelative, paths
// start at one of the given roots; without it they start at templateRoot, which must then not be
// null.
void SceneLoader::ReadAllFields(const std::vector<SceneObject*>& roots, bool sceneRelative,
                                SceneObject* templateRoot) {
    FieldReadContext ctx;
    ctx.file = file_;
    ctx.resolve = [&](std::string_view path) -> SceneObject* {
        if (!path.empty() && path.front() == '@') {
            return templates_ ? templates_->Load(std::string(path.substr(1))) : nullptr;
        }
        if (!sceneRelative) {
            Transform* t = templateRoot->transform().Find(path);
            return t ? &t->gameObject() : nullptr;
        }
        // "Player/Body" splits into the root name "Player" and the rest "Body". Without a slash
        // the whole path is the root name.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        // Looks only at roots of this load, active or not. When several share a name, the first
        // one that contains the rest of the path wins.
        for (SceneObject* r : roots) {
            if (r->name() != first) continue;
            if (slash == std::string_view::npos) return r;
            if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
        }
        return nullptr;
    };
    auto readFields = [&](Component* c, const Json& cj, const std::string& objectPath, bool skipType) {
        const ComponentType& type = c->type();
        ctx.objectPath = objectPath;
        for (auto it = cj.begin(); it != cj.end(); ++it) {
            const std::string& key = it.key();
            // These keys steer the loader and never reach a component, so a field with one of
            // these names cannot be set from a document.
            if (key == "enabled" || key == "path" || key == "component") continue;
            // "type" names the component type unless "component" is present; then it is an
            // ordinary field and is read like the others.
            if (skipType && key == "type" && !cj.contains("component")) continue;
            const FieldInfo* f = type.FindField(key);
            if (!f) Fail(objectPath, "component '" + type.name() + "' has no field '" + key + "'");
            try {
                f->read(type.Self(c), it.value(), ctx);
            } catch (const ContentError&) {
                // Passed on unchanged, since it already carries its own context; wrapping it would
                // bury that in a second message.
                throw;
            } catch (const std::exception& e) {
                Fail(objectPath, "component '" + type.name() + "' field '" + key + "': " + e.what());
            }
        }
    };
    for (const PendingFields& p : pending_) readFields(p.component, *p.json, p.objectPath, true);
    pending_.clear();
    for (const Override& ov : overrides_) {
        const Json& j = *ov.json;
        std::string sub = String(j, "path", ov.objectPath);
        std::string type = String(j, "type", ov.objectPath);
        Transform* t = ov.root->transform().Find(sub);
        if (!t) Fail(ov.objectPath, "override path '" + sub + "' names no object");
        const ComponentType* ct = ComponentType::Find(type);
        Component* target = nullptr;
        // Matches the exact type. If the object holds several of that type, the last one is the
        // target. An unknown type name leaves target null and fails below in the same way.
        if (ct)
            for (auto& c : t->gameObject().components())
                if (&c->type() == ct) target = c.get();
        if (!target) Fail(ChildPath(ov.objectPath, sub), "override names no component '" + type + "'");
        if (j.contains("enabled")) target->SetEnabled(Bool(j, "enabled", true, ChildPath(ov.objectPath, sub)));
        readFields(target, j, ChildPath(ov.objectPath, sub), true);
    }
    overrides_.clear();
}

// In a running scene this is where creation hooks start, root by root; by then the fields of every
// root have been read, so a hook can follow references into roots that are still inactive.
void SceneLoader::Loaded::Activate() const {
    for (size_t i = 0; i < roots.size(); ++i)
        if (SceneObject* r = roots[i]) r->SetActive(active[i]);
}

SceneLoader::Loaded SceneLoader::LoadScene(const Json& doc, const std::string& file) {
    Begin(doc, file);
    // The limit is 1073741824 roots per step, so in practice one call builds them all.
    while (!Step(1 << 30)) {
    }
    return Finish();
}

void SceneLoader::Begin(const Json& doc, const std::string& file) {
    file_ = file;
    CheckDepth(doc, file); // before the copy below, which would recurse through any depth
    // The queued fields and overrides point into this copy, so it must not change before Finish.
    // The caller's document may go away between steps.
    doc_ = doc;
    next_ = 0;
    loaded_ = {};
    if (!doc_.is_object() || !doc_.contains("objects") || !doc_["objects"].is_array())
        throw ContentError(file + ": a scene needs an \"objects\" array");
}

// Builds up to rootsPerStep roots and returns true when none are left. Five roots at two per step
// give false, false, true; an empty list gives true at once. The count must be positive, or
// loading makes no headway.
bool SceneLoader::Step(int rootsPerStep) {
    const Json& objs = doc_["objects"];
    try {
        for (int n = 0; n < rootsPerStep && next_ < objs.size(); ++n, ++next_) {
            bool active = true;
            SceneObject* r = Build(objs[next_], nullptr, "", next_, active);
            // Kept off so that no hooks run in the frames between steps; the authored flag is
            // stored at the same index in active.
            r->SetActive(false);
            loaded_.roots.push_back(r);
            loaded_.active.push_back(active);
        }
    } catch (...) {
        // Removes the roots of earlier steps too, so a failed scene leaves none of its objects
        // behind. Build has already removed the root that failed.
        for (SceneObject* r : loaded_.roots) scene_.DestroyImmediate(r);
        loaded_ = {};
        throw;
    }
    return next_ >= objs.size();
}

// Counts roots, not objects: two of five done reads 0.4. It is 0 before Begin and 1 for an empty
// scene, and it reaches 1 before Finish has read any fields.
float SceneLoader::progress() const {
    if (!doc_.is_object() || !doc_.contains("objects")) return 0.f;
    size_t n = doc_["objects"].size();
    return n == 0 ? 1.f : static_cast<float>(next_) / static_cast<float>(n);
}

// To be called once Step has returned true; references to roots not yet built could not be
// resolved. On failure all roots are destroyed.
SceneLoader::Loaded SceneLoader::Finish() {
    try {
        ReadAllFields(loaded_.roots, true, nullptr);
    } catch (...) {
        for (SceneObject* r : loaded_.roots) scene_.DestroyImmediate(r);
        loaded_ = {};
        throw;
    }
    Loaded out = std::move(loaded_);
    // A moved-from value has no guaranteed content, so it is reset explicitly.
    loaded_ = {};
    return out;
}

// Works on the caller's document without a copy, because every queued pointer is used or dropped
// before it returns.
SceneObject* SceneLoader::LoadObject(const Json& doc, const std::string& file, bool& authoredActive) {
    file_ = file;
    SceneObject* root = nullptr;
    CheckDepth(doc, file);
    try {
        root = Build(doc, nullptr, "", 0, authoredActive);
        root->SetActive(false);
        ReadAllFields({root}, false, root);
    } catch (...) {
        pending_.clear();
        overrides_.clear();
        // root is still null when Build itself threw, as Build cleans up after itself; this covers
        // failures while reading fields.
        if (root) scene_.DestroyImmediate(root);
        throw;
    }
    return root;
}

// --- templates --------------------------------------------------------------------------------------------

TemplateLibrary::TemplateLibrary(Clock& clock, JsonSource source) : store_(clock, false), source_(std::move(source)) {}

// Tells whether the template is already loaded or added, not whether a file for it exists.
bool TemplateLibrary::Has(const std::string& path) const { return byPath_.count(path) != 0; }

SceneObject* TemplateLibrary::Load(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    std::string file = "templates/" + path + ".json";
    // A template that contains itself, however indirectly, would load for ever.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
        // If a uses b and b uses a, the message shows "a -> b -> a".
        std::string chain;
        for (const std::string& p : loading_) chain += p + " -> ";
        throw ContentError(file + ": template '" + path + "' contains itself (" + chain + path + ")");
    }
    loading_.push_back(path);
    // Pops the path on every way out, exceptions included; a leftover entry would make the next
    // load of this template look like a cycle.
    struct Done {
        std::vector<std::string>& loading;
        ~Done() { loading.pop_back(); }
    } done{loading_};
    Json doc;
    try {
        doc = source_(file);
    } catch (const std::exception& e) {
        throw ContentError(file + ": " + e.what());
    }
    // A loader of its own keeps the file name and queues of an outer template intact while this
    // one loads. Passing this library lets nested templates share the same cache and cycle check.
    SceneLoader loader(store_, this);
    bool active = true;
    SceneObject* root = loader.LoadObject(doc, file, active);
    root->SetActive(active); // the store runs no hooks
    // Stored only after a complete load, so a template that failed is tried again on the next
    // request.
    byPath_[path] = root;
    return root;
}

SceneObject* TemplateLibrary::Get(const std::string& path) {
    try {
        return Load(path);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

SceneObject* TemplateLibrary::Add(const std::string& path, const std::function<void(SceneObject&)>& build) {
    // Names the root after the last part of the path: "characters/Hero" gives "Hero". Without a
    // slash, npos + 1 wraps to 0 and the whole path is used.
    SceneObject* root = store_.CreateObject(path.substr(path.find_last_of('/') + 1));
    build(*root);
    byPath_[path] = root;
    return root;
}

// Searches all entries by address, so an object inside a template, or an instance copied from one,
// gives "".
std::string TemplateLibrary::PathOf(const SceneObject* root) const {
    for (auto& [p, o] : byPath_)
        if (o == root) return p;
    return {};
}

} // namespace Engine
