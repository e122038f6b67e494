/*
 * Turns C++ values into JSON text and back, and copies them deeply, by choosing a Codec
 * specialisation at compile time for each kind. Containers, optionals and records call the codecs
 * of their parts, while shared pointers go through a type-erased TypeInfo, so the run-time type
 * decides what is written, made or cloned. Writing shared objects depends on a counting pass that
 * fills w.seen before the pass that emits ids. Reading and copying enter each shared object in a
 * table before descending into it, which is how cycles close. The last part moves values into and
 * out of the any value, with range-checked number conversions.
 */
#pragma once
// How each C++ kind is written to and read from the value encoding, and copied deeply.
//
// Records list their serialized fields, own fields first, then their base's:
//   struct Loadout {
//       static constexpr const char* kSerialTag = "Game.Shop.Loadout";
//       int Weapon = 0;
//       std::vector<std::string> Items;
//       template <class S> static void SerialFields(S& s) {
//           s.Field("Weapon", &Loadout::Weapon);
//           s.Field("Items", &Loadout::Items);
//       }
//   };
// A polymorphic record names its base with `using SerialBase = Base;` and calls s.template Base<Base>().
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/profile/Value.h"

namespace Game::GlobalComponent {

template <class T, class Enable = void> struct Codec; // a kind without a codec does not compile

// Having a kSerialTag is all that makes a type a record. A derived class inherits the member, so
// it must declare its own tag and SerialFields, or it would go by its base's name and field list.
template <class T>
concept SerialRecord = requires {
    T::kSerialTag;
};

// Declared ahead of its definition because the pointer codec needs it, while the definition in
// turn needs the codecs.
template <class T> const TypeInfo& TypeOf();

// ---- scalars ----

template <class T>
concept SerialNumber = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double>;

// These names also become parts of composite tags, such as "list<int>" or "map<string,long>", so
// changing one changes the tag of every composite built on it.
template <class T> constexpr const char* ScalarTag() {
    if constexpr (std::is_same_v<T, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else
        return "string";
}

template <SerialNumber T> struct Codec<T> {
    static std::string Tag() { return ScalarTag<T>(); }
    static void Write(const T& v, Writer& w) {
        if constexpr (std::is_same_v<T, float>)
            AppendFloat(w.out, v);
        else if constexpr (std::is_same_v<T, double>)
            AppendDouble(w.out, v);
        else
            w.out += std::to_string(v);
    }
    // Accepts a whole number written in floating form for an integer, so 5.0 reads as 5, but 5.5
    // is refused rather than truncated.
    static void Read(T& v, const Json& j, Reader&) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) throw DecodeMismatch("expected a number");
            // Never an infinity: it has no JSON form, so the value could not be written back. (The
            // largest float is written rounded up, so what rounds to it is in range.)
            constexpr double kLimit =
                std::is_same_v<T, float> ? 0x1.ffffffp127 : std::numeric_limits<double>::max();
            const double d = j.get<double>();
            // The float limit lies halfway between the largest float and 2^128. A value exactly
            // there would round to infinity, so equality is refused for float but allowed for
            // double, whose limit is its own largest value. The negated comparison also catches
            // NaN.
            if (!(std::fabs(d) <= kLimit) || (std::is_same_v<T, float> && std::fabs(d) == kLimit))
                throw DecodeMismatch(std::string("a number beyond the range of a ") + ScalarTag<T>());
            v = static_cast<T>(d);
        } else {
            if (j.is_number_integer()) {
                // Unsigned JSON numbers are compared as uint64_t first, because one above the
                // int64_t maximum would turn negative if fetched as signed. For a 32-bit field,
                // 3000000000 fails here, and the fetch below happens only for values that fit.
                const bool fits = j.is_number_unsigned()
                                      ? j.get<uint64_t>() <= uint64_t(std::numeric_limits<T>::max())
                                      : j.get<int64_t>() >= std::numeric_limits<T>::min() &&
                                            j.get<int64_t>() <= std::numeric_limits<T>::max();
                if (!fits) throw DecodeMismatch("integer out of range");
                v = static_cast<T>(j.get<int64_t>());
            } else if (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>()) {
                // The range is [min, -min): the largest value of a 64-bit integer has no double, and
                // the double above it would not convert.
                const double d = j.get<double>();
                constexpr double kMin = double(std::numeric_limits<T>::min());
                // For int32_t this accepts -2147483648.0 up to 2147483647.0 and refuses
                // 2147483648.0.
                if (!(d >= kMin && d < -kMin)) throw DecodeMismatch("integer out of range");
                v = static_cast<T>(d);
            } else {
                throw DecodeMismatch("expected an integer");
            }
        }
    }
    static void Copy(const T& s, T& d, CopyContext&) { d = s; }
};

