#pragma once

#include <cstdint>

namespace ember {

/// How often this thread has called `new` so far.
std::uint64_t allocationCount();

}  // namespace ember
