#pragma once
// What every fuzz target shares: quiet logs, a throwaway profile folder, and the rule that a loader
// refuses bad input only with an error that names the file it was reading.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Once per process: the console log stays off (a run makes millions of inputs) unless VANTAGE_FUZZ_LOG
// is set (then refusals are printed too), and the settings store lives in a temporary folder removed at exit.
void Setup();

// Aborts, so the fuzzer keeps the input, when a refusal does not say which file it is about.
void RequireNamed(const std::exception& e, std::string_view file);

// Runs a load; an exception is fine as long as it names the file.
template <class F>
void LoadOrRefuse(std::string_view file, F&& load) {
    try {
        load();
    } catch (const std::exception& e) {
        RequireNamed(e, file);
    }
}

} // namespace Fuzz
