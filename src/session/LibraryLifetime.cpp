// The one file of the library that depends on the platform: what runs when it is loaded and unloaded.

#include "bwtool/ModulePin.h"
#include "quillmark/Transport.h"
#include "requests/CommandParamCatalog.h"
#include "rows/TableColumnCatalog.h"
#include "session/PureCallException.h"
#include "wiremsg/ConnectionManager.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using wiremsg::ConnectionManagerEx;

constexpr unsigned kReconnectAttempts = 10;
constexpr unsigned kReloginAttempts = 15;
constexpr int kTcpTimeoutMilliseconds = 180'000;

[[gnu::constructor]] void onProcessAttach() {
    bwtool::pinModuleOf(reinterpret_cast<const void*>(&onProcessAttach));
    QmAtLoad();
}

// Set when Windows unloads the library because the process ends.
bool processIsEnding = false;

[[gnu::destructor]] void onProcessDetach() {
    // Windows has ended the other threads by then, perhaps while one held a lock that the unload would wait
    // for. Nothing needs freeing when the process ends.
    if (!processIsEnding) QmAtUnLoad();
}

}  // namespace

#ifdef _WIN32
// Runs before the destructors of the library's static objects.
extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_DETACH) processIsEnding = reserved != nullptr;
    return TRUE;
}
#endif

// The handler of pure virtual calls. The library does not export it, so it serves the library's own classes
// and the host program keeps the one that it has.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the C++ ABI gives it this name.
extern "C" [[noreturn]] void __cxa_pure_virtual() { throw quillmark::PureCallException(); }

void QmAtLoad() {
    ConnectionManagerEx::init(1);
    ConnectionManagerEx::setNoReconnectAttempts(kReconnectAttempts);
    ConnectionManagerEx::setNoReloginAttempts(kReloginAttempts);
    ConnectionManagerEx::setAsync(1);
    ConnectionManagerEx::setTcpTimeout(kTcpTimeoutMilliseconds);
    quillmark::registerCommandParams();
}

void QmAtUnLoad() {
    ConnectionManagerEx::finalize(1);
    quillmark::TableColumnCatalog::destroyInstance();
    quillmark::destroyCommandParams();
}
