#pragma once
// The controls the live configuration editor draws with. Each editing control returns whether it
// changed the value it was given.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Game {

class ConfigEditorControls {
public:
    virtual ~ConfigEditorControls() = default;
    virtual void BeginScroll(Engine::Vector2& scrolling) = 0;
    virtual void EndScroll() = 0;
    virtual bool SliderEdit(const std::string& label, float min, float max, float& value) = 0;
    virtual bool Toggle(const std::string& label, bool& value) = 0;
    virtual bool String(const std::string& label, std::string& text) = 0;
    virtual bool Vector2(const std::string& label, Engine::Vector2& v) = 0;
    virtual bool Vector3(const std::string& label, Engine::Vector3& v) = 0;
    virtual bool Selection(const std::string& label, const std::vector<std::string>& labels, int& index) = 0;
    virtual void Separator(const std::string& label, float height) = 0;
};

} // namespace Game
