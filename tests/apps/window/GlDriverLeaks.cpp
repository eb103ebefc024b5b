// Mesa's software driver, loaded behind the GL loader's back, keeps a few allocations until the
// process ends and is unloaded before LeakSanitizer looks, so its leftovers would be reported as
// ours with no module name. Keeping the driver loaded to the end lets the report name it, and
// the suppressions below ignore exactly what the GL stack itself keeps.
#include <dlfcn.h>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n";
}

namespace {

const bool kDriverStaysLoaded = dlopen("swrast_dri.so", RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL) != nullptr ||
                                dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;

} // namespace
