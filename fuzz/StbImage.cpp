// The picture decoder of stb, compiled here with the fuzzer's instrumentation in place of the
// system's prebuilt library, so that coverage and the sanitizers reach inside it.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
