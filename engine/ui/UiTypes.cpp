/*
 * Registers the UI component types in one call, followed by the sprite and font loaders. It has to
 * run before scene data naming these types is read, and a new UI component needs its own line
 * here.
 */
#include "engine/ui/UiTypes.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

// Types are listed one by one: the three concrete layout groups appear, while LayoutGroup and
// Graphic, which the layout pass finds by cast, do not.
void RegisterUiTypes() {
    ComponentType::Register<RectTransform>();
    ComponentType::Register<Canvas>();
    ComponentType::Register<CanvasScaler>();
    ComponentType::Register<CanvasGroup>();
    ComponentType::Register<RectMask2D>();
    ComponentType::Register<Image>();
    ComponentType::Register<RawImage>();
    ComponentType::Register<Text>();
    ComponentType::Register<Shadow>();
    ComponentType::Register<Outline>();
    ComponentType::Register<Button>();
    ComponentType::Register<Toggle>();
    ComponentType::Register<ToggleGroup>();
    ComponentType::Register<Slider>();
    ComponentType::Register<ScrollRect>();
    ComponentType::Register<HorizontalLayoutGroup>();
    ComponentType::Register<VerticalLayoutGroup>();
    ComponentType::Register<GridLayoutGroup>();
    ComponentType::Register<ContentSizeFitter>();
    // These last two calls add loaders, not component types.
    RegisterSpriteLoader();
    Font::RegisterLoader();
}

} // namespace Engine
