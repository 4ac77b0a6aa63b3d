// A planted xmllite.dll, which makes no reader, so that a program that loads it cannot read XML.

#include <windows.h>

extern "C" __declspec(dllexport) HRESULT WINAPI
    CreateXmlReader(REFIID /*type*/, void** reader, IMalloc* /*allocator*/) {
    if (reader) *reader = nullptr;
    return E_NOTIMPL;
}
