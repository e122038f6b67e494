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
class DecodeMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Writer {
    std::string out;
    // The first pass only counts how often each shared object is met; the second writes, giving
    // "$id" to those met more than once.
    bool counting = false;
    std::unordered_map<const void*, int> seen;
    std::unordered_map<const void*, int> ids;
    int nextId = 1;
};

class TypeInfo;

struct Reader {
    struct Shared {
        const TypeInfo* type = nullptr;
        std::shared_ptr<void> object;
    };
    std::unordered_map<std::string, Shared> shared;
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
};

} // namespace Game::GlobalComponent
