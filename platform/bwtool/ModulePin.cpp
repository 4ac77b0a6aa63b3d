/*
 * Pins the module that contains a given address on Windows; on other platforms the function does
 * nothing.
 */
#include "bwtool/ModulePin.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace bwtool {

void pinModuleOf([[maybe_unused]] const void* address) {
#ifdef _WIN32
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       static_cast<LPCWSTR>(address), &module);
#endif
}

}  // namespace bwtool