template <> struct Codec<bool> {
    static std::string Tag() { return "bool"; }
    static void Write(const bool& v, Writer& w) { w.out += v ? "true" : "false"; }
    static void Read(bool& v, const Json& j, Reader&) {
        // Numbers are not taken as booleans, so a 0 or 1 in the input is a mismatch.
        if (!j.is_boolean()) throw DecodeMismatch("expected a boolean");
        v = j.get<bool>();
    }
    static void Copy(const bool& s, bool& d, CopyContext&) { d = s; }
};

template <> struct Codec<std::string> {
    static std::string Tag() { return "string"; }
    static void Write(const std::string& v, Writer& w) { AppendQuoted(w.out, v); }
    // A null reads as the empty string, unlike numbers and booleans, which refuse it.
    static void Read(std::string& v, const Json& j, Reader&) {
        if (j.is_null())
            v.clear();
        else if (j.is_string())
            v = j.get<std::string>();
        else
            throw DecodeMismatch("expected a string");
    }
    static void Copy(const std::string& s, std::string& d, CopyContext&) { d = s; }
};

// ---- enumerations (names registered with RegisterEnum) ----

std::string EnumName(const TypeInfo& type, int64_t value);
// Throws DecodeMismatch for a name the type does not have.
int64_t EnumParse(const TypeInfo& type, const Json& j);

// Enumerations are stored by name, so RegisterEnum must have run for E before a value is written
// or read.
template <class E> struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const TypeInfo& Info() {
        const TypeInfo* t = TypeRegistry::Find(typeid(E));
        if (!t) throw EncodeError(std::string("no names registered for enumeration ") + typeid(E).name());
        return *t;
    }
    static std::string Tag() { return Info().tag; }
    static void Write(const E& v, Writer& w) {
        AppendQuoted(w.out, EnumName(Info(), static_cast<int64_t>(v)));
    }
    // Looks the type up itself instead of calling Info(), since missing names must surface as a
    // DecodeMismatch on this side and not as an EncodeError.
    static void Read(E& v, const Json& j, Reader&) {
        const TypeInfo* t = TypeRegistry::Find(typeid(E));
        if (!t) throw DecodeMismatch("enumeration without names");
        v = static_cast<E>(EnumParse(*t, j));
    }
    static void Copy(const E& s, E& d, CopyContext&) { d = s; }
};

// ---- records ----

template <class T> class FieldList {
public:
    // One field with its member type erased: the three functions capture the same member pointer,
    // so writing, reading and copying cannot disagree about which member a name stands for.
    struct Entry {
        std::string name;
        std::function<void(const T&, Writer&)> write;
        std::function<void(T&, const Json&, Reader&)> read;
        std::function<void(const T&, T&, CopyContext&)> copy;
    };

    // C may be a base of T, because the address of an inherited member has the base's
    // member-pointer type. F is deduced from the member, and it alone picks the codec.
    template <class C, class F> void Field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        entries.push_back(
            {std::move(name), [member](const T& o, Writer& w) { Codec<F>::Write(o.*member, w); },
             [member](T& o, const Json& j, Reader& r) { Codec<F>::Read(o.*member, j, r); },
             [member](const T& s, T& d, CopyContext& c) { Codec<F>::Copy(s.*member, d.*member, c); }});
    }
    // The base's fields, after the type's own.
    template <class B> void Base() {
        static_assert(std::is_base_of_v<B, T>);
        for (const auto& e : FieldList<B>::Of().entries)
            entries.push_back({e.name, [w = e.write](const T& o, Writer& wr) { w(o, wr); },
                               [r = e.read](T& o, const Json& j, Reader& rd) { r(o, j, rd); },
                               [c = e.copy](const T& s, T& d, CopyContext& cx) { c(s, d, cx); }});
    }

    // Built once per type at first use by running T::SerialFields, then shared by Write, Read and
    // Copy. The order of the calls there is the order of the members in the output.
    static const FieldList& Of() {
        static const FieldList list = [] {
            FieldList l;
            T::SerialFields(l);
            return l;
        }();
        return list;
    }

    std::vector<Entry> entries;
};

