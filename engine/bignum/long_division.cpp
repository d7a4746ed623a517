// Long division in base B = 10^9 with deferred carries: the schoolbook method, but each
// row subtracts q v from the remainder's limbs held in 64-bit signed integers without
// propagating any borrow, so a row is one product and one subtraction per limb,
// independent of each other (four or eight at a time with vector instructions). Both
// operands are first scaled so that the divisor's top limb is at least B / 2; then a
// quotient limb is the remainder's top three limbs over the divisor's, in floating point,
// rounded to the nearest integer, whatever the carries still owed below. Quotient limbs
// may so be negative or exceed the base by a little, and the remainder stays within half
// the divisor (times the row's weight): the error never grows. All limbs are carried
// every few rows (long before any could overflow), the quotient's limbs at the end, and
// the remainder's sign then says whether the quotient is one too large.

#include <cstdint>
#include <vector>

#include "engine/assertions.hpp"
#include "engine/bignum/natural.hpp"
#include "engine/bignum/vector_intrinsics.hpp"

namespace natural {
namespace {

constexpr std::int64_t kB = static_cast<std::int64_t>(kBase);

// About x / B for any x, from doubles: within 1 of it, since x / B is below 2^34 and
// the rounding errors are a few parts in 2^53 of it.
std::int64_t QuotientByBase(std::int64_t x) {
  return static_cast<std::int64_t>(static_cast<double>(x) * 1e-9);
}

// The integer nearest to x, for |x| < 2^51: adding 1.5 2^52 leaves no fraction bits,
// so the sum is rounded to an integer (to nearest, the default rounding).
std::int64_t RoundToInteger(double x) {
  constexpr double kShift = 6755399441055744.0;  // 1.5 2^52
  return static_cast<std::int64_t>((x + kShift) - kShift);
}

// x B + y for a result known to lie within 64 bits, whatever x B alone is: the sum
// modulo 2^64 is then the sum itself.
std::int64_t Folded(std::int64_t x, std::int64_t y) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(kB) +
                                   static_cast<std::uint64_t>(y));
}

// Every limb of r[from .. to) brought below 2 10^10 in magnitude at once: each limb
// keeps what is left after taking about its quotient by B, which goes to the limb above,
// with no chain between limbs. r[to] takes the last one.
void CarrySaved(std::int64_t *r, std::size_t from, std::size_t to) {
  std::int64_t below = 0;
  for (std::size_t k = from; k < to; ++k) {
    const std::int64_t up = QuotientByBase(r[k]);
    r[k] = r[k] - up * kB + below;
    below = up;
  }
  r[to] += below;
}

// row[i] -= q v[i]: one row of the division.
void SubtractRow(std::int64_t *row, const std::int64_t *v, std::size_t n, std::int64_t q) {
  for (std::size_t i = 0; i < n; ++i) row[i] -= q * v[i];
}

#if defined(ZORVIK_VECTOR_INSTRUCTIONS)

// The same with four or eight limbs at a time: q and v[i] lie within 32 bits, so the
// signed 32 x 32-bit products of the lanes are the whole products.
__attribute__((target("avx2"))) void SubtractRowAvx2(std::int64_t *row, const std::int64_t *v,
                                                     std::size_t n, std::int64_t q) {
  const __m256i factor = _mm256_set1_epi64x(q);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    auto *at = reinterpret_cast<__m256i *>(row + i);
    const __m256i limbs = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(v + i));
    _mm256_storeu_si256(at, _mm256_sub_epi64(_mm256_loadu_si256(at), _mm256_mul_epi32(factor, limbs)));
  }
  SubtractRow(row + i, v + i, n - i, q);
}

