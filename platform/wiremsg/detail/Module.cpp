#include "wiremsg/detail/Module.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "wiremsg/detail/Peer.h"

#ifdef _WIN32
#include <windows.h>

#include "bwtool/ModuleLifetime.h"
#endif

namespace wiremsg::detail {
namespace {

// Bounded, because a listener that never returns must not keep the process from ending.
constexpr std::chrono::seconds kFinalizeWait{2};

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
    std::vector<std::shared_ptr<Peer>> peers;
    for (const auto& [peer, delivery] : deliveries_) peers.push_back(peer);
    lock.unlock();
    // The servers are not told: when the process ends, what they rest on may be gone already.
    for (const auto& peer : peers) peer->shutDown();
    peers.clear();
    if (!wait) return;

    // A thread that finalizes from its own delivery, or whose listener does not return, is not waited for.
    const auto deadline = std::chrono::steady_clock::now() + kFinalizeWait;
    std::vector<bwtool::JoinedThread> ended;
    lock.lock();
    deliveryEnded_.wait_until(lock, deadline, [this] {
        return std::ranges::none_of(deliveries_, [](const auto& entry) {
            return entry.second.running && !entry.second.thread.runsHere();
        });
    });
    for (auto entry = deliveries_.begin(); entry != deliveries_.end();) {
        if (entry->second.running) {
            ++entry;
        } else {
            ended.push_back(std::move(entry->second.thread));
            entry = deliveries_.erase(entry);
        }
    }
    lock.unlock();
    ended.clear();
    bwtool::JoinedThread::joinEnded(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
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
    if (!deliveries_.contains(peer)) {
        // The thread cannot report its end before it is listed: that takes the lock.
        bwtool::JoinedThread thread([this, peer] { runDeliveryThread(peer); });
        deliveries_[peer].thread = std::move(thread);
    }
    return found->second;
}

void Module::joinDeliveryThread(const std::shared_ptr<Peer>& peer) {
    bwtool::JoinedThread thread;
    {
        const std::scoped_lock lock(mutex_);
        const auto found = deliveries_.find(peer);
        if (found == deliveries_.end()) return;
        thread = std::move(found->second.thread);
        deliveries_.erase(found);
    }
    thread.join();
}

void Module::runDeliveryThread(const std::shared_ptr<Peer>& peer) {
    peer->deliverUntilClosed();
    const std::scoped_lock lock(mutex_);
    if (const auto found = deliveries_.find(peer); found != deliveries_.end()) found->second.running = false;
    deliveryEnded_.notify_all();
}

}  // namespace wiremsg::detail
