#pragma once
// Linking this replaces the program's global allocation functions with ones that count (malloc and
// free underneath).
#include <cstdint>

namespace benchsupport {

// Heap allocations through operator new since the program started.
int64_t AllocationCount();
// Bytes held through operator new now, and the most held at once since the last ResetHeapPeak.
int64_t HeapBytesInUse();
int64_t HeapPeakBytes();
void ResetHeapPeak();

}  // namespace benchsupport