// CarrySaved four limbs at a time. AVX2 has no conversion between 64-bit integers and
// doubles, so the quotient by B comes from each limb's high 32 bits alone (as a double,
// times 2^32 / B, rounded back through the bits of 1.5 2^52 + x): within 5 of x / B,
// which leaves a limb within 5B before the quotient from below (at most 9.3 10^9) is added.
__attribute__((target("avx2"))) void CarrySavedAvx2(std::int64_t *r, std::size_t from,
                                                    std::size_t to) {
  const __m256i highDwords = _mm256_setr_epi32(1, 3, 5, 7, 1, 3, 5, 7);
  const __m256d scale = _mm256_set1_pd(4294967296.0 / 1e9);
  const __m256d shift = _mm256_set1_pd(6755399441055744.0);  // 1.5 2^52
  const __m256i shiftBits = _mm256_castpd_si256(shift);
  const __m256i base = _mm256_set1_epi64x(kB);
  __m256i previous = _mm256_setzero_si256();  // the quotients of the four limbs below
  std::size_t k = from;
  for (; k + 4 <= to; k += 4) {
    auto *at = reinterpret_cast<__m256i *>(r + k);
    __m256i x = _mm256_loadu_si256(at);
    const __m128i high = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(x, highDwords));
    const __m256d estimate = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(high), scale), shift);
    const __m256i up = _mm256_sub_epi64(_mm256_castpd_si256(estimate), shiftBits);
    // up B from 32-bit products: up's low half unsigned, its high half signed.
    const __m256i product = _mm256_add_epi64(
        _mm256_mul_epu32(up, base),
        _mm256_slli_epi64(_mm256_mul_epi32(_mm256_srli_epi64(up, 32), base), 32));
    // [previous[3], up[0], up[1], up[2]]: each lane takes the quotient of the lane below.
    const __m256i rotated = _mm256_permute4x64_epi64(up, 0x93);
    const __m256i below = _mm256_blend_epi32(rotated, _mm256_permute4x64_epi64(previous, 0x93), 0x03);
    x = _mm256_add_epi64(_mm256_sub_epi64(x, product), below);
    _mm256_storeu_si256(at, x);
    previous = up;
  }
  alignas(32) std::int64_t last[4];
  _mm256_store_si256(reinterpret_cast<__m256i *>(last), previous);
  r[k] += last[3];
  CarrySaved(r, k, to);
}

__attribute__((target("avx512f,avx512dq"))) void SubtractRowAvx512(std::int64_t *row,
                                                                   const std::int64_t *v,
                                                                   std::size_t n, std::int64_t q) {
  const __m512i factor = _mm512_set1_epi64(q);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m512i limbs = _mm512_loadu_si512(v + i);
    _mm512_storeu_si512(row + i, _mm512_sub_epi64(_mm512_loadu_si512(row + i),
                                                  _mm512_mul_epi32(factor, limbs)));
  }
  SubtractRow(row + i, v + i, n - i, q);
}

// CarrySaved eight limbs at a time.
__attribute__((target("avx512f,avx512dq"))) void CarrySavedAvx512(std::int64_t *r,
                                                                  std::size_t from,
                                                                  std::size_t to) {
  const __m512d inverse = _mm512_set1_pd(1e-9);
  const __m512i base = _mm512_set1_epi64(kB);
  __m512i previous = _mm512_setzero_si512();
  std::size_t k = from;
  for (; k + 8 <= to; k += 8) {
    __m512i x = _mm512_loadu_si512(r + k);
    const __m512i up = _mm512_cvttpd_epi64(_mm512_mul_pd(_mm512_cvtepi64_pd(x), inverse));
    x = _mm512_sub_epi64(x, _mm512_mullo_epi64(up, base));
    // [previous[7], up[0], ..., up[6]]: each lane takes the quotient of the lane below.
    x = _mm512_add_epi64(x, _mm512_alignr_epi64(up, previous, 7));
    _mm512_storeu_si512(r + k, x);
    previous = up;
  }
  alignas(64) std::int64_t last[8];
  _mm512_store_si512(last, previous);
  r[k] += last[7];
  CarrySaved(r, k, to);
}

#endif

struct Rows {
  void (*subtract)(std::int64_t *, const std::int64_t *, std::size_t, std::int64_t);
  void (*carrySaved)(std::int64_t *, std::size_t, std::size_t);
};

Rows RowsFor([[maybe_unused]] instructions::Set set) {
#if defined(ZORVIK_VECTOR_INSTRUCTIONS)
  if (set == instructions::Set::Avx512) return {SubtractRowAvx512, CarrySavedAvx512};
  if (set == instructions::Set::Avx2) return {SubtractRowAvx2, CarrySavedAvx2};
#endif
  return {SubtractRow, CarrySaved};
}

// The rows between two full carries. A limb starts below 5 10^17 (a limb times the scale)
// or, after a carry, 2 10^10, and a row subtracts at most (B + 2) (B - 1) from it, so
// eight rows stay below 2^63.
constexpr int kRowsPerCarry = 8;

// The sign of r[0 .. n), each limb below 2 10^10 in magnitude: read from the top until
// the part read is too large for the limbs below (worth less than 21 of its units) to
// change its sign.
int SignOf(const std::int64_t *r, std::size_t n) {
  std::int64_t top = 0;  // stays below 22 B + 2 10^10 while undecided
  for (std::size_t k = n; k-- > 0;) {
    top = top * kB + r[k];
    if (top > 21) return 1;
    if (top < -21) return -1;
  }
  return top > 0 ? 1 : top < 0 ? -1 : 0;
}

}  // namespace

