/*
 * Turns the command line into an Options value, or into one error line that quotes the argument at
 * fault. ParseOptions walks the arguments once from left to right and writes the values as it
 * goes, then tests the combinations that can be judged only when the whole line is known. It stops
 * at the first fault and returns false, so the options may then be half filled. Usage is written
 * by hand, so a new flag needs a branch in the parser and a mention there.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>

namespace Vantage {

const char* Usage() {
    return "usage: vantage [--headless] [--frames N] [--scene NAME] [--profile DIR]\n"
           "               [--screenshot PATH] [--input SCRIPT] [--frame-seconds S]\n"
           "               [--report PATH] [--vsync on|off] [--quality low|mid|high|ultra]\n"
           "               [--soak SEED [--memory-every SECONDS]] [--cheat NAME[@SECONDS][:X,Z]]...\n"
           "               [--police-standing V]\n";
}

bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the flag and moves i past it, so the loop does not read it as a
        // flag. Whatever stands there is taken, even text that starts with dashes: "--scene
        // --headless" sets the scene to "--headless".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            int n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // from_chars stops at the first character it cannot use, so the end pointer is
            // compared too: "12x" parses as 12 but leaves "x" and is refused. Empty text and a
            // number too large for int come back as an error code.
            if (ec != std::errc() || p != v.data() + v.size() || n < 0) {
                error = "--frames takes a whole number, got '" + v + "'";
                return false;
            }
            out.frames = n;
            out.framesGiven = true;
        } else if (a == "--frame-seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            float s = std::strtof(v.c_str(), &end);
            // Written as !(s > 0) so that NaN, which fails such comparisons, is refused too. Empty
            // text reads as 0 and falls to the same test.
            if (end != v.c_str() + v.size() || !(s > 0.f) || s > 1.f) {
                error = "--frame-seconds takes a number in (0, 1], got '" + v + "'";
                return false;
            }
            out.frameSeconds = s;
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--profile") {
            if (!value(out.profileFolder)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--input") {
            if (!value(out.inputScript)) return false;
        } else if (a == "--cheat") {
            if (!value(v)) return false;
            out.cheats.push_back(v);
        } else if (a == "--report") {
            if (!value(out.report)) return false;
        } else if (a == "--vsync") {
            if (!value(v)) return false;
            if (v != "on" && v != "off") {
                error = "--vsync takes on or off, got '" + v + "'";
                return false;
            }
            out.vsync = v == "on";
        } else if (a == "--quality") {
            if (!value(v)) return false;
            static const char* const names[] = {"low", "mid", "high", "ultra"};
            // "low" has index 0 and gives 6, "ultra" has index 3 and gives 9.
            for (int n = 0; n < 4; ++n)
                if (v == names[n]) out.quality = 6 + n;
            if (!out.quality) {
                error = "--quality takes low, mid, high or ultra, got '" + v + "'";
                return false;
            }
        } else if (a == "--soak") {
            if (!value(v)) return false;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out.soakSeed);
            // The seed is an unsigned 32-bit number, so a minus sign or a value above 4294967295
            // is refused, as is trailing text.
            if (ec != std::errc() || p != v.data() + v.size()) {
                error = "--soak takes a seed, a whole number, got '" + v + "'";
                return false;
            }
            out.soak = true;
        } else if (a == "--memory-every") {
            if (!value(v)) return false;
            char* end = nullptr;
            const float s = std::strtof(v.c_str(), &end);
            if (end != v.c_str() + v.size() || !(s >= 1.f) || s > 3600.f) {
                error = "--memory-every takes seconds of game time from 1 to 3600, got '" + v + "'";
                return false;
            }
            out.memoryEverySeconds = s;
        } else if (a == "--police-standing") {
            if (!value(v)) return false;
            char* end = nullptr;
            const float s = std::strtof(v.c_str(), &end);
            // Zero is a valid standing, so empty text, which strtof reads as 0, has to be refused
            // by a test of its own.
            if (v.empty() || end != v.c_str() + v.size() || !(s >= -100.f && s <= 100.f)) {
                error = "--police-standing takes a number from -100 to 100, got '" + v + "'";
                return false;
            }
            out.policeStanding = s;
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    // A screenshot is of the last counted frame; without one it could never be written.
    if (!out.screenshot.empty()) {
        // Checked after the loop because the flags may come in any order. A headless run counts
        // its frames even without --frames, using the default 600.
        if (!out.headless && !out.framesGiven) {
            error = "--screenshot in a window needs --frames N";
            return false;
        }
        if (out.frames == 0) {
            error = "--screenshot needs at least one frame";
            return false;
        }
    }
    if (out.soak && !out.inputScript.empty()) {
        error = "--soak plays its own input; it cannot take --input too";
        return false;
    }
    return true;
}

} // namespace Vantage
