// Opens the library whose path it is given, as a host of plug-ins does, and closes it while prices arrive.

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cstdio>
#include <cstdlib>

#include "reliability/programs/BusyLogin.h"

namespace {

constexpr const char* kCreateSession = "_ZN13CQmkTransport13createSessionEv";

#if defined(_WIN32)
void* open(const char* path) { return LoadLibraryA(path); }
void* symbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
bool close(void* library) { return FreeLibrary(static_cast<HMODULE>(library)) != 0; }
void reportError() { std::fprintf(stderr, "error %lu\n", GetLastError()); }
#else
void* open(const char* path) { return dlopen(path, RTLD_NOW); }
void* symbol(void* library, const char* name) { return dlsym(library, name); }
bool close(void* library) { return dlclose(library) == 0; }
void reportError() { std::fprintf(stderr, "%s\n", dlerror()); }
#endif

bool survivesClosing(const char* path) {
    void* const library = open(path);
    void* const createSession = library ? symbol(library, kCreateSession) : nullptr;
    if (!createSession) {
        reportError();
        return false;
    }
    const auto session = qmkAdopt(reinterpret_cast<IQmkSession* (*)()>(createSession)());
    const quillmark::test::BusyLogin login(*session);
    return login.goesOn() && close(library) && login.goesOn();
}

}  // namespace

int main(int argc, char** argv) {
    // Twice, because the library must also open again.
    return argc == 2 && survivesClosing(argv[1]) && survivesClosing(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
