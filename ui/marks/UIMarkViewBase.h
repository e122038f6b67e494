#pragma once
// The HUD view of one screen marker: an icon that can be faded out and placed at a screen point.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::GlobalComponent {

class UIMarkViewBase : public Engine::Component {
    VANTAGE_COMPONENT("UIMarkViewBase")
public:
    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;

    // Hidden views keep their objects; only the group's alpha changes.
    void Hide(bool value);
    bool IsHidden() const;
    void SetIconSprite(const std::string& spritePath);
    Engine::Color IconColor() const;
    void SetIconColor(const Engine::Color& color);
    Engine::RectTransform* Rect();
    // Puts the view's pivot on a screen point (pixels, origin bottom-left).
    void SetScreenPosition(const Engine::Vector2& screen);
    Engine::Vector2 ScreenPosition();

    template <class B> static void Describe(B& t) {
        t.Field("m_Image", &UIMarkViewBase::m_Image);
        t.Field("m_CanvasGroup", &UIMarkViewBase::m_CanvasGroup);
    }

private:
    Engine::CanvasGroup* Group();
    Engine::Ref<Engine::RectTransform> m_Rect;
};

} // namespace Game::GlobalComponent
