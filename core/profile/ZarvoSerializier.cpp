#include "core/profile/ZarvoSerializier.h"

namespace Game::GlobalComponent {

std::string ZarvoSerializier::JSONSerialize(const Value& value, int maxNesting) {
    Writer w;
    w.maxNesting = maxNesting;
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
        value = Value();
        ForgetShared(r);
    } catch (const Json::exception&) {
        value = Value();
        ForgetShared(r);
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
        ForgetShared(r);
        throw DecodeMismatch(e.what());
    } catch (...) {
        ForgetShared(r);
        throw;
    }
    return value;
}

} // namespace Game::GlobalComponent
