#pragma once
// Where components live. Components of one size are carved from shared blocks in the order they
// are created, away from the other heap traffic (names, handles' shared state, scene objects), so
// the frame's update walk, which follows the order of creation, reads memory mostly in sequence.
// Freed places are reused by later components of the same size; blocks stay for reuse. Sizes above
// the largest class, and over-aligned types, go to the global heap; so does everything in address-
// sanitizer builds, where a component used after it was freed must still be reported.
#include <cstddef>

namespace engine::detail {

void* AllocateComponent(std::size_t size);
void FreeComponent(void* p, std::size_t size) noexcept;

}  // namespace engine::detail
