// The fast methods of the natural layer on arbitrary operands, in every instruction set this
// processor has: transform products (decimal and binary) against the schoolbook method,
// and long division against what defines a quotient, q b <= a < (q + 1) b.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/bignum/binary.hpp"
#include "engine/bignum/instructions.hpp"
#include "engine/bignum/natural.hpp"
#include "engine/bignum/transform.hpp"

namespace {

using natural::Natural;

constexpr natural::Thresholds kPlain = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
constexpr natural::Thresholds kTiny = {2, 4, 2, 1, 1};

std::uint64_t Read(const std::uint8_t *data, std::size_t bytes) {
  std::uint64_t value = 0;
  std::memcpy(&value, data, bytes);
  return value;
}

// Four bytes to a limb; values from 4 10^9 on give the largest limb, the worst case of
// every convolution.
Natural LimbsOf(const std::uint8_t *data, std::size_t size) {
  Natural n;
  for (std::size_t i = 0; i + 4 <= size; i += 4) {
    const std::uint64_t v = Read(data + i, 4);
    n.push_back(
        static_cast<natural::Limb>(v >= 4'000'000'000u ? natural::kBase - 1 : v % natural::kBase));
  }
  natural::Trim(n);
  return n;
}

binary::Words WordsOf(const std::uint8_t *data, std::size_t size) {
  binary::Words w;
  for (std::size_t i = 0; i + 8 <= size; i += 8) w.push_back(Read(data + i, 8));
  natural::Trim(w);
  return w;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte says where the operands part.
  const std::size_t rest = size - 1;
  const std::size_t cut = rest * data[0] / 255;
  const std::uint8_t *first = data + 1, *second = data + 1 + cut;
  const Natural a = LimbsOf(first, cut), b = LimbsOf(second, rest - cut);
  const binary::Words x = WordsOf(first, cut), y = WordsOf(second, rest - cut);

  natural::SetThresholds(kPlain);
  const Natural product = natural::Multiply(a, b), square = natural::Multiply(a, a);
  const binary::Words binaryProduct = binary::Multiply(x, y);
  natural::SetThresholds(kTiny);

  for (const auto set :
       {instructions::Set::Portable, instructions::Set::Avx2, instructions::Set::Avx512}) {
    if (!instructions::Has(set)) continue;
    if (!a.empty() && !b.empty()) {
      Natural p = transform::MultiplyDecimal(a.data(), a.size(), b.data(), b.size(), set);
      natural::Trim(p);
      Check(p == product);
      Natural s = transform::MultiplyDecimal(a.data(), a.size(), a.data(), a.size(), set);
      natural::Trim(s);
      Check(s == square);
    }
    if (!x.empty() && !y.empty()) {
      binary::Words p = transform::MultiplyBinary(x.data(), x.size(), y.data(), y.size(), set);
      natural::Trim(p);
      Check(p == binaryProduct);
    }
    if (!b.empty()) {
      const Natural q = natural::DivideLong(a, b, set);
      const Natural below = natural::Multiply(q, b);
      Check(natural::Compare(below, a) <= 0 && natural::Compare(natural::Add(below, b), a) > 0);
    }
  }
  return 0;
}