template <SerialRecord T> struct Codec<T> {
    static std::string Tag() { return T::kSerialTag; }
    // Every listed field is written, defaults included: a Loadout with Weapon 3 and one item "a"
    // gives {"Weapon":3,"Items":["a"]}.
    static void Write(const T& v, Writer& w) {
        WriteNesting nesting(w);
        w.out += '{';
        bool first = true;
        for (const auto& f : FieldList<T>::Of().entries) {
            if (!first) w.out += ',';
            first = false;
            AppendQuoted(w.out, f.name);
            w.out += ':';
            f.write(v, w);
        }
        w.out += '}';
    }
    // Walks the field list, not the JSON members. A field missing from the input keeps the value v
    // already had, and unknown members, among them "$id" and "$type", are ignored.
    static void Read(T& v, const Json& j, Reader& r) {
        ReadNesting nesting(r);
        if (!j.is_object()) throw DecodeMismatch(std::string("expected an object for ") + T::kSerialTag);
        for (const auto& f : FieldList<T>::Of().entries)
            if (auto it = j.find(f.name); it != j.end()) {
                try {
                    f.read(v, *it, r);
                } catch (NestingTooDeep&) {
                    throw; // a path hundreds of members long would say nothing more
                } catch (DecodeMismatch& e) {
                    // The exception is caught by reference and rethrown as the same object, so
                    // each enclosing record can add its own field name on the way out.
                    e.Within(f.name);
                    throw;
                }
            }
    }
    // Only listed fields are copied; a member left out of SerialFields keeps whatever d held.
    static void Copy(const T& s, T& d, CopyContext& c) {
        for (const auto& f : FieldList<T>::Of().entries)
            f.copy(s, d, c);
    }
};

// ---- containers ----

template <class T> struct Codec<std::vector<T>> {
    // Tags nest: a vector of optional 32-bit integers is "list<optional<int>>".
    static std::string Tag() { return "list<" + Codec<T>::Tag() + ">"; }
    static void Write(const std::vector<T>& v, Writer& w) {
        WriteNesting nesting(w);
        w.out += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) w.out += ',';
            const T element = v[i]; // also serves std::vector<bool>
            Codec<T>::Write(element, w);
        }
        w.out += ']';
    }
    static void Read(std::vector<T>& v, const Json& j, Reader& r) {
        ReadNesting nesting(r);
        if (!j.is_array()) throw DecodeMismatch("expected an array");
        // Cleared only after the kind check, so a value that is no array leaves v as it was. A bad
        // element further on leaves the elements read before it.
        v.clear();
        for (const auto& e : j) {
            T element{};
            Codec<T>::Read(element, e, r);
            v.push_back(std::move(element));
        }
    }
    static void Copy(const std::vector<T>& s, std::vector<T>& d, CopyContext& c) {
        d.clear();
        for (size_t i = 0; i < s.size(); ++i) {
            // Elements start value-initialised and are then filled by their codec, which is why T
            // needs a default constructor and why pointers inside elements go through the copy
            // context.
            T element{};
            Codec<T>::Copy(T(s[i]), element, c);
            d.push_back(std::move(element));
        }
    }
};

// Text and enumeration keys can be JSON member names, so such maps become objects like {"a":1}.
// Other keys make an array of pairs, such as [{"Key":1,"Value":"x"}]. Write and Read both branch
// on this and must agree.
template <class K> constexpr bool kTextKey = std::is_same_v<K, std::string> || std::is_enum_v<K>;

