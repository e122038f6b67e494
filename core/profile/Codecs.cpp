/*
 * Converts Values to JSON and back, copies them deeply and renders scalars as text. Each written
 * value carries a type tag: scalars and enumerations sit in an envelope beside it, and composites
 * that are JSON objects take it as an extra member. Composites are handled through the functions
 * in their TypeInfo. An object reached more than once is written in full with an id and afterwards
 * as a reference, so writing relies on an earlier counting pass over the same value. Reading
 * restores that sharing through the Reader's table.
 */
#include "core/profile/Codecs.h"

#include <cmath>

namespace Game::GlobalComponent {
namespace {

void AppendTypeMember(std::string& out, const std::string& tag) {
    out += "\"$type\":";
    AppendQuoted(out, tag);
}

// The envelope keeps the exact type, which a bare JSON number would lose: 5 with the tag int
// becomes {"$content":5,"$type":"int"}.
template <class T> void WriteEnveloped(const T& v, Writer& w) {
    w.out += "{\"$content\":";
    Codec<T>::Write(v, w);
    w.out += ',';
    AppendTypeMember(w.out, Codec<T>::Tag());
    w.out += '}';
}

// Reads into a local first, so a failed read does not leave a half-filled value in out.
template <class T> void ReadScalar(Value& out, const Json& content, Reader& r) {
    T v{};
    Codec<T>::Read(v, content, r);
    out.Emplace(std::move(v));
}

// Strips spaces only, not tabs or line breaks; text made of nothing but spaces becomes empty,
// which EnumParse refuses.
std::string Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

} // namespace

// An exact name wins. Otherwise a flags type is split into names: with A=1, B=2 and C=4, the value
// 5 gives "A,C". A value the names do not cover fully, such as 9, is written as the number, so no
// bit is lost.
std::string EnumName(const TypeInfo& type, int64_t value) {
    for (const auto& [name, v] : type.names)
        if (v == value) return name;
    if (type.flags && value != 0) {
        std::string joined;
        int64_t covered = 0;
        // Zero-valued names are skipped because they would match any value, and so are names whose
        // bits are already covered: if AB=3 comes before A=1 and B=2, the value 3 needs no further
        // names.
        for (const auto& [name, v] : type.names)
            if (v != 0 && (value & v) == v && (covered & v) != v) {
                if (!joined.empty()) joined += ',';
                joined += name;
                covered |= v;
            }
        if (covered == value) return joined;
    }
    return std::to_string(value);
}

// Accepts what EnumName writes, and also a plain JSON integer, which is taken without a check
// against the names. With A=1 and C=4, the text "A, C" gives 1 | 4 = 5.
int64_t EnumParse(const TypeInfo& type, const Json& j) {
    if (j.is_number_integer()) return j.get<int64_t>();
    if (!j.is_string()) throw DecodeMismatch("expected the name of a " + type.tag);
    const std::string text = j.get<std::string>();
    int64_t result = 0;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // For the last part comma is npos, and substr cuts the oversized count to the rest of the
        // text.
        const std::string part = Trim(std::string_view(text).substr(start, comma - start));
        bool found = false;
        for (const auto& [name, v] : type.names)
            if (name == part) {
                result |= v;
                found = true;
                break;
            }
        if (!found) {
            // Covers values that EnumName had to write as numbers. The whole part must be digits
            // with an optional minus, so "12x" is refused.
            int64_t n = 0;
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
            if (part.empty() || ec != std::errc() || end != part.data() + part.size())
                throw DecodeMismatch("no value " + part + " in " + type.tag);
            result |= n;
        }
        if (comma == std::string::npos) break;
        // Reached only when a comma follows, so a single name is fine for a type without flags.
        if (!type.flags) throw DecodeMismatch("a combination of values of " + type.tag);
        start = comma + 1;
    }
    return result;
}

// Shared pointers that form a cycle keep one another alive after the tables let go, so clearing
// the tables alone would not free them. The resets therefore run first, while the objects are
// still held here.
void ForgetShared(Reader& r) {
    for (auto& [id, shared] : r.shared)
        if (shared.type->reset) shared.type->reset(shared.object.get());
    for (auto& shared : r.replaced)
        if (shared.type->reset) shared.type->reset(shared.object.get());
    r.shared.clear();
    r.replaced.clear();
}

// start is the index of the object's opening brace. The comma is left out for an empty object,
// where it would make the JSON invalid.
void InsertAfterBrace(std::string& out, size_t start, const std::string& member) {
    out.insert(start + 1, out[start + 1] == '}' ? member : member + ",");
}

