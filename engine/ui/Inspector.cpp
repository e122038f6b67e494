/*
 * Draws the inspector window, with the object tree on the left and the selected object's
 * components on the right. The two halves share `selected`: a click in the tree sets it, and the
 * right side reads it afterwards in the same frame. Fields are edited through JSON: DrawField
 * writes the field out, picks a widget by the kind of value, and passes an edit to the field's
 * reader, so field types need no editor code of their own.
 */
#include "engine/ui/Inspector.h"

#include <array>
#include <cstring>
#include <string>

#include <imgui.h>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

void DrawTree(SceneObject& o, Ref<SceneObject>& selected) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (o.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected.get() == &o) flags |= ImGuiTreeNodeFlags_Selected;
    if (!o.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.6f, 0.6f, 0.6f, 1));
    // The object's address is the ImGui id, so siblings with equal names open and close
    // separately.
    bool open = ImGui::TreeNodeEx(static_cast<void*>(&o), flags, "%s", o.name().c_str());
    if (!o.activeInHierarchy()) ImGui::PopStyleColor();
    // Refers to the item drawn last, so it has to come before the children are drawn.
    if (ImGui::IsItemClicked()) selected = &o;
    // TreeNodeEx pushes onto the tree stack only when it returns true, hence TreePop belongs
    // inside this branch.
    if (open) {
        for (Transform* c : o.transform().children())
            DrawTree(c->gameObject(), selected);
        ImGui::TreePop();
    }
}

// One field: shows it from its JSON and writes an edit back through the field's reader.
void DrawField(Scene& scene, const FieldInfo& f, void* self) {
    FieldWriteContext wctx;
    // Gives an object as its scene path, and null as an empty string; rctx.resolve below goes the
    // other way.
    wctx.pathOf = [](const SceneObject* o) { return o ? o->transform().Path() : std::string(); };
    Json j;
    f.write(self, j, wctx);
    Json edited;
    bool changed = false;
    const char* label = f.name.c_str();
    if (j.is_boolean()) {
        bool v = j.get<bool>();
        if ((changed = ImGui::Checkbox(label, &v))) edited = v;
    } else if (j.is_number_integer()) {
        int v = j.get<int>();
        if ((changed = ImGui::DragInt(label, &v))) edited = v;
    } else if (j.is_number()) {
        float v = j.get<float>();
        if ((changed = ImGui::DragFloat(label, &v, 0.05f))) edited = v;
    } else if (j.is_string()) {
        // strncpy adds no terminator when the text fills its limit, so the zeroed array and the
        // limit of size - 1 provide it.
        std::array<char, 512> buf{};
        std::string s = j.get<std::string>();
        std::strncpy(buf.data(), s.c_str(), buf.size() - 1);
        // Returns true on Enter, so half-typed text never reaches the field.
        if ((changed = ImGui::InputText(label, buf.data(), buf.size(), ImGuiInputTextFlags_EnterReturnsTrue)))
            edited = std::string(buf.data());
    } else {
        std::array<char, 1024> buf{};
        std::string s = j.dump();
        std::strncpy(buf.data(), s.c_str(), buf.size() - 1);
        if (ImGui::InputText(label, buf.data(), buf.size(), ImGuiInputTextFlags_EnterReturnsTrue)) {
            // Parsing without exceptions marks malformed text as discarded, and the field then
            // keeps its value.
            edited = Json::parse(buf.data(), nullptr, false);
            changed = !edited.is_discarded();
        }
    }
    if (!changed) return;
    FieldReadContext rctx;
    rctx.file = "inspector";
    rctx.resolve = [&scene](std::string_view path) { return scene.Find(path); };
    // A reader that rejects the value by throwing costs a warning, and the rest of the window is
    // still drawn.
    try {
        f.read(self, edited, rctx);
    } catch (const std::exception& e) {
        Log::Warning(std::string("inspector: ") + f.name + ": " + e.what());
    }
}

void DrawComponents(Scene& scene, SceneObject& o) {
    bool active = o.activeSelf();
    if (ImGui::Checkbox("active", &active)) o.SetActive(active);
    ImGui::SameLine();
    ImGui::TextUnformatted(o.name().c_str());
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        const ComponentType& type = c->type();
        // Each component repeats labels such as "enabled"; the index keeps their ImGui ids apart.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::CollapsingHeader(type.name().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            bool enabled = c->enabled();
            if (ImGui::Checkbox("enabled", &enabled)) c->SetEnabled(enabled);
            for (const FieldInfo& f : type.fields())
                DrawField(scene, f, type.Self(c));
        }
        ImGui::PopID();
    }
}

} // namespace

void DrawInspector(Scene& scene, Ref<SceneObject>& selected) {
    ImGui::SetNextWindowSize(ImVec2(520, 420), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Inspector")) {
        // ImGui wants End after every Begin, even when Begin returns false for a collapsed window.
        ImGui::End();
        return;
    }
    ImGui::BeginChild("tree", ImVec2(200, 0), true);
    for (SceneObject* root : scene.roots())
        DrawTree(*root, selected);
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("components", ImVec2(0, 0), true);
    if (SceneObject* o = selected.get())
        DrawComponents(scene, *o);
    else
        ImGui::TextUnformatted("Select an object");
    ImGui::EndChild();
    ImGui::End();
}

} // namespace Engine
