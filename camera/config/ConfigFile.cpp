// Reading and writing a configuration's file.
#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "camera/config/Config.h"
#include "camera/config/ConfigError.h"
#include "camera/config/ConfigJson.h"
#include "camera/utils/IO.h"
#include "core/profile/JsonText.h"
#include "core/profile/ZarvoSerializier.h"
#include "engine/persist/JsonLimits.h"
#include "engine/persist/Paths.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

namespace Game {

using GlobalComponent::Value;
using GlobalComponent::ZarvoSerializier;

namespace {

using Json = GlobalComponent::Json;

// Sits beside the mode names at the top level of the file, which is why AddMode refuses it as a
// mode name.
constexpr const char* kTransitions = "Transitions";

// The parse the reader uses sorts object members; a second, order-keeping parse tells the file's own
// order, so modes and keys found only in the file are appended as the file lists them.
const nlohmann::ordered_json* Member(const nlohmann::ordered_json* j, const std::string& name) {
    // Accepts null so lookups can be chained when no ordered parse is available.
    if (!j || !j->is_object()) return nullptr;
    auto it = j->find(name);
    return it == j->end() ? nullptr : &*it;
}

// The object's member names in file order ("$" members are the encoding's own, not names).
std::vector<std::string> Names(const Json& j, const nlohmann::ordered_json* ordered) {
    std::vector<std::string> names;
    auto own = [](const std::string& n) { return n.empty() || n[0] != '$'; };
    // Ordered names count only if the main parse has them too, so callers can index j with each
    // result.
    if (ordered && ordered->is_object())
        for (auto it = ordered->begin(); it != ordered->end(); ++it)
            if (own(it.key()) && j.contains(it.key())) names.push_back(it.key());
    // Adds whatever the ordered pass did not supply, in sorted order. For members b then a, the
    // result is b, a with the ordered parse and a, b without it.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (own(it.key()) && std::find(names.begin(), names.end(), it.key()) == names.end())
            names.push_back(it.key());
    return names;
}

} // namespace

std::string Config::ResourceDir() {
    return (Engine::Paths::AssetsFolder() / "Config").string() + "/";
}

void Config::RefreshResourceAsset() {
    // Replaces the cached text, so a later Deserialize that falls back to the resource sees the
    // new content.
    ResourceAsset = Engine::Resources::LoadText(ResourceDirRel() + ClassName() + ".json");
}

void Config::Serialize(const std::string& file) const {
    // The container types must be known before the values are encoded.
    RegisterConfigJsonTypes();
    ValueMap top;
    if (Params) {
        for (const auto& [mode, set] : *Params) {
            ValueMap params;
            for (const auto& [key, p] : set)
                params.Insert(key, Value::From(p->Serialize()));
            top.Insert(mode, Value::From(std::move(params)));
        }
        // A single mode has nothing to blend from, so its duration is left out.
        if (Params->size() > 1) {
            FloatMap durations;
            for (const auto& [mode, seconds] : Transitions)
                durations.Insert(mode, seconds);
            top.Insert(kTransitions, Value::From(std::move(durations)));
        }
    }
    const std::string text = ZarvoSerializier::JSONSerialize(Value::From(std::move(top)));
    // An empty result is not written, which keeps an existing file from being wiped.
    if (text.empty()) return;
    // A failed write is only logged; the caller gets no result to test.
    if (!IO::WriteTextFile(file, text)) Engine::Log::Error("Config: cannot write " + file, ClassName());
}

void Config::Deserialize(const std::string& file) {
    std::optional<std::string> text = IO::ReadTextFile(file);
    std::string source = file;
    // An empty file counts as missing. The resource text is then loaded once and reused until
    // RefreshResourceAsset runs again.
    if (!text || text->empty()) {
        if (!ResourceAsset) RefreshResourceAsset();
        text = ResourceAsset;
        source = ResourceDirRel() + ClassName();
    }
    // With neither source available the code defaults stand.
    if (!text || text->empty()) return;
    Overlay(*text, source);
}

void Config::Overlay(const std::string& text, const std::string& source) {
    RegisterConfigJsonTypes();
    // Each mode and each key is read on its own: one bad entry is reported by name and the rest of the
    // file still applies.
    Json doc;
    try {
        doc = GlobalComponent::ParseLenient(text);
        // Bounds the nesting before anything below walks the document.
        Engine::CheckJsonDepth(doc, source);
    } catch (const Engine::AssetError& e) {
        // An AssetError, such as one from the depth check, already has its full message, so it is
        // reported without the second parse below.
        Engine::Log::Error(std::string("Config: ") + e.what(), ClassName());
        return;
    } catch (const std::exception& e) {
        // The strict reader's refusal says where (line and column); the lenient one's does not.
        std::string why = e.what();
        try {
            // Parsed again only for the better message; if this raises no AssetError, the first
            // reason is reported.
            Engine::ParseJson(text, source);
        } catch (const Engine::AssetError& strict) {
            why = strict.what();
        }
        Engine::Log::Error("Config: " + source + " is not JSON: " + why, ClassName());
        return;
    }
    if (!doc.is_object()) {
        Engine::Log::Error("Config: " + source + " holds " + doc.type_name() + ", not an object of modes",
                           ClassName());
        return;
    }
    // The false argument makes a failed parse return a discarded value instead of throwing. Text
    // that only the lenient parser accepts therefore still loads, with its names in sorted order.
    const auto ordered = nlohmann::ordered_json::parse(text, nullptr, false);
    const nlohmann::ordered_json* orderedTop = ordered.is_discarded() ? nullptr : &ordered;
    // Created only after the document has passed the checks, so an unusable text leaves Params as
    // it was.
    if (!Params) Params.emplace();
    GlobalComponent::Reader reader;
    auto decode = [&](const Json& j) {
        Value v;
        GlobalComponent::Codec<Value>::Read(v, j, reader);
        return v;
    };

    for (const std::string& mode : Names(doc, orderedTop)) {
        const Json& members = doc[mode];
        const nlohmann::ordered_json* orderedMode = Member(orderedTop, mode);
        // Skips this mode alone; the others are still read.
        if (!members.is_object()) {
            Engine::Log::Error("Config: bad mode '" + mode + "' in " + source + ": not an object", ClassName());
            continue;
        }
        if (mode == kTransitions) {
            // Durations: bare reals as written here, or any numbers from a hand-made file.
            for (const std::string& name : Names(members, orderedMode))
                try {
                    const double seconds = decode(members[name]).To<double>();
                    // Tested as a double because the cast below is undefined for values a float
                    // cannot hold: 1e39 is finite as a double but exceeds the float maximum of
                    // about 3.4e38.
                    if (!std::isfinite(seconds) || std::fabs(seconds) > std::numeric_limits<float>::max())
                        throw ConfigError("a number out of range");
                    // Zero and negative durations are accepted, and GetTransitionTime treats them
                    // as immediate.
                    Transitions.Insert(name, static_cast<float>(seconds));
                } catch (const std::exception& e) {
                    Engine::Log::Error("Config: bad duration of '" + name + "' in " + source + ": " + e.what(),
                                       ClassName());
                }
            continue;
        }
        for (const std::string& key : Names(members, orderedMode)) {
            try {
                const Value entry = decode(members[key]);
                const auto* list = entry.object();
                // Comparing type descriptors is what justifies the static cast on the next step;
                // an entry of another type is refused here.
                if (!list || list->type != &GlobalComponent::TypeOf<ParamRecord>())
                    throw ConfigError("not a list");
                const auto& record = *std::static_pointer_cast<ParamRecord>(list->object);
                if (record.empty()) throw ConfigError("an empty list");
                std::optional<ConfigValue> kind;
                // The first element must be a text naming the kind, such as "Range". An unknown
                // name and a non-text element both leave kind empty.
                if (record[0].kind() == Value::Kind::Text)
                    kind = ParseConfigValue(record[0].To<std::string>());
                if (!kind) throw ConfigError("no type tag");
                ParamPtr p = MakeParam(*kind);
                // Decoded completely before the stored set is touched, so an entry that throws
                // leaves the earlier value of that key in place.
                p->Deserialize(record);
                // The mode is created by its first good parameter; one whose entries are all bad
                // never appears in Params.
                if (!Params->Contains(mode)) {
                    Params->Insert(mode, ParamSet());
                    // A mode only the file knows blends in like one added in code.
                    if (!Transitions.Contains(mode)) Transitions.Insert(mode, kDefaultTransition);
                }
                // Only the stored set changes here. The working sets follow when
                // Config::LoadDefault copies them or Update blends.
                Params->Find(mode)->Insert(key, std::move(p));
            } catch (const std::exception& e) {
                // Caught inside the key loop, so the next key is still tried.
                Engine::Log::Error("Config: bad parameter '" + key + "' of mode '" + mode + "' in " + source +
                                       ": " + e.what(),
                                   ClassName());
            }
        }
    }
}

} // namespace Game
