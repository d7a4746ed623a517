#include "engine/bignum/transform.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/assertions.hpp"
#include "engine/bignum/transform_kernels.hpp"
#include "engine/bignum/wide.hpp"

namespace transform {
namespace {

using u64 = std::uint64_t;

// Arithmetic modulo a prime p < 2^62 in Montgomery form (R = 2^64): Mul(a, b) is
// a * b / R mod p, so a factor kept as c * R mod p multiplies by c itself. The transforms
// keep their data as plain residues and their roots in Montgomery form.
class Field {
 public:
  constexpr Field(u64 p, u64 generator) : p_(p), inverse_(InverseModR(p)), r2_(R2(p)) {
    generatorR_ = ToMontgomery(generator);
  }

  constexpr u64 P() const { return p_; }
  constexpr u64 Add(u64 a, u64 b) const {
    const u64 s = a + b;
    return s >= p_ ? s - p_ : s;
  }
  constexpr u64 Sub(u64 a, u64 b) const { return a >= b ? a - b : a + p_ - b; }
  // a * b / R mod p for a * b < p * 2^64.
  constexpr u64 Mul(u64 a, u64 b) const {
    const wide::U128 t = wide::Multiply(a, b);
    const u64 mp = wide::MultiplyHigh(t.low * inverse_, p_);
    return t.high >= mp ? t.high - mp : t.high - mp + p_;
  }
  constexpr u64 ToMontgomery(u64 a) const { return Mul(a % p_, r2_); }
  constexpr u64 One() const { return ToMontgomery(1); }
  // x^e for x in Montgomery form, the result in Montgomery form.
  constexpr u64 Power(u64 x, u64 e) const {
    u64 result = One();
    for (; e > 0; e >>= 1) {
      if (e & 1) result = Mul(result, x);
      x = Mul(x, x);
    }
    return result;
  }
  // A primitive n-th root of unity (n divides p - 1), in Montgomery form.
  constexpr u64 RootOfUnity(u64 n) const { return Power(generatorR_, (p_ - 1) / n); }
  constexpr u64 Inverse(u64 xR) const { return Power(xR, p_ - 2); }

 private:
  // p^-1 mod 2^64 by Newton's iteration; each step doubles the correct low bits.
  static constexpr u64 InverseModR(u64 p) {
    u64 x = p;
    for (int i = 0; i < 6; ++i) x *= 2 - p * x;
    return x;
  }
  static constexpr u64 R2(u64 p) {
    u64 r = 1;
    for (int i = 0; i < 128; ++i) r = (r << 1) >= p ? (r << 1) - p : r << 1;
    return r;
  }

  u64 p_;
  u64 inverse_;
  u64 r2_;
  u64 generatorR_ = 0;
};

// Three primes c * 3 * 2^40 + 1 just below 2^62, with a generator of each one's
// multiplicative group. Their product exceeds 2^185.
constexpr std::array<Field, 3> kFields = {
    Field(0x3fffc00000000001, 11), Field(0x3fff840000000001, 19), Field(0x3fff810000000001, 5)};

// Transforms of one length for one prime. The radix-2 part runs in place, decimation in
// frequency forward (natural order in, bit-reversed out) and in time backward
// (bit-reversed in, natural order out), so no reordering pass is needed: the pointwise
// products do not care about the order. A length 3 * 2^k starts with one radix-3 step that
// splits the data into three blocks of 2^k.
//
// The butterflies keep their values only partly reduced (below 2p or 4p, which 4p < 2^64
// allows) and multiply by roots with a precomputed quotient (Shoup's method: two low and
// one high product, no correction), after Harvey's "Faster arithmetic for number-theoretic
// transforms"; values are fully reduced only around the pointwise products.
class Transform {
 public:
  Transform(const Field &field, std::size_t length) : f_(field), n_(length) {
    const wide::Divisor byP(f_.P());
    radix3_ = length % 3 == 0;
    m_ = radix3_ ? length / 3 : length;
    roots_ = Roots(f_.RootOfUnity(m_), byP);
    inverseRoots_ = Roots(f_.Inverse(f_.RootOfUnity(m_)), byP);
    if (radix3_) {
      const u64 w = f_.RootOfUnity(n_);
      omega_ = f_.Power(w, m_);  // a primitive cube root of unity
      omega2_ = f_.Mul(omega_, omega_);
      twist_ = Powers(w, m_);
      inverseTwist_ = Powers(f_.Inverse(w), m_);
    }
    // The pointwise products leave a factor 1/R and the backward transform a factor n:
    // one multiplication by R^2 / n (in Montgomery form) removes both.
    scale_ = f_.ToMontgomery(f_.Inverse(f_.ToMontgomery(n_)));
  }

