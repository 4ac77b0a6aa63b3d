/*
 * Drives client sessions against an EchoServer in the same process. The fixture registers the
 * server under the URL "echo" and connects; after a login, what the client sends comes back to its
 * message listener. The Listener notes messages and statuses in one Journal, so a test can check
 * their order across both kinds. Through the peer that the server keeps, a test drops the link,
 * accepts a relogin or ends the session from the other side.
 */
#include <gmock/gmock.h>

#include "support/ThreadLeakCheck.h"
#include "support/Waiting.h"
#include "wiremsg/ConnectionManager.h"
#include "wiremsg/Server.h"

namespace wiremsg {
namespace {

using quillmark::test::eventually;
using quillmark::test::Journal;
using testing::ElementsAre;

// The type ends up in field "35", the group's first. The caller owns the new group.
Owned<IFieldGroup> message(const char* type) {
    return Owned<IFieldGroup>(ConnectionManagerEx::getMessageFactory().newMessage("", type));
}

struct EchoServer : IServer {
    std::optional<Greeting> onConnect(const std::shared_ptr<IPeer>& client) override {
        peer = client;
        return Greeting{};
    }
    LoginAnswer onLogin(const std::shared_ptr<IPeer>& /*client*/, const LoginRequest& request) override {
        // The argument of login() arrives here as `extra`, so a test picks the refusal by passing
        // "wrong".
        if (request.extra == "wrong") return {std::nullopt, "Go away"};
        return {Grant{"first"}};
    }
    void onMessage(const std::shared_ptr<IPeer>& client, const IFieldGroup& group) override {
        client->send(group);
    }
    void onRelogin(const std::shared_ptr<IPeer>& client) override {
        // Without a refusal the relogin stays open until the test calls acceptRelogin().
        if (refusesRelogin) client->refuseRelogin();
    }

    std::shared_ptr<IPeer> peer;
    bool refusesRelogin = false;
};

struct Listener : IUserMessageListener, IUserSessionStatusListener {
    void onMessage(const IUserSession* /*session*/, const IFieldGroup& group) override {
        // Runs before the entry is made, so once a test has taken the message from the journal,
        // the action is done.
        if (action) action();
        heard.add(group.getString("35"));
    }
    void onSessionStatus(const IUserSession* /*session*/, const ISessionStatus& status) override {
        // The codes are used as indexes, so the order of the texts must follow their numeric
        // values.
        const char* const statuses[] = {"down", "up", "expired", "shutdown", "forced", "failed"};
        const char* const reasons[] = {" reconnecting", " connected", " closed"};
        heard.add(std::string(statuses[status.getStatusCode()]) + reasons[status.getMessageCode()]);
    }

    std::function<void()> action;
    Journal<std::string> heard;
};

struct Wiremsg : testing::Test {
    Wiremsg() {
        ConnectionManagerEx::init(1);
        ConnectionManagerEx::setNoReloginAttempts(2);
        registerServer("echo", server);
        session.reset(ConnectionManagerEx::createUserSession("echo", "Demo", "user", "secret", "test"));
        // Only statuses are heard from the start; a test subscribes for messages when it wants
        // them.
        session->subscribeStatusListener(listener);
        EXPECT_TRUE(session->connect());
    }
    ~Wiremsg() override { unregisterServer("echo"); }

    void logIn() { EXPECT_EQ(session->login(""), 1); }

