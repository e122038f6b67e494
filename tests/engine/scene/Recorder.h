/*
 * Lets tests see which hooks ran and in what order. The hook overrides go through Note, which adds
 * a "label.hook" line to the Journal when one is set. Describe makes fields and operations
 * reachable by name for loading, copying and messages; the journal pointer is not among them, so a
 * copy starts without one.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Engine::Testing {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& who, const char* what) { lines.push_back(who + "." + what); }
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
    // Gives the first match, or -1, which compares as earlier than any line that was found.
    int IndexOf(const std::string& line) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<int>(i);
        return -1;
    }
};

class Recorder : public Component {
    VANTAGE_COMPONENT("TestRecorder")
public:
    // Not owned: it must outlive the component, because OnDestroy still writes to it.
    Journal* journal = nullptr;
    std::string label = "r";
    Ref<SceneObject> target;
    float value = 0;
    std::vector<int> list;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Ping() { Note("ping"); }
    void SetValue(float v) { value = v; }

    template <class B>
    static void Describe(B& t) {
        t.Field("label", &Recorder::label);
        t.Field("target", &Recorder::target);
        t.Field("value", &Recorder::value);
        t.Field("list", &Recorder::list);
        t.Operation("Ping", &Recorder::Ping);
        t.Operation("SetValue", &Recorder::SetValue);
    }

private:
    void Note(const char* what) {
        if (journal) journal->Add(label, what);
    }
};

} // namespace Engine::Testing
