#include "engine/bignum/natural.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/assertions.hpp"
#include "engine/bignum/transform.hpp"

namespace natural {
namespace {

constexpr std::array<Limb, 9> kPowersOfTen = {1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};

// A read-only stretch of limbs; Karatsuba works on halves of its operands without copying.
struct View {
  const Limb *data;
  std::size_t size;
};

View Trimmed(const Limb *data, std::size_t size) { return {data, TrimmedSize(data, size)}; }

View Whole(const Natural &n) { return {n.data(), n.size()}; }

// acc += x * kBase^offset, growing acc as needed.
void AddAt(Natural &acc, std::size_t offset, View x) {
  if (acc.size() < offset + x.size + 1) acc.resize(offset + x.size + 1, 0);
  Limb carry = 0;
  std::size_t k = offset;
  for (std::size_t i = 0; i < x.size; ++i, ++k) {
    const Limb t = acc[k] + x.data[i] + carry;
    carry = t >= kBase ? 1 : 0;
    acc[k] = carry ? t - static_cast<Limb>(kBase) : t;
  }
  for (; carry; ++k) {
    if (k == acc.size()) acc.push_back(0);
    const Limb t = acc[k] + 1;
    carry = t >= kBase ? 1 : 0;
    acc[k] = carry ? 0 : t;
  }
}

Natural AddViews(View a, View b) {
  if (a.size < b.size) std::swap(a, b);
  Natural sum(a.data, a.data + a.size);
  AddAt(sum, 0, b);
  Trim(sum);
  return sum;
}

// a -= b for a >= b.
void SubtractInPlace(Natural &a, const Natural &b) {
  Limb borrow = 0;
  for (std::size_t i = 0; i < b.size() || borrow; ++i) {
    ZORVIK_ASSERT(i < a.size());  // a borrow beyond a's top: a < b
    const Limb sub = (i < b.size() ? b[i] : 0) + borrow;
    borrow = a[i] < sub ? 1 : 0;
    a[i] = borrow ? a[i] + static_cast<Limb>(kBase) - sub : a[i] - sub;
  }
  Trim(a);
}

// Row by row into 64-bit accumulators: a limb product is below 10^18, so sixteen of them
// on top of a reduced accumulator stay below 2^64, and the carries are only propagated
// every sixteen rows. The inner loop has no carry chain and vectorizes.
Natural Schoolbook(View a, View b) {
  if (a.size < b.size) std::swap(a, b);
  constexpr std::size_t kRowsPerCarry = 16;
  std::vector<std::uint64_t> acc(a.size + b.size, 0);
  std::size_t settled = 0;
  for (std::size_t i = 0; i < b.size; ++i) {
    const std::uint64_t bi = b.data[i];
    std::uint64_t *row = acc.data() + i;
    for (std::size_t j = 0; j < a.size; ++j) row[j] += bi * a.data[j];
    if ((i + 1) % kRowsPerCarry == 0 || i + 1 == b.size) {
      std::uint64_t carry = 0;
      for (std::size_t k = settled; k < acc.size(); ++k) {
        const std::uint64_t t = acc[k] + carry;
        carry = t / kBase;
        acc[k] = t % kBase;
      }
      settled = i + 1;
    }
  }
  Natural product(acc.begin(), acc.end());
  Trim(product);
  return product;
}

#if defined(ZORVIK_TUNABLE_THRESHOLDS)
Thresholds &Tuned() {
  static Thresholds thresholds = kMeasuredThresholds;
  return thresholds;
}
#endif

// a * b; a square when a and b are the same view, which every method below keeps.
Natural MultiplyViews(View a, View b) {
  if (a.size < b.size) std::swap(a, b);
  if (b.size == 0) return {};
  const Thresholds &thresholds = CurrentThresholds();
  if (b.size < thresholds.karatsuba) return Schoolbook(a, b);
  if (b.size >= thresholds.transform) {
    Natural product = transform::MultiplyDecimal(a.data, a.size, b.data, b.size);
    Trim(product);
    return product;
  }

  // Much longer a: multiply b by slices of a as long as b, so every product is balanced.
  if (a.size >= 2 * b.size) {
    Natural product;
    for (std::size_t offset = 0; offset < a.size; offset += b.size) {
      const View slice = Trimmed(a.data + offset, std::min(b.size, a.size - offset));
      AddAt(product, offset, Whole(MultiplyViews(slice, b)));
    }
    Trim(product);
    return product;
  }

  // Karatsuba: with a = a1 B^m + a0 and b = b1 B^m + b0,
  // a b = z2 B^2m + ((a0 + a1)(b0 + b1) - z0 - z2) B^m + z0. b is longer than m.
  const bool square = a.data == b.data && a.size == b.size;
  const std::size_t m = a.size / 2;
  const View a0 = Trimmed(a.data, m);
  const View a1 = {a.data + m, a.size - m};
  const View b0 = Trimmed(b.data, m);
  const View b1 = {b.data + m, b.size - m};
  const Natural z0 = MultiplyViews(a0, b0);
  const Natural z2 = MultiplyViews(a1, b1);
  const Natural aSum = AddViews(a0, a1);
  const Natural bSum = square ? Natural() : AddViews(b0, b1);
  Natural z1 = MultiplyViews(Whole(aSum), Whole(square ? aSum : bSum));
  SubtractInPlace(z1, z0);
  SubtractInPlace(z1, z2);

  Natural product = z0;
  AddAt(product, m, Whole(z1));
  AddAt(product, 2 * m, Whole(z2));
  Trim(product);
  return product;
}

std::size_t LowZeroLimbs(View n) {
  std::size_t zeros = 0;
  while (zeros < n.size && n.data[zeros] == 0) ++zeros;
  return zeros;
}

}  // namespace

bool IsNormal(const Natural &n) {
  return (n.empty() || n.back() != 0) &&
         std::all_of(n.begin(), n.end(), [](Limb limb) { return limb < kBase; });
}

int Compare(const Natural &a, const Natural &b) {
  ZORVIK_ASSERT(IsNormal(a) && IsNormal(b));
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

Natural Add(const Natural &a, const Natural &b) {
  ZORVIK_ASSERT(IsNormal(a) && IsNormal(b));
  return AddViews(Whole(a), Whole(b));
}

Natural Subtract(const Natural &a, const Natural &b) {
  ZORVIK_ASSERT(Compare(a, b) >= 0);
  Natural difference = a;
  SubtractInPlace(difference, b);
  return difference;
}

#if defined(ZORVIK_TUNABLE_THRESHOLDS)
const Thresholds &CurrentThresholds() { return Tuned(); }
void SetThresholds(const Thresholds &thresholds) {
  Thresholds &tuned = Tuned();
  tuned = thresholds;
  tuned.karatsuba = std::max<std::size_t>(tuned.karatsuba, 2);
  tuned.horner = std::max<std::size_t>(tuned.horner, 1);
}
#endif

// Zero limbs at the bottom take no work: a power of 1.1 is a power of 11 followed by
// ever more zeros. Equal operands (the keypad's powers are squarings) go on as one view,
// which every method squares, with one transform instead of two; comparing them costs
// nothing next to the product.
Natural Multiply(const Natural &a, const Natural &b) {
  ZORVIK_ASSERT(IsNormal(a) && IsNormal(b));
  // Equal values, even in two places, are squared.
  if (a == b) return Multiply(std::span<const Limb>(a), std::span<const Limb>(a));
  return Multiply(std::span<const Limb>(a), std::span<const Limb>(b));
}

Natural Multiply(std::span<const Limb> a, std::span<const Limb> b) {
  const View x = Trimmed(a.data(), a.size()), y = Trimmed(b.data(), b.size());
  const std::size_t za = LowZeroLimbs(x), zb = LowZeroLimbs(y);
  const bool square = x.data == y.data && x.size == y.size;
  const View lowX = {x.data + za, x.size - za};
  const View lowY = square ? lowX : View{y.data + zb, y.size - zb};
  return ShiftLeftLimbs(MultiplyViews(lowX, lowY), za + zb);
}

Natural ShiftLeftLimbs(Natural n, std::size_t k) {
  if (!n.empty() && k > 0) n.insert(n.begin(), k, 0);
  return n;
}

Natural ShiftRightLimbs(Natural n, std::size_t k) {
  if (k >= n.size()) return {};
  n.erase(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(k));
  return n;
}

Natural Divide(const Natural &a, const Natural &b) {
  ZORVIK_ASSERT(!b.empty());
  if (Compare(a, b) < 0) return {};
  const std::size_t quotientLimbs = a.size() - b.size() + 1;
  const std::size_t threshold = CurrentThresholds().newton;
  if (b.size() < threshold || quotientLimbs < threshold) return DivideLong(a, b);
  return DivideByReciprocal(a, b);
}

void MultiplySmall(Natural &n, Limb m, Limb add) {
  std::uint64_t carry = add;
  for (Limb &limb : n) {
    const std::uint64_t t = std::uint64_t{limb} * m + carry;
    limb = static_cast<Limb>(t % kBase);
    carry = t / kBase;
  }
  if (carry) n.push_back(static_cast<Limb>(carry));
  Trim(n);
}

Limb DivideSmall(Natural &n, Limb d) {
  ZORVIK_ASSERT(d != 0);
  std::uint64_t remainder = 0;
  for (std::size_t i = n.size(); i-- > 0;) {
    const std::uint64_t t = remainder * kBase + n[i];
    n[i] = static_cast<Limb>(t / d);
    remainder = t % d;
  }
  Trim(n);
  return static_cast<Limb>(remainder);
}

std::int64_t DigitCount(const Natural &n) {
  if (n.empty()) return 0;
  std::int64_t digits = 9 * static_cast<std::int64_t>(n.size() - 1);
  for (Limb top = n.back(); top > 0; top /= 10) ++digits;
  return digits;
}

Natural ShiftLeftDigits(Natural n, std::int64_t k) {
  if (n.empty() || k <= 0) return n;
  MultiplySmall(n, kPowersOfTen[static_cast<std::size_t>(k % 9)]);
  n.insert(n.begin(), static_cast<std::size_t>(k / 9), 0);
  return n;
}

Natural ShiftRightDigits(Natural n, std::int64_t k) {
  if (k <= 0) return n;
  const auto limbs = static_cast<std::size_t>(k / 9);
  if (limbs >= n.size()) return {};
  n.erase(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(limbs));
  DivideSmall(n, kPowersOfTen[static_cast<std::size_t>(k % 9)]);
  return n;
}

Natural FromInteger(std::uint64_t value) {
  Natural n;
  for (; value > 0; value /= kBase) n.push_back(static_cast<Limb>(value % kBase));
  return n;
}

}  // namespace natural
