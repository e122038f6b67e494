// The live editor's window content: every mode's stored parameters as editable rows.
#include "camera/config/Config.h"
#include "camera/config/ConfigEditorControls.h"

namespace Game {

namespace {

// One row; on a change the new value goes to the stored parameter.
bool EditRow(ConfigEditorControls& ui, const std::string& key, Param& p) {
    // Each case hands the control a local copy and writes it back only when the control reports a
    // change, so a stored value is never touched by mere drawing.
    switch (p.Type()) {
    case ConfigValue::Bool: {
        auto& b = static_cast<BoolParam&>(p);
        bool v = b.value;
        if (!ui.Toggle(key, v)) return false;
        b.value = v;
        return true;
    }
    case ConfigValue::Range: {
        auto& r = static_cast<RangeParam&>(p);
        float v = r.value;
        // The limits come from the parameter itself, so a range overlaid from the file also
        // changes the slider.
        if (!ui.SliderEdit(key, r.min, r.max, v)) return false;
        r.value = v;
        return true;
    }
    case ConfigValue::Vector3: {
        auto& r = static_cast<Vector3Param&>(p);
        Engine::Vector3 v = r.value;
        if (!ui.Vector3(key, v)) return false;
        r.value = v;
        return true;
    }
    case ConfigValue::Vector2: {
        auto& r = static_cast<Vector2Param&>(p);
        Engine::Vector2 v = r.value;
        if (!ui.Vector2(key, v)) return false;
        r.value = v;
        return true;
    }
    case ConfigValue::String: {
        auto& s = static_cast<StringParam&>(p);
        std::string v = s.value;
        if (!ui.String(key, v)) return false;
        s.value = std::move(v);
        return true;
    }
    case ConfigValue::Selection: {
        auto& s = static_cast<SelectionParam&>(p);
        int v = s.index;
        // Here s.value is the list of options and s.index the chosen one; only the index can be
        // edited.
        if (!ui.Selection(key, s.value, v)) return false;
        s.index = v;
        return true;
    }
    }
    return false;
}

} // namespace

bool Config::GUIWindow(ConfigEditorControls& ui) {
    // Returns before BeginScroll, so the scroll area is never opened without being closed.
    if (!Params) return false;
    bool changed = false;
    ui.BeginScroll(scrolling);
    // "All" takes index 0 and shifts the modes up by one: with Default and Transformer, modeIndex
    // 2 shows Transformer.
    std::vector<std::string> labels{"All"};
    for (const auto& [mode, set] : *Params)
        labels.push_back(mode);
    ui.Selection("Show modes", labels, modeIndex);
    // An index past the end, as can happen once a mode is deleted, falls back to showing
    // everything. Testing for zero or less first keeps a negative index out of the unsigned cast.
    const bool all = modeIndex <= 0 || static_cast<size_t>(modeIndex) >= labels.size();
    for (auto& [mode, set] : *Params) {
        if (!all && mode != labels[static_cast<size_t>(modeIndex)]) continue;
        ui.Separator(mode, 23);
        // After the first change the rest of this mode waits for the next pass.
        for (auto& [key, p] : set)
            if (EditRow(ui, key, *p)) {
                changed = true;
                // Leaves only this mode's rows; the modes after it are still drawn and may report
                // changes too.
                break;
            }
    }
    // Durations matter only when there is another mode to blend to, and Serialize writes them
    // under the same condition.
    if (Params->size() > 1) {
        if (!showTransitions) ui.Separator("", 1);
        ui.Toggle("Show transitions", showTransitions);
        if (showTransitions) {
            ui.Separator("Transitions", 23);
            for (auto& [mode, seconds] : Transitions) {
                float v = seconds;
                // The slider covers 0 to 2 seconds; at 0, GetTransitionTime returns 1 and the
                // switch is immediate.
                if (ui.SliderEdit(mode, 0, 2, v)) {
                    seconds = v;
                    changed = true;
                    // As with the parameter rows, the remaining durations wait for the next pass
                    // after a change.
                    break;
                }
            }
        }
    }
    ui.EndScroll();
    return changed;
}

} // namespace Game