// The members the encoding gives a meaning in any object; any other key, "$" or not, is the
// dictionary's own.
inline bool IsEnvelopeMember(std::string_view key) {
    return key == "$type" || key == "$id" || key == "$ref" || key == "$content";
}

template <class K, class V> struct Codec<std::map<K, V>> {
    static std::string Tag() { return "map<" + Codec<K>::Tag() + "," + Codec<V>::Tag() + ">"; }
    static void Write(const std::map<K, V>& m, Writer& w) {
        WriteNesting nesting(w);
        w.out += kTextKey<K> ? '{' : '[';
        bool first = true;
        for (const auto& [k, v] : m) {
            if (!first) w.out += ',';
            first = false;
            if constexpr (kTextKey<K>) {
                const size_t start = w.out.size();
                Codec<K>::Write(k, w);
                // The key has just been written with its quotes, so the slice drops one character
                // at each end: "$id" takes five characters from start, and the three in the middle
                // are compared. Such a key is refused because Read would skip it as an envelope
                // member.
                if (IsEnvelopeMember(std::string_view(w.out).substr(start + 1, w.out.size() - start - 2)))
                    throw EncodeError("a dictionary key " + w.out.substr(start) +
                                      " is the encoding's own member");
                w.out += ':';
            } else {
                w.out += "{\"Key\":";
                Codec<K>::Write(k, w);
                w.out += ",\"Value\":";
            }
            Codec<V>::Write(v, w);
            if constexpr (!kTextKey<K>) w.out += '}';
        }
        w.out += kTextKey<K> ? '}' : ']';
    }
    // The map is emptied before the kind check, so a mismatch leaves it empty, unlike the list
    // codec.
    static void Read(std::map<K, V>& m, const Json& j, Reader& r) {
        ReadNesting nesting(r);
        m.clear();
        if constexpr (kTextKey<K>) {
            if (!j.is_object()) throw DecodeMismatch("expected an object");
            for (auto it = j.begin(); it != j.end(); ++it) {
                // A map reached through a pointer receives the whole object as its body, so "$id"
                // or "$type" can sit among its entries and must not become keys.
                if (IsEnvelopeMember(it.key())) continue;
                K key{};
                // The member name is wrapped as a JSON string so that the ordinary string or
                // enumeration codec can parse it.
                Codec<K>::Read(key, Json(it.key()), r);
                Codec<V>::Read(m[key], it.value(), r);
            }
        } else {
            if (!j.is_array()) throw DecodeMismatch("expected an array of pairs");
            for (const auto& e : j) {
                if (!e.is_object() || !e.contains("Key"))
                    throw DecodeMismatch("expected a key and value pair");
                K key{};
                Codec<K>::Read(key, e["Key"], r);
                // The entry is made before "Value" is looked for, so a pair without one still adds
                // its key, with a value-initialised V.
                V& value = m[key];
                if (e.contains("Value")) Codec<V>::Read(value, e["Value"], r);
            }
        }
    }
    static void Copy(const std::map<K, V>& s, std::map<K, V>& d, CopyContext& c) {
        d.clear();
        // Keys are copied by the map itself; only the values need the codec, since they may hold
        // pointers.
        for (const auto& [k, v] : s)
            Codec<V>::Copy(v, d[k], c);
    }
};

template <class T> struct Codec<std::optional<T>> {
    static std::string Tag() { return "optional<" + Codec<T>::Tag() + ">"; }
    static void Write(const std::optional<T>& v, Writer& w) {
        if (v)
            Codec<T>::Write(*v, w);
        else
            w.out += "null";
    }
    static void Read(std::optional<T>& v, const Json& j, Reader& r) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // Filled apart from v, so a read that throws leaves the old content in place.
        T value{};
        Codec<T>::Read(value, j, r);
        v = std::move(value);
    }
    static void Copy(const std::optional<T>& s, std::optional<T>& d, CopyContext& c) {
        if (!s) {
            d.reset();
            return;
        }
        T value{};
        Codec<T>::Copy(*s, value, c);
        d = std::move(value);
    }
};

