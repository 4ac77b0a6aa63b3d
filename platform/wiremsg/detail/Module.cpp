#include "wiremsg/detail/Module.h"

#include <chrono>
#include <thread>
#include <utility>

#include "wiremsg/detail/Peer.h"

#ifdef _WIN32
#include <windows.h>

#include "bwtool/ModuleLifetime.h"
#endif

namespace wiremsg::detail {
namespace {

// Bounded, because a listener that never returns must not keep the process from ending.
constexpr std::chrono::seconds kFinalizeWait{2};

thread_local bool onDeliveryThread = false;

}  // namespace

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
    std::unique_lock lock(mutex_);
    initialised_ = false;
    auto peers = running_;
    lock.unlock();
    // The servers are not told: when the process ends, what they rest on may be gone already.
    for (const auto& peer : peers) peer->shutDown();
    peers.clear();
    if (!wait) return;

    lock.lock();
    const std::size_t ownThreads = onDeliveryThread ? 1 : 0;
    threadEnded_.wait_for(lock, kFinalizeWait, [&] { return running_.size() <= ownThreads; });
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

std::shared_ptr<IServer> Module::open(const std::shared_ptr<Peer>& peer) {
    const std::scoped_lock lock(mutex_);
    const auto found = servers_.find(peer->getClientInfo().url);
    if (!initialised_ || found == servers_.end()) return nullptr;
    if (!running_.contains(peer)) {
        std::thread(&Module::runDeliveryThread, this, peer).detach();
        running_.insert(peer);
    }
    return found->second;
}

void Module::runDeliveryThread(const std::shared_ptr<Peer>& peer) {
    onDeliveryThread = true;
    peer->deliverUntilClosed();
    const std::scoped_lock lock(mutex_);
    running_.erase(peer);
    threadEnded_.notify_all();
}

}  // namespace wiremsg::detail
