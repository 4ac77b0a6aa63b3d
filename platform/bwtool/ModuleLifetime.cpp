#include "bwtool/ModuleLifetime.h"

#ifdef _WIN32
#include <windows.h>

// ntdll's own answer, which the loader sets before the ending thread's last actions run. No header of the
// toolchain declares it.
extern "C" __declspec(dllimport) BOOLEAN NTAPI RtlDllShutdownInProgress();
#endif

namespace bwtool {

#ifdef _WIN32
bool pinModule(void* module) {
    HMODULE pinned = nullptr;
    return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                              static_cast<LPCWSTR>(module), &pinned) != FALSE;
}

bool processIsEnding() { return RtlDllShutdownInProgress() != FALSE; }
#else
bool processIsEnding() { return false; }
#endif

}  // namespace bwtool
