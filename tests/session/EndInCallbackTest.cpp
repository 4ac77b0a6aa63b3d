#include <atomic>
#include <functional>

#include "support/Client.h"
#include "support/ThreadLeakCheck.h"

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
        Client client(withPriceServer());
        client.connect();

        Gate priceCallbackWaits;
        Gate lockIsFree;
        std::atomic<bool> priceCallbackLeft = false;
        const auto waitsForTheLock = qmkMake<ResponseCallbacks>();
        waitsForTheLock->updated = [&, first = true](IQmkResponse*) mutable {
            if (!std::exchange(first, false)) return;
            priceCallbackWaits.open();
            EXPECT_TRUE(lockIsFree.wait());
            priceCallbackLeft = true;
        };
        client.session->subscribeResponse(waitsForTheLock.get());
        client.broker->tick("1", 1.1, 1.2);
        ASSERT_TRUE(priceCallbackWaits.wait());

        client.broker->drop(Link::Trading);
        client.expectStatuses({"RECONNECTING"});
        std::atomic<bool> endedWhileTheOtherWaited = false;
        client.onStatus = [&](QmkSessionStatusCode status) {
            if (status != QmkSessionStatusCode::CONNECTED) return;
            ending.end(client);
            endedWhileTheOtherWaited = !priceCallbackLeft;
            lockIsFree.open();
        };
        client.broker->restore(Link::Trading);
        // Recorded once that callback has returned.
        client.expectStatuses({"CONNECTED"});
        EXPECT_TRUE(endedWhileTheOtherWaited);
        EXPECT_TRUE(eventually([&] { return priceCallbackLeft.load(); }));
    }
}

}  // namespace
}  // namespace quillmark::test