  // Input below p, output below 2p.
  void Forward(u64 *a) const {
    if (radix3_) {
      for (std::size_t j = 0; j < m_; ++j) {
        const u64 x0 = a[j], x1 = a[j + m_], x2 = a[j + 2 * m_];
        const u64 x1w = f_.Mul(x1, omega_), x2w = f_.Mul(x2, omega_);
        const u64 x1w2 = f_.Mul(x1, omega2_), x2w2 = f_.Mul(x2, omega2_);
        a[j] = f_.Add(x0, f_.Add(x1, x2));
        a[j + m_] = f_.Mul(f_.Add(x0, f_.Add(x1w, x2w2)), twist_[j]);
        a[j + 2 * m_] = f_.Mul(f_.Add(x0, f_.Add(x1w2, x2w)), f_.Mul(twist_[j], twist_[j]));
      }
      for (int block = 0; block < 3; ++block) Decimate(a + block * m_, m_);
    } else {
      Decimate(a, m_);
    }
  }

  // a[i] = a[i] * b[i] / R for inputs below 2p; the output is below p.
  void Pointwise(u64 *a, const u64 *b) const {
    for (std::size_t i = 0; i < n_; ++i) a[i] = f_.Mul(a[i], b[i]);
  }

  // The backward transform and the scaling of the convolution; output below p.
  void Backward(u64 *a) const {
    if (radix3_) {
      for (int block = 0; block < 3; ++block) Combine(a + block * m_, m_);
      for (std::size_t j = 0; j < m_; ++j) {
        const u64 z0 = Reduce4(a[j]);
        const u64 z1 = f_.Mul(a[j + m_], inverseTwist_[j]);
        const u64 z2 = f_.Mul(a[j + 2 * m_], f_.Mul(inverseTwist_[j], inverseTwist_[j]));
        const u64 z1w = f_.Mul(z1, omega_), z2w = f_.Mul(z2, omega_);
        const u64 z1w2 = f_.Mul(z1, omega2_), z2w2 = f_.Mul(z2, omega2_);
        a[j] = f_.Add(z0, f_.Add(z1, z2));
        a[j + m_] = f_.Add(z0, f_.Add(z1w2, z2w));
        a[j + 2 * m_] = f_.Add(z0, f_.Add(z1w, z2w2));
      }
    } else {
      Combine(a, m_);
    }
    for (std::size_t i = 0; i < n_; ++i) a[i] = f_.Mul(a[i], scale_);
  }

 private:
  // A root w with its Shoup quotient floor(w 2^64 / p).
  struct Root {
    u64 w;
    u64 quotient;
  };

  // Blocks up to this length are done level by level; longer ones split after their top
  // level, so that the work on each half stays in the cache.
  static constexpr std::size_t kCacheBlock = 2048;

  // x w mod p, below 2p, for any x < 2^64.
  u64 MulRoot(u64 x, Root r) const {
    const u64 q = wide::MultiplyHigh(x, r.quotient);
    return x * r.w - q * f_.P();
  }

  u64 Reduce4(u64 x) const {
    const u64 twoP = 2 * f_.P();
    if (x >= twoP) x -= twoP;
    return x >= f_.P() ? x - f_.P() : x;
  }

  // table[h + j] = root^(j m / 2h) for each half-length h = 1, 2, 4, ..., m / 2 and
  // j < h: the roots of each level, one after another.
  std::vector<Root> Roots(u64 rootR, const wide::Divisor &byP) const {
    std::vector<Root> table(std::max<std::size_t>(m_, 2));
    const std::size_t top = m_ / 2;
    if (top == 0) return table;
    u64 powerR = f_.One();
    for (std::size_t j = 0; j < top; ++j, powerR = f_.Mul(powerR, rootR)) {
      const u64 w = f_.Mul(powerR, 1);  // out of Montgomery form
      u64 remainder = 0;
      table[top + j] = {w, byP.Divide(w, 0, remainder)};
    }
    for (std::size_t h = top / 2; h >= 1; h /= 2) {
      for (std::size_t j = 0; j < h; ++j) table[h + j] = table[2 * h + 2 * j];
    }
    return table;
  }

