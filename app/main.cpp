// vantage: plays the game in a window, or headless for a fixed number of frames.
#include <cstdio>
#include <string>

#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    Vantage::Options options;
    std::string error;
    if (!Vantage::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "vantage: %s\n%s", error.c_str(), Vantage::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(Vantage::Usage(), stdout);
        return 0;
    }
    return Vantage::RunGame(options);
}
