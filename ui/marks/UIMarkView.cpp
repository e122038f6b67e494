/*
 * Turns a distance into whole-number label text and recolours the icon on each frame from a curve
 * sampled on the real clock.
 */
#include "ui/marks/UIMarkView.h"

#include <cmath>
#include <limits>

#include "engine/time/Clock.h"

namespace Game::GlobalComponent {

void UIMarkView::UpdateDistanceLabel(float dist) {
    // Truncated toward zero, and kept inside int for a target absurdly far away.
    const float whole = std::trunc(dist);
    // NaN has no int value, so the label keeps its last text.
    if (std::isnan(whole)) return;
    // The limits are tested before the cast because converting a float outside int's range is
    // undefined.
    const int n = whole >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                  : whole <= static_cast<float>(std::numeric_limits<int>::min())
                      ? std::numeric_limits<int>::min()
                      : static_cast<int>(whole);
    if (n == lastDistance) return;
    lastDistance = n;
    if (Engine::Text* label = m_DistanceLabel.get()) label->text = std::to_string(n) + " M";
}

void UIMarkView::OnFrame() {
    const float t = static_cast<float>(Engine::Time::realtimeSinceStartup());
    SetIconColor(Engine::Color::Lerp(m_ColorA, m_ColorB, m_Curve.Evaluate(t)));
}

} // namespace Game::GlobalComponent
