#pragma once

#include <cstddef>

namespace bwexpat {

/// What fails while a `FailingAllocations` lasts.
enum class Failing {
    // `operator new` of the size or more, with `std::bad_alloc`, as in a handler that expat calls.
    // Expat's own memory, which comes from malloc, goes on being served.
    New,
    // realloc growing a block to the size or more, with null, as expat's growth of its own arrays does when
    // memory runs out.
    Growth,
};

/// While it lasts, the calling thread's allocations of one kind fail from `fromSize` bytes on. A program that
/// links it allocates through its own replacements of `operator new` and `operator delete`, which take blocks
/// from malloc, and is linked with realloc wrapped by its own.
class FailingAllocations {
public:
    FailingAllocations(Failing what, std::size_t fromSize);
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
    ~FailingAllocations();

private:
    std::size_t& failingSize_;
};

}  // namespace bwexpat
