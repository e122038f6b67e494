// The fuzz build compiles the image decoder the game links from the system library once more, here, with
// coverage: the executable's copy takes the place of the shared library's, so the fuzzer can see inside it.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
