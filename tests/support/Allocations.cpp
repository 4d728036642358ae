/*
 * Replaces the plain global operator new and delete with ones on malloc and free, and counts the
 * allocations of each thread separately.
 */
#include "support/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local int t_allocations = 0;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++t_allocations;
  // malloc may return null for a size of 0, which would look like a failure.
  return std::malloc(std::max<std::size_t>(size, 1));
}
void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int pebblor::AllocationCount() { return t_allocations; }
