#include "calculator/keypad_result_bound.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/bounds.hpp"

std::int64_t Decimals(const UnlNum &x) {
  const std::vector<UnlNum::Group> &fraction = x.FractionGroups();
  const auto last =
      std::find_if(fraction.rbegin(), fraction.rend(), [](UnlNum::Group g) { return g != 0; });
  if (last == fraction.rend()) return 0;
  std::int64_t decimals = 9 * static_cast<std::int64_t>(fraction.rend() - last);
  for (UnlNum::Group g = *last; g % 10 == 0; g /= 10) --decimals;
  return decimals;
}

namespace {

// a^n for n >= 1 by repeated squaring: the same value, and the same fraction groups, as
// n - 1 multiplications by a, in about log2(n) long multiplications.
UnlNum Power(const UnlNum &a, std::int64_t n) {
  if (n <= 1) return a;
  UnlNum r = a;
  for (int bit = std::bit_width(static_cast<std::uint64_t>(n)) - 2; bit >= 0; --bit) {
    r = UnlNum::Multiply(r, r);
    if ((n >> bit) & 1) r = UnlNum::Multiply(r, a);
  }
  return r;
}

std::int64_t DigitCount(UnlNum::Group g) {
  std::int64_t count = 1;
  for (; g >= 10; g /= 10) ++count;
  return count;
}

// The digits x is written with, without its sign, before the point ("0" and "0.5" one,
// "120.25" three) and in all ("0.5" two, "120.25" five).
std::int64_t IntegerDigits(const UnlNum &x) {
  return 9 * static_cast<std::int64_t>(x.IntegerGroupCount() - 1) +
         DigitCount(x.IntegerGroups().back());
}

std::int64_t WrittenDigits(const UnlNum &x) { return IntegerDigits(x) + Decimals(x); }

// log10 |x| for x != 0, from its three leading groups (as exact as a double can be).
double Log10Magnitude(const UnlNum &x) {
  // The groups from the most significant on.
  const std::vector<UnlNum::Group> &integer = x.IntegerGroups();
  const std::size_t count = integer.size() + x.FractionGroupCount();
  const auto group = [&](std::size_t k) {
    return k < integer.size() ? integer[integer.size() - 1 - k]
                              : x.FractionGroups()[k - integer.size()];
  };
  std::size_t first = 0;
  while (group(first) == 0) ++first;
  double mantissa = 0, scale = 1;
  for (std::size_t k = first; k < std::min(count, first + 3); ++k, scale /= UnlNum::kGroupBase) {
    mantissa += group(k) * scale;
  }
  return std::log10(mantissa) +
         9.0 * (static_cast<double>(integer.size()) - 1 - static_cast<double>(first));
}

// The fewest integer digits a value of magnitude 10^log10 can be written with, allowing
// for the rounding of the logarithm.
double LeastIntegerDigits(double log10) {
  const double margin = 1e-9 * std::abs(log10) + 1e-6;
  return log10 - margin < 0 ? 1 : std::floor(log10 - margin) + 1;
}

// Computes a result unless it certainly has more digits than the bound; counts the
// digits of what it computed.
template <class Compute>
Result<UnlNum> WithinResultBound(double leastDigits, Compute compute) {
  if (leastDigits > static_cast<double>(bounds::kResultDigits)) {
    return KeypadError{KeypadErrorCode::ResultTooLarge};
  }
  UnlNum result = compute();
  if (WrittenDigits(result) > bounds::kResultDigits)
    return KeypadError{KeypadErrorCode::ResultTooLarge};
  return result;
}

}  // namespace

// a * b: its integer digits follow from log10 |a| + log10 |b|; its decimals may shrink
// (0.5 * 0.2 is 0.1), so only the integer digits refuse it before the work.
Result<UnlNum> BoundedProduct(const UnlNum &a, const UnlNum &b) {
  const bool zero = a.IsZero() || b.IsZero();
  const double least = zero ? 1 : LeastIntegerDigits(Log10Magnitude(a) + Log10Magnitude(b));
  return WithinResultBound(least, [&] { return UnlNum::Multiply(a, b); });
}

// a^n, n >= 1: a = A / 10^f with A no multiple of 10 when f > 0, so A^n is none either and
// a^n has exactly n f decimals, besides its integer digits from n log10 |a|.
Result<UnlNum> BoundedPower(const UnlNum &a, std::int64_t n) {
  double least = 1;
  if (n > 1 && !a.IsZero()) {
    least = static_cast<double>(n) * static_cast<double>(Decimals(a)) +
            LeastIntegerDigits(static_cast<double>(n) * Log10Magnitude(a));
  }
  return WithinResultBound(least, [&] { return Power(a, n); });
}
