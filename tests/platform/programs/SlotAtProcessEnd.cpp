// Ends the process while another thread holds the lock that the main thread's slot action takes, which
// would wait for ever if the action ran then. The argument says how: "return" from main, or "exit".

#include <cstdlib>
#include <future>
#include <mutex>
#include <string_view>
#include <thread>

#include "bwtool/ThreadSlot.h"

namespace {

// Never destroyed, like a lock that a thread still refers to: the static destructors run before Windows ends
// the other threads.
std::mutex& held = *new std::mutex;
int value = 0;

void takeTheLock(int* /*value*/) { const std::scoped_lock lock(held); }

using Slot = bwtool::ThreadSlot<int, &takeTheLock>;

}  // namespace

int main(int argc, char** argv) {
    Slot::set(&value);
    std::promise<void> locked;
    std::thread([&locked] {
        held.lock();
        locked.set_value();
        std::promise<void>().get_future().wait();  // Until the process ends.
    }).detach();
    locked.get_future().wait();
    // NOLINTNEXTLINE(concurrency-mt-unsafe): ending the process while another thread runs is the point.
    if (argc > 1 && std::string_view(argv[1]) == "exit") std::exit(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}
