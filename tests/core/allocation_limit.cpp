/*
 * Every replaced global new goes through Allocate, which, while an AllocationLimit lives on the
 * calling thread, takes each request from its budget and refuses any that exceeds what is left;
 * the throwing forms then raise std::bad_alloc, the nothrow forms return nullptr.
 */
#include "tests/core/allocation_limit.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local bool limited = false;
thread_local std::size_t remaining = 0;

void *Allocate(std::size_t size) noexcept {
  if (limited) {
    // Example: with 100 left, a request of 101 fails, while one of 100 leaves 0, after which only
    // zero-byte requests pass.
    if (size > remaining) return nullptr;
    remaining -= size;
  }
  // malloc(0) may return nullptr, which callers would take as a refusal.
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

AllocationLimit::AllocationLimit(std::size_t bytes) {
  remaining = bytes;
  limited = true;
}

AllocationLimit::~AllocationLimit() { limited = false; }

// Every allocation of the program comes through here; freeing gives nothing back to the
// limit, which counts what was asked for.
void *operator new(std::size_t size) {
  if (void *memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}
// Arrays draw on the same budget by forwarding.
void *operator new[](std::size_t size) { return operator new(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return Allocate(size); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept { return Allocate(size); }
void operator delete(void *memory) noexcept { std::free(memory); }
void operator delete[](void *memory) noexcept { std::free(memory); }
void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void *memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void *memory, const std::nothrow_t &) noexcept { std::free(memory); }
void operator delete[](void *memory, const std::nothrow_t &) noexcept { std::free(memory); }
