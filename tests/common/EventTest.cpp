/*
 * Checks in which order an Event calls its handlers, what an emission does when a handler
 * connects, disconnects, emits, throws or destroys the event, and how the ThreadLock given to
 * events and trackers behaves. Receivers append their letter to one shared log, so a string such
 * as "abc" spells out who was called and when.
 */
#include "common/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/References.h"

namespace quillmark {
namespace {

struct Receiver {
    // Logs before acting, so a handler that throws or destroys the event still leaves its letter.
    void on(int depth) {
        *log += name;
        if (action) action(depth);
    }

    std::string* log;
    char name;
    std::function<void(int)> action;
};

struct EventTest : testing::Test {
    EventTest() {
        for (Receiver* receiver : {&a, &b, &c}) connect(*receiver);
    }

    void connect(Receiver& receiver) { event->connectFunction<&Receiver::on>(*tracker, &receiver); }
    bool disconnect(Receiver& receiver) { return !!tracker->disconnect<&Receiver::on>(*event, &receiver); }

    std::string emit() {
        event->emit(0);
        return std::exchange(log, "");
    }

    std::string log;
    Receiver a{&log, 'a'}, b{&log, 'b'}, c{&log, 'c'}, d{&log, 'd'};
    // Both are on the heap so that a test can destroy either one early.
    std::unique_ptr<Event<int>> event = std::make_unique<Event<int>>();
    std::unique_ptr<ConnectionTracker> tracker = std::make_unique<ConnectionTracker>();
};

TEST_F(EventTest, DisconnectingMovesTheLastHandlerIntoTheFreedPlace) {
    EXPECT_EQ(emit(), "abc");
    EXPECT_TRUE(disconnect(a));
    EXPECT_EQ(emit(), "cb");
    EXPECT_FALSE(disconnect(a));
    // A second connection of b counts separately: one disconnect leaves the other in place.
    connect(b);
    EXPECT_TRUE(disconnect(b));
    EXPECT_EQ(emit(), "cb");
}

TEST_F(EventTest, ChangesDuringAnEmission) {
    a.action = [&](int) {
        disconnect(a);
        disconnect(b);
        connect(d);
    };
    // The running emission neither calls b, disconnected before its turn, nor reaches d, connected
    // after the start.
    EXPECT_EQ(emit(), "ac");
    EXPECT_EQ(emit(), "cd");
}

TEST_F(EventTest, NestedEmissionReachesEveryHandlerAndMayDestroyTheEvent) {
    a.action = [&](int depth) {
        if (depth == 0) event->emit(1);
    };
    // The outer a, then the nested "abc", then the outer "bc". Once b destroys the event, neither
    // level goes on to c, which gives "aab".
    EXPECT_EQ(emit(), "aabcbc");
    b.action = [&](int) { event.reset(); };
    EXPECT_EQ(emit(), "aab");
    EXPECT_EQ(tracker->disconnectAll(), 0);
}

TEST_F(EventTest, AThrowingHandlerLeavesTheEventWholeAndUnlocked) {
    b.action = [](int) { throw std::runtime_error("handler"); };
    EXPECT_THROW(event->emit(0), std::runtime_error);
    b.action = nullptr;
    // The emission that threw left "ab" in the log, and this one adds "abc". It runs on another
    // thread, where a lock still held would block it.
    std::thread([&] { EXPECT_EQ(emit(), "ababc"); }).join();
    tracker.reset();
    EXPECT_EQ(emit(), "");
}

TEST(ThreadLock, IsSharedOnItsThreadAndOutlivesIt) {
    QmkRef<ThreadLock> lock;
    std::thread([&] {
        lock = ThreadLock::attach();
        EXPECT_EQ(ThreadLock::attach(), lock);
    }).join();
    EXPECT_NE(ThreadLock::attach(), lock);
    // The ended thread has given back its own reference.
    EXPECT_EQ(test::referencesOf(*lock), 1);
}

TEST(ThreadLock, ServesADestructorThatRunsAsItsThreadEndsAndIsReleasedAfterIt) {
    static QmkRef<ThreadLock> lock;
    // An empty object, because some compilers free a thread-local object's storage before its destructor.
    struct LocksAtThreadEnd {
        ~LocksAtThreadEnd() {
            const auto own = ThreadLock::attach();
            const ScopedLock guard(*own);
            EXPECT_EQ(own, lock);
        }
    };
    std::thread([] {
        lock = ThreadLock::attach();
        thread_local const LocksAtThreadEnd user;
    }).join();
    EXPECT_EQ(test::referencesOf(*lock), 1);
    lock.reset();
}

TEST(ThreadLock, ListsOfTwoThreadsCanBeCrossConnectedAtOnce) {
    const QmkRef<ThreadLock> locks[] = {qmkMake<ThreadLock>(), qmkMake<ThreadLock>()};
    Event<int> first(locks[0]), second(locks[1]);
    // Each event uses one lock and its trackers the other, crosswise between the threads, so
    // taking the two in a fixed role order could deadlock. A connection that outlived its tracker
    // would push the log past 2000.
    const auto churn = [](Event<int>& event, const QmkRef<ThreadLock>& trackerLock) {
        std::string log;
        Receiver receiver{&log, 'x'};
        for (int i = 0; i < 2000; ++i) {
            ConnectionTracker tracker(trackerLock);
            event.connectFunction<&Receiver::on>(tracker, &receiver);
            event.emit(0);
        }
        EXPECT_EQ(log.size(), 2000);
    };
    const std::jthread other([&] { churn(first, locks[1]); });
    churn(second, locks[0]);
}

}  // namespace
}  // namespace quillmark
