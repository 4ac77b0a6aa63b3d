#pragma once

#include <cstddef>

namespace bwexpat {

/// While it lasts, the calling thread's allocations of `fromSize` bytes or more through `operator new` fail
/// with `std::bad_alloc`. A program that links it allocates through its own replacements of `operator new`
/// and `operator delete`, which take blocks from malloc: expat's own memory, which comes from malloc too,
/// goes on being served.
class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t fromSize);
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
    ~FailingAllocations();
};

}  // namespace bwexpat
