#pragma once
// Linking this replaces the program's global allocation functions with ones that count (malloc and
// free underneath).
#include <cstdint>

namespace benchsupport {

// Heap allocations through operator new since the program started.
int64_t AllocationCount();

}  // namespace benchsupport
