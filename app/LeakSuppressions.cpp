// Sanitized builds only: the Mesa software driver keeps a few one-time allocations until exit, and so
// does the D-Bus client SDL opens for a window. Keep the driver loaded (so reports can name it) and tell
// LeakSanitizer to ignore what these hold; our own leaks still fail.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libglapi.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

// This toolchain's leak checker (GCC 12 on glibc 2.36) keeps a wrong record of the dynamic thread-local
// blocks the GL driver's libraries get, and its scan at exit can crash on one depending on how memory
// happens to lie ("Tracer caught signal 11"). Without that record it scans what it safely can.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace {
struct KeepGlDriverLoaded {
    KeepGlDriverLoaded() {
        for (const char* lib :
             {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(lib, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    }
} keepGlDriverLoaded;
} // namespace
#endif
