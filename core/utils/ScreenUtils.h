#pragma once
// Screen scale ratios against the reference screen size.

namespace Game::ScreenUtils {

inline constexpr int EthalonWidth = 1920;
inline constexpr int EthalonHeight = 1080;

inline float ScaleRatio(int screenWidth, int screenHeight) {
    return static_cast<float>(screenHeight + screenWidth) / 3000.f;
}
// Headless and some devices report 0 dots per inch: treat that as the baseline density.
inline float DpxRatio(float dpi) {
    return dpi == 0.f ? 1.f : dpi / 160.f;
}

} // namespace Game::ScreenUtils
