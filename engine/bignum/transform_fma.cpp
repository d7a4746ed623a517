// The vector kernels of the transform multiplication: the same transforms as the portable
// kernel (transform.cpp), on doubles, four (AVX2) or eight (AVX-512) at a time. A product
// of doubles is split exactly into its rounded value and its error by one fused
// multiply-subtract, which gives modular products of 49-bit residues without any 128-bit
// integer arithmetic (the approach of FLINT's small-prime transforms). The functions of
// each width carry a target attribute, so only they use the width's instructions, and
// they run only where the processor reports them.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/bignum/transform_kernels.hpp"
#include "engine/bignum/vector_intrinsics.hpp"
#include "engine/bignum/wide.hpp"

namespace transform::fma {
namespace {

using u64 = std::uint64_t;

// ---- Constants of the primes, made with integer arithmetic ----------------------------

u64 MulMod(u64 a, u64 b, const wide::Divisor &p) {
  const wide::U128 product = wide::Multiply(a, b);
  u64 remainder = 0;
  p.Divide(product.high, product.low, remainder);
  return remainder;
}

u64 Power(u64 x, u64 e, const wide::Divisor &p) {
  u64 result = 1;
  for (; e > 0; e >>= 1) {
    if (e & 1) result = MulMod(result, x, p);
    x = MulMod(x, x, p);
  }
  return result;
}

// x^-1 mod p for a prime p.
u64 Inverse(u64 x, u64 p, const wide::Divisor &byP) { return Power(x % p, p - 2, byP); }

// Levels with half-lengths below kTabled take their roots from a table (kTabled doubles
// for each direction and prime); longer ones make them as they go.
constexpr std::size_t kTabled = 4096;
// Blocks up to this many values are transformed level by level; longer ones split after
// their top level, so that the work on each half stays in the cache.
constexpr std::size_t kCacheBlock = 2048;
constexpr std::size_t kWidest = 8;  // lanes of the widest vector

// The lengths 2^k and 3 2^k the kernels use, k < kLevels (3 2^32 coefficients and more
// would need hundreds of gigabytes).
constexpr std::size_t kLevels = 33;

struct PrimeConstants {
  u64 prime;
  wide::Divisor byPrime;
  double p, pinv;
  // [h + j] = w^j and w^-j for the primitive 2h-th root w, 1 <= h < kTabled, j < h.
  std::vector<double> roots, inverseRoots;
  // For n = 2^k ([0]) and n = 3 2^k ([1]): a primitive n-th root of unity, its inverse
  // and n^-1, so that a transform's plan needs no powers.
  std::array<std::array<u64, kLevels>, 2> root, inverseRoot, inverseLength;

  PrimeConstants(u64 q, u64 generator)
      : prime(q), byPrime(q), p(static_cast<double>(q)), pinv(1 / p) {
    // The longest roots from the generator, each shorter one the square of the next;
    // 1 / 2^k from 1 / 2 = (p + 1) / 2.
    const u64 half = (prime + 1) / 2, third = Inverse(3, prime, byPrime);
    for (std::size_t three = 0; three < 2; ++three) {
      const u64 longest = (three ? 3 : 1) * (u64{1} << (kLevels - 1));
      root[three][kLevels - 1] = Power(generator, (prime - 1) / longest, byPrime);
      inverseRoot[three][kLevels - 1] = Inverse(root[three][kLevels - 1], prime, byPrime);
      for (std::size_t k = kLevels - 1; k-- > 0;) {
        root[three][k] = MulMod(root[three][k + 1], root[three][k + 1], byPrime);
        inverseRoot[three][k] =
            MulMod(inverseRoot[three][k + 1], inverseRoot[three][k + 1], byPrime);
      }
      inverseLength[three][0] = three ? third : 1;
      for (std::size_t k = 1; k < kLevels; ++k) {
        inverseLength[three][k] = MulMod(inverseLength[three][k - 1], half, byPrime);
      }
    }
    roots.assign(kTabled, 0);
    inverseRoots.assign(kTabled, 0);
    for (std::size_t h = 1; h < kTabled; h *= 2) {
      const auto k = static_cast<std::size_t>(std::countr_zero(2 * h));
      u64 power = 1, inversePower = 1;
      for (std::size_t j = 0; j < h; ++j) {
        roots[h + j] = static_cast<double>(power);
        inverseRoots[h + j] = static_cast<double>(inversePower);
        power = MulMod(power, root[0][k], byPrime);
        inversePower = MulMod(inversePower, inverseRoot[0][k], byPrime);
      }
    }
  }
};

// The primes with a generator of each one's multiplicative group, made once.
const std::array<PrimeConstants, 3> &Primes() {
  static const std::array<PrimeConstants, 3> primes = {PrimeConstants(kPrimes[0], 13),
                                                       PrimeConstants(kPrimes[1], 10),
                                                       PrimeConstants(kPrimes[2], 5)};
  return primes;
}

// Powers w^0 ... w^(lanes - 1) of a root and the step w^lanes that moves them on.
struct Chain {
  std::array<double, kWidest> start{};
  double step = 0;
};

Chain ChainOf(u64 w, std::size_t lanes, const PrimeConstants &prime) {
  Chain chain;
  u64 power = 1;
  for (std::size_t j = 0; j < lanes; ++j) {
    chain.start[j] = static_cast<double>(power);
    power = MulMod(power, w, prime.byPrime);
  }
  chain.step = static_cast<double>(power);
  return chain;
}

// What one transform length needs of one prime beyond its tables.
struct PrimePlan {
  const PrimeConstants *constants;
  bool radix3;
  std::size_t m;  // the power-of-two part of the length
  // Roots of the levels that are not tabled, by log2 of their half-length.
  std::vector<Chain> forward, inverse;
  Chain twist, inverseTwist;  // w_n^j and w_n^-j of the radix-3 step
  double omega = 0;           // the primitive cube root of unity (w_n)^m
  double inverseLength = 0;   // n^-1 mod p

