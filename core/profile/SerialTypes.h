#pragma once
// The closed registry of types the value encoding can name with a "$type" tag, and the state one
// write, read or deep copy carries along.
#include <algorithm>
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
    explicit UnknownType(std::string tag)
        : DecodeMismatch("the unknown type \"" + tag + "\""), tag(std::move(tag)) {}
    std::string tag;
};

// Composite values nest at most this deep in one write or read: deeper text would overflow the stack,
// so the reader refuses it and the writer never produces it. A read also refuses a "$ref" that would
// make a chain of objects longer than this, so freeing or copying what it read stays as shallow.
// Stored values keep this bound; a text asset whose graph is written depth first may ask for more.
inline constexpr int kMaxNesting = 256;

class NestingTooDeep : public DecodeMismatch {
public:
    explicit NestingTooDeep(int limit = kMaxNesting)
        : DecodeMismatch("values nested deeper than " + std::to_string(limit) + " levels") {}
};

template <class Context> class Nesting;

struct Writer {
    std::string out;
    // The first pass only counts how often each shared object is met; the second writes, giving
    // "$id" to those met more than once.
    bool counting = false;
    std::unordered_map<const void*, int> seen;
    std::unordered_map<const void*, int> ids;
    std::unordered_map<const void*, int> heights; // as the reader will find them, from the first pass
    int nextId = 1;
    int depth = 0;
    int maxNesting = kMaxNesting;
    Nesting<Writer>* open = nullptr;
    [[noreturn]] void TooDeep() const {
        throw EncodeError("values nested deeper than " + std::to_string(maxNesting) + " levels");
    }
};

class TypeInfo;

struct Reader {
    struct Shared {
        const TypeInfo* type = nullptr;
        std::shared_ptr<void> object;
        int height = 0; // levels of objects below and including it; 0 while it is still being read
    };
    std::unordered_map<std::string, Shared> shared;
    std::vector<Shared> replaced; // objects whose "$id" a later one took, still to let go of
    int depth = 0;
    int maxNesting = kMaxNesting;
    Nesting<Reader>* open = nullptr; // the innermost level being read
    // Strict: anything that does not make a value (an unknown tag, an unresolved "$ref", a bare array
    // or object where a typed value belongs) raises instead of reading as empty.
    bool strict = false;
    [[noreturn]] void TooDeep() const { throw NestingTooDeep(maxNesting); }

    // An object "$ref" may name from now on. A strict read refuses an id given twice.
    Shared& Share(const std::string& id, const TypeInfo* type, std::shared_ptr<void> object) {
        auto [it, fresh] = shared.try_emplace(id);
        if (!fresh) {
            if (strict) throw DecodeMismatch("the \"$id\" " + id + " given twice");
            replaced.push_back(std::move(it->second));
        }
        it->second = {type, std::move(object), 0};
        return it->second;
    }
};

// One level of nesting for as long as it lives. It also keeps the height of what was written or read
// below it, counting a "$ref" as the object it names, so the writer refuses exactly what the reader
// would.
template <class Context> class Nesting {
public:
    explicit Nesting(Context& c) : c_(c), parent_(c.open) {
        if (++c_.depth > c_.maxNesting) {
            --c_.depth;
            c_.TooDeep();
        }
        c_.open = this;
    }
    ~Nesting() {
        --c_.depth;
        c_.open = parent_;
        if (parent_) parent_->below_ = std::max(parent_->below_, height());
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    int height() const { return below_ + 1; }
    // This level stands for an object met before, `objectHeight` levels high (0: one still open).
    void Refer(int objectHeight) {
        if (c_.depth - 1 + objectHeight > c_.maxNesting) c_.TooDeep();
        below_ = std::max(below_, objectHeight - 1);
    }

private:
    Context& c_;
    Nesting* parent_;
    int below_ = 0;
};

using WriteNesting = Nesting<Writer>;
using ReadNesting = Nesting<Reader>;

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
    // Back to a default-made object, letting go of everything it points at.
    std::function<void(void*)> reset;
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
