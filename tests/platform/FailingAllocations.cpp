#include "FailingAllocations.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

thread_local constinit std::size_t tFailingNew = SIZE_MAX;
thread_local constinit std::size_t tFailingGrowth = SIZE_MAX;

}  // namespace

// In a file of their own, where the compiler sees no `new` that they could be matched against once inlined.
void* operator new(std::size_t size) {
    if (size < tFailingNew) {
        if (void* const block = std::malloc(size == 0 ? 1 : size)) return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }

// The linker's --wrap=realloc sends every call of realloc in the program here, and names the C library's own
// __real_realloc.
// NOLINTBEGIN(bugprone-reserved-identifier): the linker gives them these names.
extern "C" void* __real_realloc(void* block, std::size_t size);

extern "C" void* __wrap_realloc(void* block, std::size_t size) {
    return size < tFailingGrowth ? __real_realloc(block, size) : nullptr;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace bwexpat {

FailingAllocations::FailingAllocations(Failing what, std::size_t fromSize)
    : failingSize_(what == Failing::New ? tFailingNew : tFailingGrowth) {
    failingSize_ = fromSize;
}

FailingAllocations::~FailingAllocations() { failingSize_ = SIZE_MAX; }

}  // namespace bwexpat
