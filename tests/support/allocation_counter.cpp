/*
 * Every new defined here goes through one function, which counts the call while the flag is on and
 * takes the block from malloc. The deletes hand it to free and count nothing.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
long allocations = 0;

void* Allocate(std::size_t size) {
  if (counting) ++allocations;
  // malloc may return null for zero bytes, which would look like a failure.
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace allocation_counter {

void Start() {
  allocations = 0;
  counting = true;
}

long Stop() {
  counting = false;
  return allocations;
}

}  // namespace allocation_counter
