/*
 * Turns a scene object and its descendants into ordered JSON by recursing from parent to children.
 * The template's root is passed down unchanged at each level, because references are written as
 * paths relative to it. Component fields are first written to plain JSON, compared with those of a
 * newly created component, and only then rounded and copied into the output.
 */
#include "tools/city/SceneJson.h"

#include <cmath>
#include <string>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"

namespace City {
namespace {

using Engine::Json;

// Keeps four decimals, so the float 0.1f, which widens to 0.100000001490116, becomes 0.1. A tiny
// negative such as -0.00001 rounds to -0.0, which the last line turns into plain 0.0 so that no
// "-0.0" reaches the text.
double Round(double v) {
    const double r = std::round(v * 1e4) / 1e4;
    return r == 0 ? 0.0 : r;
}

// Floats rounded as the rest of the city writes them, so a rerun gives the same text.
OrderedJson Tidy(const Json& j) {
    if (j.is_number_float()) return Round(j.get<double>());
    if (j.is_array()) {
        OrderedJson out = OrderedJson::array();
        for (const Json& e : j)
            out.push_back(Tidy(e));
        return out;
    }
    if (j.is_object()) {
        OrderedJson out = OrderedJson::object();
        for (auto it = j.begin(); it != j.end(); ++it)
            out[it.key()] = Tidy(it.value());
        return out;
    }
    return OrderedJson(j);
}

OrderedJson Vec(const Engine::Vector3& v) {
    return OrderedJson::array({Round(v.x), Round(v.y), Round(v.z)});
}

// Climbs from the object to the root, putting each name in front: for B under A under the root,
// "B" becomes "A/B". The root's own name is left out.
std::string PathFrom(const Engine::SceneObject& root, const Engine::SceneObject* o) {
    std::string path;
    for (const Engine::Transform* t = &o->transform(); t; t = t->parent()) {
        if (&t->gameObject() == &root) return path;
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    }
    return std::string(); // outside the template: written as no reference
}

OrderedJson WriteObject(const Engine::SceneObject& o, const Engine::SceneObject& root) {
    OrderedJson j;
    j["name"] = o.name();
    if (o.tag() != Engine::Tags::kUntagged) j["tag"] = o.tag();
    if (o.layer() != 0) j["layer"] = Engine::Layers::LayerToName(o.layer());
    if (!o.activeSelf()) j["active"] = false;
    if (o.isStatic) j["static"] = true;
    const Engine::Transform& t = o.transform();
    if (t.localPosition() != Engine::Vector3(0.f)) j["position"] = Vec(t.localPosition());
    if (Engine::Math::Angle(t.localRotation(), Engine::Math::Identity()) > 1e-3f)
        j["rotation"] = Vec(Engine::Math::EulerAngles(t.localRotation()));
    if (t.localScale() != Engine::Vector3(1.f)) j["scale"] = Vec(t.localScale());

    Engine::FieldWriteContext context;
    context.pathOf = [&root](const Engine::SceneObject* target) -> std::string {
        return target ? PathFrom(root, target) : std::string();
    };
    OrderedJson components = OrderedJson::array();
    for (const auto& c : o.components()) {
        const Engine::ComponentType& type = c->type();
        OrderedJson cj;
        cj["type"] = type.name();
        if (!c->enabled()) cj["enabled"] = false;
        // A type that can't be created has nothing to compare with, so its fields are all written.
        const std::unique_ptr<Engine::Component> fresh = type.creatable() ? type.Create() : nullptr;
        for (const Engine::FieldInfo& f : type.fields()) {
            Json value;
            f.write(type.Self(c.get()), value, context);
            if (fresh) {
                Json plain;
                f.write(type.Self(fresh.get()), plain, context);
                // Compared before rounding, so a difference too small to survive Tidy still gets
                // the field written.
                if (plain == value) continue;
            }
            cj[f.name] = Tidy(value);
        }
        components.push_back(std::move(cj));
    }
    if (!components.empty()) j["components"] = std::move(components);
    OrderedJson children = OrderedJson::array();
    for (const Engine::Transform* child : t.children())
        children.push_back(WriteObject(child->gameObject(), root));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

} // namespace

OrderedJson WriteTemplate(const Engine::SceneObject& root) {
    OrderedJson j = WriteObject(root, root);
    // The root's own place is where the template is put.
    j.erase("position");
    // Erasing a key that was never written does nothing. The root's scale stays.
    j.erase("rotation");
    return j;
}

} // namespace City
