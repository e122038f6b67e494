#pragma once
// Values to JSON text and back: the encoding of the profile's stored values and the text assets.
// Every call works with fresh state, so the main thread and the profile writer may call at once.
#include <string>
#include <string_view>

#include "core/profile/Codecs.h"

namespace Game::GlobalComponent {

class ZarvoSerializier {
public:
    // The value declared as any value. Throws EncodeError for a value without a JSON form.
    // `maxNesting` bounds how deep the text may nest (see kMaxNesting); the reader of that text must
    // allow as much.
    static std::string JSONSerialize(const Value& value, int maxNesting = kMaxNesting);
    template <class T> static std::string JSONSerialize(const T& value) {
        return JSONSerialize(Value::From(value));
    }

    // Throws ParseError for text that is not JSON; JSON that does not make a value gives an empty one.
    static Value JSONDeserialize(std::string_view text);
    // For stored values, which must never quietly read as empty: JSON that does not make a value
    // throws DecodeMismatch saying why (UnknownType for a tag outside the registry, NestingTooDeep).
    static Value JSONDeserializeStrict(std::string_view text);

    // Read as T: "$type" is needed only where a value's type differs from T. JSON that does not
    // make a T (or names a type that is not a T) gives T{}.
    template <class T> static T JSONDeserialize(std::string_view text, int maxNesting = kMaxNesting) {
        const Json j = ParseLenient(text);
        Reader r;
        r.maxNesting = maxNesting;
        T value{};
        try {
            const Json* body = &j;
            if constexpr (!IsSharedPtr<T>::value && !std::is_same_v<T, Value>) {
                if (j.is_object())
                    if (auto tag = j.find("$type"); tag != j.end()) {
                        if (!tag->is_string() || tag->get<std::string>() != Codec<T>::Tag()) return T{};
                        if (auto content = j.find("$content"); content != j.end()) body = &*content;
                    }
            }
            Codec<T>::Read(value, *body, r);
        } catch (const DecodeMismatch&) {
            value = T{};
            ForgetShared(r);
        } catch (const Json::exception&) {
            value = T{};
            ForgetShared(r);
        }
        return value;
    }
};

} // namespace Game::GlobalComponent
