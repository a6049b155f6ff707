#include "engine/core/ComponentArena.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace engine::detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;                // every place is a multiple of this (and aligned to it)
constexpr std::size_t kLargest = 1024;            // larger components use the global heap
constexpr std::size_t kBlockBytes = 256 * 1024;   // one block of places

struct FreePlace {
  FreePlace* next;
};

struct SizeClass {
  FreePlace* free = nullptr;
  char* next = nullptr;  // unused part of the newest block
  char* end = nullptr;
};

struct Arena {
  std::mutex mutex;  // components belong to the main thread; this only keeps a stray thread safe
  SizeClass classes[kLargest / kGrain];
  std::vector<void*> blocks;
};

Arena& TheArena() {
  static Arena* arena = new Arena();  // never freed: components may go during exit
  return *arena;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* AllocateComponent(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  Arena& arena = TheArena();
  std::lock_guard lock(arena.mutex);
  SizeClass& c = arena.classes[ClassOf(size)];
  if (FreePlace* place = c.free) {
    c.free = place->next;
    return place;
  }
  const std::size_t step = (ClassOf(size) + 1) * kGrain;
  if (c.next == nullptr || c.next + step > c.end) {
    void* block = std::malloc(kBlockBytes);
    if (!block) throw std::bad_alloc();
    arena.blocks.push_back(block);
    c.next = static_cast<char*>(block);
    c.end = c.next + kBlockBytes;
  }
  void* place = c.next;
  c.next += step;
  return place;
}

void FreeComponent(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(p);
    return;
  }
  Arena& arena = TheArena();
  std::lock_guard lock(arena.mutex);
  SizeClass& c = arena.classes[ClassOf(size)];
  auto* place = static_cast<FreePlace*>(p);
  place->next = c.free;
  c.free = place;
}

}  // namespace engine::detail
