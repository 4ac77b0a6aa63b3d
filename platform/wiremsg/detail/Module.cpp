#include "wiremsg/detail/Module.h"

#include <utility>
#include <vector>

#include "bwtool/JoinedThread.h"
#include "wiremsg/detail/Peer.h"

#ifdef _WIN32
#include <windows.h>

#include "bwtool/ModuleLifetime.h"
#endif

namespace wiremsg::detail {

#ifdef _WIN32
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
    // A module that could be unmapped under its own delivery threads must not load at all.
    return reason != DLL_PROCESS_ATTACH || bwtool::pinModule(module);
}
#endif

Module& Module::instance() {
    static auto* const module = new Module;
    return *module;
}

void Module::init() {
    const std::scoped_lock lock(mutex_);
    initialised_ = true;
}

void Module::finalize(bool wait) {
    // Fixed before anything is closed, so that the threads handed on wait no longer than the deliveries.
    const auto deadline = bwtool::JoinedThread::unloadDeadline();
    std::unique_lock lock(mutex_);
    initialised_ = false;
    std::vector<std::shared_ptr<Peer>> peers;
    for (const auto& delivering : std::exchange(delivering_, {})) {
        if (auto peer = delivering.lock()) peers.push_back(std::move(peer));
    }
    lock.unlock();
    // The servers are not told: when the process ends, what they rest on may be gone already.
    for (const auto& peer : peers) peer->shutDown();
    if (!wait) return;

    // A thread that finalizes from its own delivery, or whose listener does not return, is not waited for.
    // The others are joined, also for the sessions that the application never frees.
    for (const auto& peer : peers) peer->joinDeliveryBy(deadline);
    peers.clear();
    bwtool::JoinedThread::joinHandedOn(deadline);
}

Settings Module::settings() const {
    const std::scoped_lock lock(mutex_);
    return settings_;
}

void Module::setServer(const std::string& url, std::shared_ptr<IServer> server) {
    // The server that is replaced leaves through `server`, so it is destroyed outside the lock.
    const std::scoped_lock lock(mutex_);
    std::swap(servers_[url], server);
    if (!servers_[url]) servers_.erase(url);
}

std::shared_ptr<IServer> Module::open(const Peer& peer) const {
    const std::scoped_lock lock(mutex_);
    const auto found = servers_.find(peer.getClientInfo().url);
    return initialised_ && found != servers_.end() ? found->second : nullptr;
}

void Module::addDelivering(const std::shared_ptr<Peer>& peer) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(delivering_, [](const auto& delivering) { return delivering.expired(); });
    delivering_.push_back(peer);
}

}  // namespace wiremsg::detail
