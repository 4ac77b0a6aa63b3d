#include <atomic>
#include <functional>

#include "support/Client.h"
#include "support/ThreadLeakCheck.h"
#include "support/WaitingCallback.h"

namespace quillmark::test {
namespace {

using sim::Link;

struct Ending {
    const char* name;
    std::function<void(Client&)> end;
};

const Ending kEndings[] = {
    {"release", [](Client& client) { client.session.reset(); }},
    {"logout", [](Client& client) { client.session->logout(); }},
};

// An application that serialises its callbacks with one lock of its own. A price update's callback waits for
// that lock on the price link's delivery thread; meanwhile the trading link drops, which closes that price
// link, and comes back, and the CONNECTED of the new price login takes the lock and ends the session.
TEST(EndInCallback, WaitsForNoCallbackOfALinkThatWasClosed) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        letThreadsEndAfterTheTest();
        WaitingCallback waiting;  // Outlives the session, which may still call it.
        Client client(withPriceServer());
        client.connect();
        ASSERT_TRUE(waiting.beginWaiting(client));

        client.broker->drop(Link::Trading);
        client.expectStatuses({"RECONNECTING"});
        std::atomic<bool> endedWhileTheOtherWaited = false;
        client.onStatus = [&](QmkSessionStatusCode status) {
            if (status != QmkSessionStatusCode::CONNECTED) return;
            ending.end(client);
            endedWhileTheOtherWaited = !waiting.hasLeft();
            waiting.freeTheLock();
        };
        client.broker->restore(Link::Trading);
        // Recorded once that callback has returned.
        client.expectStatuses({"CONNECTED"});
        EXPECT_TRUE(endedWhileTheOtherWaited);
        EXPECT_TRUE(eventually([&] { return waiting.hasLeft(); }));
    }
}

}  // namespace
}  // namespace quillmark::test
