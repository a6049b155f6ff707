/*
 * Routes global new and delete through malloc and free while keeping relaxed atomic totals of
 * calls, bytes held and peak bytes. Held adds a block after malloc and Freed subtracts it before
 * free, both by its usable size, so the two balance.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {
std::atomic<int64_t> gAllocations{0};
std::atomic<int64_t> gBytes{0};
std::atomic<int64_t> gPeak{0};

void Held(void* p) {
  const int64_t now = gBytes.fetch_add(int64_t(malloc_usable_size(p)), std::memory_order_relaxed) +
                      int64_t(malloc_usable_size(p));
  int64_t peak = gPeak.load(std::memory_order_relaxed);
  // A failed exchange reloads `peak`, so the loop ends once another thread has stored a value at
  // least as high.
  while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}
void Freed(void* p) {
  if (p) gBytes.fetch_sub(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
}
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory, so an empty request takes
  // one byte.
  if (void* p = std::malloc(size ? size : 1)) {
    Held(p);
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  Freed(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Freed(p);
  std::free(p);
}
#pragma GCC diagnostic pop

namespace benchsupport {

int64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
int64_t HeapBytesInUse() { return gBytes.load(std::memory_order_relaxed); }
int64_t HeapPeakBytes() { return gPeak.load(std::memory_order_relaxed); }
void ResetHeapPeak() { gPeak.store(gBytes.load(std::memory_order_relaxed), std::memory_order_relaxed); }

}  // namespace benchsupport