  PrimePlan(const PrimeConstants &prime, std::size_t n, std::size_t lanes)
      : constants(&prime), radix3(n % 3 == 0), m(radix3 ? n / 3 : n) {
    for (std::size_t h = 1; h < m; h *= 2) {
      const auto k = static_cast<std::size_t>(std::countr_zero(2 * h));
      forward.push_back(h < kTabled ? Chain{} : ChainOf(prime.root[0][k], lanes, prime));
      inverse.push_back(h < kTabled ? Chain{} : ChainOf(prime.inverseRoot[0][k], lanes, prime));
    }
    const auto k = static_cast<std::size_t>(std::countr_zero(m));
    if (radix3) {
      twist = ChainOf(prime.root[1][k], lanes, prime);
      inverseTwist = ChainOf(prime.inverseRoot[1][k], lanes, prime);
      omega = static_cast<double>(prime.root[1][0]);  // (w_n)^m, a cube root of unity
    }
    inverseLength = static_cast<double>(prime.inverseLength[radix3 ? 1 : 0][k]);
  }
};

struct GarnerConstants {
  double inverseP0Mod1, p0Mod2, inverseP0P1Mod2;

  explicit GarnerConstants(const std::array<PrimeConstants, 3> &primes) {
    const u64 p0 = primes[0].prime, p1 = primes[1].prime, p2 = primes[2].prime;
    inverseP0Mod1 = static_cast<double>(Inverse(p0, p1, primes[1].byPrime));
    p0Mod2 = static_cast<double>(p0 % p2);
    inverseP0P1Mod2 = static_cast<double>(
        Inverse(MulMod(p0 % p2, p1 % p2, primes[2].byPrime), p2, primes[2].byPrime));
  }
};

// c mod p, below p / 2 + 1 in magnitude: c / p is below 2^16, so its rounding through
// doubles is off by far less than 1 / 2.
double Residue(u64 c, double cAsDouble, const PrimeConstants &prime) {
  const auto q = static_cast<u64>(cAsDouble * prime.pinv + 0.5);
  return static_cast<double>(static_cast<std::int64_t>(c - q * prime.prime));
}

// The residues of an operand's coefficients, zeros after them up to n.
void LoadResidues(const Operand &x, const PrimeConstants &prime, double *out, std::size_t n) {
  std::size_t count = 0;
  if (x.decimal) {
    // Two groups make a coefficient below 10^18 < 2^63.
    const auto *groups = static_cast<const std::uint32_t *>(x.data);
    for (; 2 * count + 1 < x.size; ++count) {
      const u64 c = groups[2 * count] + u64{groups[2 * count + 1]} * 1'000'000'000u;
      out[count] = Residue(c, static_cast<double>(static_cast<std::int64_t>(c)), prime);
    }
    if (x.size % 2 == 1) {
      out[count] = groups[x.size - 1];  // below 10^9 < p / 2
      ++count;
    }
  } else {
    const auto *words = static_cast<const u64 *>(x.data);
    for (; count < x.size; ++count) {
      out[count] = Residue(words[count], static_cast<double>(words[count]), prime);
    }
  }
  std::fill(out + count, out + n, 0.0);
}

#if defined(ZORVIK_VECTOR_INSTRUCTIONS)

// ---- AVX2 with FMA: four lanes ---------------------------------------------------------

namespace avx2 {
#define KERNEL __attribute__((target("avx2,fma")))
using V = __m256d;
constexpr std::size_t kLanes = 4;
KERNEL inline V Load(const double *p) { return _mm256_loadu_pd(p); }
KERNEL inline void Store(double *p, V v) { _mm256_storeu_pd(p, v); }
KERNEL inline V Broadcast(double x) { return _mm256_set1_pd(x); }
KERNEL inline V Load(const std::array<double, kWidest> &a) { return Load(a.data()); }
KERNEL inline V Add(V a, V b) { return _mm256_add_pd(a, b); }
KERNEL inline V Sub(V a, V b) { return _mm256_sub_pd(a, b); }
KERNEL inline V Mul(V a, V b) { return _mm256_mul_pd(a, b); }
KERNEL inline V MulSub(V a, V b, V c) { return _mm256_fmsub_pd(a, b, c); }
KERNEL inline V NegMulAdd(V a, V b, V c) { return _mm256_fnmadd_pd(a, b, c); }
KERNEL inline V Round(V x) {
  return _mm256_round_pd(x, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}
KERNEL inline V AddWhereNegative(V x, V y) {
  return _mm256_add_pd(x, _mm256_and_pd(_mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_LT_OQ), y));
}
KERNEL inline void Transpose(V (&r)[kLanes]) {
  const V t0 = _mm256_unpacklo_pd(r[0], r[1]), t1 = _mm256_unpackhi_pd(r[0], r[1]);
  const V t2 = _mm256_unpacklo_pd(r[2], r[3]), t3 = _mm256_unpackhi_pd(r[2], r[3]);
  r[0] = _mm256_permute2f128_pd(t0, t2, 0x20);
  r[1] = _mm256_permute2f128_pd(t1, t3, 0x20);
  r[2] = _mm256_permute2f128_pd(t0, t2, 0x31);
  r[3] = _mm256_permute2f128_pd(t1, t3, 0x31);
}
#include "engine/bignum/transform_fma_kernel.inc"
#undef KERNEL
}  // namespace avx2

// ---- AVX-512: eight lanes --------------------------------------------------------------

namespace avx512 {
#define KERNEL __attribute__((target("avx512f,avx512dq")))
using V = __m512d;
constexpr std::size_t kLanes = 8;
KERNEL inline V Load(const double *p) { return _mm512_loadu_pd(p); }
KERNEL inline void Store(double *p, V v) { _mm512_storeu_pd(p, v); }
KERNEL inline V Broadcast(double x) { return _mm512_set1_pd(x); }
KERNEL inline V Load(const std::array<double, kWidest> &a) { return Load(a.data()); }
KERNEL inline V Add(V a, V b) { return _mm512_add_pd(a, b); }
KERNEL inline V Sub(V a, V b) { return _mm512_sub_pd(a, b); }
KERNEL inline V Mul(V a, V b) { return _mm512_mul_pd(a, b); }
KERNEL inline V MulSub(V a, V b, V c) { return _mm512_fmsub_pd(a, b, c); }
KERNEL inline V NegMulAdd(V a, V b, V c) { return _mm512_fnmadd_pd(a, b, c); }
KERNEL inline V Round(V x) { return _mm512_roundscale_pd(x, _MM_FROUND_TO_NEAREST_INT); }
KERNEL inline V AddWhereNegative(V x, V y) {
  return _mm512_mask_add_pd(x, _mm512_cmp_pd_mask(x, _mm512_setzero_pd(), _CMP_LT_OQ), x, y);
}
KERNEL inline void Transpose(V (&r)[kLanes]) {
  V t[kLanes], u[kLanes];
  for (std::size_t i = 0; i < kLanes; i += 2) {
    t[i] = _mm512_unpacklo_pd(r[i], r[i + 1]);      // columns 0 2 4 6 of rows i, i + 1
    t[i + 1] = _mm512_unpackhi_pd(r[i], r[i + 1]);  // columns 1 3 5 7
  }
  for (std::size_t i = 0; i < kLanes; i += 4) {
    u[i] = _mm512_shuffle_f64x2(t[i], t[i + 2], 0x88);          // columns 0 4
    u[i + 1] = _mm512_shuffle_f64x2(t[i], t[i + 2], 0xDD);      // columns 2 6
    u[i + 2] = _mm512_shuffle_f64x2(t[i + 1], t[i + 3], 0x88);  // columns 1 5
    u[i + 3] = _mm512_shuffle_f64x2(t[i + 1], t[i + 3], 0xDD);  // columns 3 7
  }
  r[0] = _mm512_shuffle_f64x2(u[0], u[4], 0x88);
  r[4] = _mm512_shuffle_f64x2(u[0], u[4], 0xDD);
  r[2] = _mm512_shuffle_f64x2(u[1], u[5], 0x88);
  r[6] = _mm512_shuffle_f64x2(u[1], u[5], 0xDD);
  r[1] = _mm512_shuffle_f64x2(u[2], u[6], 0x88);
  r[5] = _mm512_shuffle_f64x2(u[2], u[6], 0xDD);
  r[3] = _mm512_shuffle_f64x2(u[3], u[7], 0x88);
  r[7] = _mm512_shuffle_f64x2(u[3], u[7], 0xDD);
}
#include "engine/bignum/transform_fma_kernel.inc"
#undef KERNEL
}  // namespace avx512

// One width's entries.
struct Width {
  std::size_t lanes;
  void (*forward)(double *, const PrimePlan &);
  void (*pointwise)(double *, const double *, std::size_t, const PrimePlan &);
  void (*inverse)(double *, const PrimePlan &);
  void (*garner)(double *, double *, double *, std::size_t, const PrimePlan *,
                 const GarnerConstants &);
};

constexpr Width kAvx2 = {avx2::kLanes, avx2::Forward, avx2::Pointwise, avx2::Inverse, avx2::Garner};
constexpr Width kAvx512 = {avx512::kLanes, avx512::Forward, avx512::Pointwise, avx512::Inverse,
                           avx512::Garner};

Convolution ConvolveWith(const Width &width, const Operand &a, const Operand &b,
                         std::size_t count) {
  // The last levels work on blocks of lanes^2 values, so each power-of-two part holds one.
  const std::size_t n = LengthFor(std::max(count, 3 * width.lanes * width.lanes));
  const bool square = a.data == b.data && a.size == b.size;
  const auto &primes = Primes();
  std::vector<PrimePlan> plans;
  for (const PrimeConstants &prime : primes) plans.emplace_back(prime, n, width.lanes);

  // Every value is written before it is read: no zeros first.
  Convolution residues;
  std::unique_ptr<double[]> other;
  for (std::size_t k = 0; k < 3; ++k) {
    residues[k] = std::make_unique_for_overwrite<double[]>(n);
    double *x = residues[k].get();
    LoadResidues(a, primes[k], x, n);
    width.forward(x, plans[k]);
    if (square) {
      width.pointwise(x, x, n, plans[k]);
    } else {
      if (!other) other = std::make_unique_for_overwrite<double[]>(n);
      LoadResidues(b, primes[k], other.get(), n);
      width.forward(other.get(), plans[k]);
      width.pointwise(x, other.get(), n, plans[k]);
    }
    width.inverse(x, plans[k]);
  }
  other.reset();
  static const GarnerConstants constants(primes);
  width.garner(residues[0].get(), residues[1].get(), residues[2].get(), count, plans.data(),
               constants);
  return residues;
}

#endif  // ZORVIK_VECTOR_INSTRUCTIONS

}  // namespace

Convolution Convolve([[maybe_unused]] Kernel kernel, [[maybe_unused]] const Operand &a,
                     [[maybe_unused]] const Operand &b, [[maybe_unused]] std::size_t count) {
#if defined(ZORVIK_VECTOR_INSTRUCTIONS)
  if (kernel == Kernel::Avx512) return ConvolveWith(kAvx512, a, b, count);
  if (kernel == Kernel::Avx2) return ConvolveWith(kAvx2, a, b, count);
#endif
  return {};
}

}  // namespace transform::fma