    std::shared_ptr<EchoServer> server = std::make_shared<EchoServer>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    // Declared last and so destroyed first, while the server and the listener still exist.
    Owned<IUserSession> session;
};

TEST_F(Wiremsg, UnknownUrlAndRefusedLoginFail) {
    EXPECT_FALSE(Owned<IUserSession>(ConnectionManagerEx::createUserSession("?", "", "", "", ""))->connect());
    EXPECT_NE(session->login("wrong"), 1);
    EXPECT_EQ(session->getLoginError(), "Go away");
    EXPECT_FALSE(session->send(*message("A")));
}

TEST_F(Wiremsg, MessagesWaitForAListenerWithoutHoldingUpStatuses) {
    logIn();
    // Nobody listens for messages yet, so the echoes of "A" and "B" are kept, and the status of
    // the dropped link must overtake them.
    session->send(*message("A"));
    session->send(*message("B"));
    server->peer->dropLink();
    EXPECT_THAT(listener->heard.take(1), ElementsAre("down reconnecting"));
    EXPECT_FALSE(session->send(*message("lost")));

    session->subscribeMessageListener(listener);
    server->peer->acceptRelogin({"second"});
    session->send(*message("C"));
    server->peer->end(SessionEnd::ForcedOff);
    // The kept messages come before the relogin's status, and "lost", refused while the link was
    // down, never arrives.
    EXPECT_THAT(listener->heard.take(5), ElementsAre("A", "B", "up connected", "C", "forced closed"));
    EXPECT_EQ(session->getSessionID(), "second");
}

TEST_F(Wiremsg, ReloginFailsAfterTheConfiguredAttempts) {
    server->refusesRelogin = true;
    logIn();
    server->peer->dropLink();
    // The two attempts set by the fixture give two "down closed" before the final failure.
    EXPECT_THAT(listener->heard.take(4),
                ElementsAre("down reconnecting", "down closed", "down closed", "failed closed"));
}

TEST_F(Wiremsg, SessionCanBeFreedOnItsOwnDeliveryThread) {
    logIn();
    quillmark::test::letThreadsEndAfterTheTest();
    // Frees the session from inside its own callback, on the thread that delivers to it, which
    // cannot wait for itself to end.
    listener->action = [this] { session.reset(); };
    session->subscribeMessageListener(listener);
    server->peer->send(*message("A"));
    EXPECT_THAT(listener->heard.take(1), ElementsAre("A"));
    EXPECT_FALSE(server->peer->send(*message("B")));
    // The delivery thread may still be returning from the callback, so its hold on the listener
    // goes a little later.
    EXPECT_TRUE(eventually([&] { return listener.use_count() == 1; }));
}

TEST_F(Wiremsg, FinalizeClosesSessionsAndRefusesNewOnes) {
    logIn();
    ConnectionManagerEx::finalize(1);
    // finalize() closes the session but leaves the object to its owner, so it can still be called
    // and freed.
    EXPECT_FALSE(session->send(*message("A")));
    EXPECT_FALSE(
        Owned<IUserSession>(ConnectionManagerEx::createUserSession("echo", "", "", "", ""))->connect());
}

TEST(FieldGroup, KeepsOrderAndCopiesWhatItIsGiven) {
    const auto& factory = ConnectionManagerEx::getMessageFactory();
    const Owned<IFieldGroupList> list(factory.newGroupList());
    const auto group = message("A");
    list->add(*group);
    group->setDouble("270", 1e6 + 0.1);
    // The group stores a copy of the list, so adding the group to that same list below creates no
    // cycle, and the stored copy keeps its single entry.
    group->setGroupList("268", *list);
    // Setting a field again keeps its place, so "35" is still the first tag, and the copy already
    // in the list still says "A".
    group->setString("35", "B");
    list->add(*group);

    EXPECT_STREQ(group->getTag(0), "35");
    EXPECT_STREQ(group->getTag(2), "268");
    EXPECT_EQ(group->getDouble("270"), 1e6 + 0.1);
    EXPECT_EQ(group->getInt("270"), 1'000'000);
    EXPECT_EQ(group->getString("58"), nullptr);
    const IFieldGroupList& stored = *group->getGroupList("268");
    EXPECT_STREQ(stored.first()->getString("35"), "A");
    EXPECT_EQ(stored.next(stored.first()), nullptr);
    EXPECT_STREQ(list->next(list->first())->getString("35"), "B");
}

}  // namespace
}  // namespace wiremsg
