/*
 * Turns the preset asset into a checked list on first use and answers quality level queries from
 * it. Parse either returns at least one preset or throws, and LoadPresets replaces a failed load
 * with one default preset, so the list is not empty and clamping to its last index works. The
 * chosen level is kept apart from the list and is resolved against it on each query.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

namespace Engine {

namespace {

// Only a missing key gives the fallback. A key with a value of the wrong type throws, which Parse
// reports as an error in that field.
template <class T> T Read(const nlohmann::json& preset, const char* key, T fallback) {
    if (!preset.contains(key)) return fallback;
    return preset.at(key).get<T>();
}

std::vector<QualityPreset> LoadPresets() {
    try {
        return QualitySettings::Parse(Resources::LoadJson(QualitySettings::kPresetsAsset),
                                      QualitySettings::kPresetsAsset);
    } catch (const std::exception& e) {
        Log::Error(e.what(), "QualitySettings");
        return {QualityPreset{"Default"}};
    }
}

} // namespace

std::vector<QualityPreset> QualitySettings::Parse(const nlohmann::json& doc, const std::string& file) {
    if (!doc.is_object() || !doc.contains("presets") || !doc.at("presets").is_array() ||
        doc.at("presets").empty())
        throw AssetError(file, file + ": field 'presets': expected a non-empty array of presets");
    std::vector<QualityPreset> out;
    const auto& list = doc.at("presets");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = file + ": presets[" + std::to_string(i) + "]";
        // Names the key being read, so it must be set before each read or check that can throw. A
        // bad sample count in the second preset then reports presets[1] and field 'msaa'.
        std::string field = "name";
        try {
            const nlohmann::json& p = list[i];
            if (!p.is_object()) throw std::invalid_argument("expected an object");
            QualityPreset q;
            q.name = p.at("name").get<std::string>();
            field = "shadowResolution";
            q.shadowResolution = Read(p, "shadowResolution", q.shadowResolution);
            // A shadow map is a square power of two the GPU can hold.
            if (q.shadowResolution != 0 && (q.shadowResolution < 64 || q.shadowResolution > 8192 ||
                                            (q.shadowResolution & (q.shadowResolution - 1)) != 0))
                throw std::invalid_argument("expected 0 or a power of two from 64 to 8192");
            field = "shadowDistance";
            q.shadowDistance = Read(p, "shadowDistance", q.shadowDistance);
            // The negated comparison turns away NaN as well as negative numbers.
            if (!(q.shadowDistance >= 0.f)) throw std::invalid_argument("expected a distance of 0 or more");
            field = "shadowCascades";
            q.shadowCascades = Read(p, "shadowCascades", q.shadowCascades);
            if (q.shadowCascades < 1 || q.shadowCascades > kMaxShadowCascades)
                throw std::invalid_argument("expected 1 to " + std::to_string(kMaxShadowCascades));
            field = "lightBudget";
            q.lightBudget = Read(p, "lightBudget", q.lightBudget);
            if (q.lightBudget < 0 || q.lightBudget > kMaxLightBudget)
                throw std::invalid_argument("expected 0 to " + std::to_string(kMaxLightBudget));
            field = "lodBias";
            q.lodBias = Read(p, "lodBias", q.lodBias);
            if (!(q.lodBias > 0.f)) throw std::invalid_argument("expected a bias above 0");
            field = "msaa";
            q.msaa = Read(p, "msaa", q.msaa);
            if (q.msaa != 1 && q.msaa != 2 && q.msaa != 4 && q.msaa != 8)
                throw std::invalid_argument("expected 1, 2, 4 or 8 samples");
            out.push_back(std::move(q));
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& e) {
            throw AssetError(file, where + ": field '" + field + "': " + e.what());
        }
    }
    return out;
}

const std::vector<QualityPreset>& QualitySettings::Presets() {
    // Built by the first caller and kept until the process ends, so references to presets stay
    // valid and later edits to the asset are not picked up.
    static const std::vector<QualityPreset> presets = LoadPresets();
    return presets;
}

const QualityPreset& QualitySettings::Preset(int index) {
    const auto& all = Presets();
    // With three presets, index 7 gives the last one (2) and index -4 gives the first.
    return all[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(all.size()) - 1))];
}

int QualitySettings::QualityLevel() {
    // The unset level is resolved here, at query time, so nothing needs to know the number of
    // presets earlier.
    return level_ < 0 ? PresetCount() - 1 : level_;
}

void QualitySettings::SetQualityLevel(int index) {
    // A negative index becomes 0, not the unset state; only Reset brings that back.
    level_ = std::clamp(index, 0, PresetCount() - 1);
}

void QualitySettings::Reset() {
    level_ = -1;
    maximumShaderLod_ = kDefaultShaderLOD;
}

} // namespace Engine
