#include "FailingAllocations.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

thread_local constinit std::size_t tFailingSize = SIZE_MAX;

}  // namespace

// In a file of their own, where the compiler sees no `new` that they could be matched against once inlined.
void* operator new(std::size_t size) {
    if (size < tFailingSize) {
        if (void* const block = std::malloc(size == 0 ? 1 : size)) return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }

namespace bwexpat {

FailingAllocations::FailingAllocations(std::size_t fromSize) { tFailingSize = fromSize; }

FailingAllocations::~FailingAllocations() { tFailingSize = SIZE_MAX; }

}  // namespace bwexpat