// The text must end with the closing brace of the object that begins at start. {"a":1} becomes
// {"a":1,"$type":"T"}, and {} becomes {"$type":"T"} without a comma.
void AppendMember(std::string& out, size_t start, const std::string& member) {
    out.pop_back(); // the closing brace
    if (out.size() != start + 1) out += ',';
    out += member;
    out += '}';
}

void Codec<Value>::Write(const Value& v, Writer& w) {
    if (v.unread()) {
        // As it was stored: it could not be read, so it cannot be written any other way.
        if (v.storedText().empty()) throw EncodeError("a stored value that could not be read");
        w.out += v.storedText();
        return;
    }
    WriteNesting nesting(w);
    v.Visit([&](const auto& x) {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate>) {
            w.out += "null";
        } else if constexpr (std::is_same_v<X, EnumValue>) {
            if (!x.type) throw EncodeError("an enumeration value without registered names");
            w.out += "{\"$content\":";
            AppendQuoted(w.out, EnumName(*x.type, x.value));
            w.out += ',';
            AppendTypeMember(w.out, x.type->tag);
            w.out += '}';
        } else if constexpr (std::is_same_v<X, ObjectValue>) {
            // Shared like any object reached through a pointer, so that a root referenced from inside
            // itself (or a value held twice) reads back as one object.
            const void* address = x.object.get();
            // The counting pass gives out no ids and adds no tag; the writing pass below depends
            // on its totals in w.seen.
            if (w.counting) {
                CountShared(address, w, nesting, [&] { x.type->write(address, w); });
                return;
            }
            if (auto it = w.ids.find(address); it != w.ids.end()) {
                w.out += "{\"$ref\":\"" + std::to_string(it->second) + "\"}";
                return;
            }
            const size_t start = w.out.size();
            int id = 0;
            // Only an object used more than once gets an id, and 0 means none. The id is recorded
            // before the contents are written, so an object that refers to itself finds it and
            // writes a reference instead of recursing without end.
            if (w.seen[address] > 1) {
                id = w.nextId++;
                w.ids[address] = id;
            }
            x.type->write(address, w);
            std::string tag;
            AppendTypeMember(tag, x.type->tag);
            // An object such as {"a":1} takes the id and the tag among its own members:
            // {"$id":"2","a":1,"$type":"T"}. Other contents, such as [1,2], cannot hold members
            // and are wrapped: {"$content":[1,2],"$type":"T"}.
            if (w.out[start] == '{') {
                if (id) InsertAfterBrace(w.out, start, "\"$id\":\"" + std::to_string(id) + "\"");
                AppendMember(w.out, start, tag);
            } else {
                w.out.insert(start, "{\"$content\":");
                w.out += ',' + tag + '}';
            }
        } else {
            WriteEnveloped(x, w);
        }
    });
}