// ---- shared objects: "$id"/"$ref" for an object met twice, "$type" where the run-time type differs ----

// After a read that failed: the objects it made may point at each other (a "$ref" closes a cycle),
// which reference counting would never free, so each is emptied.
void ForgetShared(Reader& r);

void InsertAfterBrace(std::string& out, size_t start, const std::string& member);

// The counting pass's step for an object reached through a pointer: written once, in full at its
// first meeting; a later meeting stands for the object, as high as the first one made it.
template <class WriteAll>
void CountShared(const void* address, Writer& w, WriteNesting& nesting, WriteAll&& writeAll) {
    // An object met three times ends with a count of 3 but is walked once, which also ends the
    // recursion on a cycle. The writing pass later asks whether the count exceeds 1.
    if (w.seen[address]++ == 0) {
        w.heights[address] = 0; // still open: meeting it again closes a cycle
        writeAll();
        w.heights[address] = nesting.height();
    } else {
        nesting.Refer(w.heights[address]);
    }
}
void AppendMember(std::string& out, size_t start, const std::string& member);

// The run-time type is used only when it is registered and linked to T through its bases, because
// CastTo needs that chain to get back to a T.
template <class T> const TypeInfo& DynamicTypeOf(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const TypeInfo* t = TypeRegistry::Find(typeid(object)); t && t->IsA(&TypeOf<T>())) return *t;
    }
    return TypeOf<T>();
}

// The result shares ownership with p but points to the start of the complete object. Two pointers
// to different bases of one object therefore give the same address, which the seen, ids and copies
// tables use as its identity.
template <class T> std::shared_ptr<void> MostDerived(const std::shared_ptr<T>& p) {
    if constexpr (std::is_polymorphic_v<T>)
        return std::shared_ptr<void>(p, const_cast<void*>(dynamic_cast<const void*>(p.get())));
    else
        return std::shared_ptr<void>(p, const_cast<std::remove_const_t<T>*>(p.get()));
}

