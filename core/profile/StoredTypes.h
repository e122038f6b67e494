#pragma once
// Every kind of composite value and enumeration the game keeps in the profile, in one list. The
// profile registers all of them before it loads, so whether a stored value reads back never depends
// on what code happened to touch its type first. A new stored kind joins this list.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/profile/Codecs.h"
#include "core/profile/SystemSettingsList.h"

namespace Game {

template <class... T> struct TypeList {};

using StoredTypes = TypeList<                                         //
    SystemSettingsList,                                               //
    std::vector<int32_t>, std::vector<int64_t>, std::vector<float>,   //
    std::vector<double>, std::vector<bool>, std::vector<std::string>, //
    std::map<std::string, int32_t>, std::map<std::string, float>,     //
    std::map<std::string, std::string>, std::map<int32_t, int32_t>>;

// The tag and value names of a stored enumeration.
template <class E> struct StoredEnum;
template <> struct StoredEnum<SystemSettingsList> {
    static constexpr const char* kTag = "Game.SystemSettingsList";
    static constexpr const auto& kNames = SystemSettingsListNames;
    static constexpr bool kFlags = false;
};

template <class T> void RegisterStoredType() {
    if constexpr (std::is_enum_v<T>)
        GlobalComponent::RegisterEnum<T>(StoredEnum<T>::kTag, StoredEnum<T>::kNames, StoredEnum<T>::kFlags);
    else
        GlobalComponent::TypeOf<T>();
}

template <class... T> void RegisterStoredTypes(TypeList<T...>) {
    (RegisterStoredType<T>(), ...);
}

// Registers every type of StoredTypes; cheap to repeat.
inline void RegisterStoredTypes() {
    RegisterStoredTypes(StoredTypes{});
}

} // namespace Game
