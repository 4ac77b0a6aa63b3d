#include <benchmark/benchmark.h>

#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Require.h"
#include "stores/ObservableHashMap.h"

namespace quillmark::bench {
namespace {

constexpr std::size_t kKeys = 10'000;
constexpr std::size_t kStride = 7'919;  // A prime, so that a walk visits every key, out of order.

/// Both maps, in which each key leads to its own place in `keys`.
struct Maps {
    Maps() {
        for (std::size_t i = 0; i < kKeys; ++i) keys.push_back(std::to_string(10'000'000 + i));
        for (const std::string& key : keys) {
            concurrent.insert(key, &key);
            locked.emplace(key, &key);
        }
    }

    std::vector<std::string> keys;
    TObservableHashMap<const std::string*> concurrent;
    std::unordered_map<std::string, const std::string*> locked;
    alignas(64) std::shared_mutex mutex;  // On a cache line of its own, to be fair to the map that it guards.
};

template <class Find>
void measureLookups(benchmark::State& state, Find find) {
    static Maps maps;
    std::size_t index = state.thread_index() * kKeys / state.threads();
    std::int64_t found = 0;
    for ([[maybe_unused]] auto iteration : state) {
        index = (index + kStride) % kKeys;
        found += find(maps, maps.keys[index]) == &maps.keys[index];
    }
    require(found == state.iterations(), "every lookup finds its value");
}

void MapFind(benchmark::State& state) {
    measureLookups(state, [](Maps& maps, const std::string& key) { return maps.concurrent.find(key); });
}
BENCHMARK(MapFind)->Threads(1)->Threads(4)->UseRealTime();

void SharedMutexFind(benchmark::State& state) {
    measureLookups(state, [](Maps& maps, const std::string& key) {
        const std::shared_lock lock(maps.mutex);
        return maps.locked.at(key);
    });
}
BENCHMARK(SharedMutexFind)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace
}  // namespace quillmark::bench
