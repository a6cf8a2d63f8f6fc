/*
 * Counts each thread's calls of the global `new` by replacing it, with `delete` replaced to match
 * its `malloc`.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t count = 0;

}  // namespace

std::uint64_t ember::allocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    ++count;
    // `malloc(0)` may return null, which would look like a failure here, so one byte is asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
