#include "core/profile/ZarvoSerializier.h"

namespace Game::GlobalComponent {

std::string ZarvoSerializier::JSONSerialize(const Value& value) {
    Writer w;
    w.counting = true;
    Codec<Value>::Write(value, w);
    w.counting = false;
    w.out.clear();
    Codec<Value>::Write(value, w);
    return std::move(w.out);
}

Value ZarvoSerializier::JSONDeserialize(std::string_view text) {
    const Json j = ParseLenient(text);
    Reader r;
    Value value;
    try {
        Codec<Value>::Read(value, j, r);
    } catch (const DecodeMismatch&) {
        return Value();
    } catch (const Json::exception&) {
        return Value();
    }
    return value;
}

Value ZarvoSerializier::JSONDeserializeStrict(std::string_view text) {
    const Json j = ParseLenient(text);
    Reader r;
    r.strict = true;
    Value value;
    try {
        Codec<Value>::Read(value, j, r);
    } catch (const Json::exception& e) {
        throw DecodeMismatch(e.what());
    }
    return value;
}

} // namespace Game::GlobalComponent
