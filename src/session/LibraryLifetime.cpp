// The one file of the library that depends on the platform: what runs when it is loaded and unloaded.

#include "bwtool/JoinedThread.h"
#include "bwtool/ModuleLifetime.h"
#include "quillmark/Transport.h"
#include "requests/CommandParamCatalog.h"
#include "rows/TableColumnCatalog.h"
#include "session/CQmkSession.h"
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

[[gnu::constructor]] void onProcessAttach() { QmAtLoad(); }

[[gnu::destructor]] void onProcessDetach() {
    // The unload could wait for a lock that an ended thread held.
    if (!bwtool::processIsEnding()) QmAtUnLoad();
}

}  // namespace

#ifdef _WIN32
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
    // A library that could be unmapped under its own threads' end actions must not load at all.
    return reason != DLL_PROCESS_ATTACH || bwtool::pinModule(module);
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
    // Fixed first, so that the messaging module's wait and the library's own end together.
    const auto deadline = bwtool::JoinedThread::unloadDeadline();
    ConnectionManagerEx::finalize(1);
    // The threads that were released from their own callbacks, and so could not be joined there.
    bwtool::JoinedThread::joinHandedOn(deadline);
    quillmark::CQmkSession::joinEndedThreadsOfAll();
    quillmark::TableColumnCatalog::destroyInstance();
    quillmark::destroyCommandParams();
}
