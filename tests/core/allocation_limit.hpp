#pragma once

#include <cstddef>

// Memory running out, on demand: while an AllocationLimit lives, the allocations of its
// thread fail (std::bad_alloc, or nullptr where asked) once they have taken `bytes` in
// all. The Qt-free test program replaces the global operator new to count them.
class AllocationLimit {
 public:
  explicit AllocationLimit(std::size_t bytes);
  ~AllocationLimit();
  AllocationLimit(const AllocationLimit &) = delete;
  AllocationLimit &operator=(const AllocationLimit &) = delete;
};