template <class T> struct Codec<std::shared_ptr<T>> {
    // The pointee's tag, so a Foo and a shared pointer to a Foo have the same name in composite
    // tags.
    static std::string Tag() { return Codec<T>::Tag(); }
    static void Write(const std::shared_ptr<T>& p, Writer& w) {
        if (!p) {
            w.out += "null";
            return;
        }
        WriteNesting nesting(w);
        const TypeInfo& type = DynamicTypeOf(*p);
        const void* address = MostDerived(p).get();
        if (w.counting) {
            CountShared(address, w, nesting, [&] { type.write(address, w); });
            return;
        }
        if (auto it = w.ids.find(address); it != w.ids.end()) {
            w.out += "{\"$ref\":\"" + std::to_string(it->second) + "\"}";
            return;
        }
        // Marks where this object's text begins, for members that are added once the body is
        // written. Nested objects finish first and only change text after this position, so it
        // stays valid.
        const size_t start = w.out.size();
        const bool sharedTwice = w.seen[address] > 1;
        int id = 0;
        if (sharedTwice) {
            id = w.nextId++;
            // Entered before the body is written. A node whose Next points to itself then finds
            // its own id and writes {"$ref":"1"} if its id is 1, instead of recursing without end.
            w.ids[address] = id;
        }
        type.write(address, w);
        if (w.out[start] != '{') return; // only objects carry the extra members
        if (sharedTwice) InsertAfterBrace(w.out, start, "\"$id\":\"" + std::to_string(id) + "\"");
        // Compared by address, which works because each type has one registered TypeInfo. "$type"
        // appears only where the declared type would not be enough to rebuild the object.
        if (&type != &TypeOf<T>()) {
            std::string tag = "\"$type\":";
            AppendQuoted(tag, type.tag);
            AppendMember(w.out, start, tag);
        }
    }
    // The pointer is reset first, so where a lenient read gives up it stays null. A strict read
    // throws in the same places.
    static void Read(std::shared_ptr<T>& p, const Json& j, Reader& r) {
        p.reset();
        if (j.is_null()) return;
        ReadNesting nesting(r);
        const TypeInfo& declared = TypeOf<T>();
        if (j.is_object()) {
            if (auto ref = j.find("$ref"); ref != j.end()) {
                // Only ids already entered can be found, so a "$ref" has to follow the start of
                // the object that carries the matching "$id".
                auto it = ref->is_string() ? r.shared.find(ref->get<std::string>()) : r.shared.end();
                if (it != r.shared.end()) {
                    nesting.Refer(it->second.height);
                    p = std::static_pointer_cast<T>(it->second.type->CastTo(it->second.object, &declared));
                }
                if (!p && r.strict) throw DecodeMismatch("a \"$ref\" to no " + declared.tag + " read before");
                return;
            }
        }
        const TypeInfo* type = &declared;
        if (j.is_object())
            if (auto tag = j.find("$type"); tag != j.end()) {
                if (!tag->is_string()) {
                    if (r.strict) throw DecodeMismatch("a \"$type\" that is not a text");
                    return;
                }
                type = TypeRegistry::FindTag(tag->get<std::string>());
                // Only known types that fit the declared one.
                if (!type && r.strict) throw UnknownType(tag->get<std::string>());
                // Without the IsA check, input could name a registered type unrelated to T, and
                // the object made could not be handed out as a T.
                if (!type || !type->IsA(&declared)) {
                    if (r.strict)
                        throw DecodeMismatch("a " + tag->get<std::string>() + " where a " + declared.tag +
                                             " belongs");
                    return;
                }
            }
        // The create function is empty for abstract types and for those without a default
        // constructor.
        if (!type->create) {
            if (r.strict) throw DecodeMismatch("no " + type->tag + " can be made");
            return;
        }
        std::shared_ptr<void> object = type->create();
        const Json* body = &j;
        Reader::Shared* shared = nullptr;
        if (j.is_object()) {
            if (auto id = j.find("$id"); id != j.end() && id->is_string())
                shared = &r.Share(id->get<std::string>(), type, object);
            // The body is what "$content" holds if present, which lets a form that is no JSON
            // object, such as a list, still carry a "$type" or "$id".
            if (auto content = j.find("$content"); content != j.end()) body = &*content;
        }
        type->read(object.get(), *body, r);
        // The height is known only once the body has been read; later references to this id pass
        // it to their own nesting.
        if (shared) shared->height = nesting.height();
        p = std::static_pointer_cast<T>(type->CastTo(object, &declared));
    }
    // Looks for an existing copy before cloning, so two pointers to one source object become two
    // pointers to one copy.
    static void Copy(const std::shared_ptr<T>& s, std::shared_ptr<T>& d, CopyContext& c) {
        if (!s) {
            d.reset();
            return;
        }
        const TypeInfo& type = DynamicTypeOf(*s);
        const std::shared_ptr<void> source = MostDerived(s);
        std::shared_ptr<void> copy;
        if (auto it = c.copies.find(source.get()); it != c.copies.end())
            copy = it->second;
        else
            copy = type.clone(source.get(), c);
        d = std::static_pointer_cast<T>(type.CastTo(copy, &TypeOf<T>()));
    }
};

// ---- any value ----

template <> struct Codec<Value> {
    static std::string Tag() { return "any"; }
    static void Write(const Value& v, Writer& w);
    static void Read(Value& v, const Json& j, Reader& r);
    static void Copy(const Value& s, Value& d, CopyContext& c);
};

// ---- type info ----

template <class T>
concept HasSerialBase = requires {
    typename T::SerialBase;
};

