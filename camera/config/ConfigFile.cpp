// Reading and writing a configuration's file.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "camera/config/Config.h"
#include "camera/config/ConfigError.h"
#include "camera/config/ConfigJson.h"
#include "camera/utils/IO.h"
#include "core/profile/ZarvoSerializier.h"
#include "engine/persist/Paths.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

namespace Game {

using GlobalComponent::Value;
using GlobalComponent::ZarvoSerializier;

namespace {

constexpr const char* kTransitions = "Transitions";

// The shared reader sorts object members; a second, order-keeping parse tells the file's own order,
// so modes and keys found only in the file are appended as the file lists them.
std::vector<std::string> MemberOrder(const nlohmann::ordered_json* j) {
    std::vector<std::string> names;
    if (!j || !j->is_object()) return names;
    for (auto it = j->begin(); it != j->end(); ++it)
        if (it.key().empty() || it.key()[0] != '$') names.push_back(it.key());
    return names;
}

// The map's names in file order, then any the order-keeping parse did not see.
template <class M> std::vector<std::string> Ordered(const M& map, const nlohmann::ordered_json* j) {
    std::vector<std::string> names;
    for (const auto& n : MemberOrder(j))
        if (map.Contains(n)) names.push_back(n);
    for (const auto& [n, v] : map)
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    return names;
}

const nlohmann::ordered_json* Member(const nlohmann::ordered_json* j, const std::string& name) {
    if (!j || !j->is_object()) return nullptr;
    auto it = j->find(name);
    return it == j->end() ? nullptr : &*it;
}

std::shared_ptr<ValueMap> AsValueMap(const Value& v) {
    const auto* o = v.object();
    if (!o || o->type != &GlobalComponent::TypeOf<ValueMap>()) return nullptr;
    return std::static_pointer_cast<ValueMap>(o->object);
}

} // namespace

std::string Config::ResourceDir() {
    return (Engine::Paths::AssetsFolder() / "Config").string() + "/";
}

void Config::RefreshResourceAsset() {
    ResourceAsset = Engine::Resources::LoadText(ResourceDirRel() + ClassName() + ".json");
}

void Config::Serialize(const std::string& file) const {
    RegisterConfigJsonTypes();
    ValueMap top;
    if (Params) {
        for (const auto& [mode, set] : *Params) {
            ValueMap params;
            for (const auto& [key, p] : set)
                params.Insert(key, Value::From(p->Serialize()));
            top.Insert(mode, Value::From(std::move(params)));
        }
        if (Params->size() > 1) {
            FloatMap durations;
            for (const auto& [mode, seconds] : Transitions)
                durations.Insert(mode, seconds);
            top.Insert(kTransitions, Value::From(std::move(durations)));
        }
    }
    const std::string text = ZarvoSerializier::JSONSerialize(Value::From(std::move(top)));
    if (text.empty()) return;
    if (!IO::WriteTextFile(file, text)) Engine::Log::Error("Config: cannot write " + file, ClassName());
}

void Config::Deserialize(const std::string& file) {
    std::optional<std::string> text = IO::ReadTextFile(file);
    std::string source = file;
    if (!text || text->empty()) {
        if (!ResourceAsset) RefreshResourceAsset();
        text = ResourceAsset;
        source = ResourceDirRel() + ClassName();
    }
    if (!text || text->empty()) return;
    Overlay(*text, source);
}

void Config::Overlay(const std::string& text, const std::string& source) {
    RegisterConfigJsonTypes();
    Value root;
    try {
        root = ZarvoSerializier::JSONDeserialize(text);
    } catch (const std::exception& e) {
        Engine::Log::Error("Config: " + source + " is not JSON: " + e.what(), ClassName());
        return;
    }
    const std::shared_ptr<ValueMap> top = AsValueMap(root);
    if (!top) return;
    const auto ordered = nlohmann::ordered_json::parse(text, nullptr, false);
    const nlohmann::ordered_json* orderedTop = ordered.is_discarded() ? nullptr : &ordered;
    if (!Params) Params.emplace();

    for (const std::string& mode : Ordered(*top, orderedTop)) {
        const Value& members = *top->Find(mode);
        const nlohmann::ordered_json* orderedMode = Member(orderedTop, mode);
        if (mode == kTransitions) {
            // Durations: bare reals as written here, or any numbers from a hand-made file.
            if (const auto* o = members.object(); o && o->type == &GlobalComponent::TypeOf<FloatMap>()) {
                for (const auto& [name, seconds] : *std::static_pointer_cast<FloatMap>(o->object))
                    if (std::isfinite(seconds)) Transitions.Insert(name, seconds);
            } else if (auto map = AsValueMap(members)) {
                for (const auto& [name, v] : *map)
                    try {
                        const float seconds = v.To<float>();
                        if (std::isfinite(seconds)) Transitions.Insert(name, seconds);
                    } catch (const std::exception&) {
                        Engine::Log::Error("Config: bad duration of '" + name + "' in " + source,
                                           ClassName());
                    }
            }
            continue;
        }
        const std::shared_ptr<ValueMap> params = AsValueMap(members);
        if (!params) continue;
        for (const std::string& key : Ordered(*params, orderedMode)) {
            try {
                const Value& entry = *params->Find(key);
                const auto* list = entry.object();
                if (!list || list->type != &GlobalComponent::TypeOf<ParamRecord>())
                    throw ConfigError("not a list");
                const auto& record = *std::static_pointer_cast<ParamRecord>(list->object);
                if (record.empty()) throw ConfigError("an empty list");
                std::optional<ConfigValue> kind;
                if (record[0].kind() == Value::Kind::Text)
                    kind = ParseConfigValue(record[0].To<std::string>());
                if (!kind) throw ConfigError("no type tag");
                ParamPtr p = MakeParam(*kind);
                p->Deserialize(record);
                if (!Params->Contains(mode)) {
                    if (mode == kTransitions) continue;
                    Params->Insert(mode, ParamSet());
                    // A mode only the file knows blends in like one added in code.
                    if (!Transitions.Contains(mode)) Transitions.Insert(mode, kDefaultTransition);
                }
                Params->Find(mode)->Insert(key, std::move(p));
            } catch (const std::exception& e) {
                // A bad entry is skipped; the rest of the file still applies.
                Engine::Log::Error("Config: bad parameter '" + key + "' of mode '" + mode + "' in " + source +
                                       ": " + e.what(),
                                   ClassName());
            }
        }
    }
}

} // namespace Game
