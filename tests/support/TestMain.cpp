#include <gtest/gtest.h>

#include "engine/platform/Log.h"

// Tests read the log through captures; the console copy only adds noise.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Engine::Log::SetConsoleEnabled(false);
    return RUN_ALL_TESTS();
}