// Gathers the functions that work on a T through a void pointer. Each casts straight to T, so the
// address must be that of the T itself and not of one of its bases.
template <class T> std::unique_ptr<TypeInfo> MakeObjectInfo() {
    auto info = std::make_unique<TypeInfo>();
    info->kind = TypeKind::Object;
    info->tag = Codec<T>::Tag();
    info->index = typeid(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->create = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        info->clone = [](const void* source, CopyContext& c) {
            auto copy = std::make_shared<T>();
            c.copies[source] = copy; // before the fields, so cycles close on the copy
            Codec<T>::Copy(*static_cast<const T*>(source), *copy, c);
            return std::shared_ptr<void>(copy);
        };
        // Assigning a fresh T releases the pointers the old value held, which is what breaks a
        // cycle.
        if constexpr (std::is_move_assignable_v<T>) info->reset = [](void* o) { *static_cast<T*>(o) = T(); };
    }
    info->write = [](const void* o, Writer& w) { Codec<T>::Write(*static_cast<const T*>(o), w); };
    info->read = [](void* o, const Json& j, Reader& r) { Codec<T>::Read(*static_cast<T*>(o), j, r); };
    if constexpr (HasSerialBase<T>) {
        using B = typename T::SerialBase;
        // Registers the base, and through it the base's own bases, before T itself is added.
        info->base = &TypeOf<B>();
        // Goes through T first because a B may lie at another offset within it; casting the void
        // pointer directly to B would skip that adjustment. Ownership stays shared with the
        // original.
        info->toBase = [](const std::shared_ptr<void>& o) {
            return std::shared_ptr<void>(std::static_pointer_cast<B>(std::static_pointer_cast<T>(o)));
        };
    }
    return info;
}

// The registered info of a composite type, registering it on first use.
template <class T> const TypeInfo& TypeOf() {
    // The type is looked up first, so an info registered earlier is reused and its address stays
    // the identity that the pointer codec compares.
    if (const TypeInfo* t = TypeRegistry::Find(typeid(T))) return *t;
    return TypeRegistry::Add(MakeObjectInfo<T>());
}

// Names of an enumeration; `flags` writes combinations as "A,B".
template <class E, class Names>
const TypeInfo& RegisterEnum(std::string tag, const Names& names, bool flags = false) {
    auto info = std::make_unique<TypeInfo>();
    info->kind = TypeKind::Enum;
    info->tag = std::move(tag);
    info->index = typeid(E);
    info->flags = flags;
    // The input pairs run value then name, while the stored ones run name then value.
    for (const auto& [value, name] : names)
        info->names.emplace_back(std::string(name), static_cast<int64_t>(value));
    return TypeRegistry::Add(std::move(info));
}

// ---- conversions of the any value ----

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct SharedElement { using type = T; };
template <class T> struct SharedElement<std::shared_ptr<T>> { using type = T; };
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// The order of the cases matters: exact scalars come first, then whatever converts to a string,
// such as a literal, and only what is left counts as a composite. Empty optionals and null
// pointers both become the empty Value. A shared pointer keeps pointing at the caller's object,
// while a plain composite is moved into a new one.
template <class T> Value Value::From(T value) {
    if constexpr (std::is_same_v<T, Value>)
        return value;
    else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || SerialNumber<T>)
        return Of(std::move(value));
    else if constexpr (std::is_convertible_v<T, std::string>)
        return Of(std::string(value));
    else if constexpr (std::is_enum_v<T>)
        return Of(EnumValue{TypeRegistry::Find(typeid(T)), static_cast<int64_t>(value)});
    else if constexpr (IsOptional<T>::value)
        return value ? From(std::move(*value)) : Value();
    else if constexpr (IsSharedPtr<T>::value) {
        if (!value) return Value();
        return Of(ObjectValue{&DynamicTypeOf(*value), MostDerived(value)});
    } else
        return Of(ObjectValue{&TypeOf<T>(), std::make_shared<T>(std::move(value))});
}

std::string ScalarText(const Value& value);

// Registers the composite kind a read asks for (scalars and enumerations need nothing), so that a
// stored value that named it before anything else had can be read now.
template <class T> void Declare() {
    // Unwraps optionals and then one pointer, so an optional shared pointer to Foo registers Foo.
    if constexpr (IsOptional<T>::value)
        Declare<typename T::value_type>();
    else if constexpr (!std::is_same_v<T, Value> && !std::is_arithmetic_v<T> && !std::is_enum_v<T> &&
                       !std::is_same_v<T, std::string>)
        TypeOf<typename SharedElement<T>::type>();
}