  std::vector<u64> Powers(u64 root, std::size_t count) const {
    std::vector<u64> powers(count);
    u64 power = f_.One();
    for (std::size_t j = 0; j < count; ++j, power = f_.Mul(power, root)) powers[j] = power;
    return powers;
  }

  // Inputs and outputs below 2p.
  void Butterflies(u64 *a, std::size_t h) const {
    const Root *w = roots_.data() + h;
    const u64 twoP = 2 * f_.P();
    for (std::size_t j = 0; j < h; ++j) {
      const u64 x = a[j], y = a[j + h];
      const u64 sum = x + y;
      a[j] = sum >= twoP ? sum - twoP : sum;
      a[j + h] = MulRoot(x + twoP - y, w[j]);
    }
  }

  // Inputs and outputs below 4p.
  void InverseButterflies(u64 *a, std::size_t h) const {
    const Root *w = inverseRoots_.data() + h;
    const u64 twoP = 2 * f_.P();
    for (std::size_t j = 0; j < h; ++j) {
      u64 x = a[j];
      if (x >= twoP) x -= twoP;
      const u64 t = MulRoot(a[j + h], w[j]);
      a[j] = x + t;
      a[j + h] = x + twoP - t;
    }
  }

  void Decimate(u64 *a, std::size_t m) const {
    if (m > kCacheBlock) {
      Butterflies(a, m / 2);
      Decimate(a, m / 2);
      Decimate(a + m / 2, m / 2);
      return;
    }
    for (std::size_t h = m / 2; h >= 1; h /= 2) {
      for (std::size_t start = 0; start < m; start += 2 * h) Butterflies(a + start, h);
    }
  }

  void Combine(u64 *a, std::size_t m) const {
    if (m > kCacheBlock) {
      Combine(a, m / 2);
      Combine(a + m / 2, m / 2);
      InverseButterflies(a, m / 2);
      return;
    }
    for (std::size_t h = 1; h < m; h *= 2) {
      for (std::size_t start = 0; start < m; start += 2 * h) InverseButterflies(a + start, h);
    }
  }

  const Field &f_;
  std::size_t n_;
  std::size_t m_;
  bool radix3_;
  std::vector<Root> roots_, inverseRoots_;
  std::vector<u64> twist_, inverseTwist_;
  u64 omega_ = 0, omega2_ = 0, scale_ = 0;
};

// The transforms of one length for the three primes. Their roots cost about as much as
// a transform of short data, so those of the shorter lengths, which long products and
// divisions use again and again, are kept (a few megabytes at most).
using Transforms = std::array<Transform, 3>;
constexpr std::size_t kLongestKept = std::size_t{1} << 16;

std::shared_ptr<const Transforms> TransformsOf(std::size_t n) {
  const auto make = [n] {
    return std::make_shared<const Transforms>(
        Transforms{Transform(kFields[0], n), Transform(kFields[1], n), Transform(kFields[2], n)});
  };
  if (n > kLongestKept) return make();
  // The kept transforms are the only state the long numbers share between threads; the
  // lock guards the map alone, not the making of roots (two threads may both make the
  // same length once, and the first one kept is used).
  static std::mutex mutex;
  static std::map<std::size_t, std::shared_ptr<const Transforms>> kept;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = kept.find(n);
    if (found != kept.end()) return found->second;
  }
  std::shared_ptr<const Transforms> made = make();
  const std::lock_guard<std::mutex> lock(mutex);
  return kept.emplace(n, std::move(made)).first->second;
}

// The convolution of two coefficient sequences modulo each of the three primes, one
// length-n array per prime. `load` writes an operand's coefficients reduced mod p.
template <typename Load>
std::array<std::vector<u64>, 3> Residues(bool square, std::size_t n, Load load) {
  std::array<std::vector<u64>, 3> residues;
  std::vector<u64> other;
  const std::shared_ptr<const Transforms> transforms = TransformsOf(n);
  for (std::size_t k = 0; k < 3; ++k) {
    const Field &field = kFields[k];
    const Transform &transform = (*transforms)[k];
    std::vector<u64> &x = residues[k];
    x.assign(n, 0);
    load(true, field.P(), x.data());
    transform.Forward(x.data());
    if (square) {
      transform.Pointwise(x.data(), x.data());
    } else {
      other.assign(n, 0);
      load(false, field.P(), other.data());
      transform.Forward(other.data());
      transform.Pointwise(x.data(), other.data());
    }
    transform.Backward(x.data());
  }
  return residues;
}

// a += b for three-word numbers.
void AddTo(std::array<u64, 3> &a, const std::array<u64, 3> &b) {
  u64 carry = 0;
  for (int i = 0; i < 3; ++i) {
    const u64 s = a[i] + carry;
    const u64 c1 = s < carry ? 1 : 0;
    a[i] = s + b[i];
    carry = c1 + (a[i] < b[i] ? 1 : 0);
  }
}

// A value V = d0 + d1 q0 + d2 q0 q1 < q0 q1 q2 from its mixed-radix digits d_k < q_k, as
// three 64-bit words, least significant first: the last step of the Chinese remainder
// theorem in Garner's form, for either kernel's primes.
class MixedRadix {
 public:
  constexpr MixedRadix(u64 q0, u64 q1) : q0_(q0), q0q1_(wide::Multiply(q0, q1)) {}

