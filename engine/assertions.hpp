#pragma once

// ZORVIK_ASSERT(condition): an invariant that the code after it relies on, such as "no
// zero limb on top of a natural" or "the divisor is normalised". In the builds that run
// the tests and the fuzz targets (ZORVIK_ASSERTIONS, set by CMake with ZORVIK_TESTS or
// ZORVIK_FUZZ) a condition that does not hold stops the program at once, naming the file,
// the line and the condition, so that a broken invariant is caught where it breaks and
// not digits later. In the release and bench builds the condition is not evaluated at
// all. The tests are built with optimisation and NDEBUG, so assert() would be off there:
// this macro does not depend on NDEBUG.

#if defined(ZORVIK_ASSERTIONS)
#define ZORVIK_ASSERT(condition)      \
  ((condition) ? static_cast<void>(0) \
               : ::zorvik::AssertionFailed(#condition, __FILE__, __LINE__))
#else
#define ZORVIK_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif

namespace zorvik {

// Writes "file:line: assertion failed: condition" to the standard error and aborts.
[[noreturn]] void AssertionFailed(const char *condition, const char *file, int line);

}  // namespace zorvik
