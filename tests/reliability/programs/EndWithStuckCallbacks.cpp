// Ends while threads are stuck in callbacks that never return. The unload waits for them, 2 seconds in all,
// however many modules wait, and then leaves them to the end of the process.
//   end_with_stuck_callbacks STUCK ENDING       runs the process below, and times its end
//   end_with_stuck_callbacks ends STUCK ENDING  the process itself
// STUCK says which callbacks never return:
//   delivery            the message listener of a messaging session, which freed the session
//   delivery-and-login  also the status callback of a login, which released its session
// ENDING says how the process ends:
//   return  main returns, and the unload runs as the process ends
//   unload  the application calls QmAtUnLoad first, as it must on Windows, where the end waits for nothing

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "sim/Broker.h"
#include "support/Listeners.h"
#include "support/Waiting.h"
#include "wiremsg/ConnectionManager.h"

namespace {

using namespace quillmark::test;
using Clock = std::chrono::steady_clock;

constexpr const char* kUrl = "sim://stuck";
/// What the process writes as its unload begins.
constexpr std::string_view kUnloading = "unloading\n";

// One wait of 2 seconds, with room for a slow machine; two would take 4.
constexpr auto kShortest = std::chrono::milliseconds(1'500);
constexpr auto kLongest = std::chrono::milliseconds(3'500);

/// Waits for what never comes: nothing signals it, and it is never destroyed.
void waitForever() {
    struct Never {
        std::mutex mutex;
        std::condition_variable comes;
    };
    static auto* const never = new Never;
    std::unique_lock lock(never->mutex);
    never->comes.wait(lock, [] { return false; });
}

/// Frees its session inside the first message, and never returns.
struct FreeingListener final : wiremsg::IUserMessageListener {
    void onMessage(const wiremsg::IUserSession* /*session*/,
                   const wiremsg::IFieldGroup& /*message*/) override {
        session.reset();
        freed.open();
        waitForever();
    }

    wiremsg::Owned<wiremsg::IUserSession> session;
    Gate freed;
};

bool freeMessagingSessionInItsListener(sim::Broker& broker) {
    const auto listener = std::make_shared<FreeingListener>();
    listener->session.reset(
        wiremsg::ConnectionManagerEx::createUserSession(kUrl, "Demo", "demo", "demo", "Stuck"));
    wiremsg::IUserSession& session = *listener->session;
    if (!session.connect()) return false;
    session.selectTradingSession(session.getTradingSessionDescs().front());
    if (session.login("") != session.kLoggedIn) return false;
    session.subscribeMessageListener(listener);
    broker.tick("1", 1.1, 1.1002);
    return listener->freed.wait();
}

/// The first status comes on the login's own thread, one of the library's.
bool releaseSessionInItsLoginStatus() {
    IQmkSession* const session = CQmkTransport::createSession();
    const auto released = std::make_shared<Gate>();
    const auto listener = qmkMake<StatusCallbacks>();
    listener->status = [session, released](QmkSessionStatusCode /*status*/) {
        session->release();
        released->open();
        waitForever();
    };
    session->subscribeSessionStatus(listener.get());
    session->login("demo", "demo", kUrl, "Demo");
    return released->wait();
}

int end(std::string_view stuck, std::string_view ending) {
    const auto broker = sim::Broker::start(kUrl);
    if (!freeMessagingSessionInItsListener(*broker)) return EXIT_FAILURE;
    if (stuck == "delivery-and-login" && !releaseSessionInItsLoginStatus()) return EXIT_FAILURE;
    std::fputs(kUnloading.data(), stdout);
    std::fflush(stdout);
    if (ending == "unload") QmAtUnLoad();
    return EXIT_SUCCESS;
}

#if defined(_WIN32)
std::FILE* startReading(const std::string& command) { return _popen(command.c_str(), "r"); }
int endReading(std::FILE* output) { return _pclose(output); }
#else
std::FILE* startReading(const std::string& command) { return popen(command.c_str(), "r"); }
int endReading(std::FILE* output) { return pclose(output); }
#endif

/// Runs the process that ends, and times it from the start of its unload to the end of its output, which
/// comes as it exits.
int timeTheEnd(const char* self, std::string_view stuck, std::string_view ending) {
    const std::string command =
        '"' + std::string(self) + "\" ends " + std::string(stuck) + ' ' + std::string(ending);
    std::FILE* const output = startReading(command);
    if (!output) {
        std::perror("starting the process");
        return EXIT_FAILURE;
    }
    std::array<char, 64> line{};
    const bool unloads =
        std::fgets(line.data(), line.size(), output) && std::string_view(line.data()) == kUnloading;
    const auto unloadBegan = Clock::now();
    while (std::fgets(line.data(), line.size(), output)) {
    }
    const std::chrono::duration<double> took = Clock::now() - unloadBegan;
    const int status = endReading(output);
    if (!unloads) {
        std::fprintf(stderr, "The process ended before its unload began, with %d\n", status);
        return EXIT_FAILURE;
    }
    std::printf("The process ended %.2f s after its unload began, with %d\n", took.count(), status);
    return status == 0 && took > kShortest && took < kLongest ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "ends") return end(argv[2], argv[3]);
    if (argc == 3) return timeTheEnd(argv[0], argv[1], argv[2]);
    std::fputs("usage: end_with_stuck_callbacks [ends] STUCK ENDING\n", stderr);
    return EXIT_FAILURE;
}
