/*
 * Multiplies base-2^64 word vectors and converts base-10^9 naturals into them. Multiply chooses
 * schoolbook or the transform by the shorter operand's size. FromDecimal splits the groups in
 * halves recursively in Convert, uses Horner below a threshold, and joins the halves through
 * Multiply, a cached power of five and AddShifted.
 */
#include "engine/bignum/binary.hpp"

#include <algorithm>
#include <bit>

#include "engine/bignum/powers.hpp"
#include "engine/bignum/transform.hpp"
#include "engine/bignum/wide.hpp"

namespace binary {
namespace {

// Row i adds a times b[i] at offset i. The row's top word is written, not added, since no earlier
// row reaches it.
Words Schoolbook(const Words &a, const Words &b) {
  Words product(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < b.size(); ++i) {
    Word carry = 0;
    for (std::size_t j = 0; j < a.size(); ++j) {
      const wide::U128 p = wide::Multiply(a[j], b[i]);
      // Nothing overflows here: (2^64 - 1)^2 plus two words below 2^64 is at most 2^128 - 1, so
      // high keeps the whole carry.
      Word t = p.low + product[i + j];
      Word high = p.high + (t < p.low ? 1 : 0);
      t += carry;
      high += t < carry ? 1 : 0;
      product[i + j] = t;
      carry = high;
    }
    product[i + a.size()] = carry;
  }
  natural::Trim(product);
  return product;
}

// a += b * 2^bits.
void AddShifted(Words &a, const Words &b, std::size_t bits) {
  const std::size_t offset = bits / 64;
  const unsigned shift = bits % 64;
  if (a.size() < offset + b.size() + 1) a.resize(offset + b.size() + 1, 0);
  Word carry = 0;
  std::size_t k = offset;
  // The loop runs one word past b, so the bits shifted out of b's top word land in a. Shift 0 is
  // handled apart because a shift by 64 is undefined.
  for (std::size_t i = 0; i <= b.size(); ++i, ++k) {
    const Word low = i < b.size() ? b[i] : 0;
    const Word below = i > 0 ? b[i - 1] : 0;
    const Word word = shift == 0 ? low : (low << shift) | (below >> (64 - shift));
    const Word s = a[k] + word;
    const Word c = s < word ? 1 : 0;
    a[k] = s + carry;
    carry = c + (a[k] < carry ? 1 : 0);
  }
  // A carry left over ripples through words that wrap to zero, and a grows when the carry passes
  // its top.
  for (; carry; ++k) {
    if (k == a.size()) a.push_back(0);
    a[k] += 1;
    carry = a[k] == 0 ? 1 : 0;
  }
  natural::Trim(a);
}

Words Horner(const natural::Limb *groups, std::size_t count) {
  Words w;
  // Starts at the top group. For each group it multiplies the words so far by natural::kBase, and
  // the group enters as the first carry.
  for (std::size_t i = count; i-- > 0;) {
    Word carry = groups[i];
    for (Word &word : w) {
      const wide::U128 p = wide::Multiply(word, natural::kBase);
      word = p.low + carry;
      carry = p.high + (word < carry ? 1 : 0);
    }
    if (carry) w.push_back(carry);
  }
  natural::Trim(w);
  return w;
}

// 5^(9 2^j): the odd part of 10^(9 2^j), the weight of 2^j decimal groups.
using PowersOfFive = SquarePowers<Words>;

Words Convert(const natural::Limb *groups, std::size_t count, PowersOfFive &fives) {
  // Zero groups on top are trimmed first, so the threshold and the split see only significant
  // groups.
  count = natural::TrimmedSize(groups, count);
  if (count <= natural::CurrentThresholds().horner) return Horner(groups, count);
  // For count 6, half is 4 and j is 2, so the top 2 groups are weighted by 5^36 and a shift of 36
  // bits, which is 10^36. Using count - 1 keeps the top part non-empty.
  const std::size_t half = std::bit_floor(count - 1);  // the largest power of two below count
  const auto j = static_cast<std::size_t>(std::countr_zero(half));
  Words value = Convert(groups, half, fives);
  AddShifted(value, Multiply(Convert(groups + half, count - half, fives), fives[j]), 9 * half);
  return value;
}

}  // namespace

Words Multiply(const Words &a, const Words &b) {
  if (a.empty() || b.empty()) return {};
  if (std::min(a.size(), b.size()) < natural::CurrentThresholds().binaryTransform) {
    return a.size() >= b.size() ? Schoolbook(a, b) : Schoolbook(b, a);
  }
  Words product = transform::MultiplyBinary(a.data(), a.size(), b.data(), b.size());
  natural::Trim(product);
  return product;
}

Words FromDecimal(const natural::Natural &n) {
  // The cache lives for this one conversion.
  PowersOfFive fives(Words{1'953'125}, Multiply);  // 5^9
  return Convert(n.data(), n.size(), fives);
}

}  // namespace binary
