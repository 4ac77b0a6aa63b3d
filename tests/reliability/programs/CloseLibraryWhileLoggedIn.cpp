// Opens the library whose path it is given, as a host of plug-ins does, and closes it while prices arrive.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "reliability/programs/BusyLogin.h"

namespace {

constexpr const char* kCreateSession = "_ZN13CQmkTransport13createSessionEv";

bool survivesClosing(const char* path) {
    void* const library = dlopen(path, RTLD_NOW);
    void* const createSession = library ? dlsym(library, kCreateSession) : nullptr;
    if (!createSession) {
        std::fprintf(stderr, "%s\n", dlerror());
        return false;
    }
    const auto session = qmkAdopt(reinterpret_cast<IQmkSession* (*)()>(createSession)());
    const quillmark::test::BusyLogin login(*session);
    return login.goesOn() && dlclose(library) == 0 && login.goesOn();
}

}  // namespace

int main(int argc, char** argv) {
    // Twice, because the library must also open again.
    return argc == 2 && survivesClosing(argv[1]) && survivesClosing(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
