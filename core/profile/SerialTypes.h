#pragma once
// The closed registry of types the value encoding can name with a "$type" tag, and the state one
// write, read or deep copy carries along.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/profile/JsonText.h"

namespace Game::GlobalComponent {

// Text that is JSON but does not fit the declared kind; the read gives an empty value.
class DecodeMismatch : public std::exception {
public:
    explicit DecodeMismatch(std::string what) : what_(std::move(what)) {}
    const char* what() const noexcept override { return what_.c_str(); }
    // Names the member the mismatch was found in, outermost last: "Loadout: Items: expected a string".
    void Within(std::string_view member) { what_ = std::string(member) + ": " + what_; }

private:
    std::string what_;
};

// A "$type" tag that names no registered type. Strict reads raise it; lenient ones give an empty value.
class UnknownType : public DecodeMismatch {
public:
    explicit UnknownType(std::string tag) : DecodeMismatch("the unknown type \"" + tag + "\""), tag(std::move(tag)) {}
    std::string tag;
};

// Composite values nest at most this deep in one write or read: deeper text would overflow the stack,
// so the reader refuses it and the writer never produces it.
inline constexpr int kMaxNesting = 256;

class NestingTooDeep : public DecodeMismatch {
public:
    NestingTooDeep() : DecodeMismatch("values nested deeper than " + std::to_string(kMaxNesting) + " levels") {}
};

struct Writer {
    std::string out;
    // The first pass only counts how often each shared object is met; the second writes, giving
    // "$id" to those met more than once.
    bool counting = false;
    std::unordered_map<const void*, int> seen;
    std::unordered_map<const void*, int> ids;
    int nextId = 1;
    int depth = 0;
};

class TypeInfo;

struct Reader {
    struct Shared {
        const TypeInfo* type = nullptr;
        std::shared_ptr<void> object;
    };
    std::unordered_map<std::string, Shared> shared;
    int depth = 0;
    // Strict: anything that does not make a value (an unknown tag, an unresolved "$ref", a bare array
    // or object where a typed value belongs) raises instead of reading as empty.
    bool strict = false;
};

// One level of nesting for as long as it lives.
class WriteNesting {
public:
    explicit WriteNesting(Writer& w) : w_(w) {
        if (++w_.depth > kMaxNesting) {
            --w_.depth;
            throw EncodeError("values nested deeper than " + std::to_string(kMaxNesting) + " levels");
        }
    }
    ~WriteNesting() { --w_.depth; }
    WriteNesting(const WriteNesting&) = delete;
    WriteNesting& operator=(const WriteNesting&) = delete;

private:
    Writer& w_;
};

class ReadNesting {
public:
    explicit ReadNesting(Reader& r) : r_(r) {
        if (++r_.depth > kMaxNesting) {
            --r_.depth;
            throw NestingTooDeep();
        }
    }
    ~ReadNesting() { --r_.depth; }
    ReadNesting(const ReadNesting&) = delete;
    ReadNesting& operator=(const ReadNesting&) = delete;

private:
    Reader& r_;
};

struct CopyContext {
    std::unordered_map<const void*, std::shared_ptr<void>> copies;
};

enum class TypeKind { Enum, Object };

// One registered type. Object pointers passed in point at an object of exactly this type.
class TypeInfo {
public:
    std::string tag;
    TypeKind kind = TypeKind::Object;
    std::type_index index = typeid(void);
    const TypeInfo* base = nullptr;
    std::function<std::shared_ptr<void>()> create; // empty for abstract types
    std::function<void(const void*, Writer&)> write;
    std::function<void(void*, const Json&, Reader&)> read;
    std::function<std::shared_ptr<void>(const void*, CopyContext&)> clone;
    // From an object of this type to its base subobject.
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> toBase;
    // Enumerations: value names in declaration order; flags combine names with ",".
    std::vector<std::pair<std::string, int64_t>> names;
    bool flags = false;

    bool IsA(const TypeInfo* other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == other) return true;
        return false;
    }
    // The same object seen as `target` (this type or a base), or null when it is not one.
    std::shared_ptr<void> CastTo(std::shared_ptr<void> object, const TypeInfo* target) const {
        for (const TypeInfo* t = this; t; t = t->base) {
            if (t == target) return object;
            if (!t->toBase) return nullptr;
            object = t->toBase(object);
        }
        return nullptr;
    }
};

// Registration is meant for start-up; lookups are safe from any thread at any time.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::type_index index);
    static const TypeInfo* FindTag(std::string_view tag);
    // Keeps the first registration of a type; a tag already taken by another type is an error.
    static const TypeInfo& Add(std::unique_ptr<TypeInfo> info);
    // Grows with every type added: a value that named an unknown type is worth reading again only
    // after it has changed.
    static uint64_t Generation();
};

} // namespace Game::GlobalComponent
