#pragma once
// Scenes and object templates as JSON:
//   {"objects": [ OBJECT, ... ]}             a scene
//   OBJECT                                    a template (one root)
// OBJECT = {"name", "tag", "layer" (name or number), "active", "static", "position", "rotation", "scale",
//           "components": [{"type": "Name", "enabled": true, FIELD: VALUE, ...}], "children": [OBJECT, ...]}
//       (a component with a field named "type" is written {"component": "Name", "type": VALUE, ...})
//       or {"template": "path/of/template", "name", "active", "position", "rotation", "scale",
//           "overrides": [{"path": "Child/Path", "type": "Name", FIELD: VALUE, ...}]}
// References to objects are paths: in a template from its root ("" is the root, "Body/Hips"), in a scene
// from the scene's roots ("Player/Body"); "@path" names a template asset.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace Engine {

// A fault in content: the message names the file, the object path and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TemplateLibrary;

class SceneLoader {
public:
    SceneLoader(Scene& into, TemplateLibrary* templates) : scene_(into), templates_(templates) {}

    // The roots of a scene document, left inactive (their authored active flags are returned alongside)
    // so the caller decides when their creation hooks run.
    struct Loaded {
        std::vector<SceneObject*> roots;
        std::vector<bool> active;
        void Activate() const;
    };
    Loaded LoadScene(const Json& doc, const std::string& file);
    // One object tree (a template); inactive root, see above.
    SceneObject* LoadObject(const Json& doc, const std::string& file, bool& authoredActive);

    // Incremental form for loading over several frames: Begin, then Step until it returns true.
    void Begin(const Json& doc, const std::string& file);
    bool Step(int rootsPerStep);
    float progress() const;
    Loaded Finish();

private:
    struct PendingFields {
        Component* component;
        const Json* json;
        std::string objectPath;
    };
    SceneObject* Build(const Json& j, SceneObject* parent, const std::string& path, size_t index,
                       bool& authoredActive);
    // Members of an object's own keys; a wrong type is an error naming the file and the object.
    std::string String(const Json& j, const char* key, const std::string& objectPath) const;
    bool Bool(const Json& j, const char* key, bool fallback, const std::string& objectPath) const;
    void BuildContents(SceneObject& o, const Json& j, const std::string& path);
    void ApplyPose(SceneObject& o, const Json& j, const std::string& path);
    void ReadAllFields(const std::vector<SceneObject*>& roots, bool sceneRelative, SceneObject* templateRoot);
    [[noreturn]] void Fail(const std::string& objectPath, const std::string& what) const;

    Scene& scene_;
    TemplateLibrary* templates_;
    std::string file_;
    std::vector<PendingFields> pending_;
    struct Override {
        SceneObject* root;
        const Json* json;
        std::string objectPath;
    };
    std::vector<Override> overrides_;
    // Incremental state.
    Json doc_;
    size_t next_ = 0;
    Loaded loaded_;
};

class TemplateLibrary {
public:
    using JsonSource = std::function<Json(const std::string& relativePath)>;
    TemplateLibrary(Clock& clock, JsonSource source);

    // "characters/Hero" reads templates/characters/Hero.json once. Null with an error line when missing or broken.
    SceneObject* Get(const std::string& path);
    // Throws ContentError instead of logging.
    SceneObject* Load(const std::string& path);
    // A template built in code (tests, generated content).
    SceneObject* Add(const std::string& path, const std::function<void(SceneObject& root)>& build);
    bool Has(const std::string& path) const;
    Scene& store() { return store_; }
    // The path a template was loaded under, or "" for an object that is not a template.
    std::string PathOf(const SceneObject* root) const;

private:
    Scene store_;
    JsonSource source_;
    std::unordered_map<std::string, SceneObject*> byPath_;
    std::vector<std::string> loading_; // the templates being loaded, outermost first
};

} // namespace Engine
