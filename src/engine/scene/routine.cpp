#include "engine/scene/routine.h"

#include <memory_resource>

namespace ember {
namespace {

std::pmr::memory_resource& frames() {
#ifdef __SANITIZE_ADDRESS__
    // A pool would hide the use of a dead frame from the sanitizer.
    return *std::pmr::new_delete_resource();
#else
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return frames().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    frames().deallocate(frame, size);
}

}  // namespace ember
