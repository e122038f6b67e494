#pragma once
// Checked reading of animation data: every failure names the file and the field
// ("layers[0].states[2].speed").
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace Engine::AnimationData {

class Reader {
public:
    Reader(const nlohmann::json& j, const std::string& file, std::string field = {})
        : j_(&j), file_(&file), field_(std::move(field)) {}

    [[noreturn]] void Fail(const std::string& message) const;
    const nlohmann::json& json() const { return *j_; }
    const std::string& file() const { return *file_; }
    const std::string& field() const { return field_; }

    bool Has(const char* key) const { return j_->is_object() && j_->contains(key); }
    Reader At(const char* key) const; // required member
    Reader At(size_t index) const;
    size_t Size() const; // the value must be an array (an absent member reads as empty)
    bool IsObject() const { return j_->is_object(); }
    bool IsString() const { return j_->is_string(); }

    float Float(const char* key, float fallback) const;
    float Float(const char* key) const;
    int Int(const char* key, int fallback) const;
    bool Bool(const char* key, bool fallback) const;
    std::string String(const char* key, const std::string& fallback) const;
    std::string String(const char* key) const;
    float AsFloat() const;
    std::string AsString() const;

private:
    const nlohmann::json* j_;
    const std::string* file_;
    std::string field_;
};

} // namespace Engine::AnimationData