// A number as another arithmetic kind. One the kind cannot hold is an error, never a wrapped, clipped
// or undefined value.
template <class T, class S> T ConvertNumber(S v) {
    // No range applies to booleans: any nonzero number becomes true, and a boolean becomes 0 or 1.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<S, bool>) {
        return static_cast<T>(v);
    } else {
        bool fits = true;
        if constexpr (std::is_integral_v<T> && std::is_floating_point_v<S>) {
            // Both bounds are powers of two, so exact as doubles.
            const double lo = static_cast<double>(std::numeric_limits<T>::min());
            const double hi = std::ldexp(1.0, std::numeric_limits<T>::digits);
            // The fraction is dropped before comparing, so 2147483647.9 fits an int32_t as
            // 2147483647, while 2147483648.0 does not. NaN fails both comparisons and is refused.
            fits = std::trunc(v) >= lo && std::trunc(v) < hi;
        } else if constexpr (std::is_integral_v<T>) {
            fits = std::in_range<T>(v);
        } else if constexpr (std::is_same_v<T, float> && std::is_same_v<S, double>) {
            // Infinities and NaN pass, since a float can hold them; only finite doubles that would
            // round to infinity are refused.
            fits = !std::isfinite(v) || std::fabs(v) < 0x1.ffffffp127; // what rounds to the largest float
        }
        if (!fits) {
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", static_cast<double>(v));
            throw ValueTypeError(std::string("the number ") + text + " is beyond the range of the kind read");
        }
        return static_cast<T>(v);
    }
}

// Text is parsed strictly while numbers are converted: the double 12.5 read as an integer gives
// 12, but the text "12.5" stops at the point and throws.
template <class T> T ScalarTo(const Value& value) {
    return value.Visit([](const auto& v) -> T {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>)
            throw ValueTypeError("the value is empty");
        else if constexpr (std::is_same_v<V, ObjectValue>)
            throw ValueTypeError("a composite value read as a scalar");
        else if constexpr (std::is_same_v<V, EnumValue>)
            return ConvertNumber<T>(v.value);
        else if constexpr (std::is_same_v<V, std::string>) {
            if constexpr (std::is_same_v<T, bool>) {
                // Only these four spellings count, so the text "1" is refused although the number
                // 1 reads as true.
                if (v == "true" || v == "True") return true;
                if (v == "false" || v == "False") return false;
                throw ValueTypeError("text is not a boolean: " + v);
            } else {
                std::conditional_t<std::is_floating_point_v<T>, double, int64_t> n{};
                auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                // The whole text must be consumed, so leading spaces, a leading plus sign or
                // trailing characters are errors, as is a number too large for the parsed type.
                if (ec != std::errc() || end != v.data() + v.size())
                    throw ValueTypeError("text is not a number: " + v);
                return ConvertNumber<T>(n);
            }
        } else
            return ConvertNumber<T>(v);
    });
}

// What an empty value gives depends on T: an optional becomes nullopt, a pointer null and a
// composite a default one, but a number or boolean throws. An enumeration is read through its
// number and is not checked against the registered names.
template <class T> T Value::To() const {
    if constexpr (std::is_same_v<T, Value>)
        return *this;
    else if constexpr (IsOptional<T>::value) {
        if (holdsNothing()) return std::nullopt;
        return To<typename T::value_type>();
    } else if constexpr (std::is_same_v<T, std::string>)
        return ScalarText(*this);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(ScalarTo<int64_t>(*this));
    else if constexpr (std::is_arithmetic_v<T>)
        return ScalarTo<T>(*this);
    else {
        using U = typename SharedElement<T>::type;
        if (holdsNothing()) return T{};
        const ObjectValue* object = this->object();
        if (!object) throw ValueTypeError("a scalar read as a composite");
        // The cast moves up the registered bases, so a stored derived object can be read as its
        // base. A pointer result shares the stored object, while a plain result is a copy of it.
        std::shared_ptr<void> cast = object->type->CastTo(object->object, &TypeOf<U>());
        if (!cast) throw ValueTypeError("a " + object->type->tag + " read as a " + TypeOf<U>().tag);
        if constexpr (IsSharedPtr<T>::value)
            return std::static_pointer_cast<U>(cast);
        else
            return *std::static_pointer_cast<U>(cast);
    }
}

} // namespace Game::GlobalComponent