Natural DivideLong(const Natural &a, const Natural &b, instructions::Set set) {
  ZORVIK_ASSERT(!b.empty());
  if (Compare(a, b) < 0) return {};
  if (b.size() == 1) {
    Natural quotient = a;
    DivideSmall(quotient, b[0]);
    return quotient;
  }
  const std::size_t n = b.size();
  const std::size_t m = a.size() - n;  // the quotient has m + 1 limbs
  const auto scale = static_cast<Limb>(kBase / (std::uint64_t{b.back()} + 1));
  Natural scaled = b;
  MultiplySmall(scaled, scale);
  ZORVIK_ASSERT(scaled.size() == n && scaled.back() >= kBase / 2);  // normalised
  const std::vector<std::int64_t> v(scaled.begin(), scaled.end());
  // a times the scale, limb by limb: the carries are owed like the rows'.
  std::vector<std::int64_t> r(a.size() + 1, 0);
  for (std::size_t k = 0; k < a.size(); ++k) r[k] = std::int64_t{a[k]} * scale;
  std::vector<std::int64_t> q(m + 1);
  const Rows rows = RowsFor(set);

  // The divisor's top in units of B^(n - 2), at least B^2 / 2: the remainder's top three
  // limbs in the same units, divided by it, give the quotient limb to within 10^-4 even
  // when they are not carried (their rounding errors are below 2^-50 of 10^28, and the
  // limbs below them add less than 10^10 to them).
  const double B = static_cast<double>(kBase);
  const double divisorTop = static_cast<double>(v[n - 1]) * B + static_cast<double>(v[n - 2]) +
                     (n > 2 ? static_cast<double>(v[n - 3]) / B : 0.0);
  const double inverse = 1 / divisorTop;

  // The remainder lies in r[j .. j + n] at row j, its top limb below B / 2 + 4 10^10. The
  // top three limbs also travel in registers from row to row, so that the next estimate
  // waits only for them, not for the row's stores.
  std::int64_t top = r[m + n], next = r[m + n - 1], third = r[m + n - 2];
  int sinceCarry = 0;
  for (std::size_t j = m + 1; j-- > 0;) {
    const std::size_t t = j + n;
    const double estimate = static_cast<double>(top) * (B * B) +
                            (static_cast<double>(next) * B + static_cast<double>(third));
    const std::int64_t qj = RoundToInteger(estimate * inverse);
    ZORVIK_ASSERT(qj <= kB + 2 && qj >= -kB - 2);
    q[j] = qj;
    const std::int64_t fourth = t >= 3 ? r[t - 3] - (n > 2 ? qj * v[n - 3] : 0) : 0;
    rows.subtract(r.data() + j, v.data(), n, qj);
    // The top limb cancels against the one below it: the remainder is now below half the
    // divisor times B^j, so r[t] B + r[t - 1] is below B / 2 + 2 10^10. Folding it keeps
    // the remainder in n + 1 limbs.
    top = Folded(top, next - qj * v[n - 1]);
    next = third - qj * v[n - 2];
    third = fourth;
    r[t - 1] = top;
    r[t] = 0;
    if (++sinceCarry == kRowsPerCarry) {
      rows.carrySaved(r.data(), j, t - 1);  // the last carry goes to the new top
      sinceCarry = 0;
      top = r[t - 1];
      next = r[t - 2];
      third = t >= 3 ? r[t - 3] : 0;
    }
  }

  // The remainder is below half the divisor in magnitude: negative means the quotient is
  // one too large.
  rows.carrySaved(r.data(), 0, n);
  const int sign = SignOf(r.data(), n + 1);
  if (sign < 0) q[0] -= 1;

  // The quotient limbs, carried: each lies within B / 2 + 3 of 0 except the first, which
  // may reach B, so every carry is -1, 0 or 1.
  Natural quotient(m + 1);
  std::int64_t carry = 0;
  for (std::size_t j = 0; j <= m; ++j) {
    const std::int64_t x = q[j] + carry;
    carry = x < 0 ? -1 : x >= kB ? 1 : 0;
    quotient[j] = static_cast<Limb>(x - carry * kB);
  }
  ZORVIK_ASSERT(carry == 0);
  Trim(quotient);
  ZORVIK_ASSERT([&] {
    const Natural product = Multiply(quotient, b);
    return Compare(product, a) <= 0 && Compare(Add(product, b), a) > 0;
  }());
  return quotient;
}

}  // namespace natural