  std::array<u64, 3> Value(u64 d0, u64 d1, u64 d2) const {
    const wide::U128 a = wide::Multiply(d1, q0_);
    const wide::U128 b = wide::Multiply(d2, q0q1_.low);
    const wide::U128 c = wide::Multiply(d2, q0q1_.high);
    std::array<u64, 3> v = {d0, 0, 0};
    AddTo(v, {a.low, a.high, 0});
    AddTo(v, {b.low, b.high, 0});
    AddTo(v, {0, c.low, c.high});
    return v;
  }

 private:
  u64 q0_;
  wide::U128 q0q1_;
};

// The portable kernel's residues r1, r2, r3 (below p1, p2, p3) as the value V below
// p1 p2 p3 (Garner's form).
class Remainders {
 public:
  constexpr Remainders() : radix_(kFields[0].P(), kFields[1].P()) {
    const Field &f2 = kFields[1], &f3 = kFields[2];
    const u64 p1 = kFields[0].P(), p2 = f2.P();
    // Montgomery forms: Mul(x, cR) = x c.
    inverseP1Mod2_ = f2.Inverse(f2.ToMontgomery(p1));
    p1Mod3_ = f3.ToMontgomery(p1 % f3.P());
    inverseP1P2Mod3_ = f3.Inverse(f3.Mul(f3.ToMontgomery(p1), f3.ToMontgomery(p2)));
  }

  std::array<u64, 3> Value(u64 r1, u64 r2, u64 r3) const {
    const Field &f2 = kFields[1], &f3 = kFields[2];
    const u64 v1 = r1;
    const u64 v2 = f2.Mul(f2.Sub(r2, v1 >= f2.P() ? v1 - f2.P() : v1), inverseP1Mod2_);
    const u64 v1Mod3 = v1 >= f3.P() ? v1 - f3.P() : v1;
    const u64 v2Mod3 = v2 >= f3.P() ? v2 - f3.P() : v2;
    const u64 known = f3.Add(v1Mod3, f3.Mul(v2Mod3, p1Mod3_));
    const u64 v3 = f3.Mul(f3.Sub(r3, known), inverseP1P2Mod3_);
    return radix_.Value(v1, v2, v3);  // below 2^186
  }

