/*
 * Reports which vector sets the processor runs through the compiler's CPU feature builtins, and
 * caches the widest one for every later call.
 */
#include "engine/bignum/instructions.hpp"

namespace instructions {

bool Has(Set set) {
  if (set == Set::Portable) return true;
#if defined(ZORVIK_VECTOR_INSTRUCTIONS)
  __builtin_cpu_init();
  if (set == Set::Avx2) return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
#else
  return false;
#endif
}

Set Best() {
#if defined(ZORVIK_PORTABLE_WIDE)
  return Set::Portable;
#else
  // This is evaluated on the first call only; AVX2 counts only together with FMA, and AVX-512 only
  // with both F and DQ.
  static const Set best = Has(Set::Avx512) ? Set::Avx512 : Has(Set::Avx2) ? Set::Avx2 : Set::Portable;
  return best;
#endif
}

const char *Name(Set set) {
  switch (set) {
    case Set::Avx2:
      return "avx2";
    case Set::Avx512:
      return "avx512";
    case Set::Portable:
      break;
  }
  return "portable";
}

}  // namespace instructions
