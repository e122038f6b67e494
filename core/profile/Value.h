#pragma once
// A value of any kind, as the profile holds it: a scalar, an enumeration value, a composite object
// shared with whoever stored it, or a stored text that could not be read, kept as it was so that
// nothing writes over it unasked. Conversions are in Codecs.h.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/profile/SerialTypes.h"

namespace Game::GlobalComponent {

// A value read as a kind it cannot be converted to.
class ValueTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EnumValue {
    const TypeInfo* type = nullptr; // null for an enumeration without registered names
    int64_t value = 0;
};

struct ObjectValue {
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> object; // points at an object of exactly `type`
};

// A tagged value rather than a std::variant: g++ 12 reports false maybe-uninitialized warnings for
// moves of that variant under the sanitizers.
class Value {
public:
    enum class Kind { Empty, Int, Long, Float, Double, Bool, Text, Enum, Object, Unread };

    Value() = default;

    // A composite passed as a shared pointer is held as that object; one passed by value is copied.
    template <class T> static Value From(T value);
    // Throws ValueTypeError when the value does not convert.
    template <class T> T To() const;

    // X is one of int32_t, int64_t, float, double, bool, std::string, EnumValue, ObjectValue or
    // std::monostate (empty).
    template <class X> void Emplace(X x) {
        *this = Value();
        if constexpr (std::is_same_v<X, std::monostate>)
            return;
        else if constexpr (std::is_same_v<X, int32_t>)
            kind_ = Kind::Int, integer_ = x;
        else if constexpr (std::is_same_v<X, int64_t>)
            kind_ = Kind::Long, integer_ = x;
        else if constexpr (std::is_same_v<X, float>)
            kind_ = Kind::Float, real_ = x;
        else if constexpr (std::is_same_v<X, double>)
            kind_ = Kind::Double, real_ = x;
        else if constexpr (std::is_same_v<X, bool>)
            kind_ = Kind::Bool, integer_ = x ? 1 : 0;
        else if constexpr (std::is_same_v<X, std::string>)
            kind_ = Kind::Text, text_ = std::move(x);
        else if constexpr (std::is_same_v<X, EnumValue>)
            kind_ = Kind::Enum, enum_ = x;
        else {
            static_assert(std::is_same_v<X, ObjectValue>);
            kind_ = Kind::Object, object_ = std::move(x);
        }
    }
    template <class X> static Value Of(X x) {
        Value v;
        v.Emplace(std::move(x));
        return v;
    }
    // A stored text (possibly none) that could not be read. Reads see it as empty; writing it gives
    // the text back unchanged.
    static Value Unread(std::string storedText) {
        Value v;
        v.kind_ = Kind::Unread;
        v.text_ = std::move(storedText);
        return v;
    }

    // Calls f with the held value as its own type (std::monostate when empty).
    template <class F> decltype(auto) Visit(F&& f) const {
        switch (kind_) {
        case Kind::Int:
            return f(static_cast<int32_t>(integer_));
        case Kind::Long:
            return f(integer_);
        case Kind::Float:
            return f(static_cast<float>(real_));
        case Kind::Double:
            return f(real_);
        case Kind::Bool:
            return f(integer_ != 0);
        case Kind::Text:
            return f(text_);
        case Kind::Enum:
            return f(enum_);
        case Kind::Object:
            return f(object_);
        case Kind::Empty:
        case Kind::Unread:
            break;
        }
        return f(std::monostate());
    }

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == Kind::Empty; }
    bool unread() const { return kind_ == Kind::Unread; }
    // Empty or unread: nothing a read can use.
    bool holdsNothing() const { return kind_ == Kind::Empty || kind_ == Kind::Unread; }
    // The text of an unread value.
    const std::string& storedText() const { return text_; }
    const ObjectValue* object() const { return kind_ == Kind::Object ? &object_ : nullptr; }
    // Copies composites all the way down (shared objects stay shared within the copy).
    Value DeepCopy() const;

private:
    Kind kind_ = Kind::Empty;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    EnumValue enum_;
    ObjectValue object_;
};

} // namespace Game::GlobalComponent
