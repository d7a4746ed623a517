#pragma once

// The x86 vector intrinsics, for the files that build vector code (instructions.hpp says
// where). GCC 12 reports its own AVX-512 intrinsics as reading uninitialised values (GCC
// bug 105593): the warning is about the header's lines, so it is turned off for them only.

#include "engine/bignum/instructions.hpp"

#if defined(ZORVIK_VECTOR_INSTRUCTIONS)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif
