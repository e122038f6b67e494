#pragma once
// A sample value of every kind the profile stores (the scalars and the list in StoredTypes), each
// unlike its kind's default, so a value replaced by a default shows. A kind that joins StoredTypes
// without a sample here does not compile.
#include <cfloat>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/profile/StoredTypes.h"

namespace ProfileTest {

template <class T> struct Sample; // no sample: no build

template <> struct Sample<int32_t> {
    static int32_t Make() { return -123456; }
};
template <> struct Sample<int64_t> {
    static int64_t Make() { return 132000000000000000; }
};
template <> struct Sample<float> {
    static float Make() { return 0.1f; }
};
template <> struct Sample<double> {
    static double Make() { return -1e300; }
};
template <> struct Sample<bool> {
    static bool Make() { return true; }
};
template <> struct Sample<std::string> {
    static std::string Make() { return "say \"\xE4\xB8\xAD\"\n"; }
};
template <> struct Sample<Game::SystemSettingsList> {
    static Game::SystemSettingsList Make() { return Game::SystemSettingsList::MusicVolume; }
};
template <> struct Sample<std::vector<int32_t>> {
    static std::vector<int32_t> Make() { return {1, -2, INT32_MAX}; }
};
template <> struct Sample<std::vector<int64_t>> {
    static std::vector<int64_t> Make() { return {INT64_MIN, 7}; }
};
template <> struct Sample<std::vector<float>> {
    static std::vector<float> Make() { return {0.1f, -2.5f, FLT_MAX}; }
};
template <> struct Sample<std::vector<double>> {
    static std::vector<double> Make() { return {0.1, 1e300}; }
};
template <> struct Sample<std::vector<bool>> {
    static std::vector<bool> Make() { return {true, false, true}; }
};
template <> struct Sample<std::vector<std::string>> {
    static std::vector<std::string> Make() { return {"Bat", "", "\xE4\xB8\xAD"}; }
};
template <> struct Sample<std::map<std::string, int32_t>> {
    static std::map<std::string, int32_t> Make() { return {{"Knife", 1}, {"Axe", 2}}; }
};
template <> struct Sample<std::map<std::string, float>> {
    static std::map<std::string, float> Make() { return {{"ratio", 0.5f}}; }
};
template <> struct Sample<std::map<std::string, std::string>> {
    static std::map<std::string, std::string> Make() { return {{"k", "v"}, {"$5 pack", "x"}}; }
};
template <> struct Sample<std::map<int32_t, int32_t>> {
    static std::map<int32_t, int32_t> Make() { return {{3, 50}, {7, 10}}; }
};

template <class... A, class... B>
Game::TypeList<A..., B...> Concat(Game::TypeList<A...>, Game::TypeList<B...>);
using EveryStoredKind = decltype(Concat(Game::TypeList<int32_t, int64_t, float, double, bool, std::string>{},
                                        Game::StoredTypes{}));

// Calls f.template operator()<T>(index) for every stored kind, in list order.
template <class F, class... T> void ForEachKind(F&& f, Game::TypeList<T...>) {
    int index = 0;
    (f.template operator()<T>(index++), ...);
}
template <class F> void ForEachKind(F&& f) {
    ForEachKind(f, EveryStoredKind{});
}

inline std::string KeyOf(int index) {
    return "stored." + std::to_string(index);
}

} // namespace ProfileTest
