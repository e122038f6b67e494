#pragma once
// The pair of virtual axes a touch widget feeds, with the choice of which of the two it uses.
#include <string>

#include "engine/math/Math.h"
#include "ui/controls/widgets/VirtualAxis.h"
#include "ui/controls/widgets/WidgetOptions.h"

namespace Game {

struct WidgetAxes {
    // Only the axes in use get a name in the virtual-axis layer.
    void Register(WidgetAxisOption option, const std::string& horizontalName, const std::string& verticalName) {
        useX = UsesX(option);
        useY = UsesY(option);
        if (useX) horizontal.Register(horizontalName);
        if (useY) vertical.Register(verticalName);
    }
    void Remove() {
        horizontal.Remove();
        vertical.Remove();
    }
    void Set(float x, float y) {
        if (useX) horizontal.Update(x);
        if (useY) vertical.Update(y);
    }
    void Set(Engine::Vector3 value) { Set(value.x, value.y); }

    bool useX = true;
    bool useY = true;
    VirtualAxis horizontal;
    VirtualAxis vertical;
};

} // namespace Game
