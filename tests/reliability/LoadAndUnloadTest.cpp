/*
 * Calls the library's load and unload hooks, each twice in a row, around logins and orders, and
 * checks through the broker's books and the reported statuses what still works. The death test
 * checks that a pure virtual call still ends the process.
 */
#include "reliability/Occasions.h"
#include "reliability/PureCall.h"

namespace quillmark::test {
namespace {

void expectToTrade(Client& client) {
    client.connect();
    sendOrder(*client.session);
    EXPECT_TRUE(eventually([&] { return client.table(QmkTableType::TRADES)->size() == 1; }));
}

TEST(LoadAndUnload, LoadingAgainLeavesALoginAlone) {
    Client client;
    client.connect();
    QmAtLoad();
    QmAtLoad();
    sendOrder(*client.session);
    EXPECT_EQ(client.updates.take(1).size(), 1U);
}

TEST(LoadAndUnload, NoLoginSucceedsBetweenUnloadingAndLoadingAgain) {
    Client client(withPriceServer());
    expectToTrade(client);
    QmAtUnLoad();
    QmAtUnLoad();
    sendOrder(*client.session);
    // The one trade is that of expectToTrade, so the order sent after unloading has not reached
    // the books.
    EXPECT_EQ(client.broker->books().trades.size(), 1U);
    EXPECT_THAT(client.statuses.takeAll(), testing::IsEmpty());

    client.session->logout();
    client.login();
    // The logout accounts for the first two statuses and the refused login for the other three.
    EXPECT_THAT(client.statuses.take(5),
                testing::ElementsAre("DISCONNECTING", "DISCONNECTED", "CONNECTING",
                                     testing::StartsWith("failed: "), "DISCONNECTED"));
    QmAtLoad();
    expectToTrade(client);
}

TEST(LoadAndUnloadDeathTest, TheHostKeepsItsOwnPureCallHandler) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#if defined(_WIN32)
    // A pure call in a MinGW program dies without a message; it must not throw the library's exception.
    EXPECT_DEATH(makePureCall(), "");
#else
    EXPECT_DEATH(makePureCall(), "pure virtual method called");
#endif
}

}  // namespace
}  // namespace quillmark::test
