#pragma once
// A world with one screen-space canvas of a known size, and helpers to build rectangles in it.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/Harness.h"

namespace Engine::Testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        RegisterUiTypes();
        ui().SetScreenSize({800, 600});
        canvas = w.Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    UiSystem& ui() { return w.scene().System<UiSystem>(); }
    EventSystem& events() { return w.scene().System<EventSystem>(); }

    // A rectangle of the given size with its pivot and anchors at the parent's centre, offset by `pos`.
    RectTransform* Box(const std::string& name, Vector2 pos, Vector2 size, SceneObject* parent = nullptr) {
        SceneObject* o = w.Create(name, parent ? parent : canvas);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }
    Image* ImageBox(const std::string& name, Vector2 pos, Vector2 size, SceneObject* parent = nullptr) {
        return Box(name, pos, size, parent)->gameObject().AddComponent<Image>();
    }

    World w;
    SceneObject* canvas = nullptr;
};

} // namespace Engine::Testing
