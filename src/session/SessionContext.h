#pragma once

#include <atomic>

#include "protocols/PreEventResponseListener.h"
#include "session/ClosedLinks.h"
#include "session/ResponseListenerList.h"
#include "session/ServerTimeListener.h"
#include "session/StatusAnnouncer.h"
#include "session/TimeConverter.h"

namespace quillmark {

/// The price update modes that mean something.
inline constexpr int kReceivePrices = 0;
inline constexpr int kNoPrices = 1;

/// What lasts from one login of a session to the next. The library's threads hold this and never the session,
/// so the application may release the session at any time. Every member is safe from any thread.
struct SessionContext {
    SessionContext() {
        responseListeners.append(*serverTime);
        responseListeners.append(*instrumentUpdates);
    }

    StatusAnnouncer announcer;
    ResponseListenerList responseListeners;
    const QmkRef<ServerTimeListener> serverTime = qmkMake<ServerTimeListener>();
    const QmkRef<PreEventResponseListener> instrumentUpdates = qmkMake<PreEventResponseListener>();
    const QmkRef<TimeConverter> timeConverter = qmkMake<TimeConverter>();
    std::atomic<int> priceUpdateMode{kReceivePrices};
    ClosedLinks closedLinks;
};

}  // namespace quillmark