 private:
  MixedRadix radix_;
  u64 inverseP1Mod2_ = 0, p1Mod3_ = 0, inverseP1P2Mod3_ = 0;
};

constexpr Remainders kRemainders;
constexpr MixedRadix kFmaRadix(fma::kPrimes[0], fma::kPrimes[1]);

constexpr u64 kDecimalCoefficient = 1'000'000'000'000'000'000u;  // two groups of 10^9
constexpr u64 kGroup = 1'000'000'000u;

// Beyond kMaxLength coefficients the product is refused like one that exhausts memory
// (it would need terabytes long before).
void CheckLength(std::size_t coefficients) {
  if (coefficients > kMaxLength) throw std::length_error("product too long for one transform");
}

// The product's groups from the convolution's values (`count` of them, each below 2^186)
// by carrying in base 10^18: carry[2] < 2^59 < 10^18, so two divisions of two-word numbers
// do.
template <typename ValueAt>
std::vector<std::uint32_t> DecimalCarries(std::size_t count, std::size_t groups, ValueAt valueAt) {
  static const wide::Divisor coefficient(kDecimalCoefficient);
  std::vector<std::uint32_t> product(2 * (count + 1), 0);
  std::array<u64, 3> carry{};
  for (std::size_t i = 0; i <= count; ++i) {
    if (i < count) AddTo(carry, valueAt(i));
    u64 remainder = 0;
    const u64 q1 = coefficient.Divide(carry[2], carry[1], remainder);
    const u64 q0 = coefficient.Divide(remainder, carry[0], remainder);
    carry = {q0, q1, 0};
    product[2 * i] = static_cast<std::uint32_t>(remainder % kGroup);
    product[2 * i + 1] = static_cast<std::uint32_t>(remainder / kGroup);
  }
  product.resize(groups);
  return product;
}

// The product's words, the values carried in base 2^64.
template <typename ValueAt>
std::vector<std::uint64_t> BinaryCarries(std::size_t count, std::size_t words, ValueAt valueAt) {
  std::vector<u64> product(words, 0);
  std::array<u64, 3> carry{};
  for (std::size_t i = 0; i < words; ++i) {
    if (i < count) AddTo(carry, valueAt(i));
    product[i] = carry[0];
    carry = {carry[1], carry[2], 0};
  }
  return product;
}

// The vector kernels hold three 49-bit primes: fewer bits than the portable kernel's, so
// the longest operands they take are shorter (transform_kernels.hpp).
bool FitsVectorKernel(Kernel kernel, const fma::Operand &a, const fma::Operand &b) {
  const std::size_t shorter = std::min(a.Coefficients(), b.Coefficients());
  return kernel != Kernel::Portable &&
         shorter <= (a.decimal ? fma::kLongestDecimal : fma::kLongestBinary);
}

// The product of two operands: their convolution by the kernel, each value handed to
// `carries` (the decimal or the binary carrying) as three words.
template <typename Carries>
auto Product(const fma::Operand &x, const fma::Operand &y, Kernel kernel, Carries carries) {
  const std::size_t count = x.Coefficients() + y.Coefficients() - 1;
  CheckLength(count);
  if (FitsVectorKernel(kernel, x, y)) {
    const auto digits = fma::Convolve(kernel, x, y, count);
    return carries(count, [&](std::size_t i) {
      return kFmaRadix.Value(static_cast<u64>(digits[0][i]), static_cast<u64>(digits[1][i]),
                             static_cast<u64>(digits[2][i]));
    });
  }
  const bool square = x.data == y.data && x.size == y.size;
  const auto residues = Residues(square, LengthFor(count), [&](bool first, u64 p, u64 *out) {
    const fma::Operand &operand = first ? x : y;
    for (std::size_t i = 0; i < operand.Coefficients(); ++i) {
      u64 c = operand.Coefficient(i);
      while (c >= p) c -= p;  // p > 2^61: at most three steps for a word
      out[i] = c;
    }
  });
  return carries(count, [&](std::size_t i) {
    return kRemainders.Value(residues[0][i], residues[1][i], residues[2][i]);
  });
}

}  // namespace

std::vector<std::uint32_t> MultiplyDecimal(const std::uint32_t *a, std::size_t na,
                                           const std::uint32_t *b, std::size_t nb, Kernel kernel) {
  return Product({a, na, true}, {b, nb, true}, kernel, [&](std::size_t count, auto valueAt) {
    return DecimalCarries(count, na + nb, valueAt);
  });
}

std::vector<std::uint64_t> MultiplyBinary(const std::uint64_t *a, std::size_t na,
                                          const std::uint64_t *b, std::size_t nb, Kernel kernel) {
  return Product({a, na, false}, {b, nb, false}, kernel, [&](std::size_t count, auto valueAt) {
    return BinaryCarries(count, na + nb, valueAt);
  });
}

std::size_t LengthFor(std::size_t length) {
  ZORVIK_ASSERT(length > 0 && length <= kMaxLength);
  const std::size_t power = std::bit_ceil(length);
  const std::size_t three = power / 4 * 3;  // 3 * 2^k, when power is at least 4
  if (three >= length) return three;
  // 2^40 is the longest power of two that every prime's group has: above it, 3 * 2^40.
  return power <= kMaxLength / 3 ? power : kMaxLength;
}

}  // namespace transform
