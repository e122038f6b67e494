/*
 * Walks a JSON document while building up the path of the current field, so that a failed check
 * can throw an AssetError naming file and field. At() steps into a member or element and returns a
 * new Reader; the typed getters build on it. A Reader only points at the JSON and the file name,
 * so both must outlive it.
 */
#include "engine/animation/JsonRead.h"

#include "engine/persist/JsonLimits.h"
#include "engine/persist/Resources.h"
#include "engine/scene/JsonMath.h"

namespace Engine::AnimationData {

void Reader::Fail(const std::string& message) const {
    throw AssetError(*file_,
                     *file_ + ": " + (field_.empty() ? std::string("(top)") : field_) + ": " + message);
}

Reader Reader::At(const char* key) const {
    if (!j_->is_object()) Fail("expected an object");
    auto it = j_->find(key);
    std::string f = field_.empty() ? std::string(key) : field_ + "." + key;
    // Fails through a Reader for the absent key, so the message names that key and not its parent.
    if (it == j_->end()) Reader(*j_, *file_, f).Fail("missing");
    return Reader(*it, *file_, f);
}

// The index is not checked, so callers must stay below Size().
Reader Reader::At(size_t index) const {
    return Reader((*j_)[index], *file_, field_ + "[" + std::to_string(index) + "]");
}

size_t Reader::Size() const {
    // Null counts as an empty list.
    if (j_->is_null()) return 0;
    if (!j_->is_array()) Fail("expected an array");
    return j_->size();
}

float Reader::AsFloat() const {
    if (!j_->is_number()) Fail("expected a number, got " + JsonSnippet(*j_));
    try {
        return ContentNumber<float>(*j_);
    } catch (const std::exception& e) {
        // Number conversion errors are rethrown with the file and field added. Fail never returns,
        // so no value is needed after it.
        Fail(e.what());
    }
}

std::string Reader::AsString() const {
    if (!j_->is_string()) Fail("expected a string, got " + JsonSnippet(*j_));
    return j_->get<std::string>();
}

float Reader::Float(const char* key, float fallback) const {
    // The fallback covers only an absent key; a value of the wrong type still throws.
    return Has(key) ? At(key).AsFloat() : fallback;
}
float Reader::Float(const char* key) const {
    return At(key).AsFloat();
}

int Reader::Int(const char* key, int fallback) const {
    if (!Has(key)) return fallback;
    Reader r = At(key);
    // A number written as 2.0 is rejected too, since it parses as floating point.
    if (!r.json().is_number_integer()) r.Fail("expected an integer, got " + JsonSnippet(r.json()));
    try {
        return ContentNumber<int>(r.json());
    } catch (const std::exception& e) {
        r.Fail(e.what());
    }
}

bool Reader::Bool(const char* key, bool fallback) const {
    if (!Has(key)) return fallback;
    Reader r = At(key);
    if (!r.json().is_boolean()) r.Fail("expected true or false, got " + JsonSnippet(r.json()));
    return r.json().get<bool>();
}

std::string Reader::String(const char* key, const std::string& fallback) const {
    return Has(key) ? At(key).AsString() : fallback;
}
std::string Reader::String(const char* key) const {
    return At(key).AsString();
}

} // namespace Engine::AnimationData
