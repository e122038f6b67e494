#pragma once
// The value encoding of the ordered maps the configuration files are made of: a JSON object whose
// members keep the map's order.
#include "camera/config/OrderedMap.h"
#include "core/profile/Codecs.h"

namespace Game::GlobalComponent {

template <class V> struct Codec<Game::OrderedMap<V>> {
    static std::string Tag() { return "dict<string," + Codec<V>::Tag() + ">"; }
    static void Write(const Game::OrderedMap<V>& m, Writer& w) {
        w.out += '{';
        bool first = true;
        for (const auto& [k, v] : m) {
            if (!first) w.out += ',';
            first = false;
            AppendQuoted(w.out, k);
            w.out += ':';
            Codec<V>::Write(v, w);
        }
        w.out += '}';
    }
    static void Read(Game::OrderedMap<V>& m, const Json& j, Reader& r) {
        if (!j.is_object()) throw DecodeMismatch("expected an object");
        m.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!it.key().empty() && it.key()[0] == '$') continue;
            V value{};
            Codec<V>::Read(value, it.value(), r);
            m.Insert(it.key(), std::move(value));
        }
    }
    static void Copy(const Game::OrderedMap<V>& s, Game::OrderedMap<V>& d, CopyContext& c) {
        d.clear();
        for (const auto& [k, v] : s) {
            V value{};
            Codec<V>::Copy(v, value, c);
            d.Insert(k, std::move(value));
        }
    }
};

} // namespace Game::GlobalComponent

namespace Game {

using ValueMap = OrderedMap<GlobalComponent::Value>;
using FloatMap = OrderedMap<float>;

// Makes the file's container types known to the reader, which finds them by their "$type" tags.
void RegisterConfigJsonTypes();

} // namespace Game