// Starts from an empty value. In strict mode, input that cannot be understood throws; otherwise
// several of those cases just leave the value empty. Bare booleans, strings and numbers are
// accepted without an envelope.
void Codec<Value>::Read(Value& v, const Json& j, Reader& r) {
    v.Emplace(std::monostate());
    ReadNesting nesting(r);
    if (j.is_null()) return;
    if (j.is_array()) {
        if (r.strict) throw DecodeMismatch("an array without a \"$type\"");
        return;
    }
    if (j.is_boolean()) {
        v.Emplace(j.get<bool>());
    } else if (j.is_string()) {
        v.Emplace(j.get<std::string>());
    } else if (j.is_number_float()) {
        // The parser refuses what overflows, but say so here too: an infinity could not be written back.
        if (!std::isfinite(j.get<double>())) throw DecodeMismatch("a number beyond the range of a double");
        v.Emplace(j.get<double>());
    } else if (j.is_number_integer()) {
        // A bare integer takes the smallest type that holds it: 2147483647 becomes an int32_t and
        // 2147483648 an int64_t.
        const bool fits = j.is_number_unsigned()
                              ? j.get<uint64_t>() <= uint64_t(INT32_MAX)
                              : j.get<int64_t>() >= INT32_MIN && j.get<int64_t>() <= INT32_MAX;
        // Above INT64_MAX the conversion to int64_t below would not keep the value, so it is
        // refused.
        if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX))
            throw DecodeMismatch("too large");
        if (fits)
            v.Emplace(static_cast<int32_t>(j.get<int64_t>()));
        else
            v.Emplace(j.get<int64_t>());
    } else if (j.is_object()) {
        // Tested before the tag because a reference carries no "$type". The result holds the very
        // object read earlier, not a copy.
        if (auto ref = j.find("$ref"); ref != j.end()) {
            auto it = ref->is_string() ? r.shared.find(ref->get<std::string>()) : r.shared.end();
            if (it != r.shared.end()) {
                nesting.Refer(it->second.height);
                v.Emplace(ObjectValue{it->second.type, it->second.object});
            } else if (r.strict)
                throw DecodeMismatch("a \"$ref\" to nothing read before");
            return;
        }
        auto tagIt = j.find("$type");
        if (tagIt == j.end() || !tagIt->is_string()) {
            if (r.strict) throw DecodeMismatch("an object without a \"$type\"");
            return;
        }
        const std::string tag = tagIt->get<std::string>();
        auto contentIt = j.find("$content");
        // Mirrors the two layouts of Write: the contents are either wrapped in "$content" or are
        // the members of the object itself.
        const Json& content = contentIt != j.end() ? *contentIt : j;
        if (tag == "int")
            ReadScalar<int32_t>(v, content, r);
        else if (tag == "long")
            ReadScalar<int64_t>(v, content, r);
        else if (tag == "float")
            ReadScalar<float>(v, content, r);
        else if (tag == "double")
            ReadScalar<double>(v, content, r);
        else if (tag == "bool")
            ReadScalar<bool>(v, content, r);
        else if (tag == "string")
            ReadScalar<std::string>(v, content, r);
        else if (const TypeInfo* type = TypeRegistry::FindTag(tag)) {
            if (type->kind == TypeKind::Enum) {
                v.Emplace(EnumValue{type, EnumParse(*type, content)});
            } else if (type->create) {
                std::shared_ptr<void> object = type->create();
                Reader::Shared* shared = nullptr;
                // Shared before its contents are read, so a "$ref" from inside the object back to
                // itself already finds it.
                if (auto id = j.find("$id"); id != j.end() && id->is_string())
                    shared = &r.Share(id->get<std::string>(), type, object);
                type->read(object.get(), content, r);
                if (shared) shared->height = nesting.height();
                v.Emplace(ObjectValue{type, std::move(object)});
            } else if (r.strict) {
                throw DecodeMismatch("no " + tag + " can be made");
            }
        } else if (r.strict) {
            // Has its own exception type so that BaseProfile can keep the text and try again once
            // more types are registered.
            throw UnknownType(tag);
        }
        // Otherwise a tag outside the registry constructs nothing: the value stays empty.
    }
}

// Anything but a composite is copied by plain assignment. A composite already present in the
// context is reused, so two holders of one object end up sharing one copy.
void Codec<Value>::Copy(const Value& s, Value& d, CopyContext& c) {
    const ObjectValue* object = s.object();
    if (!object) {
        d = s;
        return;
    }
    std::shared_ptr<void> copy;
    if (auto it = c.copies.find(object->object.get()); it != c.copies.end())
        copy = it->second;
    else if (object->type->clone)
        copy = object->type->clone(object->object.get(), c);
    else
        throw EncodeError("cannot copy a " + object->type->tag);
    d.Emplace(ObjectValue{object->type, std::move(copy)});
}

// The context lasts for one call, so sharing is kept within this value but not between values
// copied separately.
Value Value::DeepCopy() const {
    CopyContext c;
    Value out;
    Codec<Value>::Copy(*this, out, c);
    return out;
}

// Empty and composite values throw instead of giving some placeholder text. Booleans have their
// own branch because to_string would turn them into 1 and 0.
std::string ScalarText(const Value& value) {
    return value.Visit([](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>)
            throw ValueTypeError("the value is empty");
        else if constexpr (std::is_same_v<V, ObjectValue>)
            throw ValueTypeError("a composite value read as text");
        else if constexpr (std::is_same_v<V, std::string>)
            return v;
        else if constexpr (std::is_same_v<V, bool>)
            return v ? "true" : "false";
        else if constexpr (std::is_same_v<V, EnumValue>)
            return v.type ? EnumName(*v.type, v.value) : std::to_string(v.value);
        else if constexpr (std::is_floating_point_v<V>) {
            // to_chars gives the shortest text that reads back as the same number, whatever the
            // locale: 0.1f becomes 0.1, where to_string would give 0.100000.
            char buffer[64];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
            return ec == std::errc() ? std::string(buffer, end) : std::string();
        } else
            return std::to_string(v);
    });
}

} // namespace Game::GlobalComponent
