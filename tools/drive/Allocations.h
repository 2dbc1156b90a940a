#pragma once

#include <cstdint>

namespace Drive {

/// How often this thread has taken memory from the heap, through `new` or `malloc`. Only differences mean anything.
std::int64_t AllocationCount();

}  // namespace Drive
