#pragma once

// The vector instructions the fast paths of the long numbers may use, chosen once when the
// program starts from what the processor reports. Every fast path has a portable one
// beside it that gives the same results on any processor; the build for compilers
// without a 128-bit integer (ZORVIK_PORTABLE_WIDE, the small-bounds test preset) takes
// the portable paths everywhere, so that every test runs them.

// Vector code is built for x86-64 with GCC or Clang. On Windows only with
// ZORVIK_UNALIGNED_VECTOR_MOVES, which the build sets where the assembler writes aligned
// vector moves as unaligned ones: MinGW's GCC does not realign the stack for 32-byte
// spills (GCC bug 54412), so vector code could otherwise fault on a stack slot.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && \
    (!defined(_WIN32) || defined(ZORVIK_UNALIGNED_VECTOR_MOVES))
#define ZORVIK_VECTOR_INSTRUCTIONS 1
#endif

namespace instructions {

// Portable: plain C++. Avx2: AVX2 with fused multiply-add, four 64-bit lanes. Avx512:
// AVX-512 F and DQ, eight lanes.
enum class Set { Portable, Avx2, Avx512 };

// Whether this processor and its operating system run the set (Portable always).
bool Has(Set set);
// The widest set this processor has; the one every operation uses.
Set Best();
// "portable", "avx2" or "avx512".
const char *Name(Set set);

}  // namespace instructions
