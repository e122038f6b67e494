#include <dlfcn.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/platform/Log.h"

// The Mesa software driver keeps a few one-time allocations until exit. Keep the driver loaded (so leak
// reports can name it) and tell LeakSanitizer to ignore what it holds; our own leaks still fail.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libglapi.so\nleak:libLLVM\n";
}

// This toolchain's leak checker (GCC 12 on glibc 2.36) keeps a wrong record of the dynamic thread-local
// blocks the GL driver's libraries get and can crash reading one while it scans at exit, depending on how
// memory happens to lie. Without that record it scans what it safely can; no leak report changed.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Tests read the log through captures; the console copy only adds noise.
int main(int argc, char** argv) {
    for (const char* lib : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    ::testing::InitGoogleTest(&argc, argv);
    Engine::Log::SetConsoleEnabled(false);
    return RUN_ALL_TESTS();
}
