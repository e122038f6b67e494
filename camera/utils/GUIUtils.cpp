/*
 * Draws rows with a label on the left and an ImGui widget from a fixed column on. Each editing row
 * works on a local copy or text buffer where it needs one and writes the caller's value back only
 * on a real change. Numbers pass through NumberText and ParseNumber in both directions.
 */
#include "camera/utils/GUIUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <imgui.h>

namespace Game {

namespace {

void Label(const std::string& label) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine(GUIUtils::labelMaxWidth);
}

std::string Id(const std::string& label, int part = 0) {
    // ImGui hides text after "##" but still uses it as the identity, so the label is not drawn
    // twice; part tells the fields of one vector apart.
    return "##" + label + "/" + std::to_string(part);
}

bool NumberField(const std::string& label, int part, float width, float& value) {
    char buffer[64];
    const std::string shown = GUIUtils::NumberText(value);
    // The buffer is refilled each frame, but ImGui keeps its own text while a field is being
    // edited, so half-typed input survives.
    std::snprintf(buffer, sizeof buffer, "%s", shown.c_str());
    ImGui::SetNextItemWidth(width);
    if (!ImGui::InputText(Id(label, part).c_str(), buffer, sizeof buffer)) return false;
    float parsed = 0;
    // Text that does not parse yet, such as a lone "-", leaves the value untouched while typing
    // goes on.
    if (!GUIUtils::ParseNumber(buffer, parsed) || parsed == value) return false;
    value = parsed;
    return true;
}

template <int N, class V> bool VectorRow(const std::string& label, V& v) {
    Label(label);
    // Shares the rest of the row after the 4-pixel gaps: 308 pixels for three fields gives (308 -
    // 8) / 3 = 100 each, and never less than 30.
    const float width = std::max(30.f, (ImGui::GetContentRegionAvail().x - (N - 1) * 4.f) / N);
    bool changed = false;
    for (int i = 0; i < N; ++i) {
        if (i) ImGui::SameLine(0, 4);
        // The |= always calls NumberField, so the remaining fields are still drawn after one has
        // changed.
        changed |= NumberField(label, i, width, v[i]);
    }
    return changed;
}

} // namespace

std::string GUIUtils::NumberText(float v) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float, so an untouched field
    // does not alter its value.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool GUIUtils::ParseNumber(const std::string& text, float& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ')
        ++b;
    while (e > b && e[-1] == ' ')
        --e;
    float v = 0;
    auto [end, ec] = std::from_chars(b, e, v);
    // Rejects empty text, out-of-range numbers, trailing characters as in "12abc", and the "inf"
    // and "nan" that from_chars accepts. out is written only on success.
    if (b == e || ec != std::errc() || end != e || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool GUIUtils::SliderEdit(const std::string& label, float min, float max, float& value) {
    // std::clamp needs ordered bounds, so reversed ones are swapped.
    if (min > max) std::swap(min, max);
    Label(label);
    float v = value;
    ImGui::SetNextItemWidth(-1);
    ImGui::SliderFloat(Id(label).c_str(), &v, min, max);
    // ImGui lets the user type a number into a slider, which can leave the range. A value that was
    // already outside is also pulled in and reported as changed.
    v = std::clamp(v, min, max);
    if (v == value) return false;
    value = v;
    return true;
}

bool GUIUtils::Toggle(const std::string& label, bool& value) {
    Label(label);
    return ImGui::Checkbox(Id(label).c_str(), &value);
}

bool GUIUtils::String(const std::string& label, std::string& text) {
    Label(label);
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    ImGui::SetNextItemWidth(-1);
    if (!ImGui::InputText(Id(label).c_str(), buffer, sizeof buffer) || text == buffer) return false;
    text = buffer;
    return true;
}

bool GUIUtils::Vector2(const std::string& label, Engine::Vector2& v) {
    return VectorRow<2>(label, v);
}
bool GUIUtils::Vector3(const std::string& label, Engine::Vector3& v) {
    return VectorRow<3>(label, v);
}

void GUIUtils::Separator(const std::string& label, float height) {
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::GetWindowDrawList()->AddRectFilled(start, ImVec2(start.x + width, start.y + height),
                                              ImGui::GetColorU32(ImGuiCol_FrameBg));
    if (!label.empty() && height >= ImGui::GetTextLineHeight())
        ImGui::GetWindowDrawList()->AddText(
            ImVec2(start.x + 4, start.y + (height - ImGui::GetTextLineHeight()) * 0.5f),
            ImGui::GetColorU32(ImGuiCol_Text), label.c_str());
    // Drawing through the draw list does not move the layout cursor, so this reserves the bar's
    // space for the next row.
    ImGui::Dummy(ImVec2(width, height));
}

} // namespace Game
