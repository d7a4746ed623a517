// Division of long naturals through Newton's reciprocal: the quotient costs a few long
// multiplications instead of the divisor x quotient steps of long division.
//
// For a divisor d of t limbs, Reciprocal(d) is X close to B^(2t) / d (B = 10^9). A quotient
// estimate is then a product with X, and one product with d and a few additions or
// subtractions of d make it exact. Every step is checked by that last correction, so
// the error bounds below only decide how many corrections run (at most three), never
// whether the result is right; the builds with assertions check both bounds.

#include <algorithm>
#include <span>
#include <utility>

#include "engine/assertions.hpp"
#include "engine/bignum/natural.hpp"

namespace natural {
namespace {

// The top k limbs of n (all of n when it is shorter).
Natural Top(const Natural &n, std::size_t k) {
  return n.size() <= k ? n : ShiftRightLimbs(n, n.size() - k);
}

Natural Power(std::size_t limbs) {
  Natural n(limbs + 1, 0);
  n.back() = 1;
  return n;
}

// d (X - 2) < B^(2t) < d (X + 2) for d of t limbs with a top limb of at least B / 2:
// |X - R| < 2 with R = B^(2t) / d, as in GMP's approximate inverse. The long division at
// the bottom gives X = floor(R). Newton's step for 1/d, X1 = X0 + X0 (1 - d X0 / B^(2t)),
// starts from the top h = floor(t / 2) + 2 limbs dh of d (h < t, hence t > 4): with
// X0 = xh B^(t - h) and xh within 2 of B^(2h) / dh, X0 = R (1 - e) with |e| < 4 / B^h,
// and the exact step gives R (1 - e^2), which lies below R by less than
// 2 B^t 16 / B^(2h) <= 32 / B^3 since 2h >= t + 3. Only the limbs that reach that
// precision are multiplied: the error e' = B^(t + h) - d xh is cut below B^(h - 2) and
// the correction xh e' / B^(2h) rounded toward zero, which moves X by less than
// 1 + 3 / B^2 from the exact step. So |X - R| < 1 + 4 / B^2 < 2 at every level.
Natural Reciprocal(const Natural &d) {
  const std::size_t t = d.size();
  ZORVIK_ASSERT(t > 0 && d.back() >= kBase / 2);
  if (t < std::max<std::size_t>(CurrentThresholds().newton, 5)) return DivideLong(Power(2 * t), d);
  const std::size_t h = t / 2 + 2;
  const Natural xh = Reciprocal(Top(d, h));  // ~ B^(2h) / dh, X0 = xh B^(t - h)

  // e' = B^(t + h) - d xh, so that B^(2t) - d X0 = e' B^(t - h).
  const Natural product = Multiply(d, xh);
  const Natural power = Power(t + h);
  const bool negative = Compare(product, power) > 0;
  const Natural error = negative ? Subtract(product, power) : Subtract(power, product);

  // X0 (B^(2t) - d X0) / B^(2t) = xh e' / B^(2h), with e' cut to its limbs from B^(h-2)
  // on: the dropped part changes the correction by less than 3 / B^2.
  const Natural correction = ShiftRightLimbs(Multiply(xh, ShiftRightLimbs(error, h - 2)), h + 2);
  const Natural x0 = ShiftLeftLimbs(xh, t - h);
  Natural x = negative ? Subtract(x0, correction) : Add(x0, correction);
  ZORVIK_ASSERT([&] {
    const Natural twice = Add(d, d);
    const Natural dx = Multiply(d, x);
    const Natural target = Power(2 * t);
    return Compare(Add(target, twice), dx) > 0 && Compare(Add(dx, twice), target) > 0;
  }());
  return x;
}

struct QuotientAndRemainder {
  Natural q;
  Natural r;
};

// A quotient estimate q of x / d made exact: moved by ones until 0 <= x - q d < d, in
// at most `steps` steps (the estimate's proven error; asserted).
QuotientAndRemainder Corrected(Natural q, const Natural &x, const Natural &d,
                               [[maybe_unused]] int steps) {
  Natural qd = Multiply(q, d);
  const Natural one = {1};
  while (Compare(qd, x) > 0) {
    ZORVIK_ASSERT(steps-- > 0);
    q = Subtract(q, one);
    qd = Subtract(qd, d);
  }
  Natural r = Subtract(x, qd);
  while (Compare(r, d) >= 0) {
    ZORVIK_ASSERT(steps-- > 0);
    q = Add(q, one);
    r = Subtract(r, d);
  }
  return {std::move(q), std::move(r)};
}

// x / d for x < d B^t, d of t limbs: the top limbs of x times the reciprocal X give the
// quotient within a few units. With x' = floor(x / B^(t - 2)), x' X / B^(t + 2) differs
// from x / d by less than 2 / B^2 through the cut and by less than x 2 / B^(2t) < 2
// through X's error, so the estimate's floor is 3 below to 2 above the quotient.
QuotientAndRemainder Quotient(const Natural &x, const Natural &d, const Natural &reciprocal) {
  const std::size_t t = d.size();
  const std::span<const Limb> top = std::span<const Limb>(x).subspan(std::min(x.size(), t - 2));
  return Corrected(ShiftRightLimbs(Multiply(top, reciprocal), t + 2), x, d, 3);
}

// x -= d B^k when x >= d B^k, in place; whether it was.
bool SubtractShiftedIfAbove(Natural &x, const Natural &d, std::size_t k) {
  if (x.size() < d.size() + k) return false;
  if (x.size() == d.size() + k) {
    for (std::size_t i = d.size(); i-- > 0;) {
      if (x[k + i] != d[i]) {
        if (x[k + i] < d[i]) return false;
        break;
      }
    }
  }
  Limb borrow = 0;
  for (std::size_t i = 0; i < d.size() || borrow; ++i) {
    const Limb sub = (i < d.size() ? d[i] : 0) + borrow;
    borrow = x[k + i] < sub ? 1 : 0;
    x[k + i] = borrow ? x[k + i] + static_cast<Limb>(kBase) - sub : x[k + i] - sub;
  }
  Trim(x);
  return true;
}

// floor(a / d) exactly, d of t limbs, with one reciprocal for every step. Both are first
// scaled by one limb so that d's top limb is at least half the base (the quotient stays
// the same): then the top 2t limbs of a are below 2 d B^t, so one subtraction of d B^t
// leaves them below d B^t, and the first step takes them all (the whole of a in a
// division of 2n limbs by n). Each further step brings down up to t more limbs.
Natural ChunkedQuotient(Natural a, Natural d) {
  const auto scale = static_cast<Limb>(kBase / (std::uint64_t{d.back()} + 1));
  const std::size_t t = d.size();
  MultiplySmall(a, scale);
  MultiplySmall(d, scale);
  ZORVIK_ASSERT(d.size() == t && d.back() >= kBase / 2);  // normalised
  const Natural reciprocal = Reciprocal(d);
  const auto limbs = [&a](std::size_t begin, std::size_t end) {
    return Natural(a.begin() + static_cast<std::ptrdiff_t>(begin),
                   a.begin() + static_cast<std::ptrdiff_t>(end));
  };
  std::size_t position = a.size();  // a[0, position) is still to be brought down
  const std::size_t take = std::min(position, 2 * t);
  // The first step's limbs; all of a (moved, not copied) when it takes them all.
  Natural x = take == position ? std::move(a) : limbs(position - take, position);
  position -= take;
  const bool top = SubtractShiftedIfAbove(x, d, t);
  QuotientAndRemainder step = Quotient(x, d, reciprocal);
  x = Natural();
  if (top) step.q = Add(step.q, ShiftLeftLimbs({1}, t));

  std::vector<Natural> pieces = {std::move(step.q)};  // most significant first
  std::vector<std::size_t> widths = {0};
  while (position > 0) {
    const std::size_t j = std::min(t, position);
    x = limbs(position - j, position);
    x.insert(x.end(), step.r.begin(), step.r.end());
    Trim(x);
    position -= j;
    step = Quotient(x, d, reciprocal);
    pieces.push_back(std::move(step.q));
    widths.push_back(j);
  }
  // The first piece on top, each later one in the next `width` limbs below it (it is
  // below B^width).
  std::size_t below = 0;
  for (const std::size_t width : widths) below += width;
  Natural quotient(below, 0);
  quotient.insert(quotient.end(), pieces[0].begin(), pieces[0].end());
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    below -= widths[k];
    std::copy(pieces[k].begin(), pieces[k].end(),
              quotient.begin() + static_cast<std::ptrdiff_t>(below));
  }
  Trim(quotient);
  return quotient;
}

}  // namespace

// A quotient much shorter than the divisor depends only on the divisor's top limbs: with
// both operands cut by s limbs so that the divisor keeps k + 2 (k the quotient's length),
// the cut quotient q' is within one of the true one (the cuts move a / b by less than
// B^-(k + 1) times a quotient below B^k), which the full remainder settles.
Natural DivideByReciprocal(const Natural &a, const Natural &b) {
  if (Compare(a, b) < 0) return {};
  if (b.size() == 1) return DivideLong(a, b);
  const std::size_t quotientLimbs = a.size() - b.size() + 1;
  if (quotientLimbs + 2 >= b.size()) return ChunkedQuotient(a, b);

  const std::size_t s = b.size() - (quotientLimbs + 2);
  return Corrected(ChunkedQuotient(ShiftRightLimbs(a, s), ShiftRightLimbs(b, s)), a, b, 1).q;
}

}  // namespace natural
