/*
 * Picks at compile time, from a field's C++ type, how its value moves between JSON, a live object
 * and a copy. The general template relies on nlohmann's conversions and plain assignment, while
 * the specialisations add range checks, enum names, references and arrays. A vector hands each
 * element to that element's own codec, so nested vectors and vectors of Refs follow the same
 * rules. Bad content is reported by throwing, and the three context structs carry what references
 * need: a path lookup, a path writer and the original-to-copy map.
 */
#pragma once
// How one authored field reads from JSON, writes to JSON and copies into a copy of its object.
// References to other objects are paths; in a copy they point into the copy when their target was copied.
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/persist/JsonLimits.h"
#include "engine/scene/Component.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/Ref.h"

namespace Engine {

using Json = nlohmann::json;
class SceneObject;

struct FieldReadContext {
    std::string file;
    std::string objectPath;
    // Finds an object by a path written in the data; null when the path names nothing.
    std::function<SceneObject*(std::string_view path)> resolve;
};

struct FieldWriteContext {
    // May be left empty; the Ref codec then writes null for its references.
    std::function<std::string(const SceneObject*)> pathOf;
};

struct FieldCopyContext {
    // Borrowed, so the map must outlive the context. Null means that nothing was copied.
    const std::unordered_map<const Object*, Object*>* map = nullptr;
    // Null stands for a null input, no map and an object outside the copy alike; the Ref codec
    // then keeps the source reference.
    Object* Map(const Object* o) const {
        if (!map || !o) return nullptr;
        auto it = map->find(o);
        return it == map->end() ? nullptr : it->second;
    }
};

// Used for bool, strings, math types and whatever else no specialisation matches. A type that
// holds Refs needs its own codec, because plain assignment would leave them pointing at the
// originals.
template <class F, class Enable = void>
struct FieldCodec {
    static void Read(F& f, const Json& j, FieldReadContext&) { f = j.get<F>(); }
    static void Write(const F& f, Json& j, const FieldWriteContext&) { j = f; }
    static void Copy(F& dst, const F& src, const FieldCopyContext&) { dst = src; }
};

// Numbers: beyond the field type's range is an error naming the field (see ContentNumber).
template <class N>
struct FieldCodec<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
    // Plain get<N>() would convert silently: 300 read into a uint8_t would become 44, where this
    // throws.
    static void Read(N& n, const Json& j, FieldReadContext&) { n = ContentNumber<N>(j); }
    static void Write(const N& n, Json& j, const FieldWriteContext&) { j = n; }
    static void Copy(N& dst, const N& src, const FieldCopyContext&) { dst = src; }
};

// Names of an enum's values for authored data: VANTAGE_ENUM_NAMES(Fruit, {Fruit::Apple, "Apple"}, ...).
// Data may then give the name or the number; an unknown name is an error naming the field.
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

// Use it outside any namespace, and before anything reads or writes a field of type E, since a
// specialisation must come before its first use.
#define VANTAGE_ENUM_NAMES(E, ...)                                                                           \
    template <>                                                                                              \
    struct Engine::EnumNames<E> {                                                                            \
        static constexpr bool defined = true;                                                                \
        static constexpr std::pair<E, const char*> table[] = {__VA_ARGS__};                                  \
    };

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& e, const Json& j, FieldReadContext&) {
        if constexpr (EnumNames<E>::defined) {
            if (j.is_string()) {
                const std::string name = j.get<std::string>();
                // The first match wins in both directions: two names may share one value when
                // read, but Write gives the name listed first.
                for (auto& [value, n] : EnumNames<E>::table)
                    if (name == n) {
                        e = value;
                        return;
                    }
                std::string known;
                for (auto& [value, n] : EnumNames<E>::table) known += std::string(known.empty() ? "" : ", ") + n;
                throw std::invalid_argument("unknown name '" + name + "' (known: " + known + ")");
            }
        }
        // The number is checked against the underlying type only, so a value missing from the
        // table is accepted.
        if (j.is_number()) {
            e = static_cast<E>(ContentNumber<std::underlying_type_t<E>>(j));
            return;
        }
        e = j.get<E>();
    }
    static void Write(const E& e, Json& j, const FieldWriteContext&) {
        if constexpr (EnumNames<E>::defined)
            for (auto& [value, n] : EnumNames<E>::table)
                if (value == e) {
                    j = n;
                    return;
                }
        // A value without a name is written as its number, which Read accepts again.
        j = e;
    }
    static void Copy(E& dst, const E& src, const FieldCopyContext&) { dst = src; }
};

// Implemented where SceneObject is complete.
SceneObject* ObjectOfRefTarget(const Object* o);
SceneObject* ResolveRefPath(const Json& j, FieldReadContext& ctx);
// Takes a plain function pointer so that one ordinary function serves each T; the lambda in
// FirstComponentOf can convert to it because it captures nothing.
Component* FirstComponentMatching(SceneObject* o, bool (*match)(const Component*));
template <class T>
T* FirstComponentOf(SceneObject* o) {
    return dynamic_cast<T*>(
        FirstComponentMatching(o, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
}

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& r, const Json& j, FieldReadContext& ctx) {
        if (j.is_null()) {
            r.reset();
            return;
        }
        SceneObject* o = ResolveRefPath(j, ctx);
        // A Ref to a SceneObject takes the object itself. For other types the path still names an
        // object, and its first component of type T is taken.
        if constexpr (std::is_same_v<T, SceneObject>) {
            r = o;
        } else {
            T* c = FirstComponentOf<T>(o);
            if (!c) throw std::invalid_argument("object '" + j.get<std::string>() + "' has no component of the field's type");
            r = c;
        }
    }
    static void Write(const Ref<T>& r, Json& j, const FieldWriteContext& ctx) {
        // get() gives null once the target is destroyed, so a dead reference is passed on as null.
        const SceneObject* o = ObjectOfRefTarget(r.get());
        j = o && ctx.pathOf ? Json(ctx.pathOf(o)) : Json(nullptr);
    }
    static void Copy(Ref<T>& dst, const Ref<T>& src, const FieldCopyContext& ctx) {
        // If A refers to B and both were copied, the map gives B's copy and A's copy refers to
        // that. A target outside the copied tree is not in the map, so the copy shares it with the
        // original.
        if (Object* m = ctx.Map(src.get()))
            dst = static_cast<T*>(dynamic_cast<T*>(m));
        else
            dst = src;
    }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static void Read(std::vector<X>& v, const Json& j, FieldReadContext& ctx) {
        if (!j.is_array()) throw std::invalid_argument("expected an array, got " + JsonSnippet(j));
        // Clearing first makes each element start from its default instead of keeping parts of an
        // old value.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<X>::Read(v[i], j[i], ctx);
    }
    static void Write(const std::vector<X>& v, Json& j, const FieldWriteContext& ctx) {
        // Set before the loop so that an empty vector is written as [] and not as null.
        j = Json::array();
        for (const X& x : v) {
            Json e;
            FieldCodec<X>::Write(x, e, ctx);
            j.push_back(std::move(e));
        }
    }
    static void Copy(std::vector<X>& dst, const std::vector<X>& src, const FieldCopyContext& ctx) {
        // Empties dst before src is read, so the two must be different vectors. Copying by element
        // lets Refs inside be redirected.
        dst.clear();
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldCodec<X>::Copy(dst[i], src[i], ctx);
    }
};

} // namespace Engine
