#pragma once
// Whether this is a development build. A build sets VANTAGE_DEVELOPMENT_BUILD to 0 or 1 to decide;
// otherwise builds that keep assertions count as development builds.
namespace Game {

#if defined(VANTAGE_DEVELOPMENT_BUILD)
inline constexpr bool kDevelopmentBuild = VANTAGE_DEVELOPMENT_BUILD != 0;
#elif defined(NDEBUG)
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

} // namespace Game
